#pragma once

#include <cstdio>
#include <string>

// File helpers of the storage layer, over plain C paths. They report through
// their results only and print nothing.

// True when the path exists (any kind of file system object).
bool exists(const char* path);

// Creates one folder with mode 0755; 0 on success, else the system result.
int mkdir(const char* path);

// True when the path exists or the folder could be created (mode 0755).
bool createFolderIfNotExists(const char* path);

// Makes sure base exists, then appends parts[0], parts[1], ... one after
// another (each part carries its own leading "/") and creates every missing
// level. False at the first level that can neither be found nor created.
bool createTree(const char* base, const char* const* parts, int count);

// Deletes a file, or a folder with everything in it, depth first. Symbolic
// links are removed, never followed, so the deletion stays inside the folder
// it was given. 0 on success, else the first failing system result.
int recursiveDelete(const char* path);

// True when recursiveDelete(path) succeeds; the flag is not used.
bool DeleteDirectory(const std::string& path, bool unused);

// The calling thread's last system error number.
int _errno();

// Bytes from the current position of an open file to its end; the position
// is left where it was. 0 for a null file.
long getRemainingFileSize(FILE* file);

#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct ImageData;

// A network namespace with only its loopback up, and a route that carries
// LAN broadcasts on it, which several games share: one hosts, another finds
// it and joins. Nothing they send leaves it. Needs root, as CI is.
class SharedNetwork {
public:
    SharedNetwork() = default;
    SharedNetwork(const SharedNetwork&) = delete;
    SharedNetwork& operator=(const SharedNetwork&) = delete;
    ~SharedNetwork();

    // False when the namespace could not be made.
    bool open();

    // The process that keeps the namespace alive.
    pid_t holder = -1;
};

// The built game run as a person would start it, with its own HOME and
// XDG_DATA_HOME, its output collected in a file.
class GameProcess {
public:
    // Starts the executable; false when it could not be started. With
    // ownNetwork the game runs in a network namespace of its own with only
    // its loopback up, so a hosted world's port and the LAN pings stay in it
    // (needs root, as CI is).
    bool start(const std::string& executable, const std::string& home, const std::string& outputFile,
               bool ownNetwork = false);
    // Starts the executable in a network of its own and on a disk of its
    // own: a tmpfs of `bytes` mounted on `folder` that only the game sees.
    bool startOnSmallDisk(const std::string& executable, const std::string& home, const std::string& outputFile,
                          const std::string& folder, size_t bytes);
    // Runs a shell command where the game's mounts are; its exit status.
    int inGameMounts(const std::string& command) const;
    // Starts the executable inside the shared network.
    bool start(const std::string& executable, const std::string& home, const std::string& outputFile,
               const SharedNetwork& network);
    ~GameProcess();

    // What the game has printed so far.
    std::string output() const;
    // Waits until the output holds the text or the game has ended; no
    // deadline of its own beyond `limitSeconds`, which only keeps a broken
    // build from hanging the suite.
    bool waitForOutput(const std::string& text, int limitSeconds = 120);
    bool running();
    // The game's window of that title (other than `other`), waited for as
    // long as the game runs: a busy machine may take minutes to show it. 0
    // when the game ended first or the safety limit passed.
    unsigned long waitForWindow(const std::string& title, unsigned long other = 0, int limitSeconds = 600);
    // Waits for the game to end; its exit status, or -1 when it was killed
    // by a signal or did not end within the limit.
    int waitForExit(int limitSeconds = 120);
    void signal(int sig);

    pid_t pid = -1;

private:
    // Forks; the child gets the game's environment and output, then runs
    // the command line given.
    bool launch(const std::string& home, const std::string& outputFile, const std::vector<std::string>& command);

    std::string outputPath;
    int exitStatus = -2;
};

// The X side of a test: the game's window and screenshots of the screen.
namespace WindowTools {
// Runs a shell command; its standard output.
std::string run(const std::string& command);
// The window of that title, or 0 (waits until it shows, within the limit).
unsigned long findWindow(const std::string& title, int limitSeconds = 120);
// A window of that title other than `other`: the second copy's.
unsigned long findWindow(const std::string& title, unsigned long other, int limitSeconds = 120);
// Moves the window's top left corner to a point of the screen.
bool move(unsigned long window, int x, int y);
// Asks the window to close, as a window manager's close button does.
bool requestClose(unsigned long window);
// Destroys the window, as any other client of the display may.
bool destroy(unsigned long window);
bool resize(unsigned long window, int width, int height);
// Window position and size on the screen.
bool geometry(unsigned long window, int& x, int& y, int& width, int& height);
// A screenshot of the whole screen saved at path; false on failure.
bool screenshot(const std::string& path);
// The whole screen read straight from the X server (RGBA, top row first),
// with the window's top left corner on it: quick enough to watch the game
// frame by frame, as a screenshot through a file is not.
bool grab(unsigned long window, ImageData& shot, int& x, int& y);
// A left click at a point of the window, in window pixels.
bool click(unsigned long window, int x, int y);
// Keys pressed and released in the window, as xdotool names them.
bool key(unsigned long window, const std::string& keys);
}

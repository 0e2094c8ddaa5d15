#pragma once

#include <cstdio>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
// The mount header names a macro the game uses as a constant.
#undef BLOCK_SIZE
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testworld {

// A small disk of the test's own: a child process in a mount namespace of
// its own mounts a tmpfs of `bytes` on `folder` and runs `scenario` there,
// which answers "" when all went as it should, else what went wrong. The
// answer is "skipped" when the mounts cannot be made (no rights).
class PrivateDisk {
public:
    static std::string run(const std::string& folder, size_t bytes,
                           const std::function<std::string(PrivateDisk&)>& scenario) {
        int fds[2];
        if (::pipe(fds) != 0) return "no pipe";
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            std::string answer = "skipped";
            PrivateDisk disk(folder, bytes);
            if (::unshare(CLONE_NEWNS) == 0 &&
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                ::mount("tmpfs", folder.c_str(), "tmpfs", 0, disk.options().c_str()) == 0) {
                answer = scenario(disk);
            }
            (void)!::write(fds[1], answer.data(), answer.size());
            _exit(0);
        }
        ::close(fds[1]);
        std::string answer;
        char buffer[512];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, (size_t)n);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status)) return "the scenario's process died";
        return answer;
    }

    // The disk made read-only or writable again.
    bool setReadOnly(bool readOnly) {
        return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0),
                       options().c_str()) == 0;
    }
    // Bytes still free on the disk.
    long long freeBytes() const {
        struct statvfs st {};
        if (::statvfs(folder.c_str(), &st) != 0) return -1;
        return (long long)st.f_bavail * (long long)st.f_frsize;
    }
    const std::string& path() const { return folder; }

private:
    PrivateDisk(std::string folder, size_t bytes) : folder(std::move(folder)), bytes(bytes) {}
    std::string options() const { return "size=" + std::to_string(bytes) + ",mode=0755"; }

    std::string folder;
    size_t bytes;
};

} // namespace testworld

/*
 * Runs the game as a child process, follows it by polling, and works its window through xdotool
 * and Xlib. The start variants differ in the command they put in front of the game and meet in one
 * fork-and-exec routine. From then on the pid and the stored exit status are the shared state: the
 * waiting methods ask whether the child still runs, and that question is also what reaps it and
 * records how it ended. A shared network has to be opened before a game can be started in it.
 */
#include "window/GameProcess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "platform/ImageData.h"

namespace {
void waitAMoment() {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}
// The end of a safety limit, by the clock: on a busy machine each look
// takes longer, so a count of looks would stretch the limit many times.
std::chrono::steady_clock::time_point limitFromNow(int seconds) {
    // The steady clock is not moved when the system time is set, so a limit keeps its length.
    return std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
}
bool before(std::chrono::steady_clock::time_point limit) { return std::chrono::steady_clock::now() < limit; }
} // namespace

// The argument after the sh -c script becomes $0, so the executable's path is never spliced into
// the script and may contain spaces. A new network namespace begins with its loopback down, hence
// the ip command before the game.
bool GameProcess::start(const std::string& executable, const std::string& home, const std::string& outputFile,
                        bool ownNetwork) {
    // unshare and the shell each give way to the next, so the pid stays the
    // game's.
    if (ownNetwork)
        return launch(home, outputFile,
                      {"/usr/bin/unshare", "-n", "sh", "-c", "ip link set lo up && exec \"$0\"", executable});
    return launch(home, outputFile, {executable});
}

bool GameProcess::startOnSmallDisk(const std::string& executable, const std::string& home,
                                   const std::string& outputFile, const std::string& folder, size_t bytes) {
    // Mounts are made private first, so the tmpfs does not spread to the mount namespace the tests
    // run in. Here $0 is the executable and $1 the folder, which must already exist. The && chain
    // ends at the first failure, so the game never runs on the ordinary disk instead.
    const std::string script = "ip link set lo up && mount --make-rprivate / && mount -t tmpfs -o size=" +
                               std::to_string(bytes) + " tmpfs \"$1\" && exec \"$0\"";
    return launch(home, outputFile, {"/usr/bin/unshare", "-n", "-m", "sh", "-c", script, executable, folder});
}

// Relies on pid being the game itself, whose mount namespace nsenter joins. The command is wrapped
// in single quotes, so it must not contain one.
int GameProcess::inGameMounts(const std::string& command) const {
    const std::string line = "nsenter -t " + std::to_string(pid) + " -m -- sh -c '" + command + "'";
    return std::system(line.c_str());
}

bool GameProcess::start(const std::string& executable, const std::string& home, const std::string& outputFile,
                        const SharedNetwork& network) {
    // Covers a network that was never opened as well as one whose fork failed.
    if (network.holder <= 0) return false;
    return launch(home, outputFile, {"/usr/bin/nsenter", "-t", std::to_string(network.holder), "-n", "--", executable});
}

// True means only that the fork worked. A command that cannot be executed shows up later as exit
// status 127.
bool GameProcess::launch(const std::string& home, const std::string& outputFile,
                         const std::vector<std::string>& command) {
    outputPath = outputFile;
    pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // Truncating keeps the text of an earlier game with the same output file from satisfying
        // waitForOutput.
        const int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
        }
        // Set in the child, so the test process keeps its own environment.
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        // OpenAL Soft then uses its null backend and needs no sound device.
        setenv("ALSOFT_DRIVERS", "null", 1);
        std::vector<char*> argv;
        // The pointers lead into the strings of command, which stay alive until execv replaces the
        // process; execv also needs the closing null.
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // _exit skips the exit handlers and stdio buffers inherited from the test process, which
        // exit would run and flush a second time.
        _exit(127);
    }
    return true;
}

bool SharedNetwork::open() {
    holder = fork();
    if (holder < 0) return false;
    if (holder == 0) {
        execl("/usr/bin/unshare", "unshare", "-n", "sh", "-c",
              "ip link set lo up && ip route add 255.255.255.255/32 dev lo && exec sleep 3600",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // Ready once the shell has given way to the sleep.
    for (int i = 0; i < 100; i++) {
        // The arguments in cmdline are separated by null bytes, so reading up to the first one
        // gives the program name. It becomes "sleep" only after the link and the route commands
        // have succeeded.
        std::ifstream cmdline("/proc/" + std::to_string(holder) + "/cmdline");
        std::string first;
        std::getline(cmdline, first, '\0');
        if (first == "sleep") return true;
        int status = 0;
        if (waitpid(holder, &status, WNOHANG) == holder) {
            // The child has been reaped, so its pid may be reused; clearing it keeps the
            // destructor from killing a stranger.
            holder = -1;
            return false;
        }
        waitAMoment();
    }
    return false;
}

SharedNetwork::~SharedNetwork() {
    if (holder <= 0) return;
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

GameProcess::~GameProcess() {
    // -2 stands for a child not yet reaped. Once it is reaped the pid may belong to another
    // process and must not be killed.
    if (pid > 0 && exitStatus == -2) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

std::string GameProcess::output() const {
    std::ifstream in(outputPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool GameProcess::waitForOutput(const std::string& text, int limitSeconds) {
    for (const auto limit = limitFromNow(limitSeconds); before(limit);) {
        if (output().find(text) != std::string::npos) return true;
        // Looks once more after the end, since the game may have printed the text between the last
        // look and its exit.
        if (!running()) return output().find(text) != std::string::npos;
        waitAMoment();
    }
    return false;
}

bool GameProcess::running() {
    if (exitStatus != -2) return false;
    int status = 0;
    // waitpid can report a child's end only once, so the result is kept in exitStatus and later
    // calls stop at the first line.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == 0) return true;
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
}

unsigned long GameProcess::waitForWindow(const std::string& title, unsigned long other, int limitSeconds) {
    for (const auto limit = limitFromNow(limitSeconds); before(limit) && running();) {
        // A search limited to one second lets the loop notice a game that has ended; findWindow
        // does the pausing.
        if (const unsigned long window = WindowTools::findWindow(title, other, 1)) return window;
    }
    return 0;
}

int GameProcess::waitForExit(int limitSeconds) {
    for (const auto limit = limitFromNow(limitSeconds); before(limit) && running();) waitAMoment();
    return running() ? -1 : exitStatus;
}

void GameProcess::signal(int sig) {
    if (pid > 0) kill(pid, sig);
}

namespace WindowTools {

std::string run(const std::string& command) {
    std::string result;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof(buffer), pipe) != nullptr) result += buffer;
        pclose(pipe);
    }
    return result;
}

unsigned long findWindow(const std::string& title, int limitSeconds) { return findWindow(title, 0, limitSeconds); }

unsigned long findWindow(const std::string& title, unsigned long other, int limitSeconds) {
    for (const auto limit = limitFromNow(limitSeconds); before(limit);) {
        // xdotool treats the title as a regular expression, so the dots in "0.8.1" match any
        // character.
        std::istringstream ids(run("xdotool search --name '" + title + "' 2>/dev/null"));
        for (unsigned long id = 0; ids >> id;)
            if (id != other) return id;
        waitAMoment();
    }
    return 0;
}

// Leaves the closing to the game, unlike destroy. True means the message was sent, not that the
// window has gone.
bool requestClose(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0;
}

bool destroy(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XDestroyWindow(display, window);
    // Waits until the server has handled the request, so the window is gone on return.
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

bool resize(unsigned long window, int width, int height) {
    return std::system(("xdotool windowsize " + std::to_string(window) + " " + std::to_string(width) + " " +
                        std::to_string(height))
                           .c_str()) == 0;
}

bool move(unsigned long window, int x, int y) {
    return std::system(("xdotool windowmove " + std::to_string(window) + " " + std::to_string(x) + " " +
                        std::to_string(y))
                           .c_str()) == 0;
}

bool geometry(unsigned long window, int& x, int& y, int& width, int& height) {
    std::istringstream shell(run("xdotool getwindowgeometry --shell " + std::to_string(window)));
    std::string line;
    int found = 0;
    while (std::getline(shell, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        // For "WIDTH=854" eq is 5, and the number is read from index 6.
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X") x = value, found++;
        if (key == "Y") y = value, found++;
        if (key == "WIDTH") width = value, found++;
        if (key == "HEIGHT") height = value, found++;
    }
    // On false, some of the references may already have been overwritten.
    return found == 4;
}

bool screenshot(const std::string& path) {
    return std::system(("import -window root '" + path + "'").c_str()) == 0;
}

bool grab(unsigned long window, ImageData& shot, int& x, int& y) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes screen{};
    Window child = 0;
    bool ok = XGetWindowAttributes(display, root, &screen) != 0 &&
              XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child) != 0;
    XImage* image = ok ? XGetImage(display, root, 0, 0, screen.width, screen.height, AllPlanes, ZPixmap) : nullptr;
    if (image != nullptr) {
        shot = ImageData();
        shot.width = image->width;
        shot.height = image->height;
        shot.pixels = ImageData::allocate(static_cast<size_t>(image->width) * image->height * 4);
        // The colour masks say where each channel sits in a pixel.
        auto channel = [](unsigned long pixel, unsigned long mask) {
            int shift = 0;
            while (mask != 0 && (mask & 1) == 0) mask >>= 1, shift++;
            // Scales a channel of any width to 0–255. A red mask of 0xF800 shifts by 11 and leaves
            // 0x1F, so a value of 16 becomes 16 * 255 / 31 = 131. A zero mask gives 0.
            return static_cast<unsigned char>(((pixel >> shift) & mask) * 255 / (mask == 0 ? 1 : mask));
        };
        unsigned char* out = shot.pixels.get();
        for (int row = 0; row < image->height; row++) {
            for (int column = 0; column < image->width; column++, out += 4) {
                const unsigned long pixel = XGetPixel(image, column, row);
                out[0] = channel(pixel, image->red_mask);
                out[1] = channel(pixel, image->green_mask);
                out[2] = channel(pixel, image->blue_mask);
                out[3] = 255;
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return image != nullptr;
}

bool click(unsigned long window, int x, int y) {
    const std::string id = std::to_string(window);
    return std::system(("xdotool mousemove --window " + id + " " + std::to_string(x) + " " + std::to_string(y) +
                        " click 1").c_str()) == 0;
}

bool key(unsigned long window, const std::string& keys) {
    const std::string id = std::to_string(window);
    std::system(("xdotool windowactivate --sync " + id + " >/dev/null 2>&1").c_str());
    // The keys are not quoted, so several names separated by spaces are pressed in turn.
    return std::system(("xdotool key --window " + id + " " + keys).c_str()) == 0;
}

} // namespace WindowTools

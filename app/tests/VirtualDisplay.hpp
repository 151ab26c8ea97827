// A virtual X display of a test's own (Xvfb) and what can be seen on it, for the tests that start
// the real program in a window: the windows mapped on its screen, the screen's pixels, and other
// a display in front of it that turns connections away as a busy server does. Include it after GoogleTest:
// Xlib defines names (None, Bool) as macros.
#pragma once

#include "host/graphics/ImageSurface.hpp"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <cstdint>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace virtual_display {

inline std::string textOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A process started with `sh -c`, in a process group of its own so that it can be ended whole.
inline pid_t startShell(const std::string& command) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Looks at `ready` every 50 ms, at most `looks` times; false when it never held.
template <typename Ready> bool waitFor(Ready ready, int looks) {
    for (int look = 0; look < looks; ++look) {
        if (ready())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ready();
}

// A window may go between being listed and being looked at: that is no reason to end the test.
inline int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

inline bool xvfbInstalled() {
    return std::system("command -v Xvfb > /dev/null 2>&1") == 0;
}

// Xvfb on a free display number, for the life of the object.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& folder) : numberFile_(folder / "display.txt") {
        // Several threads of the test talk to the display, each over its own connection.
        XInitThreads();
        XSetErrorHandler(ignoreXError);
        pid_ = startShell("exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp > " +
                          numberFile_.string() + " 2>/dev/null");
        waitFor([&] { return textOf(numberFile_).find('\n') != std::string::npos; }, 200);
        const std::string number = textOf(numberFile_);
        if (!number.empty() && number.find('\n') != std::string::npos)
            name_ = ":" + number.substr(0, number.find('\n'));
    }
    ~VirtualDisplay() {
        ::kill(-pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    const std::string& name() const { return name_; } // empty when Xvfb did not start

private:
    std::filesystem::path numberFile_;
    pid_t pid_ = -1;
    std::string name_;
};

// A display of a name of its own in front of a real one, as a server that is busy: the next
// `turnAway(n)` connections are refused as a server refuses a client it has no room for (the
// client's XOpenDisplay fails), and every later one is passed on to the real display.
class TurningAwayDisplay {
public:
    explicit TurningAwayDisplay(const std::string& realDisplay)
        : realSocket_("/tmp/.X11-unix/X" + realDisplay.substr(1)) {
        // An abstract socket (which clients try first) of a display number nobody has.
        for (int number = 600; number < 700 && name_.empty(); ++number) {
            const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const auto address = abstractAddress("/tmp/.X11-unix/X" + std::to_string(number));
            if (::bind(listener, reinterpret_cast<const sockaddr*>(&address.first), address.second) == 0 &&
                ::listen(listener, 16) == 0) {
                listener_ = listener;
                name_ = ":" + std::to_string(number);
            } else {
                ::close(listener);
            }
        }
        if (listener_ >= 0)
            acceptor_ = std::thread([this] { accept(); });
    }
    ~TurningAwayDisplay() {
        stop_ = true;
        if (listener_ >= 0)
            ::shutdown(listener_, SHUT_RDWR);
        if (acceptor_.joinable())
            acceptor_.join();
        {
            const std::lock_guard lock(mutex_);
            for (const int fd : open_)
                ::shutdown(fd, SHUT_RDWR);
        }
        for (auto& pump : pumps_)
            pump.join();
        for (const int fd : open_)
            ::close(fd);
        if (listener_ >= 0)
            ::close(listener_);
    }
    TurningAwayDisplay(const TurningAwayDisplay&) = delete;
    TurningAwayDisplay& operator=(const TurningAwayDisplay&) = delete;

    const std::string& name() const { return name_; } // empty when no number was free
    void turnAway(int connections) { toTurnAway_ = connections; }
    int turnedAway() const { return turnedAway_; }

private:
    static std::pair<sockaddr_un, socklen_t> abstractAddress(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, path.data(), path.size());
        return {address, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size())};
    }
    void accept() {
        while (!stop_) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            if (toTurnAway_ > 0) {
                --toTurnAway_;
                ++turnedAway_;
                refuse(client);
                ::close(client);
                continue;
            }
            const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, realSocket_.c_str(), sizeof address.sun_path - 1);
            if (::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                ::close(server);
                ::close(client);
                continue;
            }
            const std::lock_guard lock(mutex_);
            open_.insert(open_.end(), {client, server});
            pumps_.emplace_back([client, server] { pump(client, server); });
        }
    }
    // Answers a client's greeting as a server that takes no more clients does: "Failed", with
    // the reason. (Closing at once would kill the client, which is still writing its greeting.)
    static void refuse(int client) {
        unsigned char greeting[12];
        if (!readAll(client, greeting, sizeof greeting))
            return;
        const bool little = greeting[0] == 'l';
        const auto card16 = [little](const unsigned char* bytes) {
            return little ? bytes[0] | bytes[1] << 8 : bytes[0] << 8 | bytes[1];
        };
        const auto padded = [](int n) {
            return (n + 3) / 4 * 4;
        };
        std::vector<unsigned char> authorization(
            static_cast<std::size_t>(padded(card16(greeting + 6)) + padded(card16(greeting + 8))));
        if (!authorization.empty() && !readAll(client, authorization.data(), authorization.size()))
            return;
        const std::string reason = "Maximum number of clients reached";
        const int words = padded(static_cast<int>(reason.size())) / 4;
        std::vector<unsigned char> reply{0, static_cast<unsigned char>(reason.size())};
        for (const int value : {11, 0, words}) {
            reply.push_back(static_cast<unsigned char>(little ? value & 0xFF : value >> 8));
            reply.push_back(static_cast<unsigned char>(little ? value >> 8 : value & 0xFF));
        }
        reply.insert(reply.end(), reason.begin(), reason.end());
        reply.resize(8 + static_cast<std::size_t>(words) * 4, 0);
        writeAll(client, reinterpret_cast<const char*>(reply.data()), reply.size());
    }
    static bool readAll(int fd, unsigned char* bytes, std::size_t size) {
        while (size > 0) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 5000) <= 0)
                return false;
            const ssize_t n = ::read(fd, bytes, size);
            if (n <= 0)
                return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    // Passes bytes both ways until either side is done.
    static void pump(int a, int b) {
        pollfd fds[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
        char buffer[65536];
        for (bool open = true; open && ::poll(fds, 2, -1) > 0;) {
            for (int i = 0; i < 2 && open; ++i) {
                if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                    continue;
                const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
                open = n > 0 && writeAll(fds[1 - i].fd, buffer, static_cast<std::size_t>(n));
            }
        }
        ::shutdown(a, SHUT_RDWR);
        ::shutdown(b, SHUT_RDWR);
    }
    static bool writeAll(int fd, const char* bytes, std::size_t size) {
        while (size > 0) {
            const ssize_t n = ::write(fd, bytes, size);
            if (n <= 0)
                return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    std::string realSocket_;
    std::string name_;
    int listener_ = -1;
    std::atomic<bool> stop_ = false;
    std::atomic<int> toTurnAway_ = 0;
    std::atomic<int> turnedAway_ = 0;
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<int> open_;
    std::vector<std::thread> pumps_;
};

// A top-level window mapped on the display's screen.
struct MappedWindow {
    ::Window id = 0;
    std::string title;
    int width = 0;
    int height = 0;
};

// What the display shows: its mapped windows, and whether the middle of the screen shows anything
// but black.
struct Seen {
    std::vector<MappedWindow> windows;
    bool drawn = false;
    bool windowMapped() const {
        for (const auto& window : windows)
            if (window.width > 100)
                return true;
        return false;
    }
    std::optional<MappedWindow> titled(const std::string& title) const {
        for (const auto& window : windows)
            if (window.title == title)
                return window;
        return std::nullopt;
    }
};

inline std::string titleOf(Display* display, ::Window window) {
    std::string title;
    XTextProperty property{};
    if (XGetWMName(display, window, &property) != 0 && property.value != nullptr) {
        title.assign(reinterpret_cast<const char*>(property.value), property.nitems);
        XFree(property.value);
    }
    return title;
}

inline Seen lookAt(const std::string& displayName) {
    Seen seen;
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return seen;
    const ::Window root = DefaultRootWindow(display);
    ::Window parent = 0, rootReturn = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable)
                seen.windows.push_back(
                    {children[i], titleOf(display, children[i]), attributes.width, attributes.height});
        }
        XFree(children);
    }
    if (XImage* image = XGetImage(display, root, 440, 200, 400, 400, AllPlanes, ZPixmap)) {
        for (int y = 0; y < image->height && !seen.drawn; y += 4)
            for (int x = 0; x < image->width && !seen.drawn; x += 4)
                seen.drawn = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return seen;
}

// Writes what the display's screen shows as a PNG; false when it cannot be read.
inline bool writeScreen(const std::string& displayName, const std::filesystem::path& file) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return false;
    XWindowAttributes root{};
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    bool written = false;
    if (XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, root.width, root.height,
                                  AllPlanes, ZPixmap)) {
        host::ImageSurface picture(root.width, root.height);
        for (int y = 0; y < root.height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(picture.data() + y * picture.stride());
            for (int x = 0; x < root.width; ++x)
                row[x] = 0xFF000000u | static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
        }
        picture.markDirty();
        written = picture.writePng(file);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return written;
}

// Asks a window to close, as a window manager's close button does.
inline bool askToClose(const std::string& displayName, ::Window window) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XFlush(display);
    XCloseDisplay(display);
    return sent;
}

// The command that starts the program in a window on `displayName` with the data folder `home`,
// its output in `log`.
inline std::string windowedProgram(const std::string& displayName, const std::filesystem::path& home,
                                   const std::filesystem::path& log) {
    return "exec env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + displayName +
           " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy "
           "PLAYDEN_LOG=app " +
           PLAYDEN_EXECUTABLE + " --home " + home.string() + " --skip-intro > " + log.string() + " 2>&1";
}

// Waits, at most two minutes, until the started program logs that its game list was ready; false
// when it ended first or never said so (`status` then holds what waitpid saw).
inline bool untilTheGameListIsReady(pid_t pid, const std::filesystem::path& log, int& status) {
    bool ended = false;
    const bool ready = waitFor(
        [&] {
            ended = ended || ::waitpid(pid, &status, WNOHANG) == pid;
            return ended || textOf(log).find("the game list was ready") != std::string::npos;
        },
        2400);
    return ready && !ended;
}

// The screen once the program's window is mapped and drawn, looked at for ten seconds at most:
// the frame after the game list's first one may still be on its way to the screen.
inline Seen untilTheWindowIsDrawn(const std::string& displayName) {
    Seen screen;
    waitFor(
        [&] {
            screen = lookAt(displayName);
            return screen.windowMapped() && screen.drawn;
        },
        200);
    return screen;
}

} // namespace virtual_display

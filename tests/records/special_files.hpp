// Names that hold no regular file, as a hostile or careless hand leaves them in
// the user folder, and a way to run a read that might wait on one for ever.
#pragma once

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

namespace nubra::test {

enum class Special { Pipe, Folder, DeviceLink, Socket };

struct SpecialKind {
    Special kind;
    const char* name;
};
inline constexpr SpecialKind kSpecials[] = {
    {Special::Pipe, "a pipe"},
    {Special::Folder, "a folder"},
    {Special::DeviceLink, "a link to a device"},
    {Special::Socket, "a socket"},
};

// Puts a `kind` at `at`; false when this system cannot make one.
inline bool make_special(const std::filesystem::path& at, Special kind) {
    std::error_code ec;
    switch (kind) {
        case Special::Pipe: return ::mkfifo(at.c_str(), 0644) == 0;
        case Special::Folder: return std::filesystem::create_directory(at, ec);
        case Special::DeviceLink:
            // A device that never ends: a read of it as a file never returns.
            std::filesystem::create_symlink("/dev/zero", at, ec);
            return !ec;
        case Special::Socket: {
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            if (at.native().size() >= sizeof addr.sun_path) return false;
            std::strcpy(addr.sun_path, at.c_str());
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0) return false;
            const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
            ::close(fd);  // the name stays
            return ok;
        }
    }
    return false;
}

// Runs `work` in a child process and tells whether it ended within `seconds`: a
// read blocked for ever fails the test instead of stalling the suite. The child's
// changes to files are real, so a caller sets its files up again after.
inline bool finishes_in_time(const std::function<void()>& work, int seconds = 10) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(static_cast<unsigned>(seconds));
        work();
        ::_exit(0);
    }
    if (child < 0) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds + 5);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace nubra::test

#pragma once

// Starts the session relay program as a process of its own on 127.0.0.1 (an ephemeral port)
// and stops it again; the port is read from the line the program prints once it listens.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>

extern char** environ;

namespace platform::nettest {

class RelayProcess {
public:
    explicit RelayProcess(const std::string& program)
    {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string address = "127.0.0.1";
        std::string addressFlag = "--address", portFlag = "--port", port = "0";
        char* argv[] = {const_cast<char*>(program.c_str()), addressFlag.data(), address.data(), portFlag.data(), port.data(), nullptr};
        const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            throw std::runtime_error("could not start " + program);
        }
        output_ = out[0];
        port_ = readPort();
    }

    ~RelayProcess()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (output_ >= 0) close(output_);
    }

    RelayProcess(const RelayProcess&) = delete;
    RelayProcess& operator=(const RelayProcess&) = delete;

    std::uint16_t port() const { return port_; }

    // Whether the relay has ended by itself (a crash, say) while it should be serving.
    bool exitedEarly()
    {
        int status = 0;
        return waitpid(pid_, &status, WNOHANG) == pid_;
    }

private:
    // "listening on 127.0.0.1:PORT"; waits at most ten seconds for it.
    std::uint16_t readPort()
    {
        std::string line;
        while (line.find('\n') == std::string::npos) {
            pollfd fd{output_, POLLIN, 0};
            if (poll(&fd, 1, 10000) <= 0) throw std::runtime_error("the relay did not report its port");
            char buffer[128];
            const auto n = read(output_, buffer, sizeof buffer);
            if (n <= 0) throw std::runtime_error("the relay ended before it listened");
            line.append(buffer, static_cast<std::size_t>(n));
        }
        const auto colon = line.rfind(':');
        if (line.rfind("listening on 127.0.0.1:", 0) != 0 || colon == std::string::npos)
            throw std::runtime_error("unexpected relay output: " + line);
        const long port = std::stol(line.substr(colon + 1));
        if (port <= 0 || port > 65535) throw std::runtime_error("bad relay port: " + line);
        return static_cast<std::uint16_t>(port);
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace platform::nettest

// playden-relay: the session relay devices meet through.
//     playden-relay [--address 127.0.0.1] [--port 0]
// Prints "listening on ADDRESS:PORT" once it accepts connections.

#include "host/session/RelayServer.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// A signal handler receives nothing but the signal number, so it reaches the server through this
// pointer.
host::RelayServer* running = nullptr;
void stopOnSignal(int) { if (running) running->stop(); }
} // namespace

int main(int argc, char** argv)
{
    std::string address = "127.0.0.1";
    long port = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--address") address = argv[i + 1];
        else if (flag == "--port") port = std::strtol(argv[i + 1], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: playden-relay [--address A] [--port P]\n");
            return 2;
        }
    }
    // Checked before the cast to 16 bits, which would wrap: 65536 would become 0.
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "playden-relay: port out of range\n");
        return 2;
    }
    try {
        host::RelayServer server(address, static_cast<std::uint16_t>(port));
        // Set before the handlers are installed, so a signal that arrives early finds the server.
        running = &server;
        std::signal(SIGTERM, stopOnSignal);
        std::signal(SIGINT, stopOnSignal);
        // Prints the port the server reports rather than the requested one, which may be 0.
        std::printf("listening on %s:%u\n", address.c_str(), server.port());
        // Output to a pipe is buffered; without the flush, a waiting parent process might not see
        // the line while the server runs.
        std::fflush(stdout);
        server.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playden-relay: %s\n", error.what());
        return 1;
    }
    return 0;
}

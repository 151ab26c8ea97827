#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace natssetup {

// Runs the guard of the server set up in `folder` (its guard-key.txt) against `servers` until
// SIGINT or SIGTERM, trying again every second while no server answers. The exit code.
int runGuard(const std::filesystem::path& folder, std::vector<std::string> servers);

// Starts `nats-server -c CONFIG` and the guard beside it (the guard key beside the file, the
// address the file listens on), and keeps both until SIGINT or SIGTERM, or until the server ends
// by itself. The exit code: 0 when stopped, else the server's failure.
int serveNode(const std::filesystem::path& config);

// The top-level "listen" address ("HOST:PORT") of a node's configuration file.
std::optional<std::string> listenAddressOf(const std::string& configText);
// Where a client on this machine reaches the node a configuration file describes: its
// "listen" address, with 0.0.0.0 read as 127.0.0.1.
std::optional<std::string> nodeUrlOf(const std::string& configText);
// The listen address when another program already listens there (a numeric IPv4 address only).
std::optional<std::string> heldListenAddress(const std::string& configText);

} // namespace natssetup

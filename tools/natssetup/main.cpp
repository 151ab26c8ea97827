// playden-nats-setup: writes the configuration of a Playden NATS server or cluster, with a
// fresh trust chain, and prints the player key the players enter (or set as PLAYDEN_NATS_KEY).
//
//     playden-nats-setup --out DIR                       one node on 0.0.0.0:4222
//     playden-nats-setup --out DIR --listen HOST:PORT    one node on that address
//     playden-nats-setup --out DIR --node HOST:PORT:ROUTEPORT --node ... --node ...
//                                                        a cluster, one file per node
//
//     playden-nats-setup --serve DIR/NAME.conf           runs that node and its guard beside it
//     playden-nats-setup --guard DIR [--server URL]...   runs the guard alone, for a server
//                                                        started otherwise
//
// The guard makes the players' streams and consumers (see NatsApiGuard); without it no session
// can start. The files hold only public keys; the player key (also written to
// DIR/player-key.txt) lets a device connect and publish under its own key only; the guard's key
// (DIR/guard-key.txt) stays with the server.

#include "tools/CommandLine.hpp"
#include "host/session/NatsTrust.hpp"
#include "tools/natssetup/NatsServing.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

struct NodeAddress {
    std::string host;
    long port = 0;
    long routePort = 0;
};

// "HOST:PORT" (with `routed`, "HOST:PORT:ROUTEPORT").
std::optional<NodeAddress> parseAddress(const std::string& text, bool routed) {
    const auto first = text.find(':');
    if (first == std::string::npos || first == 0)
        return std::nullopt;
    const auto second = routed ? text.find(':', first + 1) : text.size();
    if (second == std::string::npos || (!routed && text.find(':', first + 1) != std::string::npos))
        return std::nullopt;
    const auto port = tools::parseNumber<long>(text.substr(first + 1, second - first - 1), 1, 65535);
    const auto routePort = routed ? tools::parseNumber<long>(text.substr(second + 1), 1, 65535) : 0L;
    if (!port || !routePort)
        return std::nullopt;
    return NodeAddress{text.substr(0, first), *port, *routePort};
}

constexpr const char* usageText =
    "usage: playden-nats-setup --out DIR [--listen HOST:PORT]\n"
    "       playden-nats-setup --out DIR --node HOST:PORT:ROUTEPORT --node ... [--node ...]\n"
    "       playden-nats-setup --serve DIR/NAME.conf\n"
    "       playden-nats-setup --guard DIR [--server URL]...\n"
    "\n"
    "Writes the configuration of a Playden NATS server (one node, on 0.0.0.0:4222 unless\n"
    "--listen says otherwise) or of a cluster (one --node for each node), with a fresh trust\n"
    "chain, and prints the player key the players enter. With --serve, runs nats-server with\n"
    "that node's file and the guard that makes the players' streams and consumers beside it,\n"
    "until it is stopped. With --guard, runs the guard alone, for a server started otherwise\n"
    "(by default at nats://127.0.0.1:4222).\n";

void writePrivate(const std::filesystem::path& file, const std::string& text) {
    {
        std::ofstream out(file);
        out << text;
    }
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A wrong call: what is wrong with it, then how to call the tool.
int usage(const std::string& wrong) {
    std::fprintf(stderr, "playden-nats-setup: %s\n\n", wrong.c_str());
    std::fputs(usageText, stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    std::vector<NodeAddress> nodes;
    std::optional<NodeAddress> listen;
    std::filesystem::path guardFolder;
    std::filesystem::path served;
    std::vector<std::string> servers;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::fputs(usageText, stdout);
            return 0;
        }
        const bool known = flag == "--out" || flag == "--guard" || flag == "--serve" || flag == "--server" ||
                           flag == "--node" || flag == "--listen";
        if (!known)
            return usage("unknown argument " + flag);
        if (i + 1 >= argc)
            return usage(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--out") {
            out = value;
        } else if (flag == "--guard") {
            guardFolder = value;
        } else if (flag == "--serve") {
            served = value;
        } else if (flag == "--server") {
            servers.push_back(value);
        } else if (flag == "--node" || flag == "--listen") {
            const auto address = parseAddress(value, flag == "--node");
            if (!address)
                return usage(flag + " " + value + ": not " +
                             (flag == "--node" ? "HOST:PORT:ROUTEPORT" : "HOST:PORT") +
                             " with ports from 1 to 65535");
            if (flag == "--node")
                nodes.push_back(*address);
            else
                listen = address;
        }
    }
    const bool writing = !out.empty() || !nodes.empty() || listen;
    const char* writingFlag = !out.empty() ? "--out" : listen ? "--listen" : "--node";
    if (!served.empty()) {
        if (writing || !guardFolder.empty() || !servers.empty())
            return usage(std::string("--serve takes no other argument (not ") +
                         (writing                ? writingFlag
                          : !guardFolder.empty() ? "--guard"
                                                 : "--server") +
                         ")");
        return natssetup::serveNode(served);
    }
    if (!guardFolder.empty())
        return writing ? usage(std::string("--guard does not go with ") + writingFlag)
                       : natssetup::runGuard(guardFolder, servers);
    if (!servers.empty())
        return usage("--server goes with --guard");
    if (out.empty())
        return usage("--out DIR is missing");
    if (listen && !nodes.empty())
        return usage("--listen and --node do not go together");
    try {
        std::filesystem::create_directories(out);
        const auto trust = host::NatsTrust::generate();
        std::vector<host::NatsNodeConfig> configs;
        if (nodes.empty()) {
            host::NatsNodeConfig single;
            single.name = "playden";
            single.host = listen ? listen->host : "0.0.0.0";
            if (listen)
                single.port = static_cast<std::uint16_t>(listen->port);
            configs.push_back(single);
        }
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            host::NatsNodeConfig config;
            config.name = "playden-" + std::to_string(i + 1);
            config.host = nodes[i].host;
            config.port = static_cast<std::uint16_t>(nodes[i].port);
            config.clusterPort = static_cast<std::uint16_t>(nodes[i].routePort);
            for (std::size_t j = 0; j < nodes.size(); ++j) {
                if (j != i)
                    config.routes.push_back("nats-route://" + nodes[j].host + ":" +
                                            std::to_string(nodes[j].routePort));
            }
            configs.push_back(config);
        }
        for (auto& config : configs) {
            config.storeDirectory = std::filesystem::absolute(out / (config.name + "-store")).string();
            const auto file = out / (config.name + ".conf");
            std::ofstream(file) << trust.serverConfig(config);
            std::printf("start it with its guard: playden-nats-setup --serve %s\n", file.c_str());
        }
        writePrivate(out / "guard-key.txt", trust.guardCredentials().text());
        const auto keyFile = out / "player-key.txt";
        writePrivate(keyFile, trust.playerKey().text() + "\n");
        std::printf("player key (give it to the players; also in %s):\n%s\n", keyFile.c_str(),
                    trust.playerKey().text().c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playden-nats-setup: %s\n", error.what());
        return 1;
    }
    return 0;
}

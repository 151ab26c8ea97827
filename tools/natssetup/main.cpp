// playden-nats-setup: writes the configuration of a Playden NATS server or cluster, with a
// fresh trust chain, and prints the player key the players enter (or set as PLAYDEN_NATS_KEY).
//
//     playden-nats-setup --out DIR                       one node on 0.0.0.0:4222
//     playden-nats-setup --out DIR --node HOST:PORT:ROUTEPORT --node ... --node ...
//                                                        a cluster, one file per node
//
// Start each node with `nats-server -c DIR/NAME.conf`. The files hold only public keys; the
// player key (also written to DIR/player-key.txt) lets a device connect and publish under its
// own key only.

#include "tools/CommandLine.hpp"
#include "host/session/NatsTrust.hpp"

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

std::optional<NodeAddress> parseNode(const std::string& text) {
    const auto first = text.find(':');
    const auto second = text.find(':', first == std::string::npos ? first : first + 1);
    if (first == std::string::npos || second == std::string::npos || first == 0)
        return std::nullopt;
    const auto port = tools::parseNumber<long>(text.substr(first + 1, second - first - 1), 1, 65535);
    const auto routePort = tools::parseNumber<long>(text.substr(second + 1), 1, 65535);
    if (!port || !routePort)
        return std::nullopt;
    return NodeAddress{text.substr(0, first), *port, *routePort};
}

int usage() {
    std::fprintf(stderr, "usage: playden-nats-setup --out DIR [--node HOST:PORT:ROUTEPORT]...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    std::vector<NodeAddress> nodes;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--out") {
            out = argv[i + 1];
        } else if (flag == "--node") {
            const auto node = parseNode(argv[i + 1]);
            if (!node)
                return usage();
            nodes.push_back(*node);
        } else {
            return usage();
        }
    }
    if (out.empty() || argc % 2 == 0)
        return usage();
    try {
        std::filesystem::create_directories(out);
        const auto trust = host::NatsTrust::generate();
        std::vector<host::NatsNodeConfig> configs;
        if (nodes.empty()) {
            host::NatsNodeConfig single;
            single.name = "playden";
            single.host = "0.0.0.0";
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
            std::printf("start with: nats-server -c %s\n", file.c_str());
        }
        const auto keyFile = out / "player-key.txt";
        {
            std::ofstream key(keyFile);
            key << trust.playerKey().text() << "\n";
        }
        std::filesystem::permissions(keyFile, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_write);
        std::printf("player key (give it to the players; also in %s):\n%s\n", keyFile.c_str(),
                    trust.playerKey().text().c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playden-nats-setup: %s\n", error.what());
        return 1;
    }
    return 0;
}

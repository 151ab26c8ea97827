#include "host/session/NatsLink.hpp"
#include "host/session/NatsOutbox.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/tests/NatsTestDevice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

namespace host {
namespace {

using natstest::Device;

std::vector<std::string> preferring(const NatsCluster& cluster, std::size_t first) {
    auto urls = cluster.urls();
    std::rotate(urls.begin(), urls.begin() + static_cast<std::ptrdiff_t>(first), urls.end());
    return urls;
}

// One session's devices on a three-node cluster, the i-th device asking the i-th node first.
class NatsClusterMatch : public ::testing::Test {
protected:
    Device& addDevice() {
        const std::size_t i = devices.size();
        devices.push_back(
            std::make_unique<Device>(natstest::quickSettings(preferring(*cluster, i), trust), code));
        return *devices.back();
    }
    // Runs the loop until every device sees all of them in the session.
    bool allJoined() {
        return loop.runUntil(
            [&] {
                return std::all_of(devices.begin(), devices.end(),
                                   [&](const auto& d) { return d->members() == devices.size(); });
            },
            20);
    }

    const NatsTrust trust = NatsTrust::generate();
    const std::unique_ptr<NatsCluster> cluster = NatsCluster::start(trust);
    MainLoop loop;
    MainLoopScope scope{loop};
    const SessionCode code = SessionCode::generate();
    std::vector<std::unique_ptr<Device>> devices;
};

std::vector<std::uint8_t> numbered(int n) {
    return {static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
}
int number(const SessionMessage& m) {
    return (m.payload[0] << 8) | m.payload[1];
}

// A started cluster is ready for streams on every node: each one's monitoring endpoint names
// the metadata leader, including a node that never stood for election and so logged nothing.
TEST_F(NatsClusterMatch, EveryNodeOfAStartedClusterNamesTheMetadataLeader) {
    for (std::size_t i = 0; i < cluster->size(); ++i)
        EXPECT_TRUE(cluster->node(i).monitorShowsMetadataLeader()) << cluster->node(i).name();
}

// Three devices on three nodes exchange numbered moves in turn (each move answers the one
// before, like a match); a node dies mid-match and comes back later. Every device ends with
// every move once, in order.
TEST_F(NatsClusterMatch, AMatchSurvivesANodeDyingAndComingBack) {
    for (std::size_t i = 0; i < 3; ++i)
        addDevice();
    ASSERT_TRUE(allJoined());

    constexpr int moves = 60;
    int played = 0;
    // A device hears every move but its own.
    auto everyoneHas = [&](int count) {
        for (int i = 0; i < 3; ++i) {
            int others = 0;
            for (int n = 0; n < count; ++n)
                others += n % 3 != i;
            if (static_cast<int>(devices[static_cast<std::size_t>(i)]->got->size()) < others)
                return false;
        }
        return true;
    };
    // The device whose turn it is plays the next move once the previous one reached it.
    auto play = [&] {
        Device& mover = *devices[static_cast<std::size_t>(played % 3)];
        if (played > 0 && (mover.got->empty() || number(mover.got->back()) != played - 1))
            return;
        mover.send(numbered(played), {});
        ++played;
    };
    while (played < moves) {
        const int before = played;
        play();
        if (played == before) {
            ASSERT_TRUE(loop.runUntil(
                [&] {
                    play();
                    return played > before;
                },
                30))
                << "stuck at move " << played;
        }
        if (played == 20)
            cluster->node(0).kill();
        if (played == 40)
            cluster->node(0).restart();
    }
    ASSERT_TRUE(loop.runUntil([&] { return everyoneHas(moves); }, 30));
    for (std::size_t i = 0; i < devices.size(); ++i) {
        std::vector<int> expected, got;
        for (int n = 0; n < moves; ++n) {
            if (n % 3 != static_cast<int>(i))
                expected.push_back(n);
        }
        for (const auto& m : *devices[i]->got)
            got.push_back(number(m));
        EXPECT_EQ(got, expected) << "device " << i;
    }
}

// What a device told its player of its connection, with when.
struct ConnectionTold {
    std::vector<std::pair<double, bool>> changes;
    AnyCancellable subscription;
    ConnectionTold(Device& device, MainLoop& loop) {
        subscription = device.session->connectedPublisher().sink([this, &loop](bool connected) {
            if (changes.empty() || changes.back().second != connected)
                changes.emplace_back(loop.now(), connected);
        });
    }
    bool saidDownBetween(double from, double to) const {
        return std::any_of(changes.begin(), changes.end(),
                           [&](const auto& c) { return !c.second && c.first >= from && c.first <= to; });
    }
    bool connectedNow() const { return changes.empty() || changes.back().second; }
    // "down at 2.2 s, up at 4.4 s" after `since`, for a failing test's message.
    std::string history(double since) const {
        std::string text;
        for (const auto& [at, up] : changes)
            text += std::string(up ? " up" : " down") + " at " + std::to_string(at - since) + " s";
        return text;
    }
};

// Who moves just after the node that leads the session's stream dies: a device on another node,
// or the device whose own node it was (it moves before its client has noticed, as a player
// clicks a moment after the node went).
enum class Mover { onAnotherNode, onTheDeadNode };

class NatsClusterElection : public NatsClusterMatch, public ::testing::WithParamInterface<Mover> {};

// The node that leads the session's stream dies between two moves. Until another node leads
// it nothing can be stored: the device whose move waits on it says, once that lasts, that its
// connection is being restored (and so does a device whose own node died, at the latest when
// its move has waited that long); every such notice goes once moves flow again, and the match
// goes on with nothing lost.
TEST_P(NatsClusterElection, WhileTheStreamLeaderIsElectedAgainTheDevicesSayTheConnectionIsBeingRestored) {
    std::vector<std::unique_ptr<ConnectionTold>> told;
    for (std::size_t i = 0; i < 3; ++i)
        told.push_back(std::make_unique<ConnectionTold>(addDevice(), loop));
    ASSERT_TRUE(allJoined());
    // Every device but the sender has heard that move last.
    auto everyoneHeard = [&](std::size_t from, int move) {
        for (std::size_t i = 0; i < devices.size(); ++i) {
            if (i != from && (devices[i]->got->empty() || number(devices[i]->got->back()) != move))
                return false;
        }
        return true;
    };
    devices[0]->send(numbered(0), {});
    ASSERT_TRUE(loop.runUntil([&] { return everyoneHeard(0, 0); }, 20));

    // Which node leads the stream, as the server tells it.
    auto observer = NatsLink::connect(natstest::quickSettings(cluster->urls(), trust),
                                      NatsKey::generate(NatsKey::Kind::user), {});
    ASSERT_TRUE(observer.link);
    ASSERT_EQ(observer.link->ensureStream(code.sessionName(), 3, NatsAdmission::forSessionKey(code.key)), "");
    const auto state = observer.link->streamState(5000);
    ASSERT_TRUE(state && !state->leader.empty());
    std::size_t leader = cluster->size();
    for (std::size_t i = 0; i < cluster->size(); ++i) {
        if (cluster->node(i).name() == state->leader)
            leader = i;
    }
    ASSERT_LT(leader, cluster->size()) << state->leader;
    observer.link.reset();

    // The leader dies; a moment later a device moves (the i-th device is on the i-th node).
    const std::size_t mover = GetParam() == Mover::onTheDeadNode ? leader : (leader + 1) % devices.size();
    const double killed = loop.now();
    cluster->node(leader).kill();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const double clicked = loop.now();
    devices[mover]->send(numbered(1), {});
    // When the move first reached another device: about when it came back to the mover itself
    // (a device does not hand itself its own messages again), when its player sees it.
    std::optional<double> firstHeard;
    auto heardBySomeone = [&] {
        for (std::size_t i = 0; i < devices.size() && !firstHeard; ++i) {
            if (i != mover && !devices[i]->got->empty() && number(devices[i]->got->back()) == 1)
                firstHeard = loop.now();
        }
        return firstHeard.has_value();
    };
    ASSERT_TRUE(loop.runUntil([&] { return heardBySomeone() && everyoneHeard(mover, 1); }, 60));
    const double arrived = loop.now();
    // The move waited on the election for longer than a store may stall unannounced: the mover
    // said so meanwhile, by the stall's bound after its click (with room for a loaded machine).
    // (A quick election needs no notice.)
    std::cout << "the move reached another device " << *firstHeard - clicked << " s and every device "
              << arrived - clicked
              << " s after the click; the mover told (from the kill):" << told[mover]->history(killed)
              << "\n";
    if (*firstHeard - clicked > NatsOutbox::stallSeconds + 1.5) {
        EXPECT_TRUE(told[mover]->saidDownBetween(killed, clicked + NatsOutbox::stallSeconds + 1.5))
            << "told:" << told[mover]->history(killed);
    }
    // The device on the dead node lost its connection and said so.
    EXPECT_TRUE(told[leader]->saidDownBetween(killed, arrived + 20)) << told[leader]->history(killed);

    // Once moves flow again every notice goes, and a move of every device reaches the others.
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const std::size_t from = (mover + 1 + i) % devices.size();
        devices[from]->send(numbered(static_cast<int>(2 + i)), {});
        ASSERT_TRUE(loop.runUntil([&] { return everyoneHeard(from, static_cast<int>(2 + i)); }, 60))
            << "move " << 2 + i;
    }
    ASSERT_TRUE(loop.runUntil(
        [&] {
            return std::all_of(told.begin(), told.end(), [](const auto& t) { return t->connectedNow(); });
        },
        20));
}

INSTANTIATE_TEST_SUITE_P(Movers, NatsClusterElection,
                         ::testing::Values(Mover::onAnotherNode, Mover::onTheDeadNode),
                         [](const ::testing::TestParamInfo<Mover>& info) {
                             return info.param == Mover::onTheDeadNode ? std::string("OnTheDeadNode")
                                                                       : std::string("OnAnotherNode");
                         });

} // namespace
} // namespace host

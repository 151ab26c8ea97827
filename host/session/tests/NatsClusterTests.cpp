#include "host/session/NatsServerProcess.hpp"
#include "host/session/tests/NatsTestDevice.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

using natstest::Device;

std::vector<std::string> preferring(const NatsCluster& cluster, std::size_t first) {
    auto urls = cluster.urls();
    std::rotate(urls.begin(), urls.begin() + static_cast<std::ptrdiff_t>(first), urls.end());
    return urls;
}

std::vector<std::uint8_t> numbered(int n) {
    return {static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
}
int number(const SessionMessage& m) {
    return (m.payload[0] << 8) | m.payload[1];
}

// Three devices on three nodes exchange numbered moves in turn (each move answers the one
// before, like a match); a node dies mid-match and comes back later. Every device ends with
// every move once, in order.
TEST(NatsCluster, AMatchSurvivesANodeDyingAndComingBack) {
    const auto trust = NatsTrust::generate();
    auto cluster = NatsCluster::start(trust);
    MainLoop loop;
    MainLoopScope scope{loop};
    const auto code = SessionCode::generate();
    std::vector<std::unique_ptr<Device>> devices;
    for (std::size_t i = 0; i < 3; ++i)
        devices.push_back(
            std::make_unique<Device>(natstest::quickSettings(preferring(*cluster, i), trust), code));
    ASSERT_TRUE(loop.runUntil(
        [&] {
            return std::all_of(devices.begin(), devices.end(),
                               [](const auto& d) { return d->members() == 3; });
        },
        20));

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

} // namespace
} // namespace host

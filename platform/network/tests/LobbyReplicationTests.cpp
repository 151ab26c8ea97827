/*
 * Runs several lobbies against each other in one process and checks that they converge and refuse
 * messages they must not accept. LobbySession builds the devices on a shared hub that delivers in
 * seeded random order; on() performs an action on one device, and settle() carries messages until
 * none are pending. Tests therefore choose which edits cross in flight by choosing when to settle.
 * Refusal tests send hand-built messages through a device's network, bypassing the checks and
 * bookkeeping of its own lobby, and then look at the receiving lobby's state and the log.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/session/InProcessSessionHub.hpp"
#include "platform/network/LobbyReplication.hpp"
#include "platform/network/ShareplayNetwork.hpp"
#include "platform/network/tests/NetworkTestGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace platform::nettest {
namespace {

using Lobby = LobbyReplication<NetTestGame>;
using Seating = LobbySeatingData<NetTestGame>;
using State = PlayerSlotState<NetTestGame>;

// One participant's whole stack, from session to lobby. Copies share the same objects, which is
// why a Device can be copied into the vector.
struct Device {
    std::shared_ptr<host::GroupSession> session;
    std::shared_ptr<ShareplayNetwork<NetTestGame>> network;
    std::shared_ptr<Lobby> lobby;
    // The lobby's receive loop; it stays unfinished while the device keeps listening.
    host::TaskHandle<ConnectionReturnReason> loop;
};

// Devices of one group session on the in-process hub, each running its lobby.
struct LobbySession {
    // Declared first, so it exists before the hub and the devices and is destroyed after them; the
    // tasks they spawn are driven by it.
    host::TestMainLoop loop;
    std::shared_ptr<host::InProcessSessionHub> hub;
    std::vector<Device> devices;

    // The seed fixes the random delivery order, so a failing run can be repeated with the same
    // numbers.
    LobbySession(std::size_t count, std::uint64_t seed) : hub(host::InProcessSessionHub::create(seed)) {
        hub->setOrdering(host::InProcessSessionHub::Ordering::random);
        for (std::size_t i = 0; i < count; ++i) {
            Device d;
            d.session = hub->makeDevice();
            d.network = ShareplayNetwork<NetTestGame>::create(d.session);
            devices.push_back(d);
        }
        // Lobbies open only after every initial device is on the hub. The loop takes each device
        // by reference because openLobby fills in its lobby and loop fields.
        for (auto& d : devices)
            openLobby(d);
        loop.runUntilIdle();
    }

    // A device that joins the session later, its lobby at the game's defaults.
    Device& addDevice() {
        // The new device is completed before it is stored, because push_back copies it. The
        // returned reference, like any other into devices, may dangle after the next call, since
        // the vector can reallocate.
        Device d;
        d.session = hub->makeDevice();
        d.network = ShareplayNetwork<NetTestGame>::create(d.session);
        loop.runUntilIdle();
        openLobby(d);
        loop.runUntilIdle();
        devices.push_back(d);
        return devices.back();
    }

    // Starts with two empty seats and nobody unseated. The local player is not listed until the
    // test calls requestToJoin.
    void openLobby(Device& d) {
        d.lobby = Lobby::create(d.network, TestConfiguration{}, Seating{{State::empty(), State::empty()}, {}},
                                PlayerData{PlayerColor::yellow, PlayerName::defaultName(), {}});
        std::shared_ptr<Network<NetTestGame>> transport = d.network;
        auto handler = d.lobby->handler();
        d.loop =
            host::spawn([transport, handler] { return receiveInLobby<NetTestGame>(transport, handler); });
    }

    void settle() {
        // Delivering a message can make a lobby send an answer, so delivery and the main loop
        // alternate until nothing is pending. Round 0 always runs, which drains work even when the
        // hub is empty at the start. The cap of 1000 rounds ends the loop if devices keep
        // answering each other.
        for (int round = 0; round < 1000 && (hub->pendingCount() > 0 || round == 0); ++round) {
            hub->deliverAll();
            loop.runUntilIdle();
        }
    }

    // Runs the action to the point where the main loop is idle but does not call deliverAll, so
    // what it sent can still be pending when the next action starts. Call settle() when the other
    // devices must have seen it.
    template <class F> void on(std::size_t i, F action) {
        auto lobby = devices[i].lobby;
        host::spawn([lobby, action]() -> host::Task<void> { co_await action(*lobby); });
        loop.runUntilIdle();
    }
};

// Compares every device with the first. Equal content is not enough: the configuration's
// generation and the seating's tiebreaker must match too, so that devices also agree on the
// counters that go with the content.
void expectSameLobbyEverywhere(const LobbySession& s) {
    const auto& first = *s.devices.front().lobby;
    for (const auto& d : s.devices) {
        EXPECT_EQ(d.lobby->configuration().element(), first.configuration().element());
        EXPECT_EQ(d.lobby->configuration().generation(), first.configuration().generation());
        EXPECT_EQ(d.lobby->seating().element(), first.seating().element());
        EXPECT_EQ(d.lobby->seating().tiebreaker(), first.seating().tiebreaker());
    }
}

TEST(LobbyReplication, DevicesAgreeWhateverOrderMessagesArriveIn) {
    for (std::size_t count = 2; count <= 4; ++count) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            // Each pair of count and seed gets its own delivery order: count 2 with seed 1 gives
            // 33, count 3 with seed 1 gives 34. The edits draw from a separate generator.
            LobbySession s(count, seed * 31 + count);
            std::mt19937_64 random(seed);
            for (std::size_t i = 0; i < count; ++i)
                s.on(i, [](Lobby& l) { return l.requestToJoin(); });
            s.settle();
            for (int edit = 0; edit < 12; ++edit) {
                const std::size_t who = random() % count;
                if (random() % 2) {
                    // The edit starts from what this device currently shows, which may be behind
                    // the others when messages are still pending.
                    TestConfiguration c = s.devices[who].lobby->configuration().element();
                    c.theme = "theme" + std::to_string(random() % 5);
                    // Gives 2, 3 or 4 seats.
                    c.seats = 2 + static_cast<std::int64_t>(random() % 3);
                    s.on(who, [c](Lobby& l) { return l.changeConfiguration(c); });
                } else {
                    // Sit down in a random seat (or stand up), as the lobby screen does.
                    Seating seating = s.devices[who].lobby->seating().element();
                    const auto me = s.devices[who].network->localParticipant();
                    // The player is first taken out of every slot and, below, out of the unseated
                    // set. A seating that lists someone twice is refused, so leaving either entry
                    // behind would void the edit.
                    for (auto& slot : seating.slots) {
                        if (auto p = slot.player(); p && p->networkParticipant.id == me.id)
                            slot = State::empty();
                    }
                    NetworkPlayer player{me, PlayerData{PlayerColor::red, PlayerName::defaultName(), {}}};
                    seating.unseated.removeParticipant(me);
                    // The chosen slot may already be occupied, and the new player then replaces
                    // the occupant in this proposal. The check at the end still expects all
                    // players to be listed, so someone displaced must not vanish from the lobby.
                    seating.slots[random() % seating.slots.size()] = State::player(player);
                    s.on(who, [seating](Lobby& l) { return l.changeSeating(seating); });
                }
                if (random() % 3 == 0)
                    s.settle(); // some edits cross in flight, some do not
            }
            s.settle();
            SCOPED_TRACE("devices " + std::to_string(count) + " seed " + std::to_string(seed));
            expectSameLobbyEverywhere(s);
            // Agreement alone would also hold if every device had lost the same player; the count
            // rules that out.
            const auto everyone = s.devices.front().lobby->seating().element().allPlayers();
            EXPECT_EQ(everyone.size(), count);
        }
    }
}

// The configuration is sent only when it changes: a device that joins afterwards learns it
// from the answers to its join request, at the generation the others hold.
TEST(LobbyReplication, ADeviceThatJoinsAfterAConfigurationChangeShowsTheChangedConfiguration) {
    LobbySession s(2, 13);
    for (std::size_t i = 0; i < 2; ++i)
        s.on(i, [](Lobby& l) { return l.requestToJoin(); });
    s.settle();
    TestConfiguration changed;
    changed.theme = "walnut";
    s.on(1, [changed](Lobby& l) { return l.changeConfiguration(changed); });
    s.settle();
    // Read from device 0 although device 1 made the change, so it is the generation that was
    // replicated.
    const auto generation = s.devices[0].lobby->configuration().generation();

    auto& joiner = s.addDevice();
    // Before it asks to join, the newcomer still shows the defaults, which proves that the later
    // match comes from the answers.
    EXPECT_EQ(joiner.lobby->configuration().element(), TestConfiguration{});
    auto lobby = joiner.lobby;
    host::spawn([lobby]() -> host::Task<void> { co_await lobby->requestToJoin(); });
    s.loop.runUntilIdle();
    s.settle();
    EXPECT_EQ(joiner.lobby->configuration().element(), changed);
    // The newcomer takes over the others' generation rather than counting its own.
    EXPECT_EQ(joiner.lobby->configuration().generation(), generation);
    expectSameLobbyEverywhere(s);
    const auto listed = s.devices.front().lobby->seating().element().allPlayers();
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const NetworkPlayer& p) {
        return p.networkParticipant.id == joiner.network->localParticipant().id;
    }));
}

TEST(LobbyReplication, StartIsAcceptedOnlyFromTheArbitratorItNamesAndOnlyOnce) {
    host::ScopedLogCapture log;
    LobbySession s(3, 5);
    for (std::size_t i = 0; i < 3; ++i)
        s.on(i, [](Lobby& l) { return l.requestToJoin(); });
    s.settle();
    // Device 1 forges a start naming device 0 as arbitrator.
    auto forged = NetworkMessage<NetTestGame>::lobby(LobbyMessage<NetTestGame>{
        LobbyMessage<NetTestGame>::StartGame{TestConfiguration{},
                                             TestCreationData{},
                                             s.devices[0].network->localParticipant(),
                                             {State::empty(), State::empty()},
                                             {}}});
    // Sent through device 1's network directly, because the lobby's own startGame is not given an
    // arbitrator to name. The sender is device 1 and the message names device 0, and that mismatch
    // is the ground for refusal.
    auto network = s.devices[1].network;
    host::spawn([network, forged]() -> host::Task<void> {
        co_await network->send(forged, network->participants()->currentParticipants());
    });
    s.loop.runUntilIdle();
    s.settle();
    for (const auto& d : s.devices)
        EXPECT_FALSE(d.lobby->startedGame().has_value());
    EXPECT_TRUE(log.contains("since it names another arbitrator"));

    s.on(0, [](Lobby& l) { return l.startGame(TestCreationData{"first", {}, 0, {}}); });
    s.settle();
    // Settling in between means device 2 has already accepted "first" when it tries to start
    // "second". All three must keep the first match and device 0 as its arbitrator.
    s.on(2, [](Lobby& l) { return l.startGame(TestCreationData{"second", {}, 0, {}}); });
    s.settle();
    for (const auto& d : s.devices) {
        ASSERT_TRUE(d.lobby->startedGame().has_value());
        EXPECT_EQ(d.lobby->startedGame()->state.matchId, "first");
        EXPECT_EQ(d.lobby->startedGame()->arbitrator.id, s.devices[0].network->localParticipant().id);
    }
}

TEST(LobbyReplication, SeatingsWithStrangersDuplicatesOrBadSeatCountsAreRefused) {
    host::ScopedLogCapture log;
    LobbySession s(2, 9);
    const auto a = s.devices[0].network->localParticipant();
    const auto stranger = participantFromId(99);
    auto seat = [](const NetworkParticipant& p) {
        return State::player(NetworkPlayer{p, PlayerData{}});
    };
    // In order: someone outside the session, one player in two seats, one player both seated and
    // unseated, too few seats (1) and too many (5). Each entry breaks one rule, so no other rule
    // can hide a missing check.
    const std::vector<Seating> bad = {
        Seating{{seat(stranger), State::empty()}, {}},
        Seating{{seat(a), seat(a)}, {}},
        Seating{{seat(a), State::empty()}, NetworkPlayerSet{{NetworkPlayer{a, PlayerData{}}}}},
        Seating{{State::empty()}, {}},
        Seating{{State::empty(), State::empty(), State::empty(), State::empty(), State::empty()}, {}},
    };
    auto network = s.devices[0].network;
    const auto to = std::vector<NetworkParticipant>(1, s.devices[1].network->localParticipant());
    for (const auto& seating : bad) {
        auto message = NetworkMessage<NetTestGame>::lobby(
            LobbyMessage<NetTestGame>{LobbyMessage<NetTestGame>::UpdateSeating{seating, 100, 0}});
        host::spawn([network, message, to]() -> host::Task<void> { co_await network->send(message, to); });
    }
    s.loop.runUntilIdle();
    s.settle();
    // Nobody asks to join in this test, so generation 0 means that none of the five seatings was
    // adopted.
    EXPECT_EQ(s.devices[1].lobby->seating().generation(), 0);
    EXPECT_TRUE(log.contains("refused seating from " + emojiForId(a.id)));
}

// A running match handed to a device that came back: from its arbitrator, or from a player
// seated in it when the device itself arbitrates; a player away may keep a seat. Anything else
// is refused, once per start.
TEST(LobbyReplication, ARunningMatchIsTakenOnlyFromWhoMayHandItOver) {
    using Start = LobbyMessage<NetTestGame>::StartGame;
    // Made outside the hub, so it stands for a player with a seat but no device in the session.
    const auto away = participantFromId(77);
    auto player = [](const NetworkParticipant& p) {
        return State::player(NetworkPlayer{p, PlayerData{}});
    };
    struct Case {
        const char* what;
        // Devices 0 (the sender) and 1 (the one coming back); seats and arbitrator from them.
        std::function<Start(const NetworkParticipant& sender, const NetworkParticipant& back)> start;
        bool accepted;
        // Text expected in the log; used only when accepted is false.
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {"from the arbitrator, a seat held by a player away",
         [&](const auto& sender, const auto& back) {
             // The sender arbitrates and the returning device has a seat, so the absent player in
             // the other seat does no harm. The final true marks the match as resumed.
             return Start{{}, {"running", {}, 0, {}}, sender, {player(back), player(away)}, {}, true};
         },
         true, ""},
        {"from a seated player to the arbitrator coming back",
         [&](const auto& sender, const auto& back) {
             // Here the returning device is itself the arbitrator, so the sender's right to hand
             // the match over rests on its seat.
             return Start{{}, {"running", {}, 0, {}}, back, {player(back), player(sender)}, {}, true};
         },
         true, ""},
        {"from a device that neither arbitrates nor sits in it",
         [&](const auto&, const auto& back) {
             // As in the previous case, but the sender's seat goes to the absent player, leaving
             // it neither arbitrator nor seated.
             return Start{{}, {"running", {}, 0, {}}, back, {player(back), player(away)}, {}, true};
         },
         false, "since it does not arbitrate it"},
        {"a match this device is not in",
         [&](const auto& sender, const auto&) {
             // The sender arbitrates, so its authority is in order and the refusal must come from
             // the returning device having no seat.
             return Start{{}, {"running", {}, 0, {}}, sender, {player(sender), player(away)}, {}, true};
         },
         false, "since its seats are not valid for this device"},
        {"a seat count the game does not have",
         [&](const auto& sender, const auto& back) {
             // Arbitrator and seat are both in order; only the count of one seat is wrong.
             return Start{{}, {"running", {}, 0, {}}, sender, {player(back)}, {}, true};
         },
         false, "since its seats are not valid for this device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case matters because the last two expect the same refusal text;
        // a shared log would let the earlier entry satisfy the later check.
        host::ScopedLogCapture log;
        // A new session as well, since a lobby that has accepted one start keeps it and would
        // distort the next case.
        LobbySession s(2, 3);
        const auto sender = s.devices[0].network->localParticipant(),
                   back = s.devices[1].network->localParticipant();
        auto message = NetworkMessage<NetTestGame>::lobby(LobbyMessage<NetTestGame>{c.start(sender, back)});
        auto network = s.devices[0].network;
        const auto to = std::vector<NetworkParticipant>(1, back);
        host::spawn([network, message, to]() -> host::Task<void> { co_await network->send(message, to); });
        s.loop.runUntilIdle();
        s.settle();
        const auto& started = s.devices[1].lobby->startedGame();
        EXPECT_EQ(started.has_value(), c.accepted);
        if (started) {
            EXPECT_TRUE(started->resumed);
            EXPECT_EQ(started->state.matchId, "running");
        }
        if (!c.accepted) {
            EXPECT_TRUE(log.contains(c.refusal));
        }
    }
}

TEST(ShareplayNetwork, MalformedBytesAreLoggedAndTheSessionGoesOn) {
    host::ScopedLogCapture log;
    LobbySession s(2, 4);
    const auto from = s.devices[0].session->localParticipant();
    const auto to = s.devices[1].session->localParticipant();
    // Three depths of damage: text that is not JSON, JSON without the expected members, and an
    // envelope whose lobby message is empty. They enter at the hub as raw bytes because the normal
    // send path encodes a typed message.
    for (const std::string junk :
         {"not json", "{}", R"({"version":{"version":{"debug":{}}},"type":{"lobby":{"_0":{}}}})"}) {
        s.hub->injectRaw(from, to, std::vector<std::uint8_t>(junk.begin(), junk.end()));
    }
    s.settle();
    EXPECT_TRUE(log.contains("could not be decoded"));
    // An ordinary change from the same sender must still arrive, showing that the bad input
    // neither ended the receiver's loop nor cut off that participant.
    s.on(0, [](Lobby& l) { return l.changeConfiguration(TestConfiguration{3, "after", 1.0}); });
    s.settle();
    EXPECT_EQ(s.devices[1].lobby->configuration().element().theme, "after");
    EXPECT_FALSE(s.devices[1].loop.isFinished());
}

} // namespace
} // namespace platform::nettest

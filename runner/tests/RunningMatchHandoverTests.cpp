#include "runner/RunningMatchHandover.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "platform/network/tests/MatchTable.hpp"
#include "platform/network/tests/RecordingNetwork.hpp"

#include <gtest/gtest.h>

#include <set>

namespace runner {
namespace {

using platform::NetworkParticipant;
using platform::nettest::NetTestGame;
using State = platform::PlayerSlotState<NetTestGame>;
using Handover = RunningMatchHandover<NetTestGame>;
using Message = platform::LobbyMessage<NetTestGame>;

// A match of two seated players and a spectator (ids 1, 2, 3; 1 arbitrates), seen from one of
// its devices, with who is present now.
struct HandoverTest : ::testing::Test {
    host::TestMainLoop loop;
    NetworkParticipant one = platform::participantFromId(1), two = platform::participantFromId(2),
                       watcher = platform::participantFromId(3), stranger = platform::participantFromId(9);
    std::shared_ptr<platform::nettest::RecordingNetwork<NetTestGame>> network;
    std::shared_ptr<Handover> handover;
    std::shared_ptr<platform::PlayerSlots<NetTestGame>> table;

    void seeFrom(const NetworkParticipant& local, const std::vector<NetworkParticipant>& present) {
        network = std::make_shared<platform::nettest::RecordingNetwork<NetTestGame>>(local);
        for (const auto& p : present) {
            if (p.id != local.id)
                network->participants()->addParticipant(p);
        }
        table = platform::nettest::makeTable(network,
                                             {State::player(platform::nettest::seatedPerson(one)),
                                              State::player(platform::nettest::seatedPerson(two))},
                                             local.id == one.id);
        handover = std::make_shared<Handover>(
            Handover::Match{network, {}, one, {platform::nettest::seatedPerson(watcher)}, table, [] {
                                return platform::testgame::TestCreationData{"now", {0, 1}, 1, {}};
                            }});
    }
    void asks(const NetworkParticipant& who) {
        host::spawn(
            [h = handover, who, request = Message{Message::RequestJoinLobby{}}]() -> host::Task<void> {
                co_await h->lobbyMessage(request, who);
            });
        loop.runUntilIdle();
    }
    // The resumed starts this device sent, with their one recipient each.
    std::vector<std::pair<Message::StartGame, std::int64_t>> handedOver() const {
        std::vector<std::pair<Message::StartGame, std::int64_t>> starts;
        for (const auto& sent : network->sent) {
            auto lobby = sent.message.lobbyMessage();
            if (!lobby)
                continue;
            if (auto start = std::get_if<Message::StartGame>(&lobby->value);
                start && sent.recipients.size() == 1)
                starts.emplace_back(*start, sent.recipients[0].id);
        }
        return starts;
    }
};

// Exactly one device answers a returning one: the arbitrator, or for the arbitrator the first
// seated player present. Strangers to the match get nothing.
TEST_F(HandoverTest, OnlyTheDeviceThatHoldsTheMatchForTheReturnerAnswers) {
    struct Case {
        const char* what;
        NetworkParticipant local;
        std::vector<NetworkParticipant> present;
        NetworkParticipant asking;
        bool answers;
    };
    const std::vector<Case> cases = {
        {"the arbitrator, to a seated player", one, {one, two}, two, true},
        {"the arbitrator, to a spectator", one, {one, watcher}, watcher, true},
        {"the arbitrator, to a stranger", one, {one, stranger}, stranger, false},
        {"the first seated player, to the arbitrator", two, {one, two}, one, true},
        {"a spectator, to the arbitrator", watcher, {one, two, watcher}, one, false},
        {"a seated player, to another player", two, {one, two, watcher}, watcher, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seeFrom(c.local, c.present);
        asks(c.asking);
        const auto starts = handedOver();
        ASSERT_EQ(starts.size(), c.answers ? 1u : 0u);
        if (!c.answers)
            continue;
        const auto& [start, to] = starts[0];
        EXPECT_EQ(to, c.asking.id);
        EXPECT_TRUE(start.resumed);
        EXPECT_EQ(start.arbitrator.id, one.id);
        EXPECT_EQ(start.state.matchId, "now");
        EXPECT_EQ(start.initialPlayerSlots.size(), 2u);
        ASSERT_EQ(start.spectators.size(), 1u);
    }
}

// A seated player who left has an empty seat at the table yet still belongs to the match: coming
// back and asking, it is handed the match with its own seat in it.
TEST_F(HandoverTest, APlayerWhoseSeatWasEmptiedIsHandedTheMatchWithItsSeat) {
    seeFrom(one, {one, two});
    network->participants()->removeParticipant(two);
    table->participantsChanged(nullptr, {one});
    loop.runUntilIdle();
    ASSERT_TRUE(table->states()[1].isEmpty());
    network->participants()->addParticipant(two);
    asks(two);
    const auto starts = handedOver();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].second, two.id);
    EXPECT_EQ(starts[0].first.initialPlayerSlots,
              (std::vector<State>{State::player(platform::nettest::seatedPerson(one)),
                                  State::player(platform::nettest::seatedPerson(two))}));
}

// Asked before it lists the asker, the device answers once it does; and whether a device that
// leaves could be handed the match again depends on who stays.
TEST_F(HandoverTest, AnAskerNotYetListedIsAnsweredOnceListedAndTheMatchIsKeptWhileAHolderStays) {
    seeFrom(one, {one});
    asks(two);
    EXPECT_TRUE(handedOver().empty());
    network->participants()->addParticipant(two);
    host::spawn([h = handover, joined = std::vector<NetworkParticipant>(1, two)]() -> host::Task<void> {
        co_await h->participantsJoined(joined);
    });
    loop.runUntilIdle();
    ASSERT_EQ(handedOver().size(), 1u);
    EXPECT_EQ(handedOver()[0].second, two.id);
    EXPECT_TRUE(handover->canHandBack()) << "the arbitrator leaving: the other player holds the match";
    network->participants()->removeParticipant(two);
    EXPECT_FALSE(handover->canHandBack()) << "alone: leaving ends the match for good";

    seeFrom(two, {one, two});
    EXPECT_TRUE(handover->canHandBack());
    network->participants()->removeParticipant(one);
    EXPECT_FALSE(handover->canHandBack()) << "only the arbitrator can hand a player's match back";
}

// A device of the match that comes back gets it when this device sees it return, whether or
// not its lobby asked this device; an arbitrator taking the match back offers it to everyone of
// the match who is present. Strangers get nothing.
TEST_F(HandoverTest, MembersWhoComeBackGetTheMatchAskedOrNot) {
    seeFrom(one, {one, two});
    network->participants()->addParticipant(watcher);
    network->participants()->addParticipant(stranger);
    host::spawn(
        [h = handover, joined = std::vector<NetworkParticipant>{watcher, stranger}]() -> host::Task<void> {
            co_await h->participantsJoined(joined);
        });
    loop.runUntilIdle();
    ASSERT_EQ(handedOver().size(), 1u);
    EXPECT_EQ(handedOver()[0].second, watcher.id);

    seeFrom(one, {one, two, watcher, stranger});
    host::spawn([h = handover]() -> host::Task<void> { co_await h->offerToThoseWhoCameBack(); });
    loop.runUntilIdle();
    std::set<std::int64_t> offered;
    for (const auto& [start, to] : handedOver())
        offered.insert(to);
    EXPECT_EQ(offered, (std::set<std::int64_t>{two.id, watcher.id}));

    seeFrom(two, {one, two, watcher});
    host::spawn([h = handover]() -> host::Task<void> { co_await h->offerToThoseWhoCameBack(); });
    loop.runUntilIdle();
    EXPECT_TRUE(handedOver().empty()) << "only the arbitrator offers its match";
}

} // namespace
} // namespace runner

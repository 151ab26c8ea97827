/*
 * Checks the seat table of a match: who sits where, whose turn it is, and who hears about changes.
 * State changes are visible at once, while turn listeners and the game instance are told when the
 * match's loop runs, so the tests look before and after runUntilIdle(). The last test covers the
 * events controller alone, which compares successive occupant lists and reports the differences.
 */
#include "host/log/Log.hpp"
#include "platform/contract/SeatDifficulty.hpp"
#include "platform/contract/tests/SeatTableFixture.hpp"

#include <gtest/gtest.h>

namespace platform::testgame {
namespace {

using State = PlayerSlotState<TestGame>;
const auto easy = EmberwickAIConfiguration::easy();

// The configuration screens' one difficulty: the first bot seat's; a choice gives every bot that
// difficulty and keeps its colour, people and empty seats untouched.
TEST(SeatDifficulty, IsTheFirstBotsAndAChoiceReachesEveryBot) {
    const auto medium = EmberwickAIConfiguration::medium(), hard = EmberwickAIConfiguration::hard();
    struct Case {
        const char* name;
        std::vector<State> seats;
        std::optional<EmberwickAIConfiguration> difficulty;
    };
    // Without a bot there is no difficulty to show, hence nullopt for the first two cases.
    const Case cases[] = {
        {"no seats", {}, std::nullopt},
        {"people only", {State::localSingleplayer(), State::empty()}, std::nullopt},
        {"one bot", {State::localSingleplayer(), State::ai(medium, AIColor::red)}, medium},
        {"a hard bot first", {State::ai(hard, AIColor::blue), State::ai(easy, AIColor::red)}, hard},
        {"an easy bot first", {State::ai(easy, AIColor::blue), State::ai(hard, AIColor::red)}, easy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstBotDifficulty(c.seats), c.difficulty);
        // Choosing medium for a hard blue and an easy red bot must give medium blue and medium
        // red; choosing easy also covers bots that already have the chosen difficulty.
        for (const auto& chosen : {easy, medium}) {
            const auto seats = withBotDifficulty(c.seats, chosen);
            // Stops here on a length mismatch, because the loop reads both lists with the same
            // index.
            ASSERT_EQ(seats.size(), c.seats.size());
            for (std::size_t i = 0; i < seats.size(); ++i) {
                if (c.seats[i].isAi())
                    EXPECT_EQ(seats[i], State::ai(chosen, *c.seats[i].aiColor()));
                else
                    EXPECT_EQ(seats[i], c.seats[i]);
            }
        }
    }
}

TEST(PlayerSlots, AnswersAboutLocalBotAndEmptySeats) {
    // Seat 0 belongs to the fixture's local participant, whose id is 0.
    MatchFixture match(
        {State::player(person(0, PlayerColor::yellow)), State::ai(easy, AIColor::red), State::empty()});
    auto slots = match.slots();
    EXPECT_TRUE(slots.isLocalPlayerSlot(0));
    EXPECT_FALSE(slots.isLocalPlayerSlot(1));
    EXPECT_TRUE(slots.isAiSlot(1));
    EXPECT_TRUE(slots.isOccupiedSlot(1));
    EXPECT_FALSE(slots.isLocalSpectator());
    EXPECT_EQ(slots.occupant(1), PlayerSlotOccupant::ai(AIColor::red));
    EXPECT_EQ(slots.occupant(2), PlayerSlotOccupant::none());
    EXPECT_FALSE(slots.isOccupiedSlot(2));
    EXPECT_FALSE(slots.isAiSlot(2));
    // Asking for the bot configuration of a seat without a bot yields the default value, so
    // callers that care must ask isAiSlot() first.
    EXPECT_EQ(slots.aiConfiguration(2), EmberwickAIConfiguration::defaultValue());
    EXPECT_FALSE(slots.isActiveTurn(2));
    EXPECT_EQ(slots.playerSlotTypes(),
              (std::vector<PlayerSlotOccupantType<TestGame>>{PlayerSlotOccupantType<TestGame>::localPlayer(),
                                                             PlayerSlotOccupantType<TestGame>::ai(easy),
                                                             PlayerSlotOccupantType<TestGame>::none()}));
    // Construction told the listeners directly and the events controller once.
    ASSERT_EQ(match.slotListener->calls.size(), 1u);
    EXPECT_EQ(match.slotListener->calls[0].size(), 3u);
    // Local player, bot and empty seat each give one event; an empty seat counts as an occupant
    // here.
    EXPECT_EQ(match.eventsListener->events.size(), 3u);
}

TEST(PlayerSlots, LocalSeatIsFoundByParticipantIdAlone) {
    NetworkPlayer renamed = person(0, PlayerColor::blue);
    // Neither the new name nor the colour may matter: id 0 still makes this the local seat.
    renamed.networkParticipant.displayName = PlayerName::custom("someone else");
    MatchFixture match({State::player(renamed), State::player(person(5, PlayerColor::red))});
    EXPECT_TRUE(match.slots().isLocalPlayerSlot(0));
    EXPECT_EQ(match.slots().occupant(1),
              PlayerSlotOccupant::remotePlayer(person(5, PlayerColor::red).playerData));
    // Changes the local identity after the table was made. The answers follow at once, and as no
    // seat holds id 9, this device becomes a spectator.
    match.local->participant.id = 9;
    EXPECT_TRUE(match.slots().isLocalSpectator());
    EXPECT_FALSE(match.slots().isLocalPlayerSlot(0));
    EXPECT_FALSE(match.slots().isLocalPlayerSlot(1));
}

TEST(PlayerSlots, TurnChangesReachListenersLaterAndOnlyWhenTheyChange) {
    MatchFixture match(
        {State::localSingleplayer(), State::ai(easy, AIColor::red), State::empty(), State::empty()});
    auto slots = match.slots();
    slots.startTurn(1);
    // The turn itself changes immediately; the empty call list below shows that the notification
    // is still waiting in the loop.
    EXPECT_TRUE(slots.isActiveTurn(1));
    EXPECT_TRUE(match.turnListener->calls.empty());
    match.loop.runUntilIdle();
    ASSERT_EQ(match.turnListener->calls.size(), 1u);
    EXPECT_EQ(match.turnListener->calls[0][1],
              (std::pair<std::int64_t, TurnState>{1, TurnState::activeTurn}));
    // Neither call changes anything: seat 1 already has the turn, and seat 7 does not exist among
    // the four seats. An unknown seat is ignored and reads as not active.
    slots.startTurn(1);
    slots.startTurn(7);
    match.loop.runUntilIdle();
    EXPECT_EQ(match.turnListener->calls.size(), 1u);
    EXPECT_EQ(match.table->turnState(7), TurnState::notActiveTurn);
    // Two quick changes give two notifications that both show the final turns.
    slots.endTurn(1);
    slots.startTurn(2);
    match.loop.runUntilIdle();
    ASSERT_EQ(match.turnListener->calls.size(), 3u);
    // Both notifications were queued before the loop ran, and each reads the turns when it is
    // delivered. Listeners must not expect to see the state in between, where no seat had the
    // turn.
    EXPECT_EQ(match.turnListener->calls[1], match.turnListener->calls[2]);
}

TEST(PlayerSlots, DepartedPlayerSeatBecomesEmptyAndIsPublishedOnce) {
    MatchFixture match(
        {State::player(person(0, PlayerColor::yellow)), State::player(person(5, PlayerColor::red))});
    host::ScopedLogCapture capture;
    // Only participant 0 is still here, so the player with id 5 in seat 1 has left.
    std::unordered_set<NetworkParticipant> present{{0, PlayerName::defaultName(), ""}};
    match.table->participantsChanged(match.receiver, present);
    EXPECT_TRUE(match.table->states()[1].isEmpty());
    // The message about the emptied seat goes out within the call itself, whereas the game
    // instance is told once the loop runs, as the zero below shows.
    ASSERT_EQ(match.slotMessages.size(), 1u);
    EXPECT_EQ(match.slotMessages[0].first, 1);
    EXPECT_TRUE(match.slotMessages[0].second.isEmpty());
    EXPECT_TRUE(capture.contains("left so unseat it from slot 1 and allocate an ai"));
    EXPECT_EQ(match.instance->seatChanges, 0);
    match.loop.runUntilIdle();
    EXPECT_EQ(match.instance->seatChanges, 1);
    // One call from construction and one from the departure.
    EXPECT_EQ(match.slotListener->calls.size(), 2u);

    // Repeating the same set finds no seat to clear. Someone present without a seat, such as 42,
    // does not change the table either, so nothing more is sent or published.
    match.table->participantsChanged(match.receiver, present);
    present.insert({42, PlayerName::defaultName(), ""});
    match.table->participantsChanged(match.receiver, present);
    match.loop.runUntilIdle();
    EXPECT_EQ(match.instance->seatChanges, 1);
    EXPECT_EQ(match.slotMessages.size(), 1u);
}

TEST(PlayerSlots, PublicationOfAReleasedTableDoesNothing) {
    MatchFixture match({State::localSingleplayer(), State::empty()});
    match.table->publishSlotsChanged(match.receiver);
    // Releases the table while its publication is still queued. The queued work must not keep the
    // table alive or touch it afterwards.
    match.table.reset();
    match.loop.runUntilIdle();
    EXPECT_EQ(match.instance->seatChanges, 0);
}

TEST(PlayerSlots, SeatingOfTheWrongLengthIsRefused) {
    host::ScopedLogCapture capture;
    MatchFixture match({State::localSingleplayer(), State::empty()});
    TestConfiguration three;
    three.seats = 3;
    // Two seats are offered for a configuration of three; creation returns null and logs both
    // numbers instead of padding or cutting the list.
    auto refused = PlayerSlots<TestGame>::create(
        TestGame::metaData(), {State::localSingleplayer(), State::empty()}, three, match.dependencies());
    EXPECT_EQ(refused, nullptr);
    EXPECT_TRUE(capture.contains("it should be 3 but there is only 2"));

    // Made for the configuration alone, the table has its seat count of empty seats.
    auto empty = PlayerSlots<TestGame>::create(TestGame::metaData(), three, match.dependencies());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->states(), std::vector<State>(3, State::empty()));
    // No seat holds the local participant, so the device only watches.
    EXPECT_TRUE(empty->isLocalSpectator());
}

TEST(PlayerEventsController, ReportsAppearancesBeforeDepartures) {
    auto listener = std::make_shared<RecordingEventsListener>();
    PlayerEventsController controller(listener);
    const auto local = PlayerSlotOccupant::localPlayer(person(0, PlayerColor::yellow).playerData);
    const auto remote = PlayerSlotOccupant::remotePlayer(person(5, PlayerColor::red).playerData);
    const auto none = PlayerSlotOccupant::none();
    // Lists the events since the last call as pairs, true for an appearance and false for a
    // departure, in the order received. It clears the listener, so each check starts afresh.
    auto kinds = [&] {
        std::vector<std::pair<bool, PlayerSlotOccupant>> out;
        for (const auto& e : listener->events) {
            if (auto c = std::get_if<PlayerEvent::PlayerConnected>(&e.value))
                out.emplace_back(true, c->occupant);
            if (auto d = std::get_if<PlayerEvent::PlayerDisconnected>(&e.value))
                out.emplace_back(false, d->occupant);
        }
        listener->events.clear();
        return out;
    };
    // Two empty seats are one and the same occupant, so four seats give three appearances.
    controller.update({local, remote, none, none});
    EXPECT_EQ(kinds().size(), 3u);
    // One empty seat fewer leaves the set of occupants as it was, so nothing is reported.
    controller.update({local, remote, none});
    EXPECT_TRUE(kinds().empty());
    controller.update({local, none});
    EXPECT_EQ(kinds(), (std::vector<std::pair<bool, PlayerSlotOccupant>>{{false, remote}}));
    const auto renamed =
        PlayerSlotOccupant::remotePlayer(person(5, PlayerColor::red, PlayerName::custom("Bo")).playerData);
    controller.update({local, remote});
    // Called to discard the remote player's return, so that the next check sees the rename alone.
    kinds();
    // Occupants are compared by their whole player data, so a new name for the same person is a
    // new occupant plus a lost one. The appearance comes first, so a listener briefly knows both.
    controller.update({local, renamed});
    EXPECT_EQ(kinds(), (std::vector<std::pair<bool, PlayerSlotOccupant>>{{true, renamed}, {false, remote}}));
    // The elapsed time is passed on to the listener unchanged.
    controller.tick(0.016);
    EXPECT_EQ(listener->ticks, std::vector<double>{0.016});
}

} // namespace
} // namespace platform::testgame

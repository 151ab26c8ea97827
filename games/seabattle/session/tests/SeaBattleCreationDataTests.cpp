/*
 * Checks the data a match can begin from and the names the game goes by. A new match and a restart
 * are built from one configuration; their starting states are checked separately, their boards in
 * one shared loop. The identifiers are then compared, since equal boards must still belong to
 * distinct matches.
 */
#include "games/seabattle/session/SeaBattle.hpp"

#include <gtest/gtest.h>

#include <variant>

namespace seabattle {
namespace {

// A new match loads first; a restart plays the opening again from its start. Both lay out two
// empty, unlocked 10 x 10 boards, seat 0 to move, under an identifier of their own.
TEST(SeaBattleCreationData, NewMatchLoadsAndARestartReplaysTheOpeningOnFreshBoards) {
    const auto configuration = SeaBattle::defaultConfiguration();
    const auto fresh = SeaBattle::newGameCreationData(configuration);
    const auto restart = SeaBattle::restartCreationData(configuration);
    const auto again = SeaBattle::newGameCreationData(configuration);

    EXPECT_TRUE(std::holds_alternative<SeaBattleGameStateSerialized::loading>(
        fresh.currentState.stateSerialized.value));
    const auto* intro =
        std::get_if<SeaBattleGameStateSerialized::intro>(&restart.currentState.stateSerialized.value);
    // Asserted because the next lines dereference it: std::get_if gives null when the variant
    // holds another state.
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->_0.accumulatedTime, 0.0);
    EXPECT_FALSE(intro->_0.isDone);

    for (const auto* creation : {&fresh, &restart}) {
        const auto& data = creation->currentState.gameDataNetworked;
        EXPECT_EQ(data.currentSeat, 0);
        ASSERT_EQ(data.boards.size(), 2u);
        for (std::size_t seat = 0; seat < data.boards.size(); ++seat) {
            const auto& board = data.boards[seat];
            // A board's index is its seat number, so boards[1] has to say seat 1.
            EXPECT_EQ(board.seat, static_cast<std::int64_t>(seat));
            EXPECT_EQ(board.width * board.height, 100);
            EXPECT_TRUE(board.ships.empty());
            EXPECT_FALSE(board.shipsLocked);
            EXPECT_TRUE(board.attackPoints.empty());
        }
    }
    EXPECT_NE(fresh.currentState.gameDataNetworked.matchId, restart.currentState.gameDataNetworked.matchId);
    // Both come from the same configuration, so an identifier derived from the configuration alone
    // would fail here.
    EXPECT_NE(fresh.currentState.gameDataNetworked.matchId, again.currentState.gameDataNetworked.matchId);
}

// The five names are held to one spelling; changing a single one fails the test.
TEST(SeaBattleCreationData, EveryIdentifierOfTheDescriptionIsTheGamesName) {
    const auto first = SeaBattle::metaData();
    for (const auto& name : {first.analyticsNameString, first.deepLinkNameString, first.persistedDataKey,
                             first.saveSlotGameIdentifier, first.multiplayerIdentifier})
        EXPECT_EQ(name, "SeaBattle");
}

} // namespace
} // namespace seabattle

#include "games/klondike/rules/KlondikeDeal.hpp"
#include "games/klondike/rules/KlondikeSeedTables.hpp"
#include "tools/klondikesolver/KlondikeReplay.hpp"
#include "tools/klondikesolver/KlondikeSolver.hpp"
#include "tools/klondikesolver/SeedSurvey.hpp"

#include <gtest/gtest.h>

namespace klondike::solver {
namespace {

using Level = KlondikeSeedTables::Level;

// A sample of the generated table seeds (the given first entries aside) is won again by the
// solver and its line wins under the game's rules.
TEST(KlondikeSolver, SampledTableSeedsAreWonAndTheLinesReplay) {
    for (KlondikeGameMode mode : allGameModes) {
        KlondikeSolver solver(mode, 100000);
        for (Level level : {Level::easy, Level::medium, Level::hard}) {
            const auto table = KlondikeSeedTables::table(level, mode);
            for (std::size_t i = 5; i < table.size(); i += table.size() / 3) {
                const SolverResult result = solver.solve(KlondikeDeal::dealtTable(table[i], mode));
                ASSERT_TRUE(result.solved) << table[i];
                std::string failure;
                EXPECT_TRUE(KlondikeReplay::wins(table[i], mode, result.actions, &failure))
                    << table[i] << failure;
            }
        }
    }
}

TEST(KlondikeReplay, RefusesMovesTheRulesRefuse) {
    KlondikeReplay replay(6466, KlondikeGameMode::oneCardDraw);
    std::string refusal;
    // A two of clubs cannot start an empty foundation.
    EXPECT_FALSE(replay.play(
        KlondikeAction::move({{cards::Rank::two, cards::Suit::clubs}}, KlondikePile::foundationClubs),
        &refusal));
    EXPECT_TRUE(replay.play(KlondikeAction::draw()));
    EXPECT_EQ(replay.statistics().numberOfMoves, 1);
    EXPECT_FALSE(KlondikeReplay::wins(6466, KlondikeGameMode::oneCardDraw, {}, &refusal));
}

TEST(KlondikeReplay, DrawingThroughTheStockFlipsTheWasteBack) {
    KlondikeReplay replay(7, KlondikeGameMode::threeCardDraw);
    // 21 stock cards: seven draws empty it, the eighth flips the waste and draws again.
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(replay.play(KlondikeAction::draw()));
    }
    EXPECT_EQ(replay.statistics().numberOfDeckFlips, 1);
    EXPECT_EQ(replay.ledger().moves.back().size(), 2u); // the flip and the draw form one group
}

TEST(SeedSurvey, TablesPutTheGivenSeedsFirstAndSortTheRestByEffort) {
    std::map<std::int64_t, SurveyEntry> survey;
    for (std::int64_t seed = 100; seed < 130; ++seed) {
        survey[seed] = {seed, seed % 5 != 0, static_cast<std::uint64_t>(1000 - seed), 50};
    }
    const std::array<SeedTableSpec, 3> specs = {SeedTableSpec{7, {1, 2, 3, 4, 5}},
                                                SeedTableSpec{8, {6, 7, 8, 9, 10}},
                                                SeedTableSpec{6, {11, 12, 13, 14, 15}}};
    const auto tables = buildTables(survey, specs, nullptr);
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->easy, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 128, 129})); // least effort
    EXPECT_EQ(tables->hard, (std::vector<std::int64_t>{11, 12, 13, 14, 15, 101})); // most effort
    EXPECT_EQ(tables->medium.size(), 8u);
    std::size_t missing = 0;
    const std::array<SeedTableSpec, 3> tooBig = {SeedTableSpec{40, {}}, specs[1], specs[2]};
    EXPECT_FALSE(buildTables(survey, tooBig, &missing));
    EXPECT_GT(missing, 0u);
}

} // namespace
} // namespace klondike::solver

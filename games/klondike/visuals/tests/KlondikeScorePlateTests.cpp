// What the score plate shows for each scoring and style, in the player's language and locale.
#include "games/klondike/visuals/KlondikeScorePlate.hpp"

#include "host/storage/ResourceBundle.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/StringTables.hpp"
#include "localizations/SystemLocalizer.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using Style = KlondikeScorePlate::Style;

TEST(KlondikeScorePlate, ShowsWhatItsScoringAndStyleAskInThePlayersLocale) {
    // The labels draw their text on the main loop.
    host::TestMainLoop loop;
    auto bundle = host::ResourceBundle::named(loc::localizationsBundleName);
    ASSERT_TRUE(bundle);
    auto tables = std::make_shared<loc::StringTables>(bundle->path());
    const struct {
        const char* what;
        KlondikeScoringSystem scoring;
        Style style;
        std::string locale;
        KlondikeScoreValues values;
        // Empty: the label is hidden.
        std::string score, time, moves;
    } cases[] = {
        {"no scoring, score alone",
         KlondikeScoringSystem::none,
         Style::onlyScore,
         "en_US",
         {5, 65, 1234},
         "",
         "",
         ""},
        {"no scoring, everything",
         KlondikeScoringSystem::none,
         Style::showAll,
         "en_US",
         {5, 65, 1234},
         "",
         "",
         ""},
        {"score alone",
         KlondikeScoringSystem::standard,
         Style::onlyScore,
         "en_US",
         {5, 65, 1234},
         "Score: 1,234",
         "",
         ""},
        {"everything in English",
         KlondikeScoringSystem::standard,
         Style::showAll,
         "en_US",
         {1200, 65, 1234},
         "Score: 1,234",
         "Time: 1:05",
         "Moves: 1,200"},
        {"everything in German, an hour",
         KlondikeScoringSystem::standard,
         Style::showAll,
         "de_DE",
         {1200, 3600, 12345},
         "Punkte: 12.345",
         "Zeit: 60:00",
         "Züge: 1.200"},
        {"a negative score",
         KlondikeScoringSystem::standard,
         Style::onlyScore,
         "en_US",
         {0, 0, -2000},
         "Score: -2,000",
         "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScopedQFStringLocalizer scoped(
            std::make_shared<loc::SystemLocalizer>(tables, [&] { return host::Locale(c.locale); }));
        KlondikeScorePlate plate(c.style, c.scoring, KlondikePlaceholders(KlondikeGameMode::oneCardDraw));
        plate.show(c.values);
        // The time is the plate's own clock, fed by the frames.
        plate.tick(static_cast<double>(c.values.seconds));
        EXPECT_EQ(plate.showsScore(), !c.score.empty());
        EXPECT_EQ(plate.showsTime(), !c.time.empty());
        EXPECT_EQ(plate.showsMoves(), !c.moves.empty());
        if (!c.score.empty()) {
            EXPECT_EQ(plate.scoreText(), c.score);
        }
        if (!c.time.empty()) {
            EXPECT_EQ(plate.timeText(), c.time);
            EXPECT_EQ(plate.movesText(), c.moves);
        }
    }
}

// With every label shown, frames of 0.4 s turn the time to its next second at the third frame;
// the score alone keeps its time at nothing however long the match runs; a new deal starts the
// clock again.
TEST(KlondikeScorePlate, TheTimeIsTheWholeSecondsOfTheFramesSinceTheDeal) {
    // The labels draw their text on the main loop.
    host::TestMainLoop loop;
    auto bundle = host::ResourceBundle::named(loc::localizationsBundleName);
    ASSERT_TRUE(bundle);
    platform::ScopedQFStringLocalizer scoped(std::make_shared<loc::SystemLocalizer>(
        std::make_shared<loc::StringTables>(bundle->path()), [] { return host::Locale("en_US"); }));
    const KlondikePlaceholders placeholders(KlondikeGameMode::oneCardDraw);
    KlondikeScorePlate all(Style::showAll, KlondikeScoringSystem::standard, placeholders);
    KlondikeScorePlate score(Style::onlyScore, KlondikeScoringSystem::standard, placeholders);
    all.show({});
    all.tick(0.4);
    all.tick(0.4);
    const std::string before = all.timeText();
    all.tick(0.4);
    EXPECT_NE(all.timeText(), before) << "1.2 s";
    EXPECT_EQ(all.timeText(), "Time: 0:01");
    score.tick(500.0);
    EXPECT_DOUBLE_EQ(score.elapsed, 500.0);
    EXPECT_FALSE(score.showsTime());
    EXPECT_EQ(score.time, 0) << "the score alone never counts its seconds";
    EXPECT_EQ(score.secondsUntilDue(), host::FrameDue(host::notDue));
    EXPECT_NEAR(all.secondsUntilDue().value_or(-1.0), 0.8, 1e-9) << "due at its next whole second";
    // Values set by hand show once refreshed.
    all.time = 3600;
    all.moves = 1234;
    all.refresh();
    EXPECT_EQ(all.timeText(), "Time: 60:00") << "minutes are not carried into hours";
    EXPECT_EQ(all.movesText(), "Moves: 1,234");
    all.resetElapsed();
    EXPECT_EQ(all.timeText(), "Time: 0:00");
}

// The score lies beyond the diamonds' foundation, the time beyond the hearts' and the moves
// beyond the waste, closer to their piles than the score.
TEST(KlondikeScorePlate, TheLabelsLieBeyondTheirPiles) {
    // The labels draw their text on the main loop.
    host::TestMainLoop loop;
    const KlondikePlaceholders placeholders(KlondikeGameMode::oneCardDraw);
    KlondikeScorePlate plate(Style::showAll, KlondikeScoringSystem::standard, placeholders);
    const auto& labels = plate.entity()->children();
    ASSERT_EQ(labels.size(), 3u);
    const struct {
        KlondikePile pile;
        float beyond;
    } expected[] = {{KlondikePile::foundationDiamonds, 0.1f},
                    {KlondikePile::foundationHearts, 0.08f},
                    {KlondikePile::waste, 0.08f}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const glm::vec3 pile = placeholders.position(expected[i].pile);
        EXPECT_NEAR(labels[i]->position().x, pile.x, 1e-6f);
        EXPECT_NEAR(labels[i]->position().z, pile.z - expected[i].beyond, 1e-6f);
    }
}

} // namespace
} // namespace klondike

#include "games/checkers/screens/CheckersConfigUI.hpp"
#include "games/checkers/session/Checkers.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/SeatDifficulty.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace checkers {
namespace {

using namespace host::ui;
using platform::AIColor;
using platform::EmberwickAIConfiguration;
using Seat = platform::PlayerSlotState<Checkers>;

// The difficulty comes from the first bot seat; a choice gives every bot that difficulty and
// keeps its colour, people and empty seats untouched.
TEST(CheckersConfigUI, TheDifficultyIsTheFirstBotsAndAChoiceReachesEveryBot) {
    struct Case {
        const char* name;
        std::vector<Seat> seats;
        std::optional<EmberwickAIConfiguration> difficulty;
    };
    const Case cases[] = {
        {"no seats", {}, std::nullopt},
        {"people only", {Seat::localSingleplayer(), Seat::empty()}, std::nullopt},
        {"one bot",
         {Seat::localSingleplayer(), Seat::ai(EmberwickAIConfiguration::medium(), AIColor::red)},
         EmberwickAIConfiguration::medium()},
        {"two bots",
         {Seat::ai(EmberwickAIConfiguration::hard(), AIColor::blue),
          Seat::ai(EmberwickAIConfiguration::easy(), AIColor::red)},
         EmberwickAIConfiguration::hard()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::firstBotDifficulty(c.seats), c.difficulty);
        const auto chosen = platform::withBotDifficulty(c.seats, EmberwickAIConfiguration::easy());
        ASSERT_EQ(chosen.size(), c.seats.size());
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (c.seats[i].isAi()) {
                EXPECT_EQ(chosen[i], Seat::ai(EmberwickAIConfiguration::easy(), *c.seats[i].aiColor()));
            } else {
                EXPECT_EQ(chosen[i], c.seats[i]);
            }
        }
    }
}

struct CheckersConfigViewTest : ::testing::Test {
    host::TestMainLoop loop;
    std::vector<CheckersGameConfigurationUpdate> updates;
    std::vector<std::vector<Seat>> seatChanges;

    CheckersConfigViewTest() { loc::installLocalizations(); }
    ~CheckersConfigViewTest() override { platform::installQFStringLocalizer(nullptr); }

    void settle(ViewHost& view) {
        view.render();
        loop.advance(0.5);
        view.render();
    }
};

// The capture rule's second segment requires capturing; a theme tile sends that theme; the
// seats are never touched by either. The short form has the capture rule and no theme picker.
TEST_F(CheckersConfigViewTest, EachChoiceSendsOneUpdate) {
    const std::vector<Seat> seats{Seat::localSingleplayer(),
                                  Seat::ai(EmberwickAIConfiguration::easy(), AIColor::red)};
    auto update = [this](const CheckersGameConfigurationUpdate& u) {
        updates.push_back(u);
    };
    auto setSeats = [this](std::vector<Seat> s) {
        seatChanges.push_back(std::move(s));
    };
    ViewHost shortForm(CheckersShortConfigUI::body(Checkers::defaultConfiguration(), update, seats, setSeats),
                       {500, 200});
    settle(shortForm);
    EXPECT_FALSE(shortForm.frameOf("checkers.config.theme"));
    auto picker = shortForm.frameOf("checkers.config.forcedCaptures");
    ASSERT_TRUE(picker);
    // Two segments side by side: the right one is "required".
    host::ui::testing::click(shortForm, {picker->maxX() - 20, picker->midY()});
    settle(shortForm);
    ASSERT_EQ(updates,
              (std::vector<CheckersGameConfigurationUpdate>{CheckersGameConfigurationUpdate::forcedCaptures(
                  CheckersForcedCapture::mustCaptureIfPossible)}));

    updates.clear();
    ViewHost view(CheckersConfigUI::body(Checkers::defaultConfiguration(), update, seats, setSeats),
                  {600, 900});
    settle(view);
    if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
        view.layer().writePng(std::filesystem::path(folder) / "checkers-config.png");
    auto themes = view.frameOf("checkers.config.theme");
    ASSERT_TRUE(themes);
    // The first tile is the classic one.
    host::ui::testing::click(view, {themes->x + 30, themes->y + 30});
    settle(view);
    EXPECT_EQ(updates, (std::vector<CheckersGameConfigurationUpdate>{
                           CheckersGameConfigurationUpdate::theme(CheckersTheme::classic)}));
    EXPECT_TRUE(seatChanges.empty());
}

} // namespace
} // namespace checkers

#include "games/chess/screens/ChessAssets.hpp"
#include "games/chess/screens/ChessConfigUI.hpp"
#include "games/chess/screens/ChessDebugUI.hpp"
#include "games/chess/screens/ChessGameBox.hpp"
#include "games/chess/session/Chess.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/ConfigViewFixture.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"
#include "uicomponents/tests/DebugStatisticsDates.hpp"
#include "uicomponents/tests/PictureChecks.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unordered_set>

namespace chess {
namespace {

using namespace host::ui;
using platform::AIColor;
using platform::EmberwickAIConfiguration;
using Seat = platform::PlayerSlotState<Chess>;

TEST(ChessPictures, EveryPictureShipsInTheGamesBundle) {
    ui::testing::expectEveryPictureShips(ChessAssets::all(), "Chess_Chess.bundle");
    // A name the bundle lacks is simply not there: no picture, no stop.
    EXPECT_FALSE((ui::ImageAsset{"Promote_King", chessBundleName}.bitmap()));
}

TEST(ChessPictures, APictureIsItsNameInItsBundle) {
    EXPECT_EQ(ChessAssets::promoteQueen, (ui::ImageAsset{"Promote_Queen", "Chess_Chess.bundle"}));
    EXPECT_NE(ChessAssets::promoteQueen, (ui::ImageAsset{"Promote_Queen"}));
    for (auto [type, name] : {std::pair{ChessPieceType::queen, "Promote_Queen"},
                              {ChessPieceType::rook, "Promote_Rook"},
                              {ChessPieceType::bishop, "Promote_Bishop"},
                              {ChessPieceType::knight, "Promote_Knight"}}) {
        ASSERT_TRUE(ChessAssets::promotionPicture(type));
        EXPECT_EQ(ChessAssets::promotionPicture(type)->name, name);
        EXPECT_EQ(ChessAssets::promotionPicture(type)->bundle, chessBundleName);
    }
    EXPECT_FALSE(ChessAssets::promotionPicture(ChessPieceType::pawn));
    EXPECT_FALSE(ChessAssets::promotionPicture(ChessPieceType::king));
    // As keys: the same name in the same bundle is one picture, in another bundle another.
    const std::unordered_set<ui::ImageAsset> keys{ChessAssets::promoteQueen,
                                                  ui::ImageAsset{"Promote_Queen", "Chess_Chess.bundle"},
                                                  ui::ImageAsset{"Promote_Queen"}, ChessAssets::promoteRook};
    EXPECT_EQ(keys.size(), 3u);
}

// A picture every build holds comes whole; one the bundle lacks is a fault of the build that is
// told, and an empty picture stands in so that the match goes on.
TEST(ChessPictures, ARequiredPictureMissingIsToldAndLeftEmpty) {
    EXPECT_TRUE(ChessAssets::promoteKnight.requiredBitmap().image.isValid());
    host::ScopedLogCapture log;
    const auto missing = ui::ImageAsset{"Promote_King", chessBundleName}.requiredBitmap();
    EXPECT_FALSE(missing.image.isValid());
    EXPECT_TRUE(log.contains("Unable to load image asset named Promote_King."));
}

// The wide tile of the game list shows the box picture behind its print.
TEST(ChessPictures, TheGameBoxShowsTheBoxPicture) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    ViewHost view(ChessGameBox().frame(400, 300), {400, 300}, 1);
    view.render();
    // Right of the print, at the board's frame: opaque, not the clear layer.
    EXPECT_GT(view.layer().pixel(370, 150).a, 0.9f);
    EXPECT_GT(view.layer().pixel(20, 285).a, 0.9f);
    platform::installQFStringLocalizer(nullptr);
}

struct ChessConfigViewTest : ui::testing::ConfigViewFixture<Chess> {
    ViewHost make(const std::vector<Seat>& seats) {
        return ViewHost(ChessConfigUI::body(Chess::defaultConfiguration(), update, seats, setSeats),
                        {700, 900});
    }
};

// The skins are offered in ascending id; a tile sends exactly one theme update with its id and
// leaves the seats alone.
TEST_F(ChessConfigViewTest, AThemeTileSendsItsSkin) {
    ViewHost view =
        make({Seat::localSingleplayer(), Seat::ai(EmberwickAIConfiguration::easy(), AIColor::red)});
    settle(view);
    if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
        view.layer().writePng(std::filesystem::path(folder) / "chess-config.png");
    ASSERT_TRUE(view.frameOf("chess.config.difficulty"));
    auto themes = view.frameOf("chess.config.theme");
    ASSERT_TRUE(themes);
    // Four tiles of about 100 points side by side from the leading edge: the second is the jade
    // and brass skin.
    host::ui::testing::click(view, {themes->x + 155, themes->midY()});
    settle(view);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], (ChessGameConfigurationUpdate{ChessGameConfigurationUpdate::Theme{1}}));
    EXPECT_TRUE(seatChanges.empty());
    std::vector<std::int64_t> ids;
    for (const auto& choice : chessThemeChoices())
        ids.push_back(choice.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{0, 1, 2, 3}));
}

// The tallest line of white ink within a frame of the view: rows holding a stroke pixel, the
// longest run of them without a gap (a second line is measured on its own).
int tallestInkLine(const ViewHost& view, const host::ui::Rect& frame) {
    int longest = 0, run = 0;
    for (int y = static_cast<int>(frame.y); y < static_cast<int>(frame.y + frame.height); ++y) {
        bool ink = false;
        for (int x = static_cast<int>(frame.x); x < static_cast<int>(frame.x + frame.width) && !ink; ++x) {
            const auto p = view.layer().pixel(x, y);
            ink = p.a > 0.5f && p.r > 0.8f && p.g > 0.8f && p.b > 0.8f;
        }
        run = ink ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Every skin's name under its picture stands at least 11 points tall, in English and German: a
// long name ("Jade and brass") takes two lines instead of shrinking to half its size.
TEST_F(ChessConfigViewTest, EverySkinsNameReadsUnderItsPicture) {
    for (const char* locale : {"en", "de"}) {
        ::setenv("PLAYDEN_LOCALE", locale, 1);
        loc::installLocalizations();
        ViewHost view = make({Seat::localSingleplayer(), Seat::empty()});
        settle(view);
        for (const auto& choice : chessThemeChoices()) {
            const auto frame = view.frameOf("chess.config.theme.name." + std::to_string(choice.id));
            ASSERT_TRUE(frame) << locale << " " << choice.id;
            EXPECT_GE(tallestInkLine(view, *frame), 11) << locale << " " << choice.name.key;
        }
    }
    ::unsetenv("PLAYDEN_LOCALE");
    loc::installLocalizations();
}

// Without a bot, or with seats that may not be changed here, there is no difficulty to choose;
// the theme picker stays.
TEST_F(ChessConfigViewTest, NoBotNoDifficulty) {
    ViewHost view = make({Seat::localSingleplayer(), Seat::empty()});
    settle(view);
    EXPECT_FALSE(view.frameOf("chess.config.difficulty"));
    EXPECT_TRUE(view.frameOf("chess.config.theme"));

    ViewHost fixed(ChessConfigUI::body(
                       Chess::defaultConfiguration(), update,
                       {Seat::localSingleplayer(), Seat::ai(EmberwickAIConfiguration::easy(), AIColor::red)},
                       nullptr),
                   {700, 900});
    settle(fixed);
    EXPECT_FALSE(fixed.frameOf("chess.config.difficulty"));
    EXPECT_TRUE(fixed.frameOf("chess.config.theme"));
}

// Each button's dates get one match each in the chess table.
TEST(ChessDebugStatistics, EachDateOfAButtonGetsOneMatch) {
    ui::testing::expectOneMatchOnEachDebugDate<ChessDatabaseStatistics>(&ChessDebugStatistics::addMatches,
                                                                        "chessMatches");
}

// A press closes the menu before its matches are written; a second press adds to the first.
TEST(ChessDebugStatistics, EachPressClosesTheMenuThenAddsItsMatches) {
    host::TestMainLoop loop;
    using Event = platform::InGameUiEvent<Chess>;
    std::vector<std::string> events;
    auto database = platform::statisticsTestDatabase<ChessDatabaseStatistics>();
    auto dependencies = std::make_shared<platform::InGameUIDependencies<Chess>>(
        nullptr,
        [&](Event e) {
            events.push_back(std::holds_alternative<Event::dismissMenu>(e.value) ? "dismiss" : "other");
            EXPECT_EQ(ChessDatabaseStatistics::matchesPlayed(database), 0)
                << "written before the menu closed";
        },
        ChessGameConfiguration{}, database, [] { return ChessCreateSessionMessageData{}; });
    ViewHost view(ChessDebugUI(dependencies), {400, 700}, 1);
    view.render();
    const auto frame = view.frameOf("debugStatistics.2"); // 5 days
    ASSERT_TRUE(frame);
    host::ui::testing::click(view, frame->center());
    loop.runUntil([&] { return ChessDatabaseStatistics::matchesPlayed(database) == 6; }, 30.0);
    EXPECT_EQ(events, std::vector<std::string>{"dismiss"});
    EXPECT_EQ(ChessDatabaseStatistics::matchesPlayed(database), 6);
}

} // namespace
} // namespace chess

#include "games/chess/assets/ChessCosmetics.hpp"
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

// The skins are offered in ascending id, each by its preview picture; a tile sends exactly one
// theme update with its id and leaves the seats alone.
TEST_F(ChessConfigViewTest, AThemeTileSendsItsSkin) {
    ViewHost view =
        make({Seat::localSingleplayer(), Seat::ai(EmberwickAIConfiguration::easy(), AIColor::red)});
    settle(view);
    if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
        view.layer().writePng(std::filesystem::path(folder) / "chess-config.png");
    std::vector<std::int64_t> ids;
    std::vector<std::string> previews;
    for (const auto& [id, skin] : ChessCosmetics::skins()) {
        ids.push_back(id);
        previews.emplace_back(skin.previewImage.name);
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(previews, (std::vector<std::string>{"Classical", "JadeBrass", "Minimal", "2D"}));
    double lastX = -1;
    for (std::int64_t id : ids) {
        SCOPED_TRACE(id);
        updates.clear();
        const auto tile = view.frameOf("chess.config.theme." + std::to_string(id));
        ASSERT_TRUE(tile);
        EXPECT_GT(tile->x, lastX) << "ascending id from the leading edge";
        lastX = tile->x;
        // The preview is drawn: the tile's centre is opaque picture, not the clear layer.
        EXPECT_GT(view.layer().pixel(static_cast<int>(tile->midX()), static_cast<int>(tile->midY())).a, 0.9f);
        host::ui::testing::click(view, tile->center());
        settle(view);
        ASSERT_EQ(updates.size(), 1u);
        EXPECT_EQ(updates[0], (ChessGameConfigurationUpdate{ChessGameConfigurationUpdate::Theme{id}}));
    }
    EXPECT_TRUE(seatChanges.empty());
}

// The difficulty is offered whenever the seats may be changed here: the first bot's, or easy
// without a bot; a choice sets it on every bot and keeps their colours, and without a bot hands
// the host the same seats. Seats that may not be changed show no difficulty; the theme stays.
TEST_F(ChessConfigViewTest, TheDifficultyFollowsTheFirstBotOrIsEasy) {
    const auto easy = EmberwickAIConfiguration::easy(), medium = EmberwickAIConfiguration::medium(),
               hard = EmberwickAIConfiguration::hard();
    struct Case {
        const char* name;
        ChessSeats seats;
        bool changeable;
        std::optional<EmberwickAIConfiguration> shown;
        int choose; // segment index: 0 easy, 1 medium, 2 hard
        ChessSeats expected;
    };
    const Case cases[] = {
        {"two bots",
         {Seat::ai(easy, AIColor::red), Seat::ai(hard, AIColor::blue)},
         true,
         easy,
         1,
         {Seat::ai(medium, AIColor::red), Seat::ai(medium, AIColor::blue)}},
        {"no bot",
         {Seat::localSingleplayer(), Seat::empty()},
         true,
         easy,
         2,
         {Seat::localSingleplayer(), Seat::empty()}},
        {"seats that may not change",
         {Seat::localSingleplayer(), Seat::ai(hard, AIColor::red)},
         false,
         std::nullopt,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seatChanges.clear();
        ViewHost view(ChessConfigUI::body(Chess::defaultConfiguration(), update, c.seats,
                                          c.changeable ? setSeats : nullptr),
                      {700, 900});
        settle(view);
        EXPECT_TRUE(view.frameOf("chess.config.theme"));
        EXPECT_EQ(view.frameOf("chess.config.difficulty").has_value(), c.shown.has_value());
        if (!c.shown)
            continue;
        const auto segment = view.frameOf("menu.difficulty." + std::to_string(c.choose));
        ASSERT_TRUE(segment);
        host::ui::testing::click(view, segment->center());
        settle(view);
        ASSERT_EQ(seatChanges.size(), 1u);
        EXPECT_EQ(seatChanges.front(), c.expected);
    }
    EXPECT_TRUE(updates.empty());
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

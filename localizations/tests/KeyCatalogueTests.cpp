#include "localizations/KeyCatalogue.hpp"
#include "localizations/QFStringKeys.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <cmath>
#include <set>

namespace loc {
namespace {

using Value = platform::QFString;
using Kind = platform::QFStringArgumentKind;

std::vector<std::string> segments(std::string_view key) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto dot = key.find('.', start);
        out.emplace_back(key.substr(start, dot - start));
        if (dot == std::string_view::npos)
            return out;
        start = dot + 1;
    }
}

TEST(KeyCatalogueTest, HoldsEveryKeyOnceEvenIgnoringLetterCase) {
    std::set<std::string> lowered;
    std::map<std::size_t, int> bySegmentCount;
    int lowerCaseLast = 0;
    for (const auto& info : allKeys()) {
        std::string key(info.key);
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(lowered.insert(key).second) << info.key;
        auto parts = segments(info.key);
        ++bySegmentCount[parts.size()];
        lowerCaseLast += std::islower(static_cast<unsigned char>(parts.back()[0])) ? 1 : 0;
    }
    // The catalogue's 884 keys and six of the desktop's own: "Multiplayer.PlayTogether", "Multiplayer.Join",
    // the three "Multiplayer.SessionCode" texts of a group session joined by code, and
    // "Notifications.MatchNotRecorded", told when a match's statistics could not be written; eight
    // of backgammon's table hints and results; "WordGame.WinScreen.TimeOver", the end of a day
    // whose puzzle ran out of time; "Backgammon.Config.MatchScore.DropdownOne", a match of one point;
    // "Backgammon.Hint.NoMovesTapCheckmark", a roll without moves passed with the done button; and
    // "Chess.EndResult.Stalemates", the count label of the stalemate row; and the leaderboard
    // screen's two periods "Menu.Leaderboard.Today" and "Menu.Leaderboard.AllTime", and the
    // player page's "Menu.Achievements"; and "Menu.GameService", the title of the game service's screens;
    // the four "Menu.Pause.NotSaved" lines of a match whose saves failed, and
    // "Menu.ResumeGame.Unreadable", told when a saved match cannot be read; and
    // "Menu.Multiplayer.Reconnecting", the notice of a dropped connection being made again; and
    // "Menu.CannotOpen.Title" and "Menu.CannotOpen.UnreadableFile", said of a game that cannot open;
    // and "Menu.Multiplayer.MatchRecordLost", "...Damaged" and "...Full", a match that cannot go on
    // because the game server's shared record of it is gone, damaged or full; and
    // "Hearts.Hint.PassChosen", telling a player whose pass is chosen to click its drop spot; and
    // "Backgammon.Result.RoundScoreYou", a round's score told to one of its players; and
    // "Menu.Pause.RejoinWithCode", how a networked match left for Home is taken up again, and the
    // word game's two cover words "WordGame.Cover.Answers" and "WordGame.Cover.Puzzles"; and
    // "Multiplayer.SessionCode.Copied" and "...NotCopied", telling whether an invitation reached
    // the clipboard; and "BrokenImage", the one key of a single segment, the article's placeholder for
    // an image without a source; and "Menu.StoreNotice.SavedPuzzleRebuilt", a day's word puzzle
    // mended from the statistics; and "Menu.Stats.ResultNotRecorded", a statistics page
    // leaving out a result it could not save.
    EXPECT_EQ(allKeys().size(), 933u);
    EXPECT_EQ(bySegmentCount, (std::map<std::size_t, int>{{1, 1}, {2, 179}, {3, 554}, {4, 181}, {5, 18}}));
    EXPECT_EQ(lowerCaseLast, 31);
}

TEST(KeyCatalogueTest, NamespacesAndKeysPerTopLevelNamespaceMatchTheCatalogue) {
    std::set<std::string> namespaces;
    std::map<std::string, int> keysBelow;
    std::map<std::size_t, int> namespacesByDepth;
    for (const auto& info : allKeys()) {
        auto parts = segments(info.key);
        ++keysBelow[parts[0]];
        std::string path;
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            path += (i ? "." : "") + parts[i];
            if (namespaces.insert(path).second)
                ++namespacesByDepth[i];
        }
    }
    // Backgammon's table hints and results add one namespace below "Backgammon", the
    // leaderboard screen's periods one below "Menu", the lines of failed saves one below "Menu.Pause",
    // a game that cannot open and what the stores could not keep one below "Menu", and the word game's cover
    // words one below "WordGame".
    EXPECT_EQ(namespaces.size(), 238u);
    EXPECT_EQ(namespacesByDepth, (std::map<std::size_t, int>{{0, 33}, {1, 145}, {2, 53}, {3, 7}}));
    const std::map<std::string, int> expected = {
        {"Achievement", 96},  {"App", 48},         {"AppClip", 6},    {"Backgammon", 80},
        {"BrokenImage", 1},   {"Card", 5},         {"Checkers", 46},  {"Chess", 49},
        {"Demo", 1},          {"Game", 14},        {"Games", 18},     {"Hearts", 18},
        {"InAppEvent", 6},    {"Intro", 10},       {"Klondike", 44},  {"Lobby", 2},
        {"Menu", 216},        {"Multiplayer", 68}, {"Nametag", 3},    {"News", 17},
        {"Notifications", 2}, {"Result", 9},       {"Reversi", 18},   {"Rules", 5},
        {"Scores", 14},       {"Scoresheet", 1},   {"SeaBattle", 27}, {"Startup", 1},
        {"Survey", 19},       {"Turn", 4},         {"UI", 3},         {"WinScreen", 1},
        {"WordGame", 64},     {"Yacht", 17}};
    EXPECT_EQ(keysBelow, expected);
}

TEST(KeyCatalogueTest, ArgumentsAreTheDeclaredOnes) {
    std::map<std::vector<Kind>, int> shapes;
    for (const auto& info : allKeys()) {
        if (!info.arguments.empty())
            ++shapes[info.arguments];
    }
    // A backgammon round's totals come with the players' names (or "you" and the other's name);
    // the file a game cannot read is a text.
    EXPECT_EQ(shapes, (std::map<std::vector<Kind>, int>{
                          {{Kind::string}, 37},
                          {{Kind::integer}, 5},
                          {{Kind::string, Kind::string}, 3},
                          {{Kind::string, Kind::integer, Kind::string, Kind::integer}, 1},
                          {{Kind::integer, Kind::string, Kind::integer}, 1}}));
}

TEST(KeyCatalogueTest, AccessorsBuildLocalizedValuesOfTheirKeyAndArguments) {
    struct Case {
        Value value;
        const char* key;
        std::vector<platform::QFStringArgument> arguments;
    };
    const std::vector<Case> cases = {
        {QFString::Yacht::Rules::Page01(), "Yacht.Rules.Page01", {}},
        {QFString::BrokenImage(), "BrokenImage", {}},
        {QFString::Menu::Pause::ForfeitButtonLabel(), "Menu.Pause.ForfeitButtonLabel", {}},
        {QFString::Menu::DailyText(), "Menu.Daily", {}},
        {QFString::Menu::Daily::Body(), "Menu.Daily.Body", {}},
        {QFString::Menu::Daily::Timer("May 3 - May 4"), "Menu.Daily.Timer", {"May 3 - May 4"}},
        {QFString::Menu::StatsText(), "Menu.Stats", {}},
        {QFString::Klondike::TapModeText(), "Klondike.TapMode", {}},
        {QFString::App::Store::KeywordsText(), "App.Store.Keywords", {}},
        {QFString::Games::backgammonSubtitle(), "Games.backgammonSubtitle", {}},
        {QFString::Checkers::subtitle(), "Checkers.subtitle", {}},
        {QFString::Menu::Stats::Placement::Thrid(), "Menu.Stats.Placement.Thrid", {}},
        {QFString::Checkers::EndScreen::FourtyMoveDraw(), "Checkers.EndScreen.FourtyMoveDraw", {}},
        {QFString::Achievement::Wordgame::Pangram::Title(), "Achievement.Wordgame.Pangram.Title", {}},
        {QFString::Yacht::Hint::RollsLeft(2), "Yacht.Hint.RollsLeft", {std::int64_t{2}}},
        {QFString::WordGame::WordsFound("3", "10"), "WordGame.WordsFound", {"3", "10"}},
        {QFString::Survey::Appreciate("a", "b"), "Survey.Appreciate", {"a", "b"}},
        {QFString::Intro::Terms::Text("terms", "privacy"), "Intro.Terms.Text", {"terms", "privacy"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.key, c.key);
        EXPECT_EQ(c.value.arguments, c.arguments) << c.key;
        EXPECT_TRUE(c.value.isLocalized) << c.key;
    }
    EXPECT_EQ(QFString::Hearts::Rounds(4), QFString::Hearts::Rounds(4));
    EXPECT_NE(QFString::Hearts::Rounds(4), QFString::Hearts::Rounds(5));
}

} // namespace
} // namespace loc

/*
 * Runs sample animations through WordGameReports and compares everything it sends, as one ordered
 * list of text lines. A recorder fills the report sinks with lambdas that append to its list. The
 * test adds a marker line between reportBeforeShown and report, so each expected list fixes both
 * what is sent and on which side of the table's showing it falls.
 */
#include "games/wordgame/game/WordGameReports.hpp"

#include "games/wordgamecore/tests/PuzzleFixtures.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wordgame {
namespace {

using E = wordgamecore::EnglishLetter;
using Anim = wordgamecore::Animation<E>;
using platform::AchievementIdentifier;
using Result = platform::Analytics::Result;

// Every report as one line, in the order sent.
struct Recorder {
    std::vector<std::string> lines;
    // The sinks capture this recorder by pointer and append to its lines, so the recorder must
    // stay in place and outlive the reports it hands out.
    WordGameReports reports() {
        WordGameReports r;
        r.achieve = [this](AchievementIdentifier id) {
            lines.push_back("achieve " + std::to_string(static_cast<int>(id)));
        };
        r.submitScore = [this](std::int64_t points) {
            lines.push_back("score " + std::to_string(points));
        };
        // Only the position of the event's case in its variant is recorded, so reordering those
        // cases changes the numbers the test expects below.
        r.ingameEvent = [this](const WordgameIngameAnalyticsEvent& event) {
            lines.push_back("event " + std::to_string(event.value.index()));
        };
        r.matchEnd = [this](Result result) {
            lines.push_back("end " + std::to_string(static_cast<int>(result)));
        };
        r.markReviewMoment = [this] {
            lines.push_back("review");
        };
        return r;
    }
};

// Builds the same text as the achieve sink above; the two must change together, or the comparisons
// fail for the wording alone.
std::string achieved(AchievementIdentifier id) {
    return "achieve " + std::to_string(static_cast<int>(id));
}
std::string ended(Result result) {
    return "end " + std::to_string(static_cast<int>(result));
}

// Each animation's reports around the moment the table shows it.
TEST(WordGameReports, EachAnimationReportsWhatItMeansAndNothingElse) {
    auto puzzle = wordgamecore::testing::englishPuzzle(); // letters a + plnets
    // The same puzzle after one hint. The nine points are set by hand, so "score 9" below shows
    // that the score comes from the state: both "plane" and "planets" report 9.
    auto hinted = puzzle;
    hinted.usedHints = 1;
    hinted.points = 9;
    const auto word = [](const char* text) {
        return wordgamecore::Word<E>::fromText(text);
    };
    const std::string foundEvent = "event 1", useHintsEvent = "event 0", panelEvent = "event 4";
    const std::string shown = "the table shows it";
    struct Case {
        const char* name;
        Anim animation;
        wordgamecore::State<E> state;
        std::vector<std::string> lines;
    };
    // "planets" uses all seven letters (a and plnets) and so earns the pangram line, which comes
    // before the marker; "plane" lacks t and s and earns none. The two rows that find every word
    // differ only in the state's hints, which decides the achievement.
    const std::vector<Case> cases{
        {"a word", {Anim::foundWord{word("plane")}}, hinted, {shown, foundEvent, "score 9"}},
        {"a pangram",
         {Anim::foundWord{word("planets")}},
         hinted,
         {achieved(AchievementIdentifier::wordGamePangram), shown, foundEvent, "score 9"}},
        {"all found without hints",
         {Anim::gameOver{wordgamecore::EndingReason::foundAllWords}},
         puzzle,
         {shown, ended(Result::win), "review",
          achieved(AchievementIdentifier::wordGameCompletedWithoutHints)}},
        {"all found with a hint",
         {Anim::gameOver{wordgamecore::EndingReason::foundAllWords}},
         hinted,
         {shown, ended(Result::win), "review", achieved(AchievementIdentifier::wordGameCompleted)}},
        {"the day ran out",
         {Anim::gameOver{wordgamecore::EndingReason::timeOver}},
         puzzle,
         {shown, ended(Result::lose)}},
        {"a panel",
         {Anim::showPanel{wordgamecore::Panel{wordgamecore::Panel::weeklyStatistics{}}}},
         puzzle,
         {shown, panelEvent}},
        {"a hint", {Anim::useHint{}}, hinted, {shown, useHintsEvent}},
        {"a letter", {Anim::addLetter{E::p}}, puzzle, {shown}},
        {"a rejection",
         {Anim::invalidWord{"pa", wordgamecore::InvalidWordReason::tooShort}},
         puzzle,
         {shown}},
    };
    for (const auto& c : cases) {
        // A new recorder for each row keeps one row's lines out of the next comparison.
        Recorder recorder;
        const auto reports = recorder.reports();
        reports.reportBeforeShown(c.animation, c.state);
        recorder.lines.push_back(shown);
        reports.report(c.animation, c.state);
        EXPECT_EQ(recorder.lines, c.lines) << c.name;
    }
    WordGameReports{}.report(Anim{Anim::foundWord{word("planets")}}, puzzle); // no sinks: nothing to do
}

} // namespace
} // namespace wordgame

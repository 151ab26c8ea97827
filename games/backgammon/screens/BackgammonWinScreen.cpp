/*
 * Works out what a finished match shows and builds the win page from it. The summary functions are
 * free of any view: they derive the winner, the round labels, each seat's scores and the title
 * from the rounds and the occupants. The page combines their results by seat index, so players,
 * totals and scores must all keep the same seat order. Both buttons run their closure and leave
 * through the same page stack.
 */
#include "games/backgammon/screens/BackgammonWinScreen.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/ScoreTables.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/WinScreen.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

namespace backgammon {

using namespace host::ui;

// The size is tested first, so no element is read from a shorter list: {7} gives 1 without a look
// at totals[1].
int BackgammonWinSummary::winningPlayerIndex(const std::vector<int>& totals) {
    return totals.size() == 2 && totals[0] > totals[1] ? 0 : 1;
}

// Counts by position, while seatScores labels by the round number stored in the entry. The two
// agree only while the rounds are stored in order and numbered from 1.
std::vector<platform::QFString> BackgammonWinSummary::roundLabels(const BackgammonRounds& rounds) {
    std::vector<platform::QFString> labels;
    for (std::size_t i = 1; i <= rounds.rounds.size(); ++i) {
        labels.push_back(loc::QFString::Backgammon::Rounds(static_cast<std::int64_t>(i)));
    }
    return labels;
}

std::vector<std::vector<std::pair<platform::QFString, std::int64_t>>>
BackgammonWinSummary::seatScores(const BackgammonRounds& rounds, std::size_t seats) {
    std::vector<std::vector<std::pair<platform::QFString, std::int64_t>>> result(seats);
    for (std::size_t seat = 0; seat < seats; ++seat) {
        auto& scores = result[seat];
        for (const auto& round : rounds.rounds) {
            // A round without this seat's entry (never written by the rules) adds nothing.
            if (seat >= round.size()) {
                continue;
            }
            const auto label = loc::QFString::Backgammon::Rounds(round[seat].round);
            // A round number that comes twice replaces the earlier score instead of adding a line:
            // round 2 with 1 and later round 2 with 3 leaves one entry of 3.
            const auto same = std::find_if(scores.begin(), scores.end(),
                                           [&](const auto& entry) { return entry.first == label; });
            if (same != scores.end()) {
                same->second = round[seat].score;
            } else {
                scores.emplace_back(label, round[seat].score);
            }
        }
    }
    return result;
}

// Every kind of win has the one title: a gammon or a backgammon is not named.
platform::QFString BackgammonWinSummary::title(const platform::PlayerSlotOccupant& winner) {
    if (std::holds_alternative<platform::PlayerSlotOccupant::LocalPlayer>(winner.value)) {
        return loc::QFString::Result::WinSoloTitleText();
    }
    return loc::QFString::Result::WinOtherTitleText(winner.displayName().description());
}

View BackgammonWinScreen(BackgammonWinScreenContent content) {
    // The content is captured by value because the component draws after this function has
    // returned, and may do so again.
    return Component("BackgammonWinScreen", [content](Context& ctx) {
        const auto& rounds = content.backgammonGameResults;
        const int winnerIndex = BackgammonWinSummary::winningPlayerIndex(rounds.totals);
        // The winner's index is 1 even when there are fewer than two players, so it is checked
        // before use; an absent seat counts as an empty one.
        const auto winner = static_cast<std::size_t>(winnerIndex) < content.players.size()
                                ? content.players[static_cast<std::size_t>(winnerIndex)]
                                : platform::PlayerSlotOccupant::none();
        // Colour and picture come from the shared ui functions, not from those of the same names
        // in this namespace.
        const ui::MatchOutcome outcome{
            ui::MatchOutcome::win{BackgammonWinSummary::title(winner).description(),
                                  ui::occupantColor(winner), ui::readyImage(ui::occupantImage(winner))}};
        // Asking for as many seats as there are players keeps scores[seat] in range in the loop
        // below.
        const auto scores = BackgammonWinSummary::seatScores(rounds, content.players.size());
        std::vector<ui::PlayerResult> results;
        for (std::size_t seat = 0; seat < content.players.size(); ++seat) {
            const auto& occupant = content.players[seat];
            results.emplace_back(ui::occupantColor(occupant), ui::readyImage(ui::occupantImage(occupant)),
                                 scores[seat]);
        }
        auto audio = host::ui::optionalEnvironmentObject<platform::AudioEnginePlayer>(ctx);
        auto leaving = [&](const std::function<void()>& action) {
            return platform::thenLeavingPage(action, content.navigation);
        };
        View column = VStack(
            HorizontalAlignment::center, 20,
            {outcome.header().padding(-15),
             ui::PlayersStatisticsTable(BackgammonWinSummary::roundLabels(rounds), results, {winnerIndex})
                 .body(),
             ui::winScreenRestartButton(leaving(content.didPressRestart), "backgammon.win"),
             ui::winScreenHomeButton(leaving(content.didPressQuit), "backgammon.win")});
        // The task gets its own copy of the audio handle, since it can run after this body has
        // returned.
        return ui::ClearPanel(column)
            .background(ui::WinScreenAnimation())
            .task([audio] { return ui::winJingle(audio, platform::SessionType::backgammon); })
            .accessibilityIdentifier("backgammon.win");
    });
}

} // namespace backgammon

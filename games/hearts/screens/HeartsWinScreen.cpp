/*
 * Builds the page shown when a match ends: a headline with the outcome, a score table by round and
 * seat, and a home button. Three helpers turn the plain match data into what the shared win-screen
 * views expect, and HeartsWinScreen puts their results together. Table labels and points come from
 * the same roundup, which keeps them in step.
 */
#include "games/hearts/screens/HeartsWinScreen.hpp"

#include "games/hearts/screens/HeartsAssets.hpp"
#include "games/hearts/screens/HeartsInGameUI.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/WinScreen.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

namespace hearts {

using namespace host::ui;

// A single winner with a valid seat gives that player's win: {2} among four players picks
// players[2]. Anything else, such as {0, 3}, an empty list or a seat out of range, falls through
// to the draw.
ui::MatchOutcome heartsMatchOutcome(const std::vector<platform::PlayerSlotOccupant>& players,
                                    const std::vector<std::int64_t>& winnerSlots) {
    // The order of the conditions matters: the size test must come first because front() on an
    // empty vector is undefined.
    if (winnerSlots.size() == 1 && winnerSlots.front() >= 0 &&
        static_cast<std::size_t>(winnerSlots.front()) < players.size()) {
        return ui::winOutcome(players[static_cast<std::size_t>(winnerSlots.front())]);
    }
    // A shared win shows hearts' own icon.
    return {ui::MatchOutcome::draw{loc::QFString::Result::DrawTitleText().description(),
                                   HeartsAssets::menu.icon().image()}};
}

std::vector<platform::QFString> heartsRoundRows(const ScoreLedgerRoundup& roundup) {
    std::vector<platform::QFString> rows;
    // Labels count rounds from 1 while the vectors count from 0, so rows[0] is the label of round
    // 1.
    for (std::size_t round = 1; round <= roundup.rounds.size(); ++round)
        rows.push_back(loc::QFString::Hearts::Rounds(static_cast<std::int64_t>(round)));
    return rows;
}

// Gives one result per player in seat order, turning the roundup from rounds of seats into seats
// of rounds.
std::vector<ui::PlayerResult> heartsPlayerResults(const ScoreLedgerRoundup& roundup,
                                                  const std::vector<platform::PlayerSlotOccupant>& players) {
    const auto rows = heartsRoundRows(roundup);
    std::vector<ui::PlayerResult> results;
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        ui::PlayerResult::Results points;
        for (std::size_t round = 0; round < roundup.rounds.size(); ++round) {
            // A round that lists fewer seats adds no entry for the missing ones. Points carry
            // their round's label, so later rounds stay correctly named even after a skipped one.
            if (seat < roundup.rounds[round].size())
                points.emplace_back(rows[round], roundup.rounds[round][seat].score);
        }
        results.emplace_back(ui::occupantColor(players[seat]),
                             ui::readyImage(ui::occupantImage(players[seat])), std::move(points));
    }
    return results;
}

View HeartsWinScreen(HeartsWinScreenContent content) {
    // The content is captured by value, so the page can be built again after the caller's copy is
    // gone.
    return Component("HeartsWinScreen", [content](Context& ctx) {
        // The jingle's player is put above every page the match shows; without it the page is
        // built wrongly, which stops the program.
        std::weak_ptr<platform::AudioEnginePlayer> audio =
            ctx.environmentObject<platform::AudioEnginePlayer>();
        // The lowest value is highlighted because in hearts the fewest points win.
        const ui::PlayersScoreTable table(heartsRoundRows(content.scoreLedgerRoundup),
                                          heartsPlayerResults(content.scoreLedgerRoundup, content.players),
                                          ui::HighLigthMode::minValue);
        View home = ui::winScreenHomeButton(content.didPressQuit, "hearts.win");
        View column = VStack(HorizontalAlignment::center, 20,
                             {heartsMatchOutcome(content.players, content.winnerSlots).header().padding(-15),
                              table.body(), std::move(home)});
        return ui::ClearPanel(column)
            .background(ui::WinScreenAnimation())
            .task([audio] { return ui::winJingle(audio, platform::SessionType::hearts); })
            .accessibilityIdentifier("hearts.win");
    });
}

} // namespace hearts

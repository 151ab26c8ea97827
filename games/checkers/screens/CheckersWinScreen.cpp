/*
 * Shows the result of a finished match in two steps. CheckersWinScreenContent::make first turns
 * the seats and figures into plain content, deciding winner, headline and highlights without
 * building a view. CheckersWinScreen then lays that content out and wires the buttons, which take
 * the page off the stack before they report to the host.
 */
#include "games/checkers/screens/CheckersWinScreen.hpp"

#include "games/checkers/session/Checkers.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/WinScreen.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

#include <algorithm>

namespace checkers {

using namespace host::ui;
using platform::PlayerSlotOccupant;
using platform::QFString;

namespace {

using Event = platform::InGameUiEvent<Checkers>;

// A seat missing from the list becomes an empty occupant, so make can always fill two seats, even
// from an empty list.
PlayerSlotOccupant seatOf(const std::vector<PlayerSlotOccupant>& players, std::size_t seat) {
    return seat < players.size() ? players[seat] : PlayerSlotOccupant::none();
}

// A set winner selects the win header with that player's colour and picture; otherwise checkers'
// icon stands in, as no single player can be shown.
View headerOf(const CheckersWinScreenContent& content) {
    if (content.winner)
        return ui::MatchOutcome{ui::MatchOutcome::win{content.headline.description(),
                                                      ui::occupantColor(*content.winner),
                                                      ui::readyImage(ui::occupantImage(*content.winner))}}
            .header();
    return ui::WinScreenHeader(content.headline.description(), [] { return CheckersIcon(44); });
}

} // namespace

CheckersWinScreenContent CheckersWinScreenContent::make(const std::vector<PlayerSlotOccupant>& winnerPlayers,
                                                        const std::vector<PlayerSlotOccupant>& players,
                                                        const std::vector<CheckersStatistic>& statistics) {
    CheckersWinScreenContent content;
    content.winnerPlayers = winnerPlayers;
    content.players = {seatOf(players, 0), seatOf(players, 1)};
    // Seat 0 takes the white figures and seat 1 the black ones. A row with white 3 and black 5
    // adds its label once to rowLabels, 3 to the first result and 5 to the second, so labels and
    // both results keep the same length and order.
    ui::PlayerResult::Results white, black;
    for (const CheckersStatistic& row : statistics) {
        content.rowLabels.push_back(row.label);
        white.emplace_back(row.label, row.white);
        black.emplace_back(row.label, row.black);
    }
    for (std::size_t seat = 0; seat < 2; ++seat) {
        const PlayerSlotOccupant& occupant = content.players[seat];
        content.playerResults.emplace_back(ui::occupantColor(occupant),
                                           ui::readyImage(ui::occupantImage(occupant)),
                                           seat == 0 ? white : black);
        // Winners are recognised by comparing occupants, since winnerPlayers carries no seat
        // numbers. If it holds just the occupant of seat 1, and seat 0 differs, highlightIndexes
        // becomes {1}.
        if (std::find(winnerPlayers.begin(), winnerPlayers.end(), occupant) != winnerPlayers.end())
            content.highlightIndexes.push_back(static_cast<int>(seat));
    }
    // Only a list of exactly one counts as a win. After a draw the list is empty, winner stays
    // unset and headerOf picks the draw header.
    if (winnerPlayers.size() == 1) {
        content.winner = winnerPlayers.front();
        content.headline = ui::winTitle(*content.winner);
    } else {
        content.headline = loc::QFString::Result::DrawTitleText();
    }
    return content;
}

View CheckersWinScreen(CheckersWinScreenContent content, std::shared_ptr<CheckersPageStack> navigation,
                       std::function<void(Event)> send) {
    // The component's closure can be copied and run again, so it shares one constant content
    // instead of copying the tables.
    auto shared = std::make_shared<const CheckersWinScreenContent>(std::move(content));
    // The buttons do not keep the stack alive. If it is gone when one is pressed, the pop is
    // skipped and the event is still sent.
    std::weak_ptr<CheckersPageStack> weak = navigation;
    return Component("CheckersWinScreen", [shared, weak, send](Context& ctx) {
        auto audio = host::ui::optionalEnvironmentObject<platform::AudioEnginePlayer>(ctx);
        auto leaveWith = [weak, send](Event event) {
            return [weak, send, event] {
                // The page is popped first, so it is already off the stack when the host handles
                // the restart or quit.
                if (auto stack = weak.lock())
                    stack->popWithoutAnimation();
                if (send)
                    send(event);
            };
        };
        View table =
            ui::PlayersStatisticsTable(shared->rowLabels, shared->playerResults, shared->highlightIndexes)
                .body();
        View buttons =
            VStack(HorizontalAlignment::center,
                   {ui::winScreenRestartButton(leaveWith(Event{Event::didPressRestart{}}), "checkers.win"),
                    ui::winScreenHomeButton(leaveWith(Event{Event::didPressQuit{}}), "checkers.win")});
        View column =
            VStack(HorizontalAlignment::center, 30, {headerOf(*shared).padding(-15), table, buttons});
        // The jingle task does not look at the content, so a draw requests it just as a win does.
        return ui::ClearPanel(column)
            .background(ui::WinScreenAnimation())
            .task([audio] { return ui::winJingle(audio, platform::SessionType::checkers); })
            .accessibilityIdentifier("checkers.win");
    });
}

} // namespace checkers

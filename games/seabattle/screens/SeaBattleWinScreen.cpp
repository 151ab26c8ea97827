/*
 * Lays out the win page from the occupants and figures it is given. The component first reduces
 * them to a SeaBattleWinSummary, and the header, the table and the lit column are all drawn from
 * that one result, so they agree on who won. The button callbacks come with the content and are
 * passed on unchanged.
 */
#include "games/seabattle/screens/SeaBattleWinScreen.hpp"

#include "games/seabattle/screens/SeaBattleWinSummary.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/ScoreTables.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/WinScreen.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

namespace seabattle {

using namespace host::ui;
using platform::QFString;

namespace {

// The table's row names and each player's results both read this one list, so the names cannot
// drift apart. It is built on the first call and lives until the program ends, which keeps the
// returned reference valid.
const std::vector<QFString>& rowLabels() {
    static const std::vector<QFString> labels{loc::QFString::SeaBattle::EndResult::missileAttacks(),
                                              loc::QFString::SeaBattle::EndResult::missileHits()};
    return labels;
}

// Seat 0's column holds the white side's figures, seat 1's the black side's.
std::vector<ui::PlayerResult> playerResults(const SeaBattleWinScreenContent& content,
                                            const SeaBattleWinSummary& summary) {
    std::vector<ui::PlayerResult> results;
    // There are two columns whatever the length of the player list, matching the two slots per
    // figure in the summary.
    for (std::size_t seat = 0; seat < 2; ++seat) {
        // A seat without an occupant is drawn as none() but keeps its figures: with one player
        // listed, seat 1 still shows the black side's missiles.
        const auto occupant =
            seat < content.players.size() ? content.players[seat] : platform::PlayerSlotOccupant::none();
        results.emplace_back(ui::occupantColor(occupant), ui::readyImage(ui::occupantImage(occupant)),
                             ui::PlayerResult::Results{{rowLabels()[0], summary.missilesFired[seat]},
                                                       {rowLabels()[1], summary.missilesHit[seat]}});
    }
    return results;
}

View header(const SeaBattleWinSummary& summary) {
    const std::string text = summary.title.description();
    // Without a winner there is no portrait to show, so the game's icon takes its place. Returning
    // here also guards the dereferences below.
    if (!summary.winner)
        return ui::WinScreenHeader(text, [] { return SeaBattleIcon(); });
    // Colour and image are copied out because the summary is a local of the component's body,
    // while the lambda goes into the returned view.
    const auto color = ui::occupantColor(*summary.winner);
    const auto image = ui::occupantImage(*summary.winner);
    return ui::WinScreenHeader(text, [color, image] {
        return ui::PlayerIconFrame::initDefault(color, image).body().scaleEffect(1.3);
    });
}

} // namespace

View SeaBattleWinScreen(SeaBattleWinScreenContent content) {
    return Component("SeaBattleWinScreen", [content](Context& ctx) {
        const SeaBattleWinSummary summary = SeaBattleWinSummary::make(content.players, content.statistics);
        auto audio = host::ui::optionalEnvironmentObject<platform::AudioEnginePlayer>(ctx);
        std::vector<int> lit;
        // Without a winner the index is -1, which is no column, so the list stays empty.
        if (summary.winner)
            lit.push_back(static_cast<int>(summary.winnerIndex));
        View table = ui::PlayersStatisticsTable(rowLabels(), playerResults(content, summary), lit).body();
        // The prefix becomes part of each button's identifier: the page tests tap
        // "seabattle.win.restart" and "seabattle.win.home".
        View buttons = VStack(HorizontalAlignment::center,
                              {ui::winScreenRestartButton(content.didPressRestart, "seabattle.win"),
                               ui::winScreenHomeButton(content.didPressQuit, "seabattle.win")});
        View column =
            VStack(HorizontalAlignment::center, 30,
                   {VStack(HorizontalAlignment::center, 30, {header(summary).padding(-15), table}), buttons});
        return ui::ClearPanel(column)
            .background(ui::WinScreenAnimation())
            .task([audio] { return ui::winJingle(audio, platform::SessionType::seaBattle); })
            .accessibilityIdentifier("seabattle.win");
    });
}

} // namespace seabattle

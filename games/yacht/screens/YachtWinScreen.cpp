/*
 * Turns the score sheets of a finished match into its end page: the result header, the table of
 * points and the two buttons. The seat number joins the two maps throughout. The winner is found
 * in the scores and then looked up among the players, while the table starts from the players and
 * looks up each one's sheet. Row titles and points both walk `allYachtCategories` and take their
 * text from `rowTitle`, so a new category order or wording reaches both at once.
 */
#include "games/yacht/screens/YachtWinScreen.hpp"
#include "games/yacht/session/YachtCategoryTitle.hpp"

#include "games/yacht/rules/YachtEngine.hpp"
#include "games/yacht/screens/YachtAssets.hpp"
#include "games/yacht/session/Yacht.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/WinScreen.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

namespace yacht {

using namespace host::ui;

namespace {

platform::QFString rowTitle(YachtCategory category) {
    return categoryTitle(category);
}

// A draw shows yacht's own icon.
ui::MatchOutcome draw() {
    return {ui::MatchOutcome::draw{loc::QFString::Result::DrawTitleText().description(),
                                   YachtAssets::menu.icon().image()}};
}

} // namespace

ui::MatchOutcome yachtMatchOutcome(const std::map<std::int64_t, platform::PlayerSlotOccupant>& players,
                                   const std::map<std::int64_t, YachtScoreSheet>& scores) {
    // Only a single top seat counts as a win. Totals of 50 and 21 name the first seat, whereas 30
    // and 30 give two winners and no sheets give none, and both of these are draws. The size check
    // also makes `front()` below valid.
    const auto winners = winningSeats(scores);
    if (winners.size() != 1)
        return draw();
    const auto found = players.find(winners.front());
    if (found == players.end()) {
        // The scores come from the match's messages as the seats do; a winner without a seat is an
        // error, shown as a draw rather than named wrongly or ending the program over the result.
        platform::loggerFor(platform::LogCategory::ui)
            .error("Winning Player is not in all players dictionary something is off (seat " +
                   std::to_string(winners.front()) + ")");
        return draw();
    }
    return ui::winOutcome(found->second);
}

std::vector<platform::QFString> yachtCategoryRowKeys() {
    std::vector<platform::QFString> keys;
    for (const YachtCategory category : allYachtCategories)
        keys.push_back(rowTitle(category));
    return keys;
}

std::vector<ui::PlayerResult>
yachtPlayerResults(const std::map<std::int64_t, platform::PlayerSlotOccupant>& players,
                   const std::map<std::int64_t, YachtScoreSheet>& scores) {
    std::vector<ui::PlayerResult> results;
    // The map is walked by ascending seat number, which fixes the order of the columns however the
    // players were added.
    for (const auto& [seat, occupant] : players) {
        ui::PlayerResult::Results points;
        if (const auto sheet = scores.find(seat); sheet != scores.end()) {
            for (const YachtCategory category : allYachtCategories) {
                // An unmarked category adds no entry, but one marked with 0 does. A sheet holding
                // only yacht at 50 gives a single entry of 50.
                if (const auto mark = sheet->second.find(category); mark != sheet->second.end())
                    points.emplace_back(rowTitle(category), mark->second);
            }
        }
        results.emplace_back(ui::occupantColor(occupant), ui::readyImage(ui::occupantImage(occupant)),
                             std::move(points));
    }
    return results;
}

View YachtWinScreen(std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies,
                    YachtInGamePage::winScreen page, std::shared_ptr<YachtPageStack> navigation) {
    using Event = platform::InGameUiEvent<Yacht>;
    // The captures are copies because the component's body can run after this function has
    // returned.
    return Component("YachtWinScreen", [dependencies, page, navigation](Context& ctx) {
        // Fetched here, while `ctx` is at hand, and then captured by the jingle's task, which is
        // given no context.
        auto audio = host::ui::optionalEnvironmentObject<platform::AudioEnginePlayer>(ctx);
        auto send = dependencies->sendEvent;
        // Both buttons share this wrapper, so for each the event goes out before the page is left.
        // It is handed the action as a function and not its result, so nothing is sent while the
        // page is being built.
        auto sendAndClose = [send, navigation](Event event) {
            return platform::thenLeavingPage([send, event] { send(event); }, navigation);
        };
        // The table is built from the same sheets as the header, so the lit total and the named
        // winner rest on the same points.
        const ui::PlayersScoreTable table(yachtCategoryRowKeys(),
                                          yachtPlayerResults(page.players, page.scores),
                                          ui::HighLigthMode::maxValue);
        // The twelve rows scroll inside the table's own bounded height and the two buttons stand
        // side by side, so that the page fits a window of 800 points with room to spare.
        View buttons =
            HStack(VerticalAlignment::center, 12,
                   {ui::winScreenRestartButton(sendAndClose(Event{Event::didPressRestart{}}), "yacht.win"),
                    ui::winScreenHomeButton(sendAndClose(Event{Event::didPressQuit{}}), "yacht.win")});
        // Against the column's spacing of 20, the header's padding of -15 leaves a gap of 5 above
        // the table.
        View column = VStack(
            HorizontalAlignment::center, 20,
            {yachtMatchOutcome(page.players, page.scores).header().padding(-15), table.body(), buttons});
        // The order of these calls matters: the background comes after the padding, so the
        // animation also lies behind the 24 points added above and below the panel.
        return ui::ClearPanel(column)
            .padding(Edges(Edge::top) | Edge::bottom, 24)
            .background(ui::WinScreenAnimation())
            .task([audio] { return ui::winJingle(audio, platform::SessionType::yacht); })
            .accessibilityIdentifier("yacht.win");
    });
}

} // namespace yacht

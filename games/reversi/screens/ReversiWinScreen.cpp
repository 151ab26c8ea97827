/*
 * Builds the win page from the occupants and disc counts of a finished match. Each build of the
 * component first derives a ReversiWinSummary, which decides both the header's outcome and the
 * highlighted column, so the two cannot disagree. The score table reads the counts from the same
 * content, and the two buttons run the callbacks that the content carries.
 */
#include "games/reversi/screens/ReversiWinScreen.hpp"

#include "games/reversi/screens/ReversiAssets.hpp"
#include "games/reversi/screens/ReversiInGameUI.hpp"
#include "games/reversi/screens/ReversiWinSummary.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/ScoreTables.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/WinScreen.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

namespace reversi {

using namespace host::ui;

namespace {

constexpr double columnWidth = 56;

// The summary leaves the winner empty exactly when the counts are equal, so this test must come
// before the winner is dereferenced below.
ui::MatchOutcome outcomeOf(const ReversiWinSummary& summary) {
    if (!summary.winner)
        return {ui::MatchOutcome::draw{summary.title.description(), ReversiAssets::menu.icon().image()}};
    return {ui::MatchOutcome::win{summary.title.description(), ui::occupantColor(*summary.winner),
                                  ui::readyImage(ui::occupantImage(*summary.winner))}};
}

// Gives two results, black then white, even when fewer occupants are listed. With one player and
// counts 40 and 24, the second result is an empty seat that still shows 24, since the counts come
// from the statistics.
std::vector<ui::PlayerResult> playerResults(const ReversiWinScreenContent& content) {
    std::vector<ui::PlayerResult> results;
    const int discs[] = {content.stats.scoreBlack, content.stats.scoreWhite};
    for (std::size_t seat = 0; seat < 2; ++seat) {
        const auto occupant =
            seat < content.players.size() ? content.players[seat] : platform::PlayerSlotOccupant::none();
        results.emplace_back(ui::occupantColor(occupant), ui::readyImage(ui::occupantImage(occupant)),
                             ui::PlayerResult::Results{{content.scoreString, discs[seat]}});
    }
    return results;
}

// Header, discs, table body and highlight share one column width; a different width in any of them
// would shift the columns apart. The highlight lies over the discs and the score row but not over
// the header, which is outside the inner stack.
View scoreBlock(const ReversiWinScreenContent& content, const ReversiWinSummary& summary) {
    const auto results = playerResults(content);
    auto disc = [](host::Rgba color) {
        return Circle().fill(color).padding(10).frame(columnWidth, columnWidth);
    };
    // The spacer pushes both discs to the end of the row, over the score columns; their order must
    // match the seat order of playerResults.
    View discs = HStack(VerticalAlignment::center, 0,
                        {Spacer(), disc(host::Rgba::black()), disc(host::Rgba::white())});
    View body = ui::TableBody::initFromResults({content.scoreString}, results, columnWidth, 45).body();
    return VStack(HorizontalAlignment::center, 0,
                  {ui::TableHeader(results, columnWidth), Spacer(0).frame(std::nullopt, 5),
                   VStack(HorizontalAlignment::center, 0, {discs, body})
                       .overlay(ui::ColumnHighlight(summary.columnOffset(), columnWidth))});
}

} // namespace

View ReversiWinScreen(ReversiWinScreenContent content) {
    return Component("ReversiWinScreen", [content](Context& ctx) {
        const ReversiWinSummary summary = ReversiWinSummary::make(content.players, content.stats);
        auto audio = host::ui::optionalEnvironmentObject<platform::AudioEnginePlayer>(ctx);
        View column = VStack(HorizontalAlignment::center, 20,
                             {outcomeOf(summary).header().padding(-15), scoreBlock(content, summary),
                              ui::winScreenRestartButton(content.didPressRestart, "reversi.win"),
                              ui::winScreenHomeButton(content.didPressQuit, "reversi.win")});
        return ui::ClearPanel(column)
            .background(ui::WinScreenAnimation())
            .task([audio] { return ui::winJingle(audio, platform::SessionType::reversi); })
            .accessibilityIdentifier("reversi.win");
    });
}

} // namespace reversi

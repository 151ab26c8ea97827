#include "uicomponents/menus/TopPlayersView.hpp"

#include "uicomponents/menus/GameServiceViews.hpp"
#include "uicomponents/menus/MenuLook.hpp"

#include <algorithm>

namespace ui {

using namespace host::ui;
using namespace menulook;

View TopPlayersView(std::vector<platform::LeaderboardEntry> topPlayers) {
    std::stable_sort(topPlayers.begin(), topPlayers.end(),
                     [](const auto& a, const auto& b) { return a.rank < b.rank; });
    std::vector<View> rows;
    for (std::size_t i = 0; i < topPlayers.size(); ++i) {
        const auto& entry = topPlayers[i];
        rows.push_back(
            HStack(
                VerticalAlignment::center, 0,
                {
                    BodyText(platform::QFString::initNumber(entry.rank, platform::QFNumberStyle::ordinal, 2)
                                 .description())
                        .frame(40, std::nullopt),
                    BodyText(gameServicePlayerName(entry.name)).padding(Edges(Edge::leading), 8),
                    Spacer(),
                    BodyText(platform::QFString::initNumber(entry.score, platform::QFNumberStyle::decimal, 2)
                                 .description()),
                })
                .padding(Edges(Edge::top) | Edge::bottom, 6)
                .overlay(Rectangle().fill(host::Rgba::hex(0xC0C0C0, 0.5f)).frame(std::nullopt, 1.5),
                         Alignment::bottom())
                .accessibilityIdentifier("row." + entry.name));
    }
    return VStack(HorizontalAlignment::center, 8,
                  {
                      Subtitle(tr("WinScreen.Leaderboard.GlobalRankings")),
                      VStack(HorizontalAlignment::center, 0, std::move(rows)),
                  });
}

} // namespace ui

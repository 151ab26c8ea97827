#include "uicomponents/menus/TopPlayersView.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/LabelData.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"

#include <algorithm>

namespace ui {

using namespace host::ui;
using platform::QFNumberStyle;
using platform::QFString;

namespace {

// The rank in the table's column of ranks: the locale's ordinal ("1st"), as formatted.
View rankCell(std::int64_t rank) {
    return textStyle(QFText(QFString::initNumber(rank, QFNumberStyle::ordinal, 2)), TextStyle::tableCell)
        .frame(40, std::nullopt);
}

// The line under a row: grey, half transparent, along the row's bottom edge.
View rowBorder() {
    host::StrokeStyle line;
    line.lineWidth = 1.5;
    return BottomBorderShape().stroke(host::Rgba::hex(0xC0C0C0), line).opacity(0.5);
}

View row(const platform::LeaderboardEntry& entry) {
    // The name as the game service gave it, never looked up as a key; the row is known by it.
    const LabelDataInstance nameAndScore(QFString::verbatim(entry.name),
                                         QFString::initNumber(entry.score, QFNumberStyle::decimal, 2));
    return HStack(VerticalAlignment::center, 0, {rankCell(entry.rank), RowLabelDataView(nameAndScore, "")})
        .background(rowBorder())
        .id(entry.name)
        .accessibilityIdentifier("row." + entry.name);
}

} // namespace

View TopPlayersView(std::vector<platform::LeaderboardEntry> topPlayers) {
    std::stable_sort(topPlayers.begin(), topPlayers.end(),
                     [](const auto& a, const auto& b) { return a.rank < b.rank; });
    std::vector<View> rows;
    for (const auto& entry : topPlayers)
        rows.push_back(row(entry));
    return VStack(
        HorizontalAlignment::center,
        {
            textStyle(QFText(loc::QFString::WinScreen::Leaderboard::GlobalRankings()), TextStyle::tableLabel),
            VStack(HorizontalAlignment::center, 0, std::move(rows)),
        });
}

} // namespace ui

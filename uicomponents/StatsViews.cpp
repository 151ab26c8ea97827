/*
 * Assembles statistics screens from rows of label data: header cards above a table, and sections
 * that fold away. BaseStatsView owns two states, both empty at first; its task passes them to
 * runBuilders, which fills one and then the other, and the view draws from them. StatsFoldout
 * keeps its own open flag, flipped by its button, and uses DownArrow as its marker.
 */
#include "uicomponents/StatsViews.hpp"

#include "host/ui/Animation.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/Color.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"

#include <numbers>

namespace ui {

using namespace host::ui;
using host::Rgba;

// The row's id ties a card to its row when the rows are replaced. No rows give an empty stack, as
// on a screen's first draw.
View StatiticsHeader(const std::vector<LabelDataInstance>& rows) {
    std::vector<View> cards;
    for (const auto& row : rows) {
        cards.push_back(CardLabelDataView(row).frame(unboundedFrame()).id(row.id()));
    }
    return HStack(VerticalAlignment::center, 0, cards);
}

namespace {

// The header first, then the table: the two builders never overlap. A coroutine of its own:
// everything it uses lives in its frame, not in the lambda that started it (which goes with
// the next rebuild of the view, while the builders may still be running).
host::Task<void> runBuilders(host::ui::State<std::vector<LabelDataInstance>> headerStats,
                             host::ui::State<std::vector<LabelDataInstance>> stats,
                             StatsBuilder headerStatsBuilder, StatsBuilder baseStatsBuilder) {
    auto header = co_await headerStatsBuilder();
    // Set before the second builder starts, so the cards can show while the table is still being
    // made.
    headerStats.set(std::move(header));
    auto table = co_await baseStatsBuilder();
    stats.set(std::move(table));
}

} // namespace

View BaseStatsView(StatsBuilder headerStatsBuilder, StatsBuilder baseStatsBuilder) {
    return Component("BaseStatsView", [headerStatsBuilder, baseStatsBuilder](Context& ctx) {
        auto headerStats = ctx.state(std::vector<LabelDataInstance>{});
        auto stats = ctx.state(std::vector<LabelDataInstance>{});
        // The padding comes before the background, so the shade covers it too: 140 + 2 * 15 = 170
        // points.
        View band = StatiticsHeader(*headerStats)
                        .frame(std::nullopt, 140)
                        .padding(Edges::vertical(), 15)
                        .background(host::ui::Color(Rgba::black(0.2f)).ignoresSafeArea());
        return VStack(HorizontalAlignment::center, 0, {band, LabelDataTabel(*stats, "")})
            .task([headerStats, stats, headerStatsBuilder, baseStatsBuilder] {
                return runBuilders(headerStats, stats, headerStatsBuilder, baseStatsBuilder);
            });
    });
}

View StatsFoldout(const platform::QFString& titleLabel, std::function<View()> foldoutContent) {
    return Component("StatsFoldout", [titleLabel, foldoutContent](Context& ctx) {
        auto showFoldout = ctx.state(false);
        const bool open = *showFoldout;
        // The 20-point blank at the right balances the arrow at the left and keeps the title
        // centred. The arrow is turned by a quarter while the section is closed.
        View label = HStack(VerticalAlignment::center,
                            {DownArrow(0.75)
                                 .fill(rgba(Color::QFSwatches::cream()))
                                 .rotationEffect(open ? 0 : -std::numbers::pi / 2)
                                 .frame(20, 20),
                             Spacer(), textStyle(QFText(titleLabel), TextStyle::statsSubtitle), Spacer(),
                             Spacer(0).frame(20, 20)});
        // The rectangular content shape lets the gaps beside the title take taps as well.
        View bar = HStack(VerticalAlignment::center,
                          {// No style of its own: the bar takes the button style of the screen it stands in.
                           Button(label.contentShape(Rectangle()),
                                  [showFoldout] {
                                      // Reads the flag when the tap comes; `open` holds only its
                                      // value at the last build.
                                      withAnimation(Animation::standard(),
                                                    [showFoldout] { showFoldout.set(!*showFoldout); });
                                  })})
                       .padding(Edges::horizontal(), 20)
                       .frame(std::nullopt, 50)
                       .background(host::ui::Color(Rgba::black(0.2f)).ignoresSafeArea());
        std::vector<View> children{bar};
        if (open) {
            children.push_back(foldoutContent());
        }
        return VStack(HorizontalAlignment::center, 0, children);
    });
}

// With 0.75 in a 20 by 20 rectangle at the origin the tip lies at (10, 15). The value isn't
// clamped: above 1 the tip leaves the rectangle.
Shape DownArrow(double tipPercentage) {
    return CustomShape("DownArrow", [tipPercentage](const Rect& r) {
        host::Path path;
        path.moveTo({r.x, r.y})
            .lineTo({r.x + r.width, r.y})
            .lineTo({r.x + r.width / 2, r.y + tipPercentage * r.height})
            .close();
        return path;
    });
}

// Takes the share itself, 0.67 and not 67; the percent style does the scaling.
platform::QFString percentFigure(double fraction) {
    return platform::QFString::initNumber(fraction, platform::QFNumberStyle::percent, 0);
}

} // namespace ui

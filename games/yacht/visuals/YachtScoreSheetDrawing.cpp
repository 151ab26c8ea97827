#include "games/yacht/visuals/YachtScoreSheetData.hpp"

#include "host/graphics/Canvas.hpp"
#include "host/graphics/Path.hpp"
#include "host/graphics/TextLayout.hpp"
#include "platform/foundation/QFString.hpp"

namespace yacht {

namespace {

using L = YachtScoreSheetLayout;

const host::Rgba ink = host::Rgba::hex(0x0E1526);
const host::Rgba pencil = host::Rgba::hex(0x1452C8);
const host::Rgba rule = host::Rgba::hex(0x5B7398, 0.8f);
const host::Rgba paper = host::Rgba::hex(0xF8F3E3);

std::string categoryName(YachtCategory category) {
    static const std::map<YachtCategory, const char*> keys = {
        {YachtCategory::ones, "Scores.OnesText"},
        {YachtCategory::twos, "Scores.TwosText"},
        {YachtCategory::threes, "Scores.ThreesText"},
        {YachtCategory::fours, "Scores.FoursText"},
        {YachtCategory::fives, "Scores.FivesText"},
        {YachtCategory::sixes, "Scores.SixesText"},
        {YachtCategory::fullHouse, "Scores.FullHouseText"},
        {YachtCategory::fourOfAKind, "Scores.FourOfAKindText"},
        {YachtCategory::fourInARow, "Scores.SmallStraightText"},
        {YachtCategory::fiveInARow, "Scores.BigStraightText"},
        {YachtCategory::choice, "Scores.ChoiceText"},
        {YachtCategory::yacht, "Scores.YachtText"},
    };
    return platform::QFString::localized(keys.at(category)).description();
}

void text(host::Canvas& canvas, const std::string& content, host::Font font, host::Rgba color, host::Rect box,
          host::TextAlignment alignment) {
    host::TextAttributes attributes;
    attributes.font = font;
    host::TextLayoutOptions options;
    options.wrapWidth = box.width;
    options.lineLimit = 1;
    host::TextLayout layout(host::AttributedText::plain(content, attributes), options);
    const double spare = std::max(box.width - layout.size().width, 0.0);
    const double x = box.x + (alignment == host::TextAlignment::center     ? spare / 2
                              : alignment == host::TextAlignment::trailing ? spare
                                                                           : 0.0);
    const double y = box.y + (box.height - layout.size().height) / 2;
    canvas.drawText(layout, {x, y}, color);
}

double columnWidth(const YachtScoreSheetData& data) { return L::columnWidth(data.columns.size()); }

double columnLeft(const YachtScoreSheetData& data, std::size_t seat) { return L::columnLeft(data.columns.size(), seat); }

} // namespace

double YachtScoreSheetLayout::rowTop(YachtCategory category) {
    const auto index = static_cast<double>(row(category));
    return headerBottom + index * rowHeight + (index >= 6 ? sectionGap : 0.0);
}

double YachtScoreSheetLayout::totalTop() { return headerBottom + 12 * rowHeight + 2 * sectionGap; }

double YachtScoreSheetLayout::columnWidth(std::size_t columns) {
    return (width - nameColumnWidth - 24) / static_cast<double>(std::max<std::size_t>(columns, 1));
}

double YachtScoreSheetLayout::columnLeft(std::size_t columns, std::size_t seat) {
    return nameColumnWidth + static_cast<double>(seat) * columnWidth(columns);
}

host::RgbaBitmap drawScoreSheet(const YachtScoreSheetData& data) {
    host::ImageSurface surface(L::width, L::height);
    if (surface.width() != L::width) return {};
    host::Canvas canvas(surface);
    canvas.fillRect({0, 0, L::width, L::height}, paper);
    const auto serif = host::Font::system(70, host::FontWeight::black, host::FontDesign::serif);
    const auto rounded = host::Font::system(37, host::FontWeight::bold, host::FontDesign::rounded);
    const auto numbers = host::Font::system(44, host::FontWeight::heavy, host::FontDesign::rounded);
    text(canvas, "YACHT", serif, ink, {0, 8, L::width, L::titleBottom - 8}, host::TextAlignment::center);

    const double colWidth = columnWidth(data);
    // The seat on turn: its column tinted from header to total.
    if (data.activeSeat && *data.activeSeat >= 0 && static_cast<std::size_t>(*data.activeSeat) < data.columns.size()) {
        const auto seat = static_cast<std::size_t>(*data.activeSeat);
        canvas.fillRect({columnLeft(data, seat), L::titleBottom, colWidth, L::totalTop() + L::rowHeight - L::titleBottom},
                        data.columns[seat].color.withAlpha(0.12f));
    }
    for (std::size_t seat = 0; seat < data.columns.size(); ++seat) {
        const auto& column = data.columns[seat];
        // Low in the header, leaving room above it for the pointer of the seat on turn.
        const double cx = columnLeft(data, seat) + colWidth / 2, cy = (L::titleBottom + L::headerBottom) / 2 + 4;
        const double radius = std::min(colWidth * 0.4, 26.0);
        host::Path circle;
        circle.addRoundedRect({cx - radius, cy - radius, 2 * radius, 2 * radius}, radius);
        canvas.fill(circle, column.color);
        text(canvas, column.label, host::Font::system(radius * 0.8, host::FontWeight::heavy, host::FontDesign::rounded),
             host::Rgba::white(), {cx - radius, cy - radius, 2 * radius, 2 * radius}, host::TextAlignment::center);
    }

    for (YachtCategory category : allYachtCategories) {
        const double top = L::rowTop(category);
        const bool open = data.possibleScores.contains(category);
        text(canvas, categoryName(category), rounded, ink, {22, top, L::nameColumnWidth - 26, L::rowHeight},
             host::TextAlignment::leading);
        for (std::size_t seat = 0; seat < data.columns.size(); ++seat) {
            const host::Rect cell{columnLeft(data, seat), top, colWidth, L::rowHeight};
            auto sheet = data.scores.find(static_cast<std::int64_t>(seat));
            if (sheet != data.scores.end() && sheet->second.contains(category)) {
                const std::int64_t points = sheet->second.at(category);
                const bool latest = data.latestSeat == static_cast<std::int64_t>(seat) && data.latestCategory == category;
                text(canvas, points == 0 ? "–" : std::to_string(points), numbers, latest ? host::Rgba::hex(0xC0392B) : ink,
                     cell, host::TextAlignment::center);
            } else if (open && data.activeSeat == static_cast<std::int64_t>(seat)) {
                const std::int64_t points = data.possibleScores.at(category);
                text(canvas, std::to_string(points), rounded, points > 0 ? pencil : pencil.withAlpha(0.5f), cell,
                     host::TextAlignment::center);
            }
        }
    }
    // Rules: under the header, between rows, and before the total.
    host::Path lines;
    lines.moveTo({16, L::headerBottom}).lineTo({L::width - 16, L::headerBottom});
    for (YachtCategory category : allYachtCategories) {
        const double bottom = L::rowTop(category) + L::rowHeight;
        lines.moveTo({16, bottom}).lineTo({L::width - 16, bottom});
    }
    for (std::size_t seat = 0; seat <= data.columns.size(); ++seat) {
        const double x = columnLeft(data, seat);
        lines.moveTo({x, L::titleBottom + 8}).lineTo({x, L::totalTop() + L::rowHeight});
    }
    canvas.stroke(lines, rule, {3});
    host::Path total;
    total.moveTo({16, L::totalTop()}).lineTo({L::width - 16, L::totalTop()});
    canvas.stroke(total, ink, {5});
    text(canvas, platform::QFString::localized("Scores.TotalText").description(), rounded.withWeight(host::FontWeight::bold),
         ink, {24, L::totalTop(), L::nameColumnWidth - 30, L::rowHeight}, host::TextAlignment::leading);
    for (std::size_t seat = 0; seat < data.columns.size(); ++seat) {
        std::int64_t sum = 0;
        if (auto sheet = data.scores.find(static_cast<std::int64_t>(seat)); sheet != data.scores.end()) {
            for (const auto& [category, points] : sheet->second) sum += points;
        }
        text(canvas, std::to_string(sum), numbers, ink, {columnLeft(data, seat), L::totalTop(), colWidth, L::rowHeight},
             host::TextAlignment::center);
    }
    return surface.toRgbaBitmap();
}

} // namespace yacht

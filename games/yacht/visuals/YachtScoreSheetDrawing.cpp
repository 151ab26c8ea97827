#include "games/yacht/visuals/YachtScoreSheetData.hpp"
#include "games/yacht/session/YachtCategoryTitle.hpp"

#include "host/graphics/Canvas.hpp"
#include "host/graphics/Path.hpp"
#include "host/graphics/TextLayout.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/QFString.hpp"

#include <array>

namespace yacht {

namespace {

using L = YachtScoreSheetLayout;

const host::Rgba ink = host::Rgba::hex(0x0E1526);
// Opaque: where a column's rule crosses the empty page's row rules (the same blue, 80 % over the
// paper) the crossing stays the same shade.
const host::Rgba rule = host::Rgba::hex(0x7A8DA7);
const host::Rgba paper = host::Rgba::hex(0xF8F3E3);

std::string categoryName(YachtCategory category) {
    return categoryTitle(category).description();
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

// A name on one line in its box, drawn whole: a name wider than the box is narrowed to fit, keeping
// its height, rather than cut (the box keeps it clear of the seats' rule).
void fittedText(host::Canvas& canvas, const std::string& content, host::Font font, host::Rgba color,
                host::Rect box, host::TextAlignment alignment) {
    host::TextAttributes attributes;
    attributes.font = font;
    host::TextLayout layout(host::AttributedText::plain(content, attributes));
    const double natural = layout.size().width;
    if (natural <= box.width || natural <= 0.0) {
        text(canvas, content, font, color, box, alignment);
        return;
    }
    const double squeeze = box.width / natural;
    canvas.save();
    canvas.translate(box.x, 0.0);
    canvas.scale(squeeze, 1.0);
    canvas.drawText(layout, {0.0, box.y + (box.height - layout.size().height) / 2}, color);
    canvas.restore();
}

double columnWidth(const YachtScoreSheetData& data) {
    return L::columnWidth(data.columns.size());
}

// A seat's column's left edge as the page shows it (from the right in a right-to-left page).
double columnLeft(const YachtScoreSheetData& data, std::size_t seat) {
    return L::mirroredX(L::columnLeft(data.columns.size(), seat), columnWidth(data), data.rightToLeft);
}

// A box of the left-to-right page, where the page's direction puts it.
host::Rect placed(const YachtScoreSheetData& data, host::Rect box) {
    box.x = L::mirroredX(box.x, box.width, data.rightToLeft);
    return box;
}

host::TextAlignment nameAlignment(const YachtScoreSheetData& data) {
    return data.rightToLeft ? host::TextAlignment::trailing : host::TextAlignment::leading;
}

// The channels of the page's material, and for each what it holds where nothing is drawn, what the
// golden avatar frame puts in it, and where the catalogue's templates keep its empty page and its
// frame.
enum class Channel { baseColor, metallic, normal, roughness, emissive };
struct ChannelLook {
    host::Rgba paper;
    host::Rgba frameColor;
    host::ImageSurface YachtScoreSheetTemplates::*page;
    host::ImageSurface YachtScoreSheetTemplates::*frame;
};
const ChannelLook& lookOf(Channel channel) {
    using T = YachtScoreSheetTemplates;
    static const std::array<ChannelLook, 5> looks{{
        {paper, host::Rgba::hex(0xB89E5A), &T::baseColor, &T::frameBaseColor},
        {host::Rgba::hex(0x000000), host::Rgba::hex(0xE6E6E6), &T::metallic, &T::frameMetallic},
        {host::Rgba::hex(0x8080FF), host::Rgba::hex(0x8080FF), &T::normal, &T::frameNormal},
        {host::Rgba::hex(0xE0E0E0), host::Rgba::hex(0x4A4A4A), &T::roughness, &T::frameRoughness},
        {host::Rgba::hex(0x000000), host::Rgba::hex(0x000000), &T::emissive, &T::frameEmissive},
    }};
    return looks[static_cast<std::size_t>(channel)];
}

// A seat's disc when its icon has no colour of its own.
host::Rgba defaultSeatColor(std::size_t seat) {
    switch (seat) {
    case 0:
        return {0.2f, 0.67f, 0.73f, 1.0f};
    case 1:
        return {0.46f, 0.33f, 0.78f, 1.0f};
    case 2:
        return {0.9f, 0.33f, 0.57f, 1.0f};
    case 3:
        return {0.25f, 0.67f, 0.31f, 1.0f};
    default:
        return host::Rgba::white();
    }
}

// The seats' headers: a picture (or a disc of the seat's colour with the first two characters of
// its name) in a golden frame, dimmed for every seat but the one on turn. The colour and the glow
// show the pictures; the other channels only the frame.
void drawHeaders(host::Canvas& canvas, const YachtScoreSheetData& data, Channel channel) {
    const double colWidth = columnWidth(data);
    for (std::size_t seat = 0; seat < data.columns.size(); ++seat) {
        const auto& icon = data.columns[seat];
        const host::Rgba color = icon.color.value_or(defaultSeatColor(seat));
        // Low in the header, leaving room above it for the pointer of the seat on turn.
        const double cx = columnLeft(data, seat) + colWidth / 2,
                     cy = (L::titleBottom + L::headerBottom) / 2 + 4;
        const double radius = std::min(colWidth * 0.4, 26.0);
        const host::Rect box{cx - radius, cy - radius, 2 * radius, 2 * radius};
        host::Path circle;
        circle.addRoundedRect(box, radius);
        if (channel == Channel::baseColor || channel == Channel::emissive) {
            const bool dimmed = data.activeSeat && *data.activeSeat != static_cast<std::int64_t>(seat);
            if (icon.image && icon.image->isValid()) {
                canvas.save();
                canvas.clip(circle);
                canvas.fillRect(box, color);
                canvas.drawImage(*icon.image, box);
                canvas.restore();
            } else {
                canvas.fill(circle, color);
                // Off-white on the seat's colour; ink on a pale one (the lone player's grey).
                const bool pale = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > 0.6f;
                text(canvas, icon.shortName,
                     host::Font::system(radius * 0.8, host::FontWeight::heavy, host::FontDesign::rounded),
                     pale ? ink : host::Rgba::hex(0xFFFFF8), box.offsetBy(0.5, 3),
                     host::TextAlignment::center);
            }
            if (dimmed)
                canvas.fill(circle, host::Rgba::hex(0x000000, 0.475f));
        }
        // The frame is a little larger than the picture (72 to 53).
        const double frameSide = box.width * 72.0 / 53.0;
        const host::Rect frameBox{cx - frameSide / 2, cy - frameSide / 2, frameSide, frameSide};
        const host::ImageSurface* frame =
            data.templates ? &(*data.templates.*lookOf(channel).frame) : nullptr;
        if (frame && frame->isValid()) {
            canvas.drawImage(*frame, frameBox);
        } else {
            host::Path ring;
            ring.addRoundedRect({box.x - 3, box.y - 3, box.width + 6, box.height + 6}, radius + 3);
            canvas.stroke(ring, lookOf(channel).frameColor, {5});
        }
    }
}

const host::ImageSurface* templateOf(const YachtScoreSheetData& data, Channel channel) {
    if (!data.templates)
        return nullptr;
    const host::ImageSurface* layer = &(*data.templates.*lookOf(channel).page);
    return layer->isValid() ? layer : nullptr;
}

// The empty page: the catalogue's, or without it plain paper.
void drawEmptyPage(host::Canvas& canvas, const YachtScoreSheetData& data, Channel channel) {
    if (const auto* layer = templateOf(data, channel)) {
        canvas.drawImage(*layer, {0, 0, L::width, L::height});
        return;
    }
    canvas.fillRect({0, 0, L::width, L::height}, lookOf(channel).paper);
}

// A right-to-left page is handed over mirrored: the pad model for those languages maps it so.
host::RgbaBitmap finished(const host::ImageSurface& surface, const YachtScoreSheetData& data) {
    host::RgbaBitmap bitmap = surface.toRgbaBitmap();
    if (!data.rightToLeft || !bitmap.isValid())
        return bitmap;
    const auto width = static_cast<std::size_t>(bitmap.width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(bitmap.height); ++y) {
        auto* row = bitmap.pixels.data() + y * width * 4;
        for (std::size_t left = 0, right = width - 1; left < right; ++left, --right) {
            for (std::size_t c = 0; c < 4; ++c)
                std::swap(row[left * 4 + c], row[right * 4 + c]);
        }
    }
    return bitmap;
}

host::RgbaBitmap drawChannel(const YachtScoreSheetData& data, Channel channel) {
    host::ImageSurface surface(L::width, L::height);
    if (surface.width() != L::width)
        return {};
    host::Canvas canvas(surface);
    drawEmptyPage(canvas, data, channel);
    drawHeaders(canvas, data, channel);
    return finished(surface, data);
}

} // namespace

double YachtScoreSheetLayout::rowTop(YachtCategory category) {
    const auto index = static_cast<double>(row(category));
    return headerBottom + index * rowHeight + (index >= 6 ? sectionGap : 0.0);
}

double YachtScoreSheetLayout::totalTop() {
    return headerBottom + 12 * rowHeight + 2 * sectionGap;
}

double YachtScoreSheetLayout::columnWidth(std::size_t columns) {
    return (width - nameColumnWidth - 24) / static_cast<double>(std::max<std::size_t>(columns, 1));
}

double YachtScoreSheetLayout::columnLeft(std::size_t columns, std::size_t seat) {
    return nameColumnWidth + static_cast<double>(seat) * columnWidth(columns);
}

host::RgbaBitmap drawScoreSheet(const YachtScoreSheetData& data) {
    host::ImageSurface surface(L::width, L::height);
    if (surface.width() != L::width)
        return {};
    host::Canvas canvas(surface);
    // The title and the rules between the rows are the empty page's.
    drawEmptyPage(canvas, data, Channel::baseColor);
    // The names as tall as the row allows: they read from across the table.
    const auto rounded = host::Font::system(52, host::FontWeight::bold, host::FontDesign::rounded);
    const auto numbers = host::Font::system(44, host::FontWeight::heavy, host::FontDesign::rounded);

    const double colWidth = columnWidth(data);
    // The seat on turn: its column tinted from header to total.
    if (data.activeSeat && *data.activeSeat >= 0 &&
        static_cast<std::size_t>(*data.activeSeat) < data.columns.size()) {
        const auto seat = static_cast<std::size_t>(*data.activeSeat);
        canvas.fillRect(
            {columnLeft(data, seat), L::titleBottom, colWidth, L::totalTop() + L::rowHeight - L::titleBottom},
            data.columns[seat].color.value_or(defaultSeatColor(seat)).withAlpha(0.12f));
    }
    drawHeaders(canvas, data, Channel::baseColor);

    for (YachtCategory category : allYachtCategories) {
        const double top = L::rowTop(category);
        fittedText(canvas, categoryName(category), rounded, ink,
                   placed(data, {22, top, L::nameColumnWidth - 34, L::rowHeight}), nameAlignment(data));
        for (std::size_t seat = 0; seat < data.columns.size(); ++seat) {
            const host::Rect cell{columnLeft(data, seat), top, colWidth, L::rowHeight};
            auto sheet = data.scores.find(static_cast<std::int64_t>(seat));
            if (sheet != data.scores.end() && sheet->second.contains(category)) {
                const std::int64_t points = sheet->second.at(category);
                text(canvas, points == 0 ? "–" : std::to_string(points), numbers, ink, cell,
                     host::TextAlignment::center);
            }
        }
    }
    // The rules between the seats' columns: as many as there are seats. They stop at the empty
    // page's heavy rule over the total (2.5 either side of it) and go on below it.
    host::Path lines;
    for (std::size_t seat = 0; seat <= data.columns.size(); ++seat) {
        const double x = L::mirroredX(L::columnLeft(data.columns.size(), seat), 0.0, data.rightToLeft);
        lines.moveTo({x, L::titleBottom + 8}).lineTo({x, L::totalTop() - 2.5});
        lines.moveTo({x, L::totalTop() + 2.5}).lineTo({x, L::totalTop() + L::rowHeight});
    }
    canvas.stroke(lines, rule, {3});
    fittedText(canvas, loc::QFString::Scores::TotalText().description(),
               rounded.withWeight(host::FontWeight::bold), ink,
               placed(data, {24, L::totalTop(), L::nameColumnWidth - 30, L::rowHeight}), nameAlignment(data));
    for (std::size_t seat = 0; seat < data.columns.size(); ++seat) {
        std::int64_t sum = 0;
        if (auto sheet = data.scores.find(static_cast<std::int64_t>(seat)); sheet != data.scores.end()) {
            for (const auto& [category, points] : sheet->second)
                sum += points;
        }
        text(canvas, std::to_string(sum), numbers, ink,
             {columnLeft(data, seat), L::totalTop(), colWidth, L::rowHeight}, host::TextAlignment::center);
    }
    return finished(surface, data);
}

YachtScoreSheetChannels drawScoreSheetChannels(const YachtScoreSheetData& data) {
    return {drawChannel(data, Channel::metallic), drawChannel(data, Channel::normal),
            drawChannel(data, Channel::roughness), drawChannel(data, Channel::emissive)};
}

} // namespace yacht

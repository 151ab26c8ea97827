#include "games/wordgame/visuals/WordGamePaperPage.hpp"

#include "host/graphics/Canvas.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/graphics/Path.hpp"
#include "host/text/Locale.hpp"
#include "host/text/TextTransforms.hpp"

#include <algorithm>
#include <cmath>

namespace wordgame {

namespace {

const host::Rgba accent = host::Rgba::hex(0x1C7686);
const host::Rgba paperColour = host::Rgba::hex(0xFAF9F6);
const host::Rgba ink = host::Rgba::black();
// The language code's ring and letters: the accent's hue, dark enough to read on the sheet.
const host::Rgba badgeInk = host::Rgba::hex(0x0E4852);
// The count and the language code; the level line under them.
constexpr double headerSize = 13;
constexpr double levelLineSize = 14;
// A non-breaking hyphen: a hidden letter of a hint pattern, never broken across lines.
const std::string hiddenLetter = "\u2011";

constexpr double padding = 8;
// The word list's sizes in points before it is fitted to the page.
constexpr double foundWordSize = 16;
constexpr double hintPatternSize = 8;
constexpr double typedRowHeight = 30;

host::Font courier(double size) {
    return host::Font::named("Courier New Bold", size);
}

host::TextAttributes attributes(double size, bool underline = false) {
    host::TextAttributes a;
    a.font = courier(size);
    a.underline = underline;
    return a;
}

// The text laid out whole when it fits the height, else cut after the lines that fit.
host::TextLayout cutToHeight(const host::AttributedText& text, host::TextLayoutOptions options,
                             double maxHeight) {
    const host::TextLayout whole(text, options);
    const double lineHeight = whole.size().height / std::max(whole.lineCount(), 1);
    if (whole.size().height <= maxHeight || lineHeight <= 0)
        return whole;
    options.lineLimit = std::max(1, static_cast<int>(maxHeight / lineHeight));
    return host::TextLayout(text, options);
}

// The text at the largest size, from its own down to half of it, at which it fits the box;
// what does not fit even at half size is cut by the text layout.
host::TextLayout fitted(const host::AttributedText& text, double width, double maxHeight, int lineLimit) {
    host::TextLayoutOptions options;
    options.wrapWidth = width;
    options.alignment = host::TextAlignment::center;
    options.lineLimit = lineLimit;
    for (int step = 0; step < 10; ++step) {
        host::TextLayout layout(text.scaled(1.0 - 0.05 * step), options);
        if (layout.size().height <= maxHeight && !layout.isTruncated() && !layout.splitsWords())
            return layout;
    }
    return cutToHeight(text.scaled(0.5), options, maxHeight);
}

// The word list with found words and hint patterns (and the commas between them) at their own
// scales.
host::AttributedText wordList(const std::vector<WordGamePaperEntry>& entries,
                              const std::string& requiredLetters, double foundScale, double hintScale) {
    std::vector<host::AttributedText> parts;
    for (const auto& entry : entries)
        parts.push_back(highlightedRequiredLetters(
            entry.text, requiredLetters,
            attributes(entry.found ? foundWordSize * foundScale : hintPatternSize * hintScale,
                       entry.newest)));
    return host::AttributedText::joined(
        parts, host::AttributedText::plain(", ", attributes(hintPatternSize * hintScale)));
}

// The word list as large as fits the room: the hint patterns give way first, down to three
// quarters of their size, so that the found words keep theirs while the list grows; then both
// shrink together, the found words to half and the patterns no further than half. What does not
// fit even then is cut by the text layout.
host::TextLayout fittedList(const std::vector<WordGamePaperEntry>& entries,
                            const std::string& requiredLetters, double room) {
    host::TextLayoutOptions options;
    options.wrapWidth = WordGamePaperPage::width - 2 * padding;
    options.alignment = host::TextAlignment::center;
    std::vector<std::pair<double, double>> scales;
    for (int step = 0; step <= 5; ++step)
        scales.emplace_back(1.0, 1.0 - 0.05 * step);
    for (int step = 1; step <= 10; ++step)
        scales.emplace_back(1.0 - 0.05 * step, std::max(0.5, 0.75 - 0.05 * step));
    for (const auto& [found, hint] : scales) {
        host::TextLayout layout(wordList(entries, requiredLetters, found, hint), options);
        if (layout.size().height <= room && !layout.isTruncated() && !layout.splitsWords())
            return layout;
    }
    return cutToHeight(wordList(entries, requiredLetters, 0.5, 0.5), options, room);
}

void drawHeader(host::Canvas& canvas, const WordGamePaperPage& page, double& y) {
    const double top = y + 4;
    // The puzzle's language code, as tall as the count beside it, in a thin ring.
    std::optional<host::TextLayout> badge;
    double badgeSide = 0;
    if (page.showLanguage) {
        host::TextAttributes a = attributes(headerSize);
        a.paint = host::Paint(badgeInk);
        badge.emplace(host::AttributedText::plain(
            host::uppercased(std::string(languageCode(page.language)), host::Locale::current()), a));
        badgeSide = std::max(badge->size().width, badge->size().height) + 6;
    }
    // As large as a capital needs to read on the sheet, smaller only where a long count would run
    // off it.
    const std::string header = host::uppercased(page.header, host::Locale::current());
    host::TextLayout count(host::AttributedText::plain(header, attributes(headerSize, true)));
    const double room = WordGamePaperPage::width - 2 * padding - (badge ? badgeSide + 4 : 0);
    if (count.size().width > room)
        count = host::TextLayout(
            host::AttributedText::plain(header, attributes(headerSize * room / count.size().width, true)));
    const double total = (badge ? badgeSide + 4 : 0) + count.size().width;
    double x = (WordGamePaperPage::width - total) / 2;
    if (badge) {
        // Its baseline on the count's.
        const double badgeTop = top + count.firstBaseline() - badge->firstBaseline() - 2;
        host::Path ring;
        ring.addEllipse({x, badgeTop, badgeSide, badgeSide});
        host::StrokeStyle stroke;
        stroke.lineWidth = 1;
        canvas.stroke(ring, badgeInk, stroke);
        canvas.drawText(
            *badge,
            {x + (badgeSide - badge->size().width) / 2, badgeTop + (badgeSide - badge->size().height) / 2},
            badgeInk);
        x += badgeSide + 4;
    }
    canvas.drawText(count, {x, top}, ink);
    y = top + count.size().height;
    if (!page.levelLine.empty()) {
        host::TextLayoutOptions centred;
        centred.wrapWidth = WordGamePaperPage::width - 2 * padding;
        centred.alignment = host::TextAlignment::center;
        host::TextLayout level(host::AttributedText::plain(page.levelLine, attributes(levelLineSize)),
                               centred);
        canvas.drawText(level, {padding, y + 2}, ink);
        y += 2 + level.size().height;
    }
}

constexpr double typedTop = WordGamePaperPage::height - 2 * padding - typedRowHeight;
constexpr double typedCentreY = typedTop + typedRowHeight / 2;

// The typed word as the row shows it: as large as fits the row.
host::TextLayout typedLayout(const WordGamePaperPage& page) {
    const auto text = highlightedRequiredLetters(page.activeLine, page.requiredLetters, attributes(24));
    return fitted(text, WordGamePaperPage::width - 2 * padding - 8, typedRowHeight, 1);
}

void drawTypedRow(host::Canvas& canvas, const WordGamePaperPage& page) {
    if (page.activeLine.empty())
        return;
    const host::TextLayout layout = typedLayout(page);
    const double x = (WordGamePaperPage::width - layout.size().width) / 2;
    canvas.drawText(layout, {x, typedCentreY - layout.size().height / 2}, ink);
}

} // namespace

std::vector<WordGamePaperEntry> paperEntries(const WordGamePaperPage& page) {
    std::vector<WordGamePaperEntry> entries;
    const bool anyFound = !page.foundWords.empty();
    for (const auto& word : page.words) {
        WordGamePaperEntry entry;
        entry.found =
            std::find(page.foundWords.begin(), page.foundWords.end(), word) != page.foundWords.end();
        if (entry.found) {
            entry.text = word;
            entry.newest = anyFound && page.foundWords.back() == word;
        } else {
            const auto letters = host::graphemeClusters(word);
            for (std::size_t i = 0; i < letters.size(); ++i)
                entry.text += static_cast<std::int64_t>(i) < page.revealedLetters ? letters[i] : hiddenLetter;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

host::AttributedText highlightedRequiredLetters(const std::string& text, const std::string& requiredLetters,
                                                const host::TextAttributes& attributes) {
    const auto required = host::graphemeClusters(requiredLetters);
    host::AttributedText out;
    const host::Locale locale = host::Locale::current();
    for (const auto& character : host::graphemeClusters(text)) {
        host::TextAttributes a = attributes;
        if (character != hiddenLetter &&
            std::find(required.begin(), required.end(), character) != required.end())
            a.paint = host::Paint(accent);
        const std::string shown = character == hiddenLetter ? character : host::uppercased(character, locale);
        if (!out.runs.empty() && out.runs.back().attributes == a)
            out.runs.back().text += shown;
        else
            out.runs.push_back({shown, a});
    }
    return out;
}

host::RgbaBitmap caretInk() {
    auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::lround(value * 255.0f));
    };
    host::RgbaBitmap ink{2, 2, {}};
    for (int i = 0; i < 4; ++i)
        ink.pixels.insert(ink.pixels.end(), {channel(accent.r), channel(accent.g), channel(accent.b), 255});
    return ink;
}

host::Rect caretOnPage(const WordGamePaperPage& page) {
    double x = WordGamePaperPage::width / 2 - 1;
    if (!page.activeLine.empty()) {
        const double width = typedLayout(page).size().width;
        x = (WordGamePaperPage::width - width) / 2 + width + 3;
    }
    return {x, typedCentreY - 10, 2, 20};
}

host::RgbaBitmap drawPaperPage(const WordGamePaperPage& page) {
    constexpr double scale = WordGamePaperPage::pixelsPerPoint;
    host::ImageSurface surface(static_cast<int>(WordGamePaperPage::width * scale),
                               static_cast<int>(WordGamePaperPage::height * scale));
    if (surface.width() != static_cast<int>(WordGamePaperPage::width * scale))
        return {};
    host::Canvas canvas(surface);
    canvas.scale(scale, scale);
    canvas.fillRect({0, 0, WordGamePaperPage::width, WordGamePaperPage::height}, paperColour);

    double y = padding;
    drawHeader(canvas, page, y);

    // The word list fills what lies between the header and the typed word, shrinking before the
    // text layout cuts it. Found words are written larger than the hints of the others, so that
    // they read from the player's seat while the list is long.
    const auto entries = paperEntries(page);
    if (!entries.empty()) {
        const double room = typedTop - y - 4;
        const host::TextLayout layout = fittedList(entries, page.requiredLetters, room);
        canvas.drawText(layout, {padding, y + 2 + std::max(0.0, (room - layout.size().height) / 2)}, ink);
    }
    drawTypedRow(canvas, page);
    return surface.toRgbaBitmap();
}

} // namespace wordgame

#include "games/wordgame/visuals/WordGamePaperPage.hpp"

#include "host/graphics/Canvas.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/graphics/Path.hpp"
#include "host/text/Locale.hpp"
#include "host/text/TextTransforms.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wordgame {

namespace {

// The required letter's teal, dark enough that it reads on the sheet as the room lights it (the
// lighter 0x1C7686 stood at about 3.5 : 1 there).
const host::Rgba accent = host::Rgba::hex(0x0F5461);
const host::Rgba paperColour = host::Rgba::hex(0xFAF9F6);
const host::Rgba ink = host::Rgba::black();
// The language code's ring and letters: the accent's hue, dark enough to read on the sheet.
const host::Rgba badgeInk = host::Rgba::hex(0x0E4852);
// The count and the language code. Where a 1280 x 800 window shows the sheet, the count's
// capitals read 11 window pixels.
constexpr double headerSize = 14;
// A non-breaking hyphen: a hidden letter of a hint pattern, never broken across lines.
const std::string hiddenLetter = "\u2011";

constexpr double padding = 8;
// The hidden letters' hyphens and the commas are marks, at half the words' size down to three
// quarters of that.
constexpr double markShare = 0.5;
constexpr double smallestMarkScale = 0.75;
constexpr double typedRowHeight = 30;
// The lines of the list's words that the header leaves room for as it grows.
constexpr double listLinesKept = 1.1;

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

// One entry as the list writes it: a found word whole; a hint pattern's revealed letters as
// large as a found word's and its hyphens at the marks' size.
host::AttributedText entryText(const WordGamePaperEntry& entry, const std::string& requiredLetters,
                               double wordSize, double markSize) {
    if (entry.found)
        return highlightedRequiredLetters(entry.text, requiredLetters, attributes(wordSize, entry.newest));
    std::string revealed, hidden;
    for (const auto& character : host::graphemeClusters(entry.text))
        (character == hiddenLetter || !hidden.empty() ? hidden : revealed) += character;
    host::AttributedText out = highlightedRequiredLetters(revealed, requiredLetters, attributes(wordSize));
    if (!hidden.empty())
        out.runs.push_back({hidden, attributes(markSize)});
    return out;
}

// The entries [first, last) with the commas between them, at their scales.
host::AttributedText wordList(const std::vector<WordGamePaperEntry>& entries, std::size_t first,
                              std::size_t last, const std::string& requiredLetters, double wordPoints,
                              double markScale) {
    const double markSize = wordPoints * markShare * markScale;
    std::vector<host::AttributedText> parts;
    for (std::size_t i = first; i < last && i < entries.size(); ++i)
        parts.push_back(entryText(entries[i], requiredLetters, wordPoints, markSize));
    return host::AttributedText::joined(parts, host::AttributedText::plain(", ", attributes(markSize)));
}

host::TextLayoutOptions listOptions() {
    host::TextLayoutOptions options;
    options.wrapWidth = WordGamePaperPage::width - 2 * padding;
    options.alignment = host::TextAlignment::center;
    return options;
}

bool fits(const host::TextLayout& layout, double room) {
    return layout.size().height <= room && !layout.isTruncated() && !layout.splitsWords();
}

// The whole list, its words at the page's size: the marks give way first, down to three
// quarters of their size, so that the found words keep theirs while the list grows. Nothing when
// it does not fit even then: the list runs over sheets.
std::optional<host::TextLayout> fittedList(const std::vector<WordGamePaperEntry>& entries,
                                           const std::string& requiredLetters, double wordPoints,
                                           double room) {
    for (int step = 0; step <= 5; ++step) {
        host::TextLayout layout(
            wordList(entries, 0, entries.size(), requiredLetters, wordPoints, 1.0 - 0.05 * step),
            listOptions());
        if (fits(layout, room))
            return layout;
    }
    return std::nullopt;
}

// A sheet of a list too long for one: the entries [first, last) with the marks at their smallest.
host::TextLayout sheetList(const std::vector<WordGamePaperEntry>& entries, std::size_t first,
                           std::size_t last, const std::string& requiredLetters, double wordPoints) {
    return host::TextLayout(wordList(entries, first, last, requiredLetters, wordPoints, smallestMarkScale),
                            listOptions());
}

// The sheets' first entries of a list too long for one sheet: each sheet holds as many entries
// as fit (always at least one, which the text layout cuts should it not fit alone).
std::vector<std::size_t> sheetStarts(const std::vector<WordGamePaperEntry>& entries,
                                     const std::string& requiredLetters, double wordPoints, double room) {
    std::vector<std::size_t> starts;
    std::size_t first = 0;
    while (first < entries.size()) {
        starts.push_back(first);
        std::size_t last = first + 1;
        while (last < entries.size() &&
               fits(sheetList(entries, first, last + 1, requiredLetters, wordPoints), room))
            ++last;
        first = last;
    }
    return starts;
}

// The header's texts laid out: the language badge and the count.
struct Header {
    std::optional<host::TextLayout> badge;
    double badgeSide = 0;
    host::TextLayout count;
    double bottom = 0; // where the header ends, in points from the page's top
};

// The header at `scale` times its sizes where a 1280 x 800 window shows the sheet.
Header headerAt(const WordGamePaperPage& page, double scale) {
    // The puzzle's language code, as tall as the count beside it, in a thin ring.
    std::optional<host::TextLayout> badge;
    double badgeSide = 0;
    if (page.showLanguage) {
        host::TextAttributes a = attributes(headerSize * scale);
        a.paint = host::Paint(badgeInk);
        badge.emplace(host::AttributedText::plain(
            host::uppercased(std::string(languageCode(page.language)), host::Locale::current()), a));
        badgeSide = std::max(badge->size().width, badge->size().height) + 6;
    }
    // As large as a capital needs to read on the sheet: on one line where it fits, else over two;
    // smaller only where even two lines would run off it.
    const std::string text = host::uppercased(page.header, host::Locale::current());
    const double countSize = headerSize * scale;
    const double room = WordGamePaperPage::width - 2 * padding - (badge ? badgeSide + 4 : 0);
    host::TextLayout count(host::AttributedText::plain(text, attributes(countSize, true)));
    if (count.size().width > room) {
        host::TextLayoutOptions twoLines;
        twoLines.wrapWidth = room;
        twoLines.alignment = host::TextAlignment::center;
        twoLines.lineLimit = 2;
        count = host::TextLayout(host::AttributedText::plain(text, attributes(countSize, true)), twoLines);
        if (count.isTruncated() || count.splitsWords())
            count = fitted(host::AttributedText::plain(text, attributes(countSize, true)), room,
                           WordGamePaperPage::height, 2);
    }
    Header header{std::move(badge), badgeSide, std::move(count), 0};
    header.bottom = padding + 4 + header.count.size().height;
    return header;
}

// The header at the page's scale, or as large as leaves the list `listLinesKept` lines of its
// words at the size the view asks for; never smaller than where a 1280 x 800 window shows the
// sheet.
Header headerOf(const WordGamePaperPage& page) {
    const double scale = std::max(1.0, page.headerScale);
    Header header = headerAt(page, scale);
    const host::TextLayout listLine(
        host::AttributedText::plain("M", attributes(WordGamePaperPage::leastWordPoints * scale)));
    const double limit =
        WordGamePaperPage::height - padding - typedRowHeight - 2 - listLinesKept * listLine.size().height;
    for (double smaller = scale - 0.05; header.bottom > limit && smaller >= 1.0; smaller -= 0.05)
        header = headerAt(page, smaller);
    return header;
}

void drawHeader(host::Canvas& canvas, const Header& header) {
    const double top = padding + 4;
    const double total = (header.badge ? header.badgeSide + 4 : 0) + header.count.size().width;
    double x = (WordGamePaperPage::width - total) / 2;
    if (header.badge) {
        // Its baseline on the count's.
        const double badgeTop = top + header.count.firstBaseline() - header.badge->firstBaseline() - 2;
        host::Path ring;
        ring.addEllipse({x, badgeTop, header.badgeSide, header.badgeSide});
        host::StrokeStyle stroke;
        stroke.lineWidth = 1;
        canvas.stroke(ring, badgeInk, stroke);
        canvas.drawText(*header.badge,
                        {x + (header.badgeSide - header.badge->size().width) / 2,
                         badgeTop + (header.badgeSide - header.badge->size().height) / 2},
                        badgeInk);
        x += header.badgeSide + 4;
    }
    canvas.drawText(header.count, {x, top}, ink);
}

// The typed word's row, over the page's bottom margin.
constexpr double typedTop = WordGamePaperPage::height - padding - typedRowHeight;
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

// The room the list has: between the header and the typed word.
double listRoom(const Header& header) {
    return typedTop - header.bottom - 2;
}

// Which sheet is shown, of how many: a column of dots in the right margin beside the list, the
// shown one filled.
void drawSheetDots(host::Canvas& canvas, std::size_t shown, std::size_t count, double top, double room) {
    constexpr double side = 3, spacing = 6;
    const double height = spacing * static_cast<double>(count - 1) + side;
    const double x = WordGamePaperPage::width - padding / 2 - side / 2;
    double y = top + std::max(0.0, (room - height) / 2);
    for (std::size_t i = 0; i < count; ++i, y += spacing) {
        host::Path dot;
        dot.addEllipse({x, y, side, side});
        if (i == shown) {
            canvas.fill(dot, ink);
        } else {
            host::StrokeStyle stroke;
            stroke.lineWidth = 0.75;
            canvas.stroke(dot, ink, stroke);
        }
    }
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

std::vector<std::size_t> paperSheetStarts(const WordGamePaperPage& page) {
    const auto entries = paperEntries(page);
    const double room = listRoom(headerOf(page));
    if (entries.empty() || fittedList(entries, page.requiredLetters, page.wordPoints, room))
        return {0};
    return sheetStarts(entries, page.requiredLetters, page.wordPoints, room);
}

double largestWordPoints(const WordGamePaperPage& page) {
    const double room = listRoom(headerOf(page));
    double largest = WordGamePaperPage::leastWordPoints * 4;
    for (const auto& entry : paperEntries(page)) {
        // Text grows in proportion to its size: measured once at the least size.
        const host::TextLayout alone(
            entryText(entry, page.requiredLetters, WordGamePaperPage::leastWordPoints,
                      WordGamePaperPage::leastWordPoints * markShare * smallestMarkScale));
        if (alone.size().width <= 0 || alone.size().height <= 0)
            continue;
        const double byWidth = (WordGamePaperPage::width - 2 * padding) / alone.size().width;
        const double byHeight = room / alone.size().height;
        largest = std::min(largest, WordGamePaperPage::leastWordPoints * std::min(byWidth, byHeight));
    }
    return std::max(largest, WordGamePaperPage::leastWordPoints);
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

    const Header header = headerOf(page);
    drawHeader(canvas, header);

    // The word list fills what lies between the header and the typed word, shrinking to a size
    // that still reads from the seat, and running over sheets beyond that. Found words are
    // written larger than the hints of the others, so that they read while the list is long.
    const auto entries = paperEntries(page);
    if (!entries.empty()) {
        const double room = listRoom(header);
        const double y = header.bottom;
        std::optional<host::TextLayout> layout =
            fittedList(entries, page.requiredLetters, page.wordPoints, room);
        if (!layout) {
            const auto starts = sheetStarts(entries, page.requiredLetters, page.wordPoints, room);
            const std::size_t shown = page.sheet % starts.size();
            const std::size_t last = shown + 1 < starts.size() ? starts[shown + 1] : entries.size();
            layout = cutToHeight(wordList(entries, starts[shown], last, page.requiredLetters, page.wordPoints,
                                          smallestMarkScale),
                                 listOptions(), room);
            drawSheetDots(canvas, shown, starts.size(), y + 1, room);
        }
        canvas.drawText(*layout, {padding, y + 1 + std::max(0.0, (room - layout->size().height) / 2)}, ink);
    }
    drawTypedRow(canvas, page);
    return surface.toRgbaBitmap();
}

} // namespace wordgame

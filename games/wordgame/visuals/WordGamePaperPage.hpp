#pragma once

#include "games/wordgame/rules/Language.hpp"

#include "host/graphics/Geometry.hpp"
#include "host/graphics/TextLayout.hpp"
#include "host/scene/TextureResource.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wordgame {

// What the sheet in the typewriter shows: the puzzle's whole word list (found words in full,
// the others as hint patterns), the number of words to find with the language badge, and the
// typed word. The caret blinks on the sheet in front of the page (`caretOnPage`), so that a blink
// leaves the page's pixels as they are. Texts are the letters' own (lower-case) texts; the page shows
// them upper-cased.
struct WordGamePaperPage {
    // The page in points; drawn at `pixelsPerPoint` into the sheet's texture. It covers the part
    // of the sheet above the platen. The sheet is shown at about 1.6 window pixels a point in a
    // 1280 x 800 window: a page drawn near that size is read from its own pixels, where one of
    // twice the size was read from its blurred half-size copy.
    static constexpr double width = 210;
    static constexpr double height = 150;
    static constexpr double pixelsPerPoint = 2;

    std::string activeLine;              // the typed word
    std::vector<std::string> foundWords; // in the order found
    std::string requiredLetters;         // the must-use letters' texts, run together
    std::vector<std::string> words;      // every word of the puzzle: shorter first, then by text
    std::int64_t revealedLetters = 0;    // leading letters shown of every word not yet found
    Language language = Language::americanEnglish;
    bool showLanguage = false;
    // The word list's words, in points: `leastWordPoints` where the window shows the page as a
    // 1280 x 800 one does, larger where it shows the page smaller (see `WordGamePaper`).
    static constexpr double leastWordPoints = 16;
    double wordPoints = leastWordPoints;
    std::string header; // the number of words to find
    // How much larger than where a 1280 x 800 window shows the sheet the count is drawn: in
    // proportion to how much smaller the view shows the page, as the words, as far as the page
    // leaves the list room for its words.
    double headerScale = 1;
    // The sheet of the list shown, when the list runs over more than one (counted from 0;
    // past the last, the count wraps round).
    std::size_t sheet = 0;

    bool operator==(const WordGamePaperPage&) const = default;
};

// One entry of the word list: a found word, or a word's hint pattern (its first revealed
// letters, then a non-breaking hyphen per hidden letter).
struct WordGamePaperEntry {
    std::string text;
    bool found = false;
    bool newest = false; // the most recently found word, underlined
    bool operator==(const WordGamePaperEntry&) const = default;
};
std::vector<WordGamePaperEntry> paperEntries(const WordGamePaperPage& page);

// The list's sheets: the index of each sheet's first entry (of `paperEntries`), in order. A list
// that fits the page with its words at a size that reads from the seat is one sheet; a longer
// one runs over as many sheets as it needs, never smaller (the page shows one, numbered).
std::vector<std::size_t> paperSheetStarts(const WordGamePaperPage& page);

// The largest size of the list's words at which each entry still fits one line of the list and
// one line fits the list's room; never below `leastWordPoints`.
double largestWordPoints(const WordGamePaperPage& page);

// The text with every character that is one of the required letters in the accent colour,
// upper-cased for the page.
host::AttributedText highlightedRequiredLetters(const std::string& text, const std::string& requiredLetters,
                                                const host::TextAttributes& attributes);

// The caret's ink as a small picture (the accent colour of the required letters).
host::RgbaBitmap caretInk();

// Where the caret stands on the page, in points: just after the typed word, or in the middle of
// the row when nothing is typed.
host::Rect caretOnPage(const WordGamePaperPage& page);

// The page as pixels (`width` x `height` points at `pixelsPerPoint`); an invalid bitmap when
// it cannot be drawn.
host::RgbaBitmap drawPaperPage(const WordGamePaperPage& page);

} // namespace wordgame

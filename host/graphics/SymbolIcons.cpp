/*
 * Looks up icon font code points by system symbol name in one process-wide table that can be
 * extended at run time. Direct lookups, listing and registration lock the same mutex around their
 * use of the table, while the text form goes through the code point lookup and encodes its result.
 * Results are returned by value, so nothing handed to a caller points into the table.
 */
#include "host/graphics/SymbolIcons.hpp"
#include "host/text/Utf8.hpp"

#include <map>
#include <mutex>

namespace host {

namespace {

// A function-local static is built on first use, and C++ makes that construction thread-safe, so
// lookups work even during the static initialization of other files.
std::mutex& mutex() {
    static std::mutex m;
    return m;
}

// System symbol name -> Material Icons code point (from the font's published code point list).
std::map<std::string, char32_t>& table() {
    // Callers hold mutex() for as long as they use the returned reference, because registerSymbol
    // may change the map. Several names may share a glyph, as chevron.left and chevron.backward do
    // with 0xe5cb. If a name is listed twice, the first entry stays.
    static std::map<std::string, char32_t> symbols = {
        {"person.fill", 0xe7fd},   // person
        {"person", 0xe7ff},        // person_outline
        {"person.2.fill", 0xe7fb}, // people
        {"person.3.fill", 0xe7ef}, // group
        {"chevron.down", 0xe5cf},  // expand_more
        {"chevron.up", 0xe5ce},    // expand_less
        {"chevron.left", 0xe5cb},  // chevron_left
        {"chevron.backward", 0xe5cb},
        {"chevron.right", 0xe5cc}, // chevron_right
        {"chevron.forward", 0xe5cc},
        {"chevron.up.chevron.down", 0xe5d7}, // unfold_more
        {"xmark", 0xe5cd},                   // close
        {"xmark.circle.fill", 0xe5c9},       // cancel
        {"checkmark", 0xe5ca},               // check
        {"checkmark.circle", 0xe86c},        // check_circle
        {"checkmark.circle.fill", 0xe86c},
        {"circle", 0xe836},         // radio_button_unchecked
        {"gearshape.fill", 0xe8b8}, // settings
        {"gearshape", 0xe8b8},
        {"house.fill", 0xe88a}, // home
        {"house", 0xe88a},
        {"arrow.counterclockwise", 0xe042}, // replay
        {"arrow.clockwise", 0xe5d5},        // refresh
        {"arrow.uturn.backward", 0xe166},   // undo
        {"arrow.left", 0xe5c4},             // arrow_back
        {"arrow.left.arrow.right", 0xe8d4}, // swap_horiz
        {"plus", 0xe145},                   // add
        {"minus", 0xe15b},                  // remove
        {"info.circle", 0xe88e},            // info
        {"info.circle.fill", 0xe88e},
        {"questionmark", 0xeb8b},                       // question_mark
        {"questionmark.circle", 0xe887},                // help
        {"lock.fill", 0xe897},                          // lock
        {"speaker.wave.2.fill", 0xe050},                // volume_up
        {"speaker.slash.fill", 0xe04f},                 // volume_off
        {"square.and.arrow.up", 0xe80d},                // share
        {"star.fill", 0xe838},                          // star
        {"play.fill", 0xe037},                          // play_arrow
        {"pause.fill", 0xe034},                         // pause
        {"line.3.horizontal", 0xe5d2},                  // menu
        {"ellipsis", 0xe5d3},                           // more_horiz
        {"trophy.fill", 0xea23},                        // emoji_events
        {"chart.bar.fill", 0xe26b},                     // bar_chart
        {"magnifyingglass", 0xe8b6},                    // search
        {"trash", 0xe872},                              // delete
        {"pencil", 0xe3c9},                             // edit
        {"lightbulb", 0xe0f0},                          // lightbulb
        {"eye", 0xe8f4},                                // visibility
        {"globe", 0xe894},                              // language
        {"bell.fill", 0xe7f4},                          // notifications
        {"exclamationmark.triangle.fill", 0xe002},      // warning
        {"exclamationmark.circle.fill", 0xe000},        // error
        {"flag.fill", 0xe153},                          // flag
        {"wifi", 0xe63e},                               // wifi
        {"dice.fill", 0xeb40},                          // casino
        {"cpu", 0xf06c},                                // smart_toy
        {"rectangle.portrait.and.arrow.right", 0xe9ba}, // logout
        {"envelope.fill", 0xe158},                      // mail
        {"line.3.horizontal", 0xe5d2},                  // menu
        {"book.fill", 0xea19},                          // menu_book
    };
    return symbols;
}

} // namespace

std::optional<char32_t> SymbolIcons::codePoint(const std::string& systemName) {
    std::lock_guard lock(mutex());
    // The match is exact and case-sensitive. find is used rather than operator[], which would
    // insert an entry for an unknown name.
    auto it = table().find(systemName);
    if (it == table().end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<std::string> SymbolIcons::glyphText(const std::string& systemName) {
    // No lock is taken here: codePoint locks the mutex itself, and std::mutex is not recursive, so
    // locking it around this call would deadlock.
    auto c = codePoint(systemName);
    if (!c) {
        return std::nullopt;
    }
    // The encoding runs after the lock is released. For xmark, 0xe5cd becomes the three bytes EE
    // 97 8D.
    return host::utf8(*c);
}

// Returns a snapshot in the map's sorted order; names registered later do not appear in it.
std::vector<std::string> SymbolIcons::names() {
    std::lock_guard lock(mutex());
    std::vector<std::string> out;
    for (const auto& [name, c] : table()) {
        out.push_back(name);
    }
    return out;
}

void SymbolIcons::registerSymbol(const std::string& systemName, char32_t materialCodePoint) {
    std::lock_guard lock(mutex());
    // Adds a new name or replaces the code point of an existing one, built-in names included.
    // Later lookups see the change, but text already obtained from glyphText does not.
    table()[systemName] = materialCodePoint;
}

} // namespace host

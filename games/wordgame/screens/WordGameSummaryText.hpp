#pragma once

#include "host/json/Date.hpp"
#include "host/text/Locale.hpp"
#include "uicomponents/LabelData.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace wordgame {

// One run of a summary line: its text and whether it is a must-use letter (drawn in teal).
struct MarkedRun {
    std::string text;
    bool mustUse = false;
    friend bool operator==(const MarkedRun&, const MarkedRun&) = default;
};

// The texts of the end-of-day and hint screens, apart from how they are drawn.
struct WordGameSummaryText {
    // The puzzle's letters with the must-use block in the middle of the normal ones, at
    // (number of normal letters) / 2: six normal letters put it after the third, seven too.
    // With a separator, it stands between every two letters (the block's too).
    static std::vector<MarkedRun> letterLine(const std::vector<std::string>& mustUse,
                                             const std::vector<std::string>& normal,
                                             const std::string& separator = {});
    // A word, letter by letter, with every occurrence of a must-use letter marked.
    static std::vector<MarkedRun> markedWord(const std::string& word,
                                             const std::vector<std::string>& mustUse);
    // One row per hint: "Menu.Used" for a used hint, "Menu.Available" for an unlocked one,
    // else "Menu.UnlocksAt" with the reveal hour in the device's time zone.
    static std::vector<ui::LabelDataInstance> hintRows(const std::vector<host::Date>& revealTimes,
                                                       std::int64_t usedHints, std::int64_t availableHints);
    // The hour alone, as the locale says it in the device's zone: "5 PM" in English, "17 Uhr" in
    // German.
    static std::string revealHour(host::Date time, const host::Locale& locale = host::Locale::current());
};

} // namespace wordgame

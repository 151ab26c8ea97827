/*
 * Turns puzzle data into plain values a screen can draw: runs of text flagged as must-use or not,
 * and label rows for the hints. The letter line and the marked words share the MarkedRun form, so
 * colour and font are chosen by the caller. The hint rows go through revealHour for each hint that
 * is neither used nor available. Nothing is kept between calls, so they may come in any order.
 */
#include "games/wordgame/screens/WordGameSummaryText.hpp"

#include "host/text/DateTexts.hpp"
#include "host/text/TextTransforms.hpp"
#include "localizations/QFStringKeys.hpp"

#include <algorithm>
#include <ctime>

namespace wordgame {

std::vector<MarkedRun> WordGameSummaryText::letterLine(const std::vector<std::string>& mustUse,
                                                       const std::vector<std::string>& normal,
                                                       const std::string& separator) {
    std::vector<MarkedRun> line;
    for (const auto& letter : normal)
        line.push_back({letter, false});
    std::vector<MarkedRun> block;
    for (const auto& letter : mustUse)
        block.push_back({letter, true});
    // With seven normal letters 7 / 2 = 3, so three stand before the block and four after it. With
    // no normal letters the position is 0 and the block is the whole line.
    line.insert(line.begin() + static_cast<std::ptrdiff_t>(normal.size() / 2), block.begin(), block.end());
    if (separator.empty() || line.size() < 2)
        return line;
    std::vector<MarkedRun> separated;
    for (auto& run : line) {
        if (!separated.empty())
            separated.push_back({separator, false});
        separated.push_back(std::move(run));
    }
    return separated;
}

std::vector<MarkedRun> WordGameSummaryText::markedWord(const std::string& word,
                                                       const std::vector<std::string>& mustUse) {
    std::vector<MarkedRun> runs;
    for (auto& character : host::graphemeClusters(word)) {
        // The match is on whole grapheme clusters and is exact, so a capital does not match a
        // small letter.
        const bool marked = std::find(mustUse.begin(), mustUse.end(), character) != mustUse.end();
        // Neighbours with the same mark merge: "plane" with "a" marked gives "pl", "a", "ne".
        if (!runs.empty() && runs.back().mustUse == marked)
            runs.back().text += character;
        else
            runs.push_back({std::move(character), marked});
    }
    return runs;
}

std::string WordGameSummaryText::revealHour(host::Date time, const host::Locale& locale) {
    const std::string said = host::dateText(time.timeIntervalSince1970(), "j", locale);
    if (!said.empty())
        return said;
    // Without ICU's answer, the hour as English says it.
    const auto seconds = static_cast<std::time_t>(time.timeIntervalSince1970());
    std::tm local{};
    localtime_r(&seconds, &local);
    // Hours 0 and 12 both read as 12: 0 gives "12 AM", 13 gives "1 PM".
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return std::to_string(hour) + (local.tm_hour < 12 ? " AM" : " PM");
}

std::vector<ui::LabelDataInstance> WordGameSummaryText::hintRows(const std::vector<host::Date>& revealTimes,
                                                                 std::int64_t usedHints,
                                                                 std::int64_t availableHints) {
    std::vector<ui::LabelDataInstance> rows;
    for (std::size_t i = 0; i < revealTimes.size(); ++i) {
        const auto index = static_cast<std::int64_t>(i);
        auto name = loc::QFString::WordGame::Hint::Title(std::to_string(index + 1));
        // Used is tested before available: with three times, one used and two available, the rows
        // say used, available, unlocks at.
        platform::QFString value = index < usedHints ? loc::QFString::Menu::Used()
                                   : index < availableHints
                                       ? loc::QFString::Menu::Available()
                                       : loc::QFString::Menu::UnlocksAt(revealHour(revealTimes[i]));
        rows.emplace_back(std::move(name), std::move(value));
    }
    return rows;
}

} // namespace wordgame

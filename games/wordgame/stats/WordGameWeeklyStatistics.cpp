/*
 * Turns one day of the weekly statistics into the line shown for it. `valueText` picks the form by
 * which alternative the day's variant holds: a start date for an upcoming day, dashes and a zero
 * count for one not played, and level name, emoji and counts for a played one.
 */
#include "games/wordgame/stats/WordGameWeeklyStatistics.hpp"

#include "host/text/DateTexts.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/DailyPeriods.hpp"

#include <array>

namespace wordgame {

namespace {
// The words-found text takes its counts as texts: formatted in the user's locale.
std::string wholeNumber(std::int64_t value) {
    return platform::QFString::initNumber(value, platform::QFNumberStyle::decimal, 0).description();
}

// Indexed by the numeric value of the level, so the order must follow `LevelType`: index 4 is
// `solid`, index 8 is `genius`.
constexpr std::array<std::string_view, 9> emoji{"\U0001F423", "\U0001F331",       "\U0001F539",
                                                "\U0001F527", "\U0001F6E0\uFE0F", "\u2694\uFE0F",
                                                "\U0001F3C6", "\U0001F525",       "\U0001F984"};
} // namespace

platform::QFString levelName(wordgamecore::LevelType level) {
    namespace Level = loc::QFString::WordGame::Level;
    using wordgamecore::LevelType;
    // There is no default case, so a compiler that checks switches over enums can point out a
    // level added without a name.
    switch (level) {
    case LevelType::beginner:
        return Level::Novice();
    case LevelType::goodStart:
        return Level::Rookie();
    case LevelType::movingUp:
        return Level::Adept();
    case LevelType::good:
        return Level::Skilled();
    case LevelType::solid:
        return Level::Expert();
    case LevelType::nice:
        return Level::Master();
    case LevelType::great:
        return Level::Elite();
    case LevelType::amazing:
        return Level::Epic();
    case LevelType::genius:
        // Leaves the switch for the return below it, which also serves a value outside the
        // enumerators.
        break;
    }
    return Level::Legend();
}

std::string_view levelEmoji(wordgamecore::LevelType level) {
    // The lookup has no range check: the level must be one of the nine, 0 to 8.
    return emoji[static_cast<std::size_t>(level)];
}

std::string shortDateText(double unixSeconds) {
    return host::dateText(unixSeconds, "MMMdj", host::Locale::current());
}

platform::QFString WordGameWeeklyStatistics::DayStatistics::valueText(const DayStatistics& day) {
    using platform::QFString;
    if (std::holds_alternative<upcoming>(day.value)) {
        const double start = platform::DailyPeriods::dayStart(day.dayNumber).timeIntervalSince1970();
        return loc::QFString::Menu::StartsDateAtTime(shortDateText(start));
    }
    if (const auto* none = std::get_if<notPlayed>(&day.value)) {
        // The zero goes through the same localized text as a real count, so with a "%@/%@ words"
        // text and 35 words the line reads "-- 0/35 words".
        const QFString found =
            loc::QFString::WordGame::WordsFound(wholeNumber(0), wholeNumber(none->totalWords));
        return QFString::verbatim("-- " + found.description());
    }
    // The other two alternatives have returned by now, so this `get` finds the one it asks for.
    const auto& result = std::get<played>(day.value);
    const QFString level = levelName(result.highestLevel);
    const QFString found =
        loc::QFString::WordGame::WordsFound(wholeNumber(result.foundWords), wholeNumber(result.totalWords));
    return QFString::verbatim(level.description() + " " + std::string(levelEmoji(result.highestLevel)) + " " +
                              found.description());
}

} // namespace wordgame

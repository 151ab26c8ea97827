/*
 * Turns the figures of the statistics queries into labelled lines of text for the custom and the
 * daily statistics pages. Each builder starts with an empty list and passes one figure after
 * another to add, which skips a missing figure and otherwise has it formatted and appended. The
 * order of the calls is therefore the order of the rows on the page. Nothing is kept between
 * calls, and the queries run on whatever thread calls the builder, so a caller that must not block
 * has to move the call elsewhere.
 */
#include "games/klondike/screens/KlondikeStatisticsRows.hpp"

#include "games/klondike/stats/KlondikeDatabaseStatistics.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/StatsViews.hpp"

#include <optional>

namespace klondike {

namespace {

using Rows = std::vector<ui::LabelDataInstance>;
using Stats = KlondikeDatabaseStatistics;
using platform::QFNumberStyle;
using platform::QFString;

// How a figure is written in its row.
enum class Format {
    number,      // decimal, up to two fraction digits
    wholeNumber, // decimal, no fraction digits
    percent,     // a fraction 0..1 in the locale's percent form, up to two fraction digits
    hundredths,  // a fraction 0..1 as a whole number of hundredths, without a percent sign
    duration,    // seconds in abbreviated units
};

// Every figure arrives as a double, whatever its query returned, so one switch serves counts,
// averages, fractions and seconds alike. The caller has to pick the format that fits the unit:
// percent and hundredths expect a fraction such as 0.25, not 25.
QFString formatted(double value, Format format) {
    switch (format) {
    case Format::number:
        return QFString::initNumber(value, QFNumberStyle::decimal, 2);
    case Format::wholeNumber:
        return QFString::initNumber(value, QFNumberStyle::decimal, 0);
    case Format::percent:
        return QFString::initNumber(value, QFNumberStyle::percent, 2);
    // The fraction is scaled here because the decimal style does not scale: 0.25 is written as 25.
    // The step through float absorbs the rounding noise of the multiplication: 0.29 * 100.0 is
    // 28.999999999999996 as a double and becomes exactly 29 as a float.
    case Format::hundredths:
        return QFString::initNumber(static_cast<double>(static_cast<float>(value * 100.0)),
                                    QFNumberStyle::decimal, 0);
    case Format::duration:
        return QFString::initDuration(value);
    }
    // Reached only by a value outside the enumerators, since each case above returns. Leaving out
    // a default lets the compiler warn when a new format has no case.
    return QFString::empty();
}

// Figure is deduced, so integer counts and fractional averages share this function. Only an empty
// optional drops the row; a figure that is present and zero still gets one.
template <typename Figure>
void add(Rows& rows, const QFString& label, const std::optional<Figure>& figure, Format format) {
    if (figure) {
        rows.emplace_back(label, formatted(static_cast<double>(*figure), format));
    }
}

} // namespace

// The fraction is written as hundredths here and as a percentage in customBody, so 0.5 reads 50 in
// the header and in percent form in the body. The average moves are likewise cut to a whole number
// only here: 123.4 reads 123 above and keeps its fraction below.
Rows KlondikeStatisticsRows::customHeader(KlondikeGameMode g, const platform::AppDatabase& d) {
    Rows rows;
    add(rows, loc::QFString::Menu::Stats::GamesWon(), Stats::customGamesWon(g, d), Format::number);
    add(rows, loc::QFString::Menu::Stats::WinPercentage(), Stats::customWinPercentage(g, d),
        Format::hundredths);
    add(rows, loc::QFString::Menu::Stats::Moves::Avg(), Stats::customAverageMoves(g, d), Format::wholeNumber);
    return rows;
}

// Header and body are built by independent calls, so games won, the win percentage and the average
// moves are queried again here and not handed over from customHeader.
Rows KlondikeStatisticsRows::customBody(KlondikeGameMode g, const platform::AppDatabase& d) {
    Rows rows;
    add(rows, loc::QFString::Menu::Streak::CurrentStreak(), Stats::customCurrentStreak(g, d), Format::number);
    add(rows, loc::QFString::Menu::Streak::BestStreak(), Stats::customBestStreak(g, d), Format::number);
    add(rows, loc::QFString::Menu::Stats::GamesPlayed(), Stats::customGamesPlayed(g, d), Format::number);
    add(rows, loc::QFString::Menu::Stats::GamesWon(), Stats::customGamesWon(g, d), Format::number);
    add(rows, loc::QFString::Menu::Stats::WinPercentage(), Stats::customWinPercentage(g, d), Format::percent);
    add(rows, loc::QFString::Menu::Stats::WinsWithoutUndo(), Stats::customWinsWithoutUndo(g, d),
        Format::number);
    add(rows, loc::QFString::Menu::Stats::Moves::Fewest(), Stats::customFewestMoves(g, d), Format::number);
    add(rows, loc::QFString::Menu::Stats::Moves::Avg(), Stats::customAverageMoves(g, d), Format::number);
    add(rows, loc::QFString::Menu::Stats::Moves::Most(), Stats::customMostMoves(g, d), Format::number);
    add(rows, loc::QFString::Menu::Stats::Moves::Agg(), Stats::customTotalMoves(g, d), Format::number);
    add(rows, loc::QFString::Menu::Stats::DeckFlips::Low(), Stats::customFewestDeckFlips(g, d),
        Format::number);
    add(rows, loc::QFString::Menu::Stats::DeckFlips::Avg(), Stats::customAverageDeckFlips(g, d),
        Format::number);
    add(rows, loc::QFString::Menu::Stats::DeckFlips::High(), Stats::customMostDeckFlips(g, d),
        Format::number);
    add(rows, loc::QFString::Menu::Stats::DeckFlips::Agg(), Stats::customTotalDeckFlips(g, d),
        Format::number);
    // The time queries have to deliver seconds, because the duration format takes its value as
    // seconds: 90 stands for a minute and a half.
    add(rows, loc::QFString::Menu::Stats::Time::Low(), Stats::customShortestTime(g, d), Format::duration);
    add(rows, loc::QFString::Menu::Stats::Time::Avg(), Stats::customAverageTime(g, d), Format::duration);
    add(rows, loc::QFString::Menu::Stats::Time::High(), Stats::customLongestTime(g, d), Format::duration);
    return rows;
}

// Deducing Figure needs an actual std::optional argument and makes no conversion from a plain
// value, hence the wrapping. A plain value wrapped this way is always present, so its row appears
// even at zero.
Rows KlondikeStatisticsRows::dailyHeader(const platform::AppDatabase& d) {
    Rows rows;
    add(rows, loc::QFString::Menu::Stats::GamesWon(), std::optional(Stats::dailyGamesWon(d)), Format::number);
    add(rows, loc::QFString::Menu::Streak::CurrentStreak(), std::optional(Stats::dailyCurrentStreak(d)),
        Format::number);
    add(rows, loc::QFString::Menu::Streak::MaxStreak(), std::optional(Stats::dailyMaxStreak(d)),
        Format::number);
    return rows;
}

// The streaks appear in dailyHeader only, unlike the custom pages, where customBody carries them.
// The figures passed without wrapping can be absent, and then their rows are missing while the
// others keep their order.
Rows KlondikeStatisticsRows::dailyBody(const platform::AppDatabase& d) {
    Rows rows;
    add(rows, loc::QFString::Menu::Stats::GamesPlayed(), std::optional(Stats::dailyGamesPlayed(d)),
        Format::number);
    add(rows, loc::QFString::Menu::Stats::GamesWon(), std::optional(Stats::dailyGamesWon(d)), Format::number);
    add(rows, loc::QFString::Menu::Stats::WinPercentage(), Stats::dailyWinPercentage(d), Format::percent);
    add(rows, loc::QFString::Menu::Stats::WinsWithoutUndo(), Stats::dailyWinsWithoutUndo(d), Format::number);
    add(rows, loc::QFString::Menu::Stats::Moves::Fewest(), Stats::dailyFewestMoves(d), Format::number);
    add(rows, loc::QFString::Menu::Stats::Moves::Avg(), Stats::dailyAverageMoves(d), Format::number);
    add(rows, loc::QFString::Menu::Stats::Moves::Most(), Stats::dailyMostMoves(d), Format::number);
    add(rows, loc::QFString::Menu::Stats::Moves::Agg(), Stats::dailyTotalMoves(d), Format::number);
    add(rows, loc::QFString::Menu::Stats::DeckFlips::Low(), Stats::dailyFewestDeckFlips(d), Format::number);
    add(rows, loc::QFString::Menu::Stats::DeckFlips::Avg(), Stats::dailyAverageDeckFlips(d), Format::number);
    add(rows, loc::QFString::Menu::Stats::DeckFlips::High(), Stats::dailyMostDeckFlips(d), Format::number);
    add(rows, loc::QFString::Menu::Stats::DeckFlips::Agg(), Stats::dailyTotalDeckFlips(d), Format::number);
    add(rows, loc::QFString::Menu::Stats::Time::Low(), Stats::dailyShortestTime(d), Format::duration);
    add(rows, loc::QFString::Menu::Stats::Time::Avg(), Stats::dailyAverageTime(d), Format::duration);
    add(rows, loc::QFString::Menu::Stats::Time::High(), Stats::dailyLongestTime(d), Format::duration);
    return rows;
}

} // namespace klondike

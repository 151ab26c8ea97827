#pragma once

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/menus/DifficultyStatisticsPage.hpp"

#include <functional>
#include <string>

namespace ui {

// The rows a two-seat game against bots starts its statistics page with, read through its
// statistics type (see platform::TwoSeatStatisticsQueries) under the game's own titles (its
// "<game>.Statistics.Total.MatchesPlayed", ".Total.MatchesWon", ".Total.MatchesDraw",
// ".Total.WinPercentage" and the same four under ".Difficulty."), with the game's own figures
// after the totals. A figure the database cannot answer leaves its row out; the order of the
// rows never changes.
template <typename GameStatistics> struct TwoSeatStatisticsRows {
    using Rows = StatisticsRows::Rows;
    using Difficulty = platform::EmberwickAIConfiguration;

    // The rows' titles in the game's own words.
    struct Titles {
        platform::QFString totalMatchesPlayed, totalMatchesWon, totalMatchesDraw, totalWinPercentage;
        platform::QFString difficultyMatchesPlayed, difficultyMatchesWon, difficultyMatchesDraw,
            difficultyWinPercentage;
    };
    Titles titles;
    // The game's own figures (averages, records), shown after the shared totals.
    std::function<Rows(const platform::AppDatabase&)> ownTotals;
    // Whether the win percentages carry the percent sign ("33%") or stand as the number ("33").
    bool percentSign = true;

    void appendWinPercentage(Rows& rows, const platform::QFString& title, std::optional<float> figure) const {
        if (percentSign)
            StatisticsRows::appendPercentage(rows, title, figure);
        else
            StatisticsRows::appendPercentageNumber(rows, title, figure);
    }

    Rows totalsHeader(const platform::AppDatabase& database) const {
        Rows rows;
        StatisticsRows::appendCount(rows, titles.totalMatchesPlayed, GameStatistics::matchesPlayed(database));
        return rows;
    }
    // Won, drawn and the win percentage over all finished matches, then the game's own figures.
    Rows totals(const platform::AppDatabase& database) const {
        Rows rows;
        StatisticsRows::appendCount(rows, titles.totalMatchesWon, GameStatistics::matchesWonTotal(database));
        StatisticsRows::appendCount(rows, titles.totalMatchesDraw,
                                    GameStatistics::matchesDrawTotal(database));
        appendWinPercentage(rows, titles.totalWinPercentage, GameStatistics::matchesWinPercentage(database));
        if (ownTotals)
            for (auto& row : ownTotals(database))
                rows.push_back(std::move(row));
        return rows;
    }
    Rows difficultyHeader(const platform::AppDatabase& database, const Difficulty& difficulty) const {
        Rows rows;
        StatisticsRows::appendCount(rows, titles.difficultyMatchesPlayed,
                                    playedAgainst(database, difficulty));
        return rows;
    }
    Rows difficulty(const platform::AppDatabase& database, const Difficulty& difficulty) const {
        Rows rows;
        StatisticsRows::appendCount(rows, titles.difficultyMatchesWon,
                                    GameStatistics::matchesWonOnDiffculty(database, difficulty));
        StatisticsRows::appendCount(rows, titles.difficultyMatchesDraw,
                                    GameStatistics::matchesDrawOnDiffculty(database, difficulty));
        appendWinPercentage(rows, titles.difficultyWinPercentage,
                            GameStatistics::matchesWinPercentageByDifficulty(database, difficulty));
        return rows;
    }

    // The statistics page's content: these rows, read anew each time a block appears.
    DifficultyStatisticsContent content(platform::QFString title, platform::AppDatabase database) const {
        DifficultyStatisticsContent content;
        content.title = std::move(title);
        content.database = database;
        const TwoSeatStatisticsRows self = *this;
        content.totalsHeader = [self, database] {
            return self.totalsHeader(database);
        };
        content.totals = [self, database] {
            return self.totals(database);
        };
        content.difficultyHeader = [self, database](const Difficulty& difficulty) {
            return self.difficultyHeader(database, difficulty);
        };
        content.difficulty = [self, database](const Difficulty& difficulty) {
            return self.difficulty(database, difficulty);
        };
        return content;
    }

private:
    static std::optional<std::int64_t> playedAgainst(const platform::AppDatabase& database,
                                                     const Difficulty& difficulty) {
        if (difficulty == Difficulty::easy())
            return GameStatistics::easyMatchesPlayed(database);
        if (difficulty == Difficulty::medium())
            return GameStatistics::mediumMatchesPlayed(database);
        return GameStatistics::hardMatchesPlayed(database);
    }
};

} // namespace ui

#pragma once

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "uicomponents/menus/DifficultyStatisticsPage.hpp"

#include <functional>
#include <string>

namespace ui {

// The rows a two-seat game against bots starts its statistics page with, read through its
// statistics type (see platform::TwoSeatStatisticsQueries) under the game's own keys:
// "<game>.Statistics.Total.MatchesPlayed", ".Total.MatchesWon", ".Total.MatchesDraw",
// ".Total.WinPercentage" and the same four under ".Difficulty.", with the game's own figures
// after the totals. A figure the database cannot answer leaves its row out; the order of the
// rows never changes.
template <typename GameStatistics> struct TwoSeatStatisticsRows {
    using Rows = StatisticsRows::Rows;
    using Difficulty = platform::EmberwickAIConfiguration;

    std::string game; // the keys' first part, "Reversi"
    // The game's own figures (averages, records), shown after the shared totals.
    std::function<Rows(const platform::AppDatabase&)> ownTotals;
    // Whether the win percentages carry the percent sign ("33%") or stand as the number ("33").
    bool percentSign = true;

    void appendWinPercentage(Rows& rows, const char* key, std::optional<float> figure) const {
        if (percentSign)
            StatisticsRows::appendPercentage(rows, key, figure);
        else
            StatisticsRows::appendPercentageNumber(rows, key, figure);
    }

    Rows totalsHeader(const platform::AppDatabase& database) const {
        Rows rows;
        StatisticsRows::appendCount(rows, key("Total.MatchesPlayed").c_str(),
                                    GameStatistics::matchesPlayed(database));
        return rows;
    }
    // Won, drawn and the win percentage over all finished matches, then the game's own figures.
    Rows totals(const platform::AppDatabase& database) const {
        Rows rows;
        StatisticsRows::appendCount(rows, key("Total.MatchesWon").c_str(),
                                    GameStatistics::matchesWonTotal(database));
        StatisticsRows::appendCount(rows, key("Total.MatchesDraw").c_str(),
                                    GameStatistics::matchesDrawTotal(database));
        appendWinPercentage(rows, key("Total.WinPercentage").c_str(),
                            GameStatistics::matchesWinPercentage(database));
        if (ownTotals)
            for (auto& row : ownTotals(database))
                rows.push_back(std::move(row));
        return rows;
    }
    Rows difficultyHeader(const platform::AppDatabase& database, const Difficulty& difficulty) const {
        Rows rows;
        StatisticsRows::appendCount(rows, key("Difficulty.MatchesPlayed").c_str(),
                                    playedAgainst(database, difficulty));
        return rows;
    }
    Rows difficulty(const platform::AppDatabase& database, const Difficulty& difficulty) const {
        Rows rows;
        StatisticsRows::appendCount(rows, key("Difficulty.MatchesWon").c_str(),
                                    GameStatistics::matchesWonOnDiffculty(database, difficulty));
        StatisticsRows::appendCount(rows, key("Difficulty.MatchesDraw").c_str(),
                                    GameStatistics::matchesDrawOnDiffculty(database, difficulty));
        appendWinPercentage(rows, key("Difficulty.WinPercentage").c_str(),
                            GameStatistics::matchesWinPercentageByDifficulty(database, difficulty));
        return rows;
    }

    // The statistics page's content: these rows, read anew each time a block appears.
    DifficultyStatisticsContent content(const char* titleKey, platform::AppDatabase database) const {
        DifficultyStatisticsContent content;
        content.titleKey = titleKey;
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
    std::string key(const char* rest) const { return game + ".Statistics." + rest; }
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

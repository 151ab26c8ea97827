#pragma once

#include "games/klondike/rules/KlondikeGameConfiguration.hpp"

#include "platform/contract/AppDatabase.hpp"
#include "uicomponents/LabelData.hpp"

#include <vector>

namespace klondike {

// The rows of Klondike's statistics pages, read from the statistics database one query after
// another. A figure the database does not give (no database, a failed read, nothing won yet)
// leaves its row out; nothing here fails.
//
// Custom games count every difficulty but the daily challenge, split by draw mode; daily rows
// pool every daily challenge, with the days won before the database existed.
struct KlondikeStatisticsRows {
    KlondikeStatisticsRows() = delete;

    // Games won, the win percentage as a whole number, the average moves as a whole number.
    static std::vector<ui::LabelDataInstance> customHeader(KlondikeGameMode gameMode,
                                                           const platform::AppDatabase& database);
    // Streaks, counts, the percentage, wins without undo, then moves, deck flips and times.
    static std::vector<ui::LabelDataInstance> customBody(KlondikeGameMode gameMode,
                                                         const platform::AppDatabase& database);
    // Games won and the two streaks.
    static std::vector<ui::LabelDataInstance> dailyHeader(const platform::AppDatabase& database);
    static std::vector<ui::LabelDataInstance> dailyBody(const platform::AppDatabase& database);
};

} // namespace klondike

#pragma once

#include "games/yacht/rules/DiceGameStateData.hpp"
#include "games/yacht/rules/YachtCategory.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace yacht {

// The seat and category of the most recent marking.
struct YachtLatestScore {
    std::int64_t player = 0;
    YachtCategory category = YachtCategory::ones;
    friend bool operator==(const YachtLatestScore&, const YachtLatestScore&) = default;
};

// The rules state of a match: rounds, the turn, every seat's sheet, the dice and the latest
// marking. Its owner sets the turn fields and the latest marking directly.
struct YachtGameState {
    using DiceStateData = DiceGameStateData::DiceStateData;

    std::int64_t numberOfRounds = 0;
    std::int64_t numberOfPlayers = 0;
    std::int64_t numberOfThrows = 0;
    std::int64_t currentRound = 0;
    std::int64_t currentPlayer = 0;
    std::int64_t currentThrowsLeft = 0;
    std::map<std::int64_t, YachtScoreSheet> playerScores;
    std::map<std::int64_t, DiceStateData> currentDice;
    std::optional<YachtLatestScore> latestScore;

    // A match before its first throw: an empty sheet per seat, five unlocked dice showing 1.
    // A negative seat count is a broken invariant of the caller.
    YachtGameState(std::int64_t numberOfRounds, std::int64_t numberOfPlayers, std::int64_t numberOfThrows);

    // The dice ordered by id.
    std::vector<DiceStateData> sortedDice() const;
    // Stores each die under its id, in order: later entries win, unnamed dice keep their state.
    void updateDice(const std::vector<DiceStateData>& dice);

    bool hasSheet(std::int64_t seat) const { return playerScores.contains(seat); }
    // The sheet of a seat of the match; any other seat is a broken invariant.
    const YachtScoreSheet& scores(std::int64_t seat) const;
    void setScores(std::int64_t seat, YachtScoreSheet sheet);
    void setScore(std::int64_t seat, YachtCategory category, std::int64_t points);
    // Every seat's plain sum of its filled categories; no bonus.
    std::map<std::int64_t, std::int64_t> totals() const;

    bool isGameOver() const { return currentRound >= numberOfRounds; }

    // Equal in the six integers, the dice and the sheets; the latest marking is not compared.
    friend bool operator==(const YachtGameState& a, const YachtGameState& b) {
        return a.numberOfRounds == b.numberOfRounds && a.numberOfPlayers == b.numberOfPlayers &&
               a.numberOfThrows == b.numberOfThrows && a.currentRound == b.currentRound &&
               a.currentPlayer == b.currentPlayer && a.currentThrowsLeft == b.currentThrowsLeft &&
               a.currentDice == b.currentDice && a.playerScores == b.playerScores;
    }
};

// The plain sum of a sheet's points.
std::int64_t sheetTotal(const YachtScoreSheet& sheet);

} // namespace yacht

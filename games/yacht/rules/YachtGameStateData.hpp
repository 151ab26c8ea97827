#pragma once

#include "games/yacht/rules/DiceGameStateData.hpp"
#include "games/yacht/rules/YachtCategory.hpp"
#include "games/yacht/rules/YachtGameState.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace yacht {

// The coded snapshot of a whole match: what running-game creation data, saved games and the
// bots carry.
struct YachtGameStateData {
    // One seat's sheet, keyed by category raw value.
    struct PlayerScoreData {
        std::int64_t playerId = 0;
        std::optional<YachtCategory> latestCategory; // only on the seat of the latest marking
        std::map<std::string, std::int64_t> scores;
        friend bool operator==(const PlayerScoreData&, const PlayerScoreData&) = default;
    };

    // The turn as six integers.
    struct TurnData {
        std::int64_t totalRounds = 0;
        std::int64_t currentRound = 0;
        std::int64_t totalPlayers = 0;
        std::int64_t currentPlayer = 0;
        std::int64_t throwsPerTurn = 0;
        std::int64_t currentThrowsLeft = 0;

        // "round seat throwsLeft": the identity of the throw that led to this turn.
        std::string description() const;
        friend bool operator==(const TurnData&, const TurnData&) = default;
    };

    std::vector<PlayerScoreData> playerScoreData;
    TurnData turnData;
    std::vector<DiceGameStateData::DiceStateData> diceStateData;
    DiceGameStateData::ThrowPhaseData throwPhaseData;
    DiceGameStateData::ThrowMetaData throwMetaData;

    friend bool operator==(const YachtGameStateData&, const YachtGameStateData&) = default;

    // Every match has 12 rounds of 3 throws.
    static constexpr std::int64_t roundsPerMatch = 12;
    static constexpr std::int64_t throwsPerTurn = 3;

    // A new match for n seats: empty sheets, round 0, seat 0, all throws, dice showing 1.
    static YachtGameStateData initial(std::int64_t seats);

    static std::map<std::string, std::int64_t> namedScores(const YachtScoreSheet& sheet);
    // The sheet of named scores, or nothing (and a log line naming the key) when a key
    // names no category.
    static std::optional<YachtScoreSheet> categoryScores(const std::map<std::string, std::int64_t>& scores);

    // The snapshot of a rules state; the dice phase and alignment come from the table.
    static YachtGameStateData fromState(const YachtGameState& state, DiceGameStateData::ThrowPhaseData phase,
                                        DiceGameStateData::ThrowMetaData meta);

    // Why the snapshot cannot describe a match (a seat without its one sheet, a turn outside
    // the match, a die or score out of range, a key naming no category), or nothing when it can.
    std::optional<std::string> invalidity() const;

    // The rules state it describes. Only for snapshots without an invalidity().
    YachtGameState toState() const;
};

// The turn of a rules state.
YachtGameStateData::TurnData turnData(const YachtGameState& state);
// The turn after the current seat marks: the next seat, or seat 0 of the next round, all
// throws left. After the last seat of the last round the round equals the number of rounds.
YachtGameStateData::TurnData turnAfterMarking(const YachtGameStateData::TurnData& turn);

// The highest points any category can give; every coded sheet stays within 0 ... this.
inline constexpr std::int64_t maximumCategoryPoints = 50;

HOST_CODABLE(YachtGameStateData::TurnData, totalRounds, currentRound, totalPlayers, currentPlayer,
             throwsPerTurn, currentThrowsLeft)
HOST_CODABLE(YachtGameStateData::PlayerScoreData, playerId, latestCategory, scores)

HOST_CODABLE(YachtGameStateData, playerScoreData, turnData, diceStateData, throwMetaData, throwPhaseData)

} // namespace yacht

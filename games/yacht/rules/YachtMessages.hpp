/*
 * Defines the messages that start a yacht match and those that carry its play, each as a variant
 * with one struct per kind. A step of play holds its outcome, such as the end results of thrown
 * dice or the turn that follows, so a receiver can check it against its own rules state and then
 * apply it. Equality is defined throughout because YachtPendingExecutes recognises a returning
 * update by comparing it with the ones it holds.
 */
#pragma once

#include "games/yacht/rules/DiceGameStateData.hpp"
#include "games/yacht/rules/YachtGameStateData.hpp"
#include "host/json/Codable.hpp"
#include "host/json/UUID.hpp"

#include <string>
#include <variant>
#include <vector>

namespace yacht {

// How a match starts: new, running from a snapshot, or restarted.
struct YachtCreateSessionMessageData {
    struct newGame {
        host::UUID matchID;
        friend bool operator==(const newGame&, const newGame&) = default;
    };
    struct runningGame {
        host::UUID matchID;
        YachtGameStateData state;
        friend bool operator==(const runningGame&, const runningGame&) = default;
    };
    struct restart {
        host::UUID matchID;
        friend bool operator==(const restart&, const restart&) = default;
    };

    std::variant<newGame, runningGame, restart> value;

    // The reference points into the held alternative and lasts only until value is reassigned or
    // destroyed.
    const host::UUID& matchID() const;
    friend bool operator==(const YachtCreateSessionMessageData&,
                           const YachtCreateSessionMessageData&) = default;
};

// One step of play: sent as a request, executed on every device.
struct YachtStateUpdateMessageData {
    using TurnData = YachtGameStateData::TurnData;
    using PlayerScoreData = YachtGameStateData::PlayerScoreData;
    using DiceStateData = DiceGameStateData::DiceStateData;
    using DiceThrowData = DiceGameStateData::DiceThrowData;

    // turnData is the turn after the mark, and scoreData is the seat's whole sheet with the new
    // category included, not just the added points.
    struct markScore {
        TurnData turnData;
        PlayerScoreData scoreData;
        friend bool operator==(const markScore&, const markScore&) = default;
    };
    struct throwPhase {
        DiceGameStateData::ThrowPhaseData data;
        friend bool operator==(const throwPhase&, const throwPhase&) = default;
    };
    // Changes lock flags; the faces must equal those already on the table.
    struct diceState {
        std::vector<DiceStateData> data;
        friend bool operator==(const diceState&, const diceState&) = default;
    };
    // turnData already counts this throw: with 3 throws left before it, it says 2.
    struct beginThrow {
        std::vector<DiceThrowData> throwData;
        TurnData turnData;
        TablePosition alignTowardsLocalPosition{};
        bool asBot = false;
        friend bool operator==(const beginThrow&, const beginThrow&) = default;
    };
    // Names no turn, unlike the throws and the mark.
    struct putDownDice {
        std::vector<DiceStateData> diceData;
        TablePosition alignTowardsLocalPosition{};
        friend bool operator==(const putDownDice&, const putDownDice&) = default;
    };
    // Locks and throw travel as one update, so the thrown dice are judged against the locks that
    // come with them.
    struct botLockThenThrow {
        std::vector<DiceStateData> lockData;
        std::vector<DiceThrowData> throwData;
        TurnData turnData;
        TablePosition alignTowardsLocalPosition{};
        friend bool operator==(const botLockThenThrow&, const botLockThenThrow&) = default;
    };

    // The order of the alternatives is also the order of the texts in debugDescription; change
    // both together.
    std::variant<markScore, throwPhase, diceState, beginThrow, putDownDice, botLockThenThrow> value;

    // "Mark Score", "Throw Phase", "Dice State", "Begin Throw", "Put Down Dice",
    // "(Bot) Lock Then Throw".
    std::string debugDescription() const;
    friend bool operator==(const YachtStateUpdateMessageData&, const YachtStateUpdateMessageData&) = default;
};

HOST_CODABLE(YachtCreateSessionMessageData::newGame, matchID)
HOST_CODABLE(YachtCreateSessionMessageData::runningGame, matchID, state)
HOST_CODABLE(YachtCreateSessionMessageData::restart, matchID)
HOST_CODABLE_VARIANT(YachtCreateSessionMessageData, value, newGame, runningGame, restart)

HOST_CODABLE(YachtStateUpdateMessageData::markScore, turnData, scoreData)
HOST_CODABLE(YachtStateUpdateMessageData::throwPhase, data)
HOST_CODABLE(YachtStateUpdateMessageData::diceState, data)
HOST_CODABLE(YachtStateUpdateMessageData::beginThrow, throwData, turnData, alignTowardsLocalPosition, asBot)
HOST_CODABLE(YachtStateUpdateMessageData::putDownDice, diceData, alignTowardsLocalPosition)
HOST_CODABLE(YachtStateUpdateMessageData::botLockThenThrow, lockData, throwData, turnData,
             alignTowardsLocalPosition)
HOST_CODABLE_VARIANT(YachtStateUpdateMessageData, value, markScore, throwPhase, diceState, beginThrow,
                     putDownDice, botLockThenThrow)

} // namespace yacht

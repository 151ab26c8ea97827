#pragma once

#include "games/yacht/rules/YachtBotRandom.hpp"
#include "games/yacht/rules/YachtGameStateData.hpp"
#include "platform/contract/AiConfiguration.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace yacht {

// The bot's decision: lock and throw again, mark a category, or nothing.
struct YachtBotMove {
    struct rollDice {
        std::vector<DiceGameStateData::DiceStateData> lockData;
        std::vector<DiceGameStateData::DiceThrowData> throwData;
        YachtGameStateData::TurnData turnData;
        friend bool operator==(const rollDice&, const rollDice&) = default;
    };
    struct markScore {
        YachtGameStateData::PlayerScoreData scoreData;
        YachtGameStateData::TurnData turnData;
        friend bool operator==(const markScore&, const markScore&) = default;
    };
    struct nothing {
        friend bool operator==(const nothing&, const nothing&) = default;
    };
    std::variant<rollDice, markScore, nothing> value;
    friend bool operator==(const YachtBotMove&, const YachtBotMove&) = default;
};

// The yacht bot: a fixed procedure over the snapshot of the match. Easy and medium differ only
// in a random mark on easy; hard adds straight set-ups, a focus rule and stricter marks.
class YachtBot {
public:
    using Difficulty = platform::EmberwickAIConfiguration;
    using MarkedScores = YachtScoreSheet;
    using PossibleScores = std::map<YachtCategory, std::int64_t>;
    using DieIds = std::vector<std::int64_t>;

    // The move of the seat, or nothing when it is not the seat's turn, the match is over or the
    // seat has no sheet.
    static YachtBotMove computeMove(std::int64_t seat, Difficulty difficulty, const YachtGameStateData& state,
                                    YachtBotRandom& random);

    static YachtBotMove handleCanThrowMoreState(const YachtGameStateData& state, const MarkedScores& marked,
                                                const PossibleScores& possible, Difficulty difficulty,
                                                std::int64_t seat, YachtBotRandom& random);
    static YachtBotMove handleCanNotThrowMoreState(const YachtGameStateData& state,
                                                   const MarkedScores& marked, const PossibleScores& possible,
                                                   Difficulty difficulty, std::int64_t seat,
                                                   YachtBotRandom& random);

    // Locks the dice in lock, frees those in unlock (lock wins), throws the free dice.
    static YachtBotMove makeRollDiceMove(const DieIds& lock, const DieIds& unlock,
                                         const YachtGameStateData& state, YachtBotRandom& random);
    static YachtBotMove makeMarkScoreMove(YachtCategory category, std::int64_t points, std::int64_t seat,
                                          const YachtGameStateData& state);

    // Runs of equal results as (value, count), most dice first, then the higher value.
    static std::vector<std::pair<std::int64_t, std::int64_t>>
    valueGroups(const std::vector<DiceGameStateData::DiceStateData>& dice);
    // How many distinct results of the dice belong to the target set.
    static std::int64_t distinctValueCount(const std::vector<std::int64_t>& target,
                                           const std::vector<DiceGameStateData::DiceStateData>& dice);
};

} // namespace yacht

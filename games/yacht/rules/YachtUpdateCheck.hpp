#pragma once

#include "games/yacht/rules/YachtGameState.hpp"
#include "games/yacht/rules/YachtGameStateData.hpp"
#include "games/yacht/rules/YachtMessages.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace yacht {

// What the table knows besides the rules state when it checks an executed update.
struct YachtTableContext {
    bool diceHandlerIdle = true;   // the dice handler's phase is idle
    bool currentSeatIsBot = false; // the real current seat holds a bot
};

// Whether an executed update from a peer fits the real state. Every value is range-checked
// before anything is applied: a refused update changes nothing.
struct YachtUpdateCheck {
    // The turn lies within the match (its rounds, seats and throws) and is not earlier than
    // the real turn in (round, seat, throws used) order.
    static bool isTurnCurrentOrLater(const YachtGameState& real, const YachtGameStateData::TurnData& turn);

    // A received sheet may raise entries and add new ones, never lower one or add a negative
    // one; every key names a category and the seat has a sheet.
    static bool isValidScoreData(const YachtGameState& real, std::int64_t seat,
                                 const std::map<std::string, std::int64_t>& scores);

    // Dice whose lock flag changes may change it now: only while the dice handler is idle or a
    // bot plays; locking after the turn's first throw; unlocking while throws are left.
    static bool canApplyDiceLocks(const YachtGameState& real,
                                  const std::vector<DiceGameStateData::DiceStateData>& dice,
                                  const YachtTableContext& table);

    // Nothing when the update fits; otherwise why not, for the log line.
    static std::optional<std::string> refusal(const YachtGameState& real,
                                              const YachtStateUpdateMessageData& update,
                                              const YachtTableContext& table);

    // The mark a seat may make: the seat on turn fills exactly one open category with the
    // points of the real dice (or 0, as the table's automatic play does), leaves every other
    // category as it was, and hands the turn on.
    static std::optional<std::string> markRefusal(const YachtGameState& real,
                                                  const YachtStateUpdateMessageData::markScore& mark);
};

} // namespace yacht

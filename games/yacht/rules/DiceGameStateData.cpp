/*
 * Turns dice records into text and checks records that come from outside. Phase names convert in
 * both directions through two parallel arrays. diceRefusal runs one DieListCheck over a whole list
 * and stops at the first die whose id or face cannot belong to the match.
 */
#include "games/yacht/rules/DiceGameStateData.hpp"

#include <algorithm>
#include <cmath>

namespace yacht {

namespace {
// Indexed by the numeric value of DicePhase, so the order must match both the enum and phases
// below.
constexpr std::array<std::string_view, 4> phaseRawValues = {"idle", "pickingUpLocal", "puttingDownLocal",
                                                            "holding"};
constexpr std::array<DicePhase, 4> phases = {DicePhase::idle, DicePhase::pickingUpLocal,
                                             DicePhase::puttingDownLocal, DicePhase::holding};
} // namespace

std::string DiceGameStateData::describeDice(std::vector<DiceStateData> dice) {
    std::stable_sort(dice.begin(), dice.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    std::string text;
    for (const auto& die : dice) {
        if (!text.empty()) {
            text += ", ";
        }
        text += "ID" + std::to_string(die.id) + " (" + std::to_string(die.result) + " " +
                (die.isLocked ? "L" : "U") + ")";
    }
    return text;
}

std::string_view rawValue(DicePhase phase) {
    return phaseRawValues[static_cast<std::size_t>(phase)];
}

std::optional<DicePhase> dicePhaseFromRawValue(std::string_view text) {
    for (std::size_t i = 0; i < phases.size(); ++i) {
        if (phaseRawValues[i] == text) {
            return phases[i];
        }
    }
    return std::nullopt;
}

bool isFinite(const TablePosition& position) {
    return std::isfinite(position[0]) && std::isfinite(position[1]) && std::isfinite(position[2]);
}

std::optional<std::string> DieListCheck::refusal(std::int64_t id, std::int64_t result) {
    // An id out of range stops before the insert, and insert reports false for a repeat, so ids 0,
    // 1, 1 are refused at the third die. A checker remembers its ids and therefore serves one list
    // only.
    if (!isValidDieId(id) || !seen_.insert(id).second) {
        return std::string(what_) + " id " + std::to_string(id) + " outside 0...4 or repeated";
    }
    if (!isValidDieResult(result)) {
        return std::string(what_) + " result " + std::to_string(result) + " outside 1...6";
    }
    return std::nullopt;
}

std::optional<std::string> diceRefusal(const std::vector<DiceGameStateData::DiceStateData>& dice) {
    DieListCheck check("die");
    for (const auto& die : dice) {
        if (auto refusal = check.refusal(die.id, die.result)) {
            return refusal;
        }
    }
    return std::nullopt;
}

} // namespace yacht

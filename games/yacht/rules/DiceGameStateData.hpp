#pragma once

#include "host/json/Codable.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace yacht {

// A point in the table's local space, metres, coded as the list x, y, z.
using TablePosition = std::array<float, 3>;

// The dice records shared by snapshots and messages.
struct DiceGameStateData {
    // One die at rest.
    struct DiceStateData {
        std::int64_t id = 0;
        std::int64_t result = 1; // the face showing, 1 ... 6
        bool isLocked = false;   // held back from the next throw
        friend bool operator==(const DiceStateData&, const DiceStateData&) = default;
    };

    // One die in a throw, decided by the thrower before the dice move.
    struct DiceThrowData {
        std::int64_t id = 0;
        std::int64_t endResult = 1;
        TablePosition endPosition{};
        friend bool operator==(const DiceThrowData&, const DiceThrowData&) = default;
    };

    // Where the dice are lined up, and whether they lie lined up at rest.
    struct ThrowMetaData {
        TablePosition alignTowardsPosition{};
        bool diceAreAligned = false;
        friend bool operator==(const ThrowMetaData&, const ThrowMetaData&) = default;
    };

    // The dice handler's phase as its raw value; only "idle" and "holding" are ever sent.
    struct ThrowPhaseData {
        std::string phase = "idle";
        friend bool operator==(const ThrowPhaseData&, const ThrowPhaseData&) = default;
    };

    // A finished throw as the dice handler reports it; never coded.
    struct DiceResultData {
        std::int64_t playerSlot = 0;
        std::vector<DiceStateData> results;
        friend bool operator==(const DiceResultData&, const DiceResultData&) = default;
    };

    // The dice sorted by id for log lines: "ID0 (3 U), ID1 (5 L)"; empty for no dice.
    static std::string describeDice(std::vector<DiceStateData> dice);
};

// The dice handler's phases, by raw value.
enum class DicePhase { idle, pickingUpLocal, puttingDownLocal, holding };

std::string_view rawValue(DicePhase phase);
std::optional<DicePhase> dicePhaseFromRawValue(std::string_view text);

// The five dice of every match have these ids; results are die faces.
inline constexpr std::int64_t diceCount = 5;
constexpr bool isValidDieId(std::int64_t id) {
    return id >= 0 && id < diceCount;
}
constexpr bool isValidDieResult(std::int64_t result) {
    return result >= 1 && result <= 6;
}

// Whether each coordinate is a finite number; positions from peers are checked before use.
bool isFinite(const TablePosition& position);

// Checks the dice of one list from outside, die by die: ids 0...4, each given once, and faces
// 1...6. A refusal is the log line's reason and names the dice as `what` ("die", "thrown die").
class DieListCheck {
public:
    explicit DieListCheck(std::string_view what) : what_(what) {}
    std::optional<std::string> refusal(std::int64_t id, std::int64_t result);

private:
    std::string_view what_;
    std::set<std::int64_t> seen_;
};

// Why dice at rest from outside cannot be the match's; nothing when they can.
std::optional<std::string> diceRefusal(const std::vector<DiceGameStateData::DiceStateData>& dice);

HOST_CODABLE(DiceGameStateData::DiceStateData, id, result, isLocked)
HOST_CODABLE(DiceGameStateData::DiceThrowData, id, endResult, endPosition)
HOST_CODABLE(DiceGameStateData::ThrowMetaData, alignTowardsPosition, diceAreAligned)
HOST_CODABLE(DiceGameStateData::ThrowPhaseData, phase)

} // namespace yacht

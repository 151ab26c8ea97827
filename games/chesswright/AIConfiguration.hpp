#pragma once

#include "games/chesswright/Dictionary.hpp"

#include <cstdint>
#include <optional>

namespace chesswright {

// The strength of the computer player: a difficulty and ten weights, each blended between its
// easiest and most difficult value by the difficulty's multiplier.
struct AIConfiguration {
    enum class Difficulty : std::uint8_t { easy = 0, medium = 1, hard = 2 };

    static std::optional<Difficulty> difficultyFromRawValue(std::int64_t raw) {
        if (raw < 0 || raw > 2) {
            return std::nullopt;
        }
        return static_cast<Difficulty>(raw);
    }

    struct ConfigurationValue {
        double easyValue = 0;
        double difficultValue = 0;
        double multiplier = 0;

        double value() const { return easyValue + (difficultValue - easyValue) * multiplier; }
    };

    explicit AIConfiguration(Difficulty level);

    std::optional<Difficulty> difficulty;
    // Spelled so: the penalty for a move onto a square an opponent piece can reach.
    ConfigurationValue suicideMultipler;
    ConfigurationValue boardRaterCountPiecesWeighting;
    ConfigurationValue boardRaterBoardDominanceWeighting;
    ConfigurationValue boardRaterCenterOwnershipWeighting;
    ConfigurationValue boardRaterCenterDominanceWeighting;
    ConfigurationValue boardRaterThreatenedPiecesWeighting;
    ConfigurationValue boardRaterPawnProgressionWeighting;
    ConfigurationValue boardRaterKingSurroundingPossessionWeighting;
    ConfigurationValue boardRaterCheckMateOpportunityWeighting;
    ConfigurationValue boardRaterCenterFourOccupationWeighting;

    // {"difficulty": 0, 1 or 2}; the weights always come from the table.
    Dictionary dictionaryRepresentation() const;
    static std::optional<AIConfiguration> initWithDictionary(const Dictionary& dictionary);

    // Only the difficulty is compared.
    friend bool operator==(const AIConfiguration& a, const AIConfiguration& b) {
        return a.difficulty == b.difficulty;
    }
};

} // namespace chesswright

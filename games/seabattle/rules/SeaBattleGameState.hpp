#pragma once

#include "host/json/Codable.hpp"

#include <cstdint>
#include <string_view>
#include <variant>

namespace seabattle {

// The six states of a match, in the order the game switches through them.
enum class SeaBattleGameState { loading, intro, placingShips, fightIntro, fighting, gameOver };

std::string_view caseName(SeaBattleGameState state);

HOST_CODABLE_CASES(SeaBattleGameState, loading, intro, placingShips, fightIntro, fighting, gameOver)

// The replicated part of each state, as its runner keeps it and the snapshot carries it.
// (Each runner names its own as `DataNetworked`.)

// Loading, placing ships and the fight intro keep nothing: written as {}, and any value is
// accepted in their place when read.
struct SeaBattleLoadingDataNetworked {
    friend bool operator==(const SeaBattleLoadingDataNetworked&,
                           const SeaBattleLoadingDataNetworked&) = default;
};
struct SeaBattlePlacingShipsDataNetworked {
    friend bool operator==(const SeaBattlePlacingShipsDataNetworked&,
                           const SeaBattlePlacingShipsDataNetworked&) = default;
};
struct SeaBattleFightIntroDataNetworked {
    friend bool operator==(const SeaBattleFightIntroDataNetworked&,
                           const SeaBattleFightIntroDataNetworked&) = default;
};

struct SeaBattleIntroDataNetworked {
    double accumulatedTime = 0;
    bool isDone = false;
    friend bool operator==(const SeaBattleIntroDataNetworked&, const SeaBattleIntroDataNetworked&) = default;
};

// Whose turn it is. Fresh: ceasefire on, seat 0 fires at seat 1.
struct SeaBattleFightingDataNetworked {
    // No attack may be requested now (a missile is in the air, or the turn has not begun).
    bool isCeasefire = true;
    std::int64_t attackingSeat = 0;
    std::int64_t targetSeat = 1;
    friend bool operator==(const SeaBattleFightingDataNetworked&,
                           const SeaBattleFightingDataNetworked&) = default;
};

struct SeaBattleGameOverDataNetworked {
    double time = 0;
    friend bool operator==(const SeaBattleGameOverDataNetworked&,
                           const SeaBattleGameOverDataNetworked&) = default;
};

void encodeCoded(host::Encoder& encoder, const SeaBattleLoadingDataNetworked&);
void decodeCoded(const host::Decoder& decoder, SeaBattleLoadingDataNetworked&);
void encodeCoded(host::Encoder& encoder, const SeaBattlePlacingShipsDataNetworked&);
void decodeCoded(const host::Decoder& decoder, SeaBattlePlacingShipsDataNetworked&);
void encodeCoded(host::Encoder& encoder, const SeaBattleFightIntroDataNetworked&);
void decodeCoded(const host::Decoder& decoder, SeaBattleFightIntroDataNetworked&);
HOST_CODABLE(SeaBattleIntroDataNetworked, accumulatedTime, isDone)
HOST_CODABLE(SeaBattleFightingDataNetworked, isCeasefire, attackingSeat, targetSeat)
HOST_CODABLE(SeaBattleGameOverDataNetworked, time)

// The running state with its replicated data: {"fighting":{"_0":{...}}}.
struct SeaBattleGameStateSerialized {
    struct loading {
        SeaBattleLoadingDataNetworked _0;
        friend bool operator==(const loading&, const loading&) = default;
    };
    struct intro {
        SeaBattleIntroDataNetworked _0;
        friend bool operator==(const intro&, const intro&) = default;
    };
    struct placingShips {
        SeaBattlePlacingShipsDataNetworked _0;
        friend bool operator==(const placingShips&, const placingShips&) = default;
    };
    struct fightIntro {
        SeaBattleFightIntroDataNetworked _0;
        friend bool operator==(const fightIntro&, const fightIntro&) = default;
    };
    struct fighting {
        SeaBattleFightingDataNetworked _0;
        friend bool operator==(const fighting&, const fighting&) = default;
    };
    struct gameOver {
        SeaBattleGameOverDataNetworked _0;
        friend bool operator==(const gameOver&, const gameOver&) = default;
    };
    std::variant<loading, intro, placingShips, fightIntro, fighting, gameOver> value;

    SeaBattleGameState state() const { return static_cast<SeaBattleGameState>(value.index()); }

    // The fighting data, when the state is fighting.
    const SeaBattleFightingDataNetworked* fightingData() const;
    SeaBattleFightingDataNetworked* fightingData();

    friend bool operator==(const SeaBattleGameStateSerialized&,
                           const SeaBattleGameStateSerialized&) = default;
};

HOST_CODABLE(SeaBattleGameStateSerialized::loading, _0)
HOST_CODABLE(SeaBattleGameStateSerialized::intro, _0)
HOST_CODABLE(SeaBattleGameStateSerialized::placingShips, _0)
HOST_CODABLE(SeaBattleGameStateSerialized::fightIntro, _0)
HOST_CODABLE(SeaBattleGameStateSerialized::fighting, _0)
HOST_CODABLE(SeaBattleGameStateSerialized::gameOver, _0)
HOST_CODABLE_VARIANT(SeaBattleGameStateSerialized, value, loading, intro, placingShips, fightIntro, fighting,
                     gameOver)

} // namespace seabattle

#pragma once

#include "games/backgammon/rules/BackgammonColor.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace backgammon {

// The eight dice of a match; X1Double and X2Double are the third and fourth die of a double.
enum class BackgammonDiceId : std::uint8_t {
    light1,
    light2,
    light1Double,
    light2Double,
    dark1,
    dark2,
    dark1Double,
    dark2Double,
};

inline constexpr std::array<BackgammonDiceId, 8> allDiceIds{
    BackgammonDiceId::light1,       BackgammonDiceId::light2,     BackgammonDiceId::light1Double,
    BackgammonDiceId::light2Double, BackgammonDiceId::dark1,      BackgammonDiceId::dark2,
    BackgammonDiceId::dark1Double,  BackgammonDiceId::dark2Double};
// The dice's case names in declaration order, as logs and the coded form write them.
inline constexpr std::array<std::string_view, 8> diceIdNames{
    "light1", "light2", "light1Double", "light2Double", "dark1", "dark2", "dark1Double", "dark2Double"};

std::string_view caseName(BackgammonDiceId id);

constexpr BackgammonColor colorOf(BackgammonDiceId id) {
    return static_cast<std::uint8_t>(id) < 4 ? BackgammonColor::light : BackgammonColor::dark;
}

// A die with its side.
struct BackgammonDice {
    BackgammonDiceId id = BackgammonDiceId::light1;
    BackgammonColor color = BackgammonColor::light;
    friend bool operator==(const BackgammonDice&, const BackgammonDice&) = default;
};

// The two values of one throw, in the order drawn.
struct BackgammonDiceRoll {
    int dice1 = 1;
    int dice2 = 1;

    bool isDouble() const { return dice1 == dice2; }
    // "3-5"
    std::string debugDescription() const;
    // "BackgammonDiceRoll(dice1: 3, dice2: 5)"
    std::string description() const;

    friend bool operator==(const BackgammonDiceRoll&, const BackgammonDiceRoll&) = default;
};

// The face one die shows.
struct BackgammonDiceOrientation {
    BackgammonDice dice;
    int value = 1;
    bool isDouble = false;
    friend bool operator==(const BackgammonDiceOrientation&, const BackgammonDiceOrientation&) = default;
};

// {"light1": {}}.
void encodeCoded(host::Encoder& encoder, const BackgammonDiceId& id);
void decodeCoded(const host::Decoder& decoder, BackgammonDiceId& id);
// {"dice1": 3, "dice2": 5}; a value outside 1 to 6 is refused.
void encodeCoded(host::Encoder& encoder, const BackgammonDiceRoll& roll);
void decodeCoded(const host::Decoder& decoder, BackgammonDiceRoll& roll);

} // namespace backgammon

// Each hash folds the fields in declaration order.
template <> struct std::hash<backgammon::BackgammonDice> {
    std::size_t operator()(const backgammon::BackgammonDice& dice) const noexcept {
        return static_cast<std::size_t>(dice.id) * 31u + static_cast<std::size_t>(dice.color);
    }
};

template <> struct std::hash<backgammon::BackgammonDiceOrientation> {
    std::size_t operator()(const backgammon::BackgammonDiceOrientation& face) const noexcept {
        std::size_t h = std::hash<backgammon::BackgammonDice>{}(face.dice);
        h = h * 31u + static_cast<std::size_t>(face.value);
        return h * 31u + static_cast<std::size_t>(face.isDouble);
    }
};

template <> struct std::hash<backgammon::BackgammonDiceRoll> {
    std::size_t operator()(const backgammon::BackgammonDiceRoll& roll) const noexcept {
        return static_cast<std::size_t>(roll.dice1) * 31u + static_cast<std::size_t>(roll.dice2);
    }
};

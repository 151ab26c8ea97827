#pragma once

#include "host/json/CodableMacros.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace klondike {

// The draw mode: how many cards one draw turns from the stock.
enum class KlondikeGameMode : std::uint8_t { oneCardDraw, threeCardDraw };
inline constexpr std::array<KlondikeGameMode, 2> allGameModes = {KlondikeGameMode::oneCardDraw,
                                                                 KlondikeGameMode::threeCardDraw};
HOST_CODABLE_CASES(KlondikeGameMode, oneCardDraw, threeCardDraw)
// "one_card_draw", "three_card_draw".
std::string_view analyticsText(KlondikeGameMode mode);
// The statistics column value: 0 one-card, 1 three-card.
constexpr std::int64_t storedValue(KlondikeGameMode mode) {
    return mode == KlondikeGameMode::oneCardDraw ? 0 : 1;
}

// Whether a score is counted.
enum class KlondikeScoringSystem : std::uint8_t { none, standard };
inline constexpr std::array<KlondikeScoringSystem, 2> allScoringSystems = {KlondikeScoringSystem::none,
                                                                           KlondikeScoringSystem::standard};
HOST_CODABLE_CASES(KlondikeScoringSystem, none, standard)
std::string_view analyticsText(KlondikeScoringSystem scoring);

// What a tap on a card does.
enum class KlondikeSingleClickMode : std::uint8_t { select, autoMove };
inline constexpr std::array<KlondikeSingleClickMode, 2> allSingleClickModes = {
    KlondikeSingleClickMode::select, KlondikeSingleClickMode::autoMove};
HOST_CODABLE_CASES(KlondikeSingleClickMode, select, autoMove)
// "select", "auto_move".
std::string_view analyticsText(KlondikeSingleClickMode mode);

// Which deals a new game draws from; `daily` carries the day number of a daily challenge.
struct KlondikeDifficulty {
    struct any {
        friend bool operator==(const any&, const any&) = default;
    };
    struct easy {
        friend bool operator==(const easy&, const easy&) = default;
    };
    struct medium {
        friend bool operator==(const medium&, const medium&) = default;
    };
    struct hard {
        friend bool operator==(const hard&, const hard&) = default;
    };
    struct random {
        friend bool operator==(const random&, const random&) = default;
    };
    struct daily {
        std::int64_t _0 = 0;
        friend bool operator==(const daily&, const daily&) = default;
    };

    std::variant<any, easy, medium, hard, random, daily> value = any{};

    static KlondikeDifficulty makeDaily(std::int64_t dayNumber) { return {daily{dayNumber}}; }
    // The day number of a daily difficulty.
    const std::int64_t* dayNumber() const {
        const auto* d = std::get_if<daily>(&value);
        return d ? &d->_0 : nullptr;
    }

    // "any", "easy", "medium", "hard", "random", "daily(<n>)": stored in statistics and analytics.
    std::string textValue() const;

    friend bool operator==(const KlondikeDifficulty&, const KlondikeDifficulty&) = default;
};
HOST_CODABLE(KlondikeDifficulty::daily, _0)
HOST_CODABLE_VARIANT(KlondikeDifficulty, value, any, easy, medium, hard, random, daily)

} // namespace klondike

template <> struct std::hash<klondike::KlondikeDifficulty> {
    std::size_t operator()(const klondike::KlondikeDifficulty& difficulty) const noexcept {
        const std::int64_t* day = difficulty.dayNumber();
        return difficulty.value.index() * 1000003u ^ std::hash<std::int64_t>{}(day ? *day : 0);
    }
};

#pragma once

#include "games/backgammon/rules/BackgammonColor.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace backgammon {

// The doubling cube: its stake, who may turn it next and whether an offer is open.
struct BackgammonDoublingCube {
    enum class Value : std::uint8_t { one, two, four, eight, sixteen, thirtytwo, sixtyfour };
    enum class Owner : std::uint8_t { none, light, dark };

    struct State {
        enum class Kind : std::uint8_t { idle, requestedBy, rejectedBy };
        Kind kind = Kind::idle;
        BackgammonColor player = BackgammonColor::light; // requestedBy and rejectedBy only

        static State idle() { return {}; }
        static State requestedBy(BackgammonColor player) { return {Kind::requestedBy, player}; }
        static State rejectedBy(BackgammonColor player) { return {Kind::rejectedBy, player}; }

        friend bool operator==(const State& a, const State& b) {
            return a.kind == b.kind && (a.kind == Kind::idle || a.player == b.player);
        }
    };

    Value value = Value::one;
    Owner owner = Owner::none;
    State state;

    friend bool operator==(const BackgammonDoublingCube&, const BackgammonDoublingCube&) = default;
};

using BackgammonCubeValue = BackgammonDoublingCube::Value;
using BackgammonCubeOwner = BackgammonDoublingCube::Owner;

// 1, 2, 4 ... 64.
int number(BackgammonCubeValue value);
// The value after an accepted double; sixtyfour is the cap.
BackgammonCubeValue doubled(BackgammonCubeValue value);
BackgammonCubeOwner ownerFor(BackgammonColor color);
// The case names in declaration order, as logs and the coded form write them.
inline constexpr std::array<std::string_view, 7> cubeValueNames{"one",     "two",       "four",     "eight",
                                                                "sixteen", "thirtytwo", "sixtyfour"};
inline constexpr std::array<std::string_view, 3> cubeOwnerNames{"none", "light", "dark"};
std::string_view caseName(BackgammonCubeValue value);
std::string_view caseName(BackgammonCubeOwner owner);

// {"value": {"one": {}}, "owner": {"none": {}}, "state": {"idle": {}}}. No message carries a
// cube (the log rebuilds it), but the form is kept for logs and tools.
void encodeCoded(host::Encoder& encoder, const BackgammonCubeValue& value);
void decodeCoded(const host::Decoder& decoder, BackgammonCubeValue& value);
void encodeCoded(host::Encoder& encoder, const BackgammonCubeOwner& owner);
void decodeCoded(const host::Decoder& decoder, BackgammonCubeOwner& owner);
void encodeCoded(host::Encoder& encoder, const BackgammonDoublingCube::State& state);
void decodeCoded(const host::Decoder& decoder, BackgammonDoublingCube::State& state);
void encodeCoded(host::Encoder& encoder, const BackgammonDoublingCube& cube);
void decodeCoded(const host::Decoder& decoder, BackgammonDoublingCube& cube);

} // namespace backgammon

// A state hashes its case and, for an offer or a refusal, the player; a cube its value, owner and
// state in that order, as equality compares them.
template <> struct std::hash<backgammon::BackgammonDoublingCube::State> {
    std::size_t operator()(const backgammon::BackgammonDoublingCube::State& state) const noexcept {
        using Kind = backgammon::BackgammonDoublingCube::State::Kind;
        const auto kind = static_cast<std::size_t>(state.kind);
        return state.kind == Kind::idle ? kind : kind * 31u + static_cast<std::size_t>(state.player);
    }
};

template <> struct std::hash<backgammon::BackgammonDoublingCube> {
    std::size_t operator()(const backgammon::BackgammonDoublingCube& cube) const noexcept {
        std::size_t h = static_cast<std::size_t>(cube.value);
        h = h * 31u + static_cast<std::size_t>(cube.owner);
        return h * 31u + std::hash<backgammon::BackgammonDoublingCube::State>{}(cube.state);
    }
};

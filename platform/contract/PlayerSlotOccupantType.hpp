/*
 * Records what kind of occupant a seat had, with the difficulty kept for bots only, and gives it a
 * name for analytics and a coded form. The variant's index ties the parts together: encoding uses
 * it to pick the key from the case table, and decoding finds the key's index in that table and
 * switches on it. The order of the variant, the table and the switch must therefore agree.
 */
#pragma once

#include "host/json/CaseCoding.hpp"
#include "platform/contract/AiConfiguration.hpp"

#include <string>
#include <variant>

namespace platform {

// The kind of occupant of one seat, as the statistics record it for a finished match.
template <typename Game> struct PlayerSlotOccupantType {
    using AiConfigurationType = typename Game::AiConfigurationType;

    struct Ai {
        // Part of equality, so two bots of different difficulty are different occupant types.
        AiConfigurationType difficulty;
        friend bool operator==(const Ai&, const Ai&) = default;
    };
    struct LocalPlayer {
        friend bool operator==(const LocalPlayer&, const LocalPlayer&) = default;
    };
    struct RemotePlayer {
        friend bool operator==(const RemotePlayer&, const RemotePlayer&) = default;
    };
    struct None {
        friend bool operator==(const None&, const None&) = default;
    };

    // Moving an alternative changes its index and so the key it is coded under, unless cases below
    // is reordered with it.
    std::variant<Ai, LocalPlayer, RemotePlayer, None> value;

    static PlayerSlotOccupantType ai(AiConfigurationType difficulty) { return {Ai{std::move(difficulty)}}; }
    static PlayerSlotOccupantType localPlayer() { return {LocalPlayer{}}; }
    static PlayerSlotOccupantType remotePlayer() { return {RemotePlayer{}}; }
    static PlayerSlotOccupantType none() { return {None{}}; }

    // "ai_<identifier>", "local", "human" or "empty".
    std::string analyticsName() const {
        // These names differ from the coded keys: a remote player is "human" here but
        // "remotePlayer" when coded, so one cannot be read back as the other.
        if (auto a = std::get_if<Ai>(&value))
            return aiOccupant(a->difficulty);
        if (std::holds_alternative<LocalPlayer>(value))
            return "local";
        if (std::holds_alternative<RemotePlayer>(value))
            return "human";
        return "empty";
    }

    friend bool operator==(const PlayerSlotOccupantType&, const PlayerSlotOccupantType&) = default;
};

} // namespace platform

// {"ai": {"difficulty": ...}}, {"localPlayer": {}}, {"remotePlayer": {}} or {"none": {}}.
// Coded without a default value, since a game's difficulty type may have none.
template <typename Game> struct host::Coding<platform::PlayerSlotOccupantType<Game>> {
    using Type = platform::PlayerSlotOccupantType<Game>;
    static constexpr std::array<std::string_view, 4> cases = {"ai", "localPlayer", "remotePlayer", "none"};

    static void encode(Encoder& encoder, const Type& type) {
        // keyed() is called for each case, which gives those without a payload their empty object:
        // RemotePlayer has index 2 and becomes {"remotePlayer": {}}.
        auto payload = encodeCaseKey(encoder, cases[type.value.index()]).keyed();
        if (auto a = std::get_if<typename Type::Ai>(&type.value))
            payload.encode("difficulty", a->difficulty);
    }

    static Type decode(const Decoder& decoder) {
        const std::size_t index = decodeCaseIndex(decoder, cases, "PlayerSlotOccupantType");
        auto payload = caseDecoder(decoder, cases[index]).keyed();
        switch (index) {
        case 0:
            return Type::ai(payload.template decode<typename Type::AiConfigurationType>("difficulty"));
        case 1:
            return Type::localPlayer();
        case 2:
            return Type::remotePlayer();
        // Index 3, "none", lands here; a case added to the table needs its own label above, or it
        // would decode as an empty seat.
        default:
            return Type::none();
        }
    }
};

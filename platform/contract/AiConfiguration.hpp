#pragma once

#include "host/json/CaseCoding.hpp"
#include "platform/contract/QFString.hpp"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <variant>

namespace platform {

// What a game's bot difficulty type offers: a listable, equatable, coded value with
// a stable identifier, display names and the default given to bots nobody chose.
// (The coded form is checked where the type is coded.)
template <typename T>
concept AiConfiguration = std::equality_comparable<T> && requires(const T& value) {
    { value.identifier() } -> std::convertible_to<std::string>;
    { value.localizedName() } -> std::same_as<QFString>;
    { value.shortLocalizedName() } -> std::same_as<QFString>;
    { T::defaultValue() } -> std::same_as<T>;
    {T::allCases()};
};

// The shared three-level difficulty.
struct EmberwickAIConfiguration {
    enum class Level { easy, medium, hard };
    Level level = Level::easy;

    static constexpr EmberwickAIConfiguration easy() { return {Level::easy}; }
    static constexpr EmberwickAIConfiguration medium() { return {Level::medium}; }
    static constexpr EmberwickAIConfiguration hard() { return {Level::hard}; }

    static EmberwickAIConfiguration defaultValue() { return easy(); }
    static std::array<EmberwickAIConfiguration, 3> allCases() { return {easy(), medium(), hard()}; }

    // Also the case's key in the coded form, so the two never disagree.
    std::string identifier() const;
    QFString localizedName() const;
    QFString shortLocalizedName() const;

    friend bool operator==(const EmberwickAIConfiguration&, const EmberwickAIConfiguration&) = default;
};

// The difficulty type of games without bots: it has no values. Reaching any
// member is a programming error.
struct NoAiConfiguration {
    NoAiConfiguration() = delete;

    [[noreturn]] static NoAiConfiguration defaultValue();
    static std::span<const NoAiConfiguration> allCases() { return {}; }
    [[noreturn]] std::string identifier() const;
    [[noreturn]] QFString localizedName() const;
    [[noreturn]] QFString shortLocalizedName() const;

    friend bool operator==(const NoAiConfiguration&, const NoAiConfiguration&) { return true; }
};

// The occupant text the statistics store for a bot seat of this difficulty: "ai_" and the
// difficulty's identifier, such as "ai_hard".
template <AiConfiguration T> std::string aiOccupant(const T& difficulty) {
    return "ai_" + difficulty.identifier();
}

// {"easy": {}}, {"medium": {}} or {"hard": {}}.
void encodeCoded(host::Encoder& encoder, const EmberwickAIConfiguration& value);
void decodeCoded(const host::Decoder& decoder, EmberwickAIConfiguration& value);

// One bot computation's answer: a move to send, or no move this time. Never coded.
template <typename Data> struct EmberwickBotMove {
    struct Pass {
        friend bool operator==(const Pass&, const Pass&) = default;
    };
    std::variant<Data, Pass> value;

    static EmberwickBotMove execute(Data data) { return {std::move(data)}; }
    static EmberwickBotMove pass() { return {Pass{}}; }
    bool isPass() const { return std::holds_alternative<Pass>(value); }
    const Data* data() const { return std::get_if<Data>(&value); }
};

} // namespace platform

// No value exists to encode; stored data can never hold one, so reading always fails.
template <> struct host::Coding<platform::NoAiConfiguration> {
    [[noreturn]] static void encode(Encoder& encoder, const platform::NoAiConfiguration&);
    [[noreturn]] static platform::NoAiConfiguration decode(const Decoder& decoder);
};

/*
 * Defines the values that select a puzzle and the updates that change them. A Configuration holds
 * its day inside a game mode, and dailyConfiguration fills that in from a date. A
 * ConfigurationUpdate is applied to one configuration and returns another. The types are compared
 * by value, and the hash at the end lets a configuration be a key in unordered containers.
 */
#pragma once

// A word game match's configuration: which day's puzzle in which language, on which keys.

#include "games/wordgame/rules/Language.hpp"

#include "host/json/Codable.hpp"
#include "host/json/Date.hpp"

#include <cstdint>
#include <functional>
#include <variant>

namespace wordgame {

enum class Theme { standard };
HOST_CODABLE_CASES(Theme, standard)

enum class KeySetup { keySetup7, keySetup9 };
HOST_CODABLE_CASES(KeySetup, keySetup7, keySetup9)

struct GameModeDaily {
    std::int64_t dayNumber = 0;
    friend bool operator==(const GameModeDaily&, const GameModeDaily&) = default;
};
HOST_CODABLE(GameModeDaily, dayNumber)

struct GameMode {
    using daily = GameModeDaily;
    // With a single case, dayNumber can take it without asking which one is held. A second mode
    // would make std::get throw std::bad_variant_access there, so dayNumber must change along with
    // this list.
    std::variant<daily> value;
    std::int64_t dayNumber() const { return std::get<daily>(value).dayNumber; }
    static GameMode dailyOf(std::int64_t dayNumber) { return {daily{dayNumber}}; }
    friend bool operator==(const GameMode&, const GameMode&) = default;
};
HOST_CODABLE_VARIANT(GameMode, value, daily)

struct ConfigurationAnalyticsData;

// Equality is defaulted and takes in each new member by itself; the key table and the hash in
// Configuration.cpp are written by hand and need the member added.
struct Configuration {
    using AnalyticsData = ConfigurationAnalyticsData;

    std::int64_t playerSlotCount = 1;
    Theme theme = Theme::standard;
    Language language = Language::americanEnglish;
    KeySetup keySetup = KeySetup::keySetup7;
    // Starts as day 0 through the default of GameModeDaily, so a configuration made without
    // dailyConfiguration is for day 0, not for today.
    GameMode gameMode;

    std::int64_t numberOfPlayerSlots() const { return playerSlotCount; }
    std::int64_t dayNumber() const { return gameMode.dayNumber(); }
    ConfigurationAnalyticsData analyticsData() const;
    friend bool operator==(const Configuration&, const Configuration&) = default;
};
void encodeCoded(host::Encoder& encoder, const Configuration& configuration);
void decodeCoded(const host::Decoder& decoder, Configuration& configuration);

// Only ever encoded: {"wordgame_config_language":"de","wordgame_config_theme":"standard",
// "wordgame_config_daynumber":20250}.
struct ConfigurationAnalyticsData {
    // A full copy, so it stays valid after the configuration it came from is gone. Holding it by
    // value is also why this type is only declared ahead of Configuration and defined after it.
    Configuration config;
};
void encodeCoded(host::Encoder& encoder, const ConfigurationAnalyticsData& data);

// One seat, standard theme, seven keys, the day of `now`.
Configuration dailyConfiguration(Language language, host::Date now = host::Date::now());

struct ConfigurationUpdateLanguage {
    Language _0 = Language::americanEnglish;
    friend bool operator==(const ConfigurationUpdateLanguage&, const ConfigurationUpdateLanguage&) = default;
};
HOST_CODABLE(ConfigurationUpdateLanguage, _0)

struct ConfigurationUpdate {
    using TypeToUpdate = Configuration;
    struct nothing {
        friend bool operator==(const nothing&, const nothing&) = default;
    };
    using language = ConfigurationUpdateLanguage;
    // `nothing` comes first so that a default-made update holds it and changes nothing.
    std::variant<nothing, language> value;

    // A language change also resets the seat count to one.
    Configuration apply(const Configuration& configuration) const;
    // The word game has one seat: a seat-count change is not expressed.
    static ConfigurationUpdate playerSlots(std::int64_t) { return {nothing{}}; }
    friend bool operator==(const ConfigurationUpdate&, const ConfigurationUpdate&) = default;
};
HOST_CODABLE_VARIANT(ConfigurationUpdate, value, nothing, language)

} // namespace wordgame

// Must be visible before code first uses Configuration as a key in an unordered container, hence
// its place in the header next to the type.
template <> struct std::hash<wordgame::Configuration> {
    std::size_t operator()(const wordgame::Configuration& c) const noexcept;
};

/*
 * Defines the settings a match is played with, the updates that change one of them, and the
 * analytics and hash forms derived from them. An update is built through a static factory, can be
 * coded as a keyed value, and takes effect when apply returns the changed configuration. The
 * constructor, the coding functions, analyticsData and the hash each name the settings themselves,
 * so a new setting has to be added to each, while the defaulted equality picks it up by itself.
 */
#pragma once

#include "games/cards/CardAssetDatabase.hpp"
#include "games/cards/CardMatchMessages.hpp"
#include "games/klondike/rules/KlondikeSettings.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/NamedGameMetaData.hpp"
#include "platform/contract/PlayerSlotsChange.hpp"

#include <cstdint>
#include <functional>
#include <variant>

namespace klondike {

struct KlondikeGameConfiguration;

// The configuration part of a match's analytics events: five "klondike_config_..." texts.
struct KlondikeConfigurationAnalyticsData {
    // Held by pointer-free copy; the configuration is small.
    struct Config {
        cards::CardAssetDatabase::Theme theme;
        KlondikeGameMode gameMode;
        KlondikeDifficulty initialDifficulty;
        KlondikeScoringSystem scoring;
        KlondikeSingleClickMode singleClickMode;
    } config;
};
void encodeCoded(host::Encoder& encoder, const KlondikeConfigurationAnalyticsData& data);

// How a match is played. One seat always: `numberOfPlayerSlots` is 1 in every configuration,
// decoded ones included, and is never coded.
struct KlondikeGameConfiguration {
    using AnalyticsData = KlondikeConfigurationAnalyticsData;

    cards::CardAssetDatabase::Theme theme = cards::CardAssetDatabase::Theme::thickBold;
    KlondikeGameMode gameMode = KlondikeGameMode::oneCardDraw;
    // Applies to values built in code; decoding fills a missing difficulty with any instead.
    KlondikeDifficulty initialDifficulty = KlondikeDifficulty{KlondikeDifficulty::easy{}};
    KlondikeScoringSystem scoring = KlondikeScoringSystem::none;
    KlondikeSingleClickMode singleClickMode = KlondikeSingleClickMode::autoMove;
    // Part of equality and the hash although it is not coded. The constructors below leave it at
    // 1, and apply sets it back to 1.
    std::int64_t numberOfPlayerSlotsValue = 1;

    // Has to be spelled out because the constructor below suppresses the implicit one, and
    // defaultConfiguration returns an empty brace list.
    KlondikeGameConfiguration() = default;
    KlondikeGameConfiguration(cards::CardAssetDatabase::Theme theme, KlondikeGameMode gameMode,
                              KlondikeDifficulty initialDifficulty, KlondikeScoringSystem scoring,
                              KlondikeSingleClickMode singleClickMode)
        : theme(theme), gameMode(gameMode), initialDifficulty(initialDifficulty), scoring(scoring),
          singleClickMode(singleClickMode) {}

    // Theme thickBold, one-card draw, easy, no scoring, automatic moves.
    static KlondikeGameConfiguration defaultConfiguration() { return {}; }

    std::int64_t numberOfPlayerSlots() const { return numberOfPlayerSlotsValue; }
    AnalyticsData analyticsData() const {
        return {{theme, gameMode, initialDifficulty, scoring, singleClickMode}};
    }
    // The standard daily configuration: a daily difficulty, one-card draw and standard scoring.
    bool isStandardDaily() const {
        // dayNumber gives a pointer, and the test is for null rather than for the number behind
        // it, so day 0 counts as daily too. Theme and click mode play no part.
        return initialDifficulty.dayNumber() != nullptr && gameMode == KlondikeGameMode::oneCardDraw &&
               scoring == KlondikeScoringSystem::standard;
    }

    // Compares the theme as well, so two configurations that play alike but look different are
    // unequal.
    friend bool operator==(const KlondikeGameConfiguration&, const KlondikeGameConfiguration&) = default;
};

// "theme" and "gameMode" required; "initialDifficulty" (any), "scoring" (none) and
// "singleClickMode" (autoMove) take their defaults when missing or null. Writes all five.
void encodeCoded(host::Encoder& encoder, const KlondikeGameConfiguration& configuration);
void decodeCoded(const host::Decoder& decoder, KlondikeGameConfiguration& configuration);

// One change to a configuration, as the configuration screens and the lobby send it. Coded as
// {"theme": {"_0": ...}}, {"playerSlots": {"_0": 1}}, {"gameMode": ...}, {"initialDifficulty": ...},
// {"scoringSystem": ...}, {"singleClickMode": ...}, {"aiDifficulty": ...}.
struct KlondikeGameConfigurationUpdate {
    using TypeToUpdate = KlondikeGameConfiguration;

    using ThemeChange = cards::DeckThemeChange;
    using PlayerSlotsChange = platform::PlayerSlotsChange;
    // Each payload gets a struct of its own, which keeps the variant's alternatives distinct
    // types, so that apply can pick them by type with get_if. The member name _0 is also the coded
    // key.
    struct GameModeChange {
        KlondikeGameMode _0;
        friend bool operator==(const GameModeChange&, const GameModeChange&) = default;
    };
    struct InitialDifficultyChange {
        KlondikeDifficulty _0;
        friend bool operator==(const InitialDifficultyChange&, const InitialDifficultyChange&) = default;
    };
    struct ScoringSystemChange {
        KlondikeScoringSystem _0;
        friend bool operator==(const ScoringSystemChange&, const ScoringSystemChange&) = default;
    };
    struct SingleClickModeChange {
        KlondikeSingleClickMode _0;
        friend bool operator==(const SingleClickModeChange&, const SingleClickModeChange&) = default;
    };
    // Held and coded like the other changes, but apply has no branch for it and keeps the settings
    // as they are.
    struct AiDifficultyChange {
        platform::EmberwickAIConfiguration _0;
        friend bool operator==(const AiDifficultyChange&, const AiDifficultyChange&) = default;
    };

    // The order must match the names in updateCases, since position is what pairs an alternative
    // with its coded name.
    std::variant<ThemeChange, PlayerSlotsChange, GameModeChange, InitialDifficultyChange, ScoringSystemChange,
                 SingleClickModeChange, AiDifficultyChange>
        value;

    static KlondikeGameConfigurationUpdate theme(cards::CardAssetDatabase::Theme t) {
        return {ThemeChange{t}};
    }
    // The count is carried as given; applying playerSlots(3) still yields one seat.
    static KlondikeGameConfigurationUpdate playerSlots(std::int64_t count) {
        return {PlayerSlotsChange{count}};
    }
    static KlondikeGameConfigurationUpdate gameMode(KlondikeGameMode m) { return {GameModeChange{m}}; }
    static KlondikeGameConfigurationUpdate initialDifficulty(KlondikeDifficulty d) {
        return {InitialDifficultyChange{d}};
    }
    static KlondikeGameConfigurationUpdate scoringSystem(KlondikeScoringSystem s) {
        return {ScoringSystemChange{s}};
    }
    static KlondikeGameConfigurationUpdate singleClickMode(KlondikeSingleClickMode m) {
        return {SingleClickModeChange{m}};
    }
    static KlondikeGameConfigurationUpdate aiDifficulty(platform::EmberwickAIConfiguration a) {
        return {AiDifficultyChange{a}};
    }

    // The configuration with the update's field replaced; seats and bots change nothing.
    KlondikeGameConfiguration apply(const KlondikeGameConfiguration& configuration) const;

    friend bool operator==(const KlondikeGameConfigurationUpdate&,
                           const KlondikeGameConfigurationUpdate&) = default;
};
// Names _0 as the coded field of the payload structs declared here; the theme and seat changes are
// types from other headers.
HOST_CODABLE(KlondikeGameConfigurationUpdate::GameModeChange, _0)
HOST_CODABLE(KlondikeGameConfigurationUpdate::InitialDifficultyChange, _0)
HOST_CODABLE(KlondikeGameConfigurationUpdate::ScoringSystemChange, _0)
HOST_CODABLE(KlondikeGameConfigurationUpdate::SingleClickModeChange, _0)
HOST_CODABLE(KlondikeGameConfigurationUpdate::AiDifficultyChange, _0)
void encodeCoded(host::Encoder& encoder, const KlondikeGameConfigurationUpdate& update);
void decodeCoded(const host::Decoder& decoder, KlondikeGameConfigurationUpdate& update);

// Klondike's static description: one seat, no bots.
struct KlondikeGameMetaData : platform::NamedGameMetaData {
    KlondikeGameMetaData() : NamedGameMetaData("Klondike", "Games.SolitaireTitle", 0, {1, 1}) {
        // A base class member cannot be named in this constructor's initializer list, so it is
        // assigned in the body.
        persistedDataKey = "PersonalBest_2";
    }
};
// Checks the concept at compile time, so a lost requirement shows up here and not at a distant
// use.
static_assert(platform::EmberwickGameMetaData<KlondikeGameMetaData>);

} // namespace klondike

template <> struct std::hash<klondike::KlondikeGameConfiguration> {
    std::size_t operator()(const klondike::KlondikeGameConfiguration& c) const noexcept {
        // The difficulty's own hash starts the seed, which needs a std::hash specialization for
        // KlondikeDifficulty.
        std::size_t seed = std::hash<klondike::KlondikeDifficulty>{}(c.initialDifficulty);
        auto combine = [&seed](std::size_t value) {
            // The shifts mix in the earlier seed, so the order of the combine calls affects the
            // result; the unsigned arithmetic wraps.
            seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        };
        combine(static_cast<std::size_t>(c.theme));
        combine(static_cast<std::size_t>(c.gameMode));
        combine(static_cast<std::size_t>(c.scoring));
        combine(static_cast<std::size_t>(c.singleClickMode));
        // Included since equality compares it too; at the usual 1 it does not tell configurations
        // apart.
        combine(static_cast<std::size_t>(c.numberOfPlayerSlotsValue));
        return seed;
    }
};

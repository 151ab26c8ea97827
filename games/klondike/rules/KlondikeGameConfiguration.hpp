#pragma once

#include "games/cards/CardAssetDatabase.hpp"
#include "games/klondike/rules/KlondikeSettings.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/EmberwickGame.hpp"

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
    KlondikeDifficulty initialDifficulty = KlondikeDifficulty{KlondikeDifficulty::easy{}};
    KlondikeScoringSystem scoring = KlondikeScoringSystem::none;
    KlondikeSingleClickMode singleClickMode = KlondikeSingleClickMode::autoMove;
    std::int64_t numberOfPlayerSlotsValue = 1;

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
        return initialDifficulty.dayNumber() != nullptr && gameMode == KlondikeGameMode::oneCardDraw &&
               scoring == KlondikeScoringSystem::standard;
    }

    friend bool operator==(const KlondikeGameConfiguration&, const KlondikeGameConfiguration&) = default;
};

// "theme" and "gameMode" required; "initialDifficulty" (any), "scoring" (none) and
// "singleClickMode" (autoMove) take their defaults when missing or null. Writes all five.
void encodeCoded(host::Encoder& encoder, const KlondikeGameConfiguration& configuration);
void decodeCoded(const host::Decoder& decoder, KlondikeGameConfiguration& configuration);

// One change to a configuration, as the configuration screens and the lobby send it.
struct KlondikeGameConfigurationUpdate {
    using TypeToUpdate = KlondikeGameConfiguration;

    struct theme {
        cards::CardAssetDatabase::Theme _0 = cards::CardAssetDatabase::Theme::classic;
        friend bool operator==(const theme&, const theme&) = default;
    };
    struct playerSlots {
        std::int64_t _0 = 1;
        friend bool operator==(const playerSlots&, const playerSlots&) = default;
    };
    struct gameMode {
        KlondikeGameMode _0 = KlondikeGameMode::oneCardDraw;
        friend bool operator==(const gameMode&, const gameMode&) = default;
    };
    struct initialDifficulty {
        KlondikeDifficulty _0;
        friend bool operator==(const initialDifficulty&, const initialDifficulty&) = default;
    };
    struct scoringSystem {
        KlondikeScoringSystem _0 = KlondikeScoringSystem::none;
        friend bool operator==(const scoringSystem&, const scoringSystem&) = default;
    };
    struct singleClickMode {
        KlondikeSingleClickMode _0 = KlondikeSingleClickMode::autoMove;
        friend bool operator==(const singleClickMode&, const singleClickMode&) = default;
    };
    struct aiDifficulty {
        platform::EmberwickAIConfiguration _0;
        friend bool operator==(const aiDifficulty&, const aiDifficulty&) = default;
    };

    std::variant<theme, playerSlots, gameMode, initialDifficulty, scoringSystem, singleClickMode, aiDifficulty>
        value = theme{};

    // The configuration with the update's field replaced; seats and bots change nothing.
    KlondikeGameConfiguration apply(const KlondikeGameConfiguration& configuration) const;
    static KlondikeGameConfigurationUpdate playerSlots(std::int64_t count) {
        return {KlondikeGameConfigurationUpdate::playerSlots{count}};
    }

    friend bool operator==(const KlondikeGameConfigurationUpdate&, const KlondikeGameConfigurationUpdate&) = default;
};
HOST_CODABLE(KlondikeGameConfigurationUpdate::theme, _0)
HOST_CODABLE(KlondikeGameConfigurationUpdate::playerSlots, _0)
HOST_CODABLE(KlondikeGameConfigurationUpdate::gameMode, _0)
HOST_CODABLE(KlondikeGameConfigurationUpdate::initialDifficulty, _0)
HOST_CODABLE(KlondikeGameConfigurationUpdate::scoringSystem, _0)
HOST_CODABLE(KlondikeGameConfigurationUpdate::singleClickMode, _0)
HOST_CODABLE(KlondikeGameConfigurationUpdate::aiDifficulty, _0)
HOST_CODABLE_VARIANT(KlondikeGameConfigurationUpdate, value, theme, playerSlots, gameMode, initialDifficulty,
                     scoringSystem, singleClickMode, aiDifficulty)

// Klondike's static description: one seat, no bots.
struct KlondikeGameMetaData {
    std::int64_t maxNumberOfAis = 0;
    platform::ClosedRange playerSlotCountRange{1, 1};
    platform::QFString title = platform::QFString::localized("Games.SolitaireTitle");
    std::string analyticsNameString = "Klondike";
    std::string deepLinkNameString = "Klondike";
    std::string saveSlotGameIdentifier = "Klondike";
    std::string persistedDataKey = "PersonalBest_2";
    std::string multiplayerIdentifier = "Klondike";
};
static_assert(platform::EmberwickGameMetaData<KlondikeGameMetaData>);

} // namespace klondike

template <>
struct std::hash<klondike::KlondikeGameConfiguration> {
    std::size_t operator()(const klondike::KlondikeGameConfiguration& c) const noexcept {
        std::size_t seed = std::hash<klondike::KlondikeDifficulty>{}(c.initialDifficulty);
        auto combine = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
        combine(static_cast<std::size_t>(c.theme));
        combine(static_cast<std::size_t>(c.gameMode));
        combine(static_cast<std::size_t>(c.scoring));
        combine(static_cast<std::size_t>(c.singleClickMode));
        combine(static_cast<std::size_t>(c.numberOfPlayerSlotsValue));
        return seed;
    }
};

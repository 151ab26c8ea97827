#pragma once

// Ready-made bindings for the parts of the contract a game has nothing of its own for.

#include "host/async/Task.hpp"
#include "host/json/Coding.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/BotThinkingTime.hpp"
#include "platform/contract/PlayerSlotOccupantType.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/foundation/FatalError.hpp"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// No record kept across launches: encodes as {} and decodes from anything.
struct NoPersistedData {
    friend bool operator==(const NoPersistedData&, const NoPersistedData&) = default;
};

inline void encodeCoded(host::Encoder& encoder, const NoPersistedData&) {
    encoder.keyed();
}
inline void decodeCoded(const host::Decoder&, NoPersistedData&) {}

// No statistics tables.
template <typename G> struct NoGameStatistics {
    using Game = G;
    static void registerMigrations(host::DatabaseMigrator&) {}
    static host::Task<void> updateStatistics(const typename G::GameCreationDataType&,
                                             const typename G::ConfigurationType&,
                                             const std::vector<PlayerSlotOccupantType<G>>&,
                                             const AppDatabase&) {
        co_return;
    }
};

// A single automatic save slot, identified by the game's save-slot identifier.
template <typename G> struct DefaultSaveSlot {
    using Game = G;
    static DefaultSaveSlot autoSave() { return {}; }
    static DefaultSaveSlot slotForConfiguration(const typename G::ConfigurationType&) { return {}; }
    std::string stateRestorationId() const { return G::metaData().saveSlotGameIdentifier; }
    // The slot's case name.
    std::string description() const { return "autoSave"; }
    friend bool operator==(const DefaultSaveSlot&, const DefaultSaveSlot&) { return true; }
};

// The button bar that holds only the in-game options button; it has no extra buttons.
template <typename G> struct DefaultGameButtonLayout {
    using Game = G;
    enum class CustomButtonType {};
};

// An empty configuration-analytics payload: encodes as {}.
struct EmptyEmberwickGameConfigurationAnalyticsData {};
inline void encodeCoded(host::Encoder& encoder, const EmptyEmberwickGameConfigurationAnalyticsData&) {
    encoder.keyed();
}

// The empty in-game analytics payload.
struct NoAnalyticsIngameEventData {};
inline void encodeCoded(host::Encoder& encoder, const NoAnalyticsIngameEventData&) {
    encoder.keyed();
}

// An in-game overlay that shows nothing.
struct NoInGameUI {};

// Leaderboards of a game without any: no configuration counts for one.
template <typename G> struct NoLeaderboards {
    using Game = G;
    NoLeaderboards() = delete;
    static std::optional<NoLeaderboards> leaderboard(const typename G::ConfigurationType&) {
        return std::nullopt;
    }
    static std::optional<host::Date> dailyDate(const typename G::ConfigurationType&) { return std::nullopt; }
    // No value of this type exists, so nothing can ask for its identifier.
    std::string leaderboardId() const { platform::fatalError("No leaderboard Id"); }
};

// The bindings most games take as they are: nothing kept across launches, no leaderboards, the
// one automatic save slot, no in-game analytics payload and the shared bot settings. A game type
// derives from it and names only the bindings it has of its own, which hide these.
template <typename G> struct DefaultGameBindings {
    using PersistedData = NoPersistedData;
    using Leaderboards = NoLeaderboards<G>;
    using SaveSlot = DefaultSaveSlot<G>;
    using AnalyticsType = NoAnalyticsIngameEventData;
    using AiConfigurationType = EmberwickAIConfiguration;
};

// The bot of games without bots: it always passes.
template <typename G> class AlwaysPassingBotCalculator {
public:
    using Game = G;
    explicit AlwaysPassingBotCalculator(const typename G::ConfigurationType&) {}
    EmberwickBotMove<typename G::UpdateGameDataType> decide(std::int64_t,
                                                            const typename G::GameCreationDataType&,
                                                            const typename G::AiConfigurationType&) const {
        return EmberwickBotMove<typename G::UpdateGameDataType>::pass();
    }
    BotThinkingTime thinkingTime() const { return BotThinkingTime::none(); }
};

// Whether a configuration view may edit the seats, and how it hands edited ones back.
template <typename G> struct PlayerSlotsOptions {
    struct Changeable {
        std::vector<PlayerSlotState<G>> playerSlots;
        std::function<void(const std::vector<PlayerSlotState<G>>&)> updatePlayerSlots;
    };
    struct Unchangeable {};
    std::variant<Changeable, Unchangeable> value;
};

// What a configuration view reports: a configuration update, or that it should close.
template <typename Update> struct GameConfigViewEvent {
    struct UpdateConfig {
        Update update;
    };
    struct Hide {};
    std::variant<UpdateConfig, Hide> value;
};

// A two-way binding as configuration views use it: the getter reads a copy of the
// configuration taken when the binding was made; the setter only reports the new value.
template <typename Value> struct ConfigurationBinding {
    std::function<Value()> get;
    std::function<void(const Value&)> set;
};

template <typename Configuration, typename Value>
ConfigurationBinding<Value> configurationBinding(Value Configuration::*field,
                                                 std::function<void(const Value&)> onChange,
                                                 const Configuration& configuration) {
    return {[copy = configuration, field] { return copy.*field; }, std::move(onChange)};
}

} // namespace platform

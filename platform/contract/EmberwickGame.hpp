#pragma once

// The game contract: every game is a traits struct (never instantiated) that binds the
// contract's associated types and supplies a few static operations. The engine's generic
// pieces are templates over such a struct, checked by the EmberwickGame concept.
//
//     struct Reversi {
//         using GameMetaData = ReversiMetaData;            // meets EmberwickGameMetaData
//         using GameCreationDataType = ReversiCreationData; // coded; the full-state message
//         ...                                              // all 22 bindings, see below
//         static constexpr SessionType sessionType = SessionType::reversi;
//         static GameMetaData metaData();
//         static ConfigurationType defaultConfiguration();
//         static GameCreationDataType newGameCreationData(const ConfigurationType&);
//         static GameCreationDataType restartCreationData(const ConfigurationType&);
//         static std::shared_ptr<NetworkReceiverType> makeNetworkReceiver(std::shared_ptr<GameInstanceType>);
//     };
//     static_assert(platform::EmberwickGame<Reversi>);
//
// The asset-manifest loader and the instance factory take the session runner's objects and
// are checked by the runner, not here. Value types that are stored or sent (creation data,
// updates, configuration and its updates, persisted data) must be host-codable; the concept
// checks that they are.

#include "host/async/Task.hpp"
#include "host/json/Coding.hpp"
#include "host/json/Date.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/BotThinkingTime.hpp"
#include "platform/contract/GameMetaData.hpp"
#include "platform/contract/PlayerSlotOccupantType.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/contract/QFString.hpp"
#include "platform/foundation/SessionType.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

template <typename Game> struct GamePlayerSlots;

// The kinds of value the contract stores or sends. They add no operations of their own: the
// full-state and move messages are copyable and coded, the record kept across launches is
// coded, and the configuration's analytics payload only needs writing.
template <typename T>
concept EmberwickGameCreationData = std::copyable<T> && host::Codable<T>;
template <typename T>
concept EmberwickUpdateSessionData = std::copyable<T> && host::Codable<T>;
template <typename T>
concept EmberwickGamePersistedData = host::Codable<T>;
template <typename T>
concept EmberwickGameConfigurationAnalyticsData = host::Encodable<T>;

// The match configuration: equatable, coded, and it fixes the number of seats.
template <typename C>
concept EmberwickGameConfiguration = std::equality_comparable<C> && std::copyable<C> && host::Codable<C> &&
    EmberwickGameConfigurationAnalyticsData<typename C::AnalyticsData> && requires(const C& c) {
    typename C::AnalyticsData;
    { c.numberOfPlayerSlots() } -> std::convertible_to<std::int64_t>;
    { c.analyticsData() } -> std::convertible_to<typename C::AnalyticsData>;
};

// One change to a configuration, as configuration views send it; coded.
template <typename U>
concept EmberwickGameConfigurationUpdate = host::Codable<U> &&
    requires(const U& u, const typename U::TypeToUpdate& config, std::int64_t n) {
    requires EmberwickGameConfiguration<typename U::TypeToUpdate>;
    { u.apply(config) } -> std::same_as<typename U::TypeToUpdate>;
    { U::playerSlots(n) } -> std::same_as<U>;
};

// A satellite type whose `Game` is bound back to the game itself.
template <typename S, typename G>
concept BoundTo = std::same_as<typename S::Game, G>;

// The game's loaded assets; the runner builds them with the game's asset-manifest loader.
template <typename M, typename G>
concept EmberwickAssetManifest = BoundTo<M, G>;

// A screen the runner makes without arguments (the in-game options).
template <typename V>
concept InitializableView = std::default_initializable<V>;

// The in-game button bar, which names the game's extra buttons.
template <typename L, typename G>
concept EmberwickGameButtonLayout = BoundTo<L, G> && requires {
    typename L::CustomButtonType;
};

template <typename S, typename G>
concept EmberwickGameSaveSlot = BoundTo<S, G> && std::equality_comparable<S> &&
    requires(const S& slot, const typename G::ConfigurationType& config) {
    { S::autoSave() } -> std::same_as<S>;
    { slot.stateRestorationId() } -> std::convertible_to<std::string>;
    { S::slotForConfiguration(config) } -> std::same_as<S>;
    { slot.description() } -> std::convertible_to<std::string>;
};

template <typename L, typename G>
concept EmberwickGameLeaderboards = BoundTo<L, G> &&
    requires(const L& leaderboards, const typename G::ConfigurationType& config) {
    { leaderboards.leaderboardId() } -> std::convertible_to<std::string>;
    { L::leaderboard(config) } -> std::same_as<std::optional<L>>;
    { L::dailyDate(config) } -> std::same_as<std::optional<host::Date>>;
};

// The bot: made once per match from the configuration. It only decides, synchronously, on a
// worker thread, and must not touch the running game; the bot executor asks for one decision
// at a time, in the order the seats' turns came.
// Its thinking time is the pause the bot executor puts before a move is sent.
template <typename B, typename G>
concept EmberwickBotCalculator = BoundTo<B, G> &&
    std::constructible_from<B, const typename G::ConfigurationType&> &&
    requires(const B& bot, std::int64_t seat, const typename G::GameCreationDataType& state,
             const typename G::AiConfigurationType& ai) {
    { bot.decide(seat, state, ai) } -> std::same_as<EmberwickBotMove<typename G::UpdateGameDataType>>;
    { bot.thinkingTime() } -> std::same_as<BotThinkingTime>;
};

// The per-match controller, ticked every frame while its match runs.
template <typename I, typename G>
concept EmberwickGameEntryPoint = BoundTo<I, G> && std::derived_from<I, Tickable> &&
    requires(I& instance, const I& constInstance, const typename G::InGameUIEvent& event) {
    instance.handleInGameUIEvent(event);
    instance.tearDown();
    { constInstance.isPlaying() } -> std::convertible_to<bool>;
};

// Applies incoming messages to a running match.
template <typename R, typename G>
concept EmberwickGameNetworkReceiver = BoundTo<R, G> &&
    requires(R& receiver, const typename G::UpdateGameDataType& update,
             const typename G::GameCreationDataType& data, const GamePlayerSlots<G>& slots) {
    receiver.receiveStateUpdate(update);
    { receiver.currentCreationData() } -> std::same_as<typename G::GameCreationDataType>;
    receiver.playerSlotsChanged(slots);
    receiver.restart(data, slots);
};

// The game's statistics tables: its named migrations, and the writer of a finished match
// (awaited on a worker thread; it checks the database for a connection itself).
template <typename S, typename G>
concept GameStatistics = BoundTo<S, G> &&
    requires(host::DatabaseMigrator& migrator, const typename G::GameCreationDataType& data,
             const typename G::ConfigurationType& config, const std::vector<PlayerSlotOccupantType<G>>& seats,
             const AppDatabase& database) {
    S::registerMigrations(migrator);
    { S::updateStatistics(data, config, seats, database) } -> std::same_as<host::Task<void>>;
};

// The game's 22 bindings, in the contract's order.
template <typename G>
concept EmberwickGameBindings = requires {
    typename G::GameMetaData;
    typename G::GameCreationDataType;
    typename G::UpdateGameDataType;
    typename G::GameInstanceType;
    typename G::AssetManifestType;
    typename G::ConfigurationType;
    typename G::ConfigurationUpdateType;
    typename G::NetworkReceiverType;
    typename G::BotCalculatorType;
    typename G::PersistedData;
    typename G::Leaderboards;
    typename G::GameButtonLayout;
    typename G::GameMainMenuUIType;
    typename G::InGameUIType;
    typename G::InGameOptionsUIType;
    typename G::InGameUIEvent;
    typename G::ShortConfigUIType;
    typename G::ConfigUIType;
    typename G::SaveSlot;
    typename G::AnalyticsType;
    typename G::AiConfigurationType;
    typename G::GameStatisticsType;
};

// What the bindings must be: the values stored or sent are coded, and the configuration update
// updates the game's own configuration.
template <typename G>
concept EmberwickGameValues = EmberwickGameMetaData<typename G::GameMetaData> &&
    EmberwickGameCreationData<typename G::GameCreationDataType> &&
    EmberwickUpdateSessionData<typename G::UpdateGameDataType> &&
    EmberwickGamePersistedData<typename G::PersistedData> && host::Encodable<typename G::AnalyticsType> &&
    std::same_as<typename G::ConfigurationType, typename G::ConfigurationUpdateType::TypeToUpdate> &&
    EmberwickGameConfigurationUpdate<typename G::ConfigurationUpdateType> &&
    AiConfiguration<typename G::AiConfigurationType> && InitializableView<typename G::InGameOptionsUIType>;

// The satellites, each bound back to the game.
template <typename G>
concept EmberwickGameSatellites = EmberwickAssetManifest<typename G::AssetManifestType, G> &&
    EmberwickGameButtonLayout<typename G::GameButtonLayout, G> && BoundTo<typename G::ShortConfigUIType, G> &&
    BoundTo<typename G::ConfigUIType, G> && EmberwickGameSaveSlot<typename G::SaveSlot, G> &&
    EmberwickGameLeaderboards<typename G::Leaderboards, G> &&
    EmberwickBotCalculator<typename G::BotCalculatorType, G> &&
    EmberwickGameEntryPoint<typename G::GameInstanceType, G> &&
    EmberwickGameNetworkReceiver<typename G::NetworkReceiverType, G> &&
    GameStatistics<typename G::GameStatisticsType, G>;

// The static operations (the two factories that take the runner's objects are the runner's).
template <typename G>
concept EmberwickGameStatics = requires(const typename G::ConfigurationType& config,
                                        std::shared_ptr<typename G::GameInstanceType> instance) {
    { G::sessionType } -> std::convertible_to<SessionType>;
    { G::metaData() } -> std::same_as<typename G::GameMetaData>;
    { G::defaultConfiguration() } -> std::same_as<typename G::ConfigurationType>;
    { G::newGameCreationData(config) } -> std::same_as<typename G::GameCreationDataType>;
    { G::restartCreationData(config) } -> std::same_as<typename G::GameCreationDataType>;
    { G::makeNetworkReceiver(instance) } -> std::same_as<std::shared_ptr<typename G::NetworkReceiverType>>;
};

// A game: its bindings, what they must be, its satellites and its static operations.
template <typename G>
concept EmberwickGame = EmberwickGameBindings<G> && EmberwickGameValues<G> && EmberwickGameSatellites<G> &&
    EmberwickGameStatics<G>;

// The default seating, the same for every game: the person using the device in seat 0,
// then bots of the default difficulty coloured red, blue and yellow up to the smallest
// seat count. Defined for smallest seat counts of 1 to 4.
template <typename G> std::vector<PlayerSlotState<G>> defaultPlayerSlots() {
    const AIColor pool[] = {AIColor::red, AIColor::blue, AIColor::yellow};
    const std::int64_t count = G::metaData().playerSlotCountRange.lowerBound;
    std::vector<PlayerSlotState<G>> slots{PlayerSlotState<G>::localSingleplayer()};
    for (std::int64_t i = 1; i < count && i <= 3; ++i) {
        slots.push_back(PlayerSlotState<G>::ai(G::AiConfigurationType::defaultValue(), pool[i - 1]));
    }
    return slots;
}

} // namespace platform

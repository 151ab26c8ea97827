#pragma once

#include "platform/analytics/AnalyticsService.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/GameDataStore.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/contract/SavedSession.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/ingame/GameMenuServices.hpp"
#include "platform/ingame/UnreadableSave.hpp"
#include "platform/network/MultipeerNetwork.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// What the game menu asks of the application.
template <typename Game> struct GameMenuUiEvent {
    struct startGame {
        typename Game::ConfigurationType config;
        typename Game::GameCreationDataType state;
        std::vector<PlayerSlotState<Game>> initialPlayerSlots;
    };
    // A session of nearby devices was opened from the menu: its lobby is to be shown.
    struct startMultipeerLobby {
        std::shared_ptr<MultipeerNetwork<Game>> network;
    };
    struct didPressQuit {};
    std::variant<startGame, startMultipeerLobby, didPressQuit> value;
};

// The services of one game's menus, given by the application each time it shows a game's menu;
// the menus read them and never build their own. A bundle made without services remembers
// nothing, keeps no record, reports nothing and offers no resume.
template <typename Game> struct GameMenuUIDependencies {
    std::shared_ptr<AnyGameMenuSaveService<Game>> saveService =
        std::make_shared<AnyGameMenuSaveService<Game>>(std::make_shared<MockSaveService<Game>>());
    std::shared_ptr<AnyGameMenuConfigurationService<Game>> configService =
        std::make_shared<AnyGameMenuConfigurationService<Game>>(std::make_shared<MockConfigService<Game>>());
    // The game's small persisted record.
    std::shared_ptr<GameDataStore<Game>> gameDataStore =
        std::make_shared<GameDataStore<Game>>(GamePersistance::keepingNothing());
    // Menu screen views and in-game events; none where the application has no analytics session.
    std::shared_ptr<GameMenuAnalytics<Game>> analytics;
    AppDatabase appDatabase;
    std::function<void(GameMenuUiEvent<Game>)> sendEvent = [](GameMenuUiEvent<Game>) {
    };
    // Tells the player that a start found a saved game it cannot read, so nothing starts and the
    // save is kept as it is ("Menu.ResumeGame.Unreadable").
    std::function<void()> tellUnreadableSave = [] {
    };

    // The bundle over the given concrete services, each held through its type-erasing wrapper.
    template <typename S, typename C>
    requires GameMenuSaveService<S, Game> && GameMenuConfigurationService<C, Game>
    static GameMenuUIDependencies make(std::shared_ptr<S> saves, std::shared_ptr<C> configurations,
                                       std::shared_ptr<GameDataStore<Game>> gameDataStore,
                                       std::shared_ptr<GameMenuAnalytics<Game>> analytics,
                                       AppDatabase appDatabase,
                                       std::function<void(GameMenuUiEvent<Game>)> sendEvent) {
        GameMenuUIDependencies dependencies = over(std::move(saves), std::move(configurations));
        dependencies.gameDataStore = std::move(gameDataStore);
        dependencies.analytics = std::move(analytics);
        dependencies.appDatabase = std::move(appDatabase);
        dependencies.sendEvent = std::move(sendEvent);
        return dependencies;
    }
    // The given services, and the neutral rest.
    template <typename S, typename C>
    requires GameMenuSaveService<S, Game> && GameMenuConfigurationService<C, Game>
    static GameMenuUIDependencies over(std::shared_ptr<S> saves, std::shared_ptr<C> configurations) {
        GameMenuUIDependencies dependencies;
        dependencies.saveService = std::make_shared<AnyGameMenuSaveService<Game>>(std::move(saves));
        dependencies.configService =
            std::make_shared<AnyGameMenuConfigurationService<Game>>(std::move(configurations));
        return dependencies;
    }
    // A neutral bundle: no saved match, the default configuration and seating, a record that
    // keeps nothing, analytics that only log (tracking disabled), no database, events ignored.
    // Its analytics session starts its consent listeners: a main loop must be installed.
    static GameMenuUIDependencies mock() {
        auto service = std::make_shared<LoggingAnalyticsService>();
        service->setTrackingMode(Analytics::TrackingMode::disabled);
        auto session = AnalyticsSessionContext::create(service, AnalyticsEnvironment::standard(nullptr));
        return make(std::make_shared<MockSaveService<Game>>(), std::make_shared<MockConfigService<Game>>(),
                    std::make_shared<GameDataStore<Game>>(GamePersistance::keepingNothing()),
                    std::make_shared<GameMenuAnalytics<Game>>(std::move(session)), AppDatabase{},
                    [](GameMenuUiEvent<Game>) {});
    }
};

// The state of a game's main menu: the configuration and seating the next match uses and the
// bot difficulty shown. The seating on screen is the seating a new game starts with; a stored
// seating is used only when it fits the game (its seat count in range, the local player first),
// and a saved game only when its seating fits too. Main loop only.
template <typename Game> class GameMenuModel {
public:
    using Slots = std::vector<PlayerSlotState<Game>>;
    using Difficulty = typename Game::AiConfigurationType;

    explicit GameMenuModel(GameMenuUIDependencies<Game> dependencies)
        : dependencies_(std::move(dependencies)), config_(Game::defaultConfiguration()),
          playerSlots_(defaultPlayerSlots<Game>()), difficulty_(Difficulty::defaultValue()) {}

    // The menu came on screen: the stored configuration and seating (when valid) are loaded.
    void appear() {
        config_ = dependencies_.configService->loadConfiguration();
        auto stored = dependencies_.configService->loadPlayerSlots();
        if (fits(stored)) {
            playerSlots_ = std::move(stored);
        } else {
            loggerFor(LogCategory::playerSlots)
                .error("the stored seating does not fit the game; the default seating is shown");
            playerSlots_ = defaultPlayerSlots<Game>();
        }
        difficulty_ = difficultyOf(playerSlots_);
        tellsOfUnreadableSave_ = tellOfUnreadableSave<Game>(
            *dependencies_.saveService, Game::SaveSlot::autoSave(), resumableGame().has_value());
    }

    const typename Game::ConfigurationType& config() const { return config_; }
    const Slots& playerSlots() const { return playerSlots_; }
    const Difficulty& difficulty() const { return difficulty_; }

    void setConfig(typename Game::ConfigurationType config) {
        if (config == config_)
            return;
        config_ = std::move(config);
        dependencies_.configService->saveConfiguration(config_);
    }
    void setPlayerSlots(Slots slots) {
        if (slots == playerSlots_)
            return;
        playerSlots_ = std::move(slots);
        dependencies_.configService->savePlayerSlots(playerSlots_);
        difficulty_ = difficultyOf(playerSlots_);
    }
    // Every bot takes the difficulty; seats keep their places and colours.
    void setDifficulty(Difficulty difficulty) {
        if (difficulty == difficulty_)
            return;
        difficulty_ = difficulty;
        Slots slots = playerSlots_;
        for (auto& slot : slots)
            if (auto colour = slot.aiColor())
                slot = PlayerSlotState<Game>::ai(difficulty, *colour);
        setPlayerSlots(std::move(slots));
    }

    // Starts a new match with the configuration and the seating shown.
    // A game whose start cannot be made (a shipped file it reads is damaged) logs it and stays.
    void startNewGame() const {
        std::optional<typename Game::GameCreationDataType> state;
        try {
            state = Game::newGameCreationData(config_);
        } catch (const std::exception& error) {
            loggerFor(LogCategory::sessionCache)
                .error(std::string("a new game could not be made: ") + error.what());
            return;
        }
        dependencies_.sendEvent(
            {typename GameMenuUiEvent<Game>::startGame{config_, std::move(*state), playerSlots_}});
    }
    // The saved game, when there is one whose seating fits the game (a damaged one is refused).
    std::optional<RestoredGameState<Game>> resumableGame() const {
        auto saved = dependencies_.saveService->load(Game::SaveSlot::autoSave());
        if (saved && !fits(saved->playerSlots)) {
            loggerFor(LogCategory::sessionCache)
                .error("the saved game's seating does not fit the game; it cannot be resumed");
            return std::nullopt;
        }
        return saved;
    }
    // Whether this showing of the menu tells the player that a saved match could not be read: a
    // save is there (its row is kept as it is) but cannot be resumed. Told once a run.
    bool tellsOfUnreadableSave() const { return tellsOfUnreadableSave_; }
    void resume() const {
        if (auto saved = resumableGame())
            dependencies_.sendEvent({typename GameMenuUiEvent<Game>::startGame{
                saved->configuration, saved->data, saved->playerSlots}});
    }
    void quit() const { dependencies_.sendEvent({typename GameMenuUiEvent<Game>::didPressQuit{}}); }
    void trackScreenView(const AnalyticsScreen& screen) const {
        if (dependencies_.analytics)
            dependencies_.analytics->trackScreenView(screen);
    }

    // A seating fits when its seat count is in the game's range and the local player sits first.
    static bool fits(const Slots& slots) {
        const auto range = Game::metaData().playerSlotCountRange;
        const auto count = static_cast<std::int64_t>(slots.size());
        return count >= range.lowerBound && count <= range.upperBound && !slots.empty() &&
               slots.front().isPlayer();
    }

private:
    static Difficulty difficultyOf(const Slots& slots) {
        for (const auto& slot : slots)
            if (auto configuration = slot.aiConfiguration())
                return *configuration;
        return Difficulty::defaultValue();
    }

    GameMenuUIDependencies<Game> dependencies_;
    typename Game::ConfigurationType config_;
    Slots playerSlots_;
    Difficulty difficulty_;
    bool tellsOfUnreadableSave_ = false;
};

} // namespace platform

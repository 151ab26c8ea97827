#pragma once

#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/contract/SavedSession.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// A game's last configuration and seating, as the menus read and write them. Loads always
// give a usable value; a failed write is the service's own business.
template <typename C, typename Game>
concept GameMenuConfigurationService = requires(C service,
                                                const typename Game::ConfigurationType& configuration,
                                                const std::vector<PlayerSlotState<Game>>& slots) {
    { service.loadConfiguration() } -> std::convertible_to<typename Game::ConfigurationType>;
    service.saveConfiguration(configuration);
    { service.loadPlayerSlots() } -> std::convertible_to<std::vector<PlayerSlotState<Game>>>;
    service.savePlayerSlots(slots);
};

// A game's saved running matches, by save slot, as the menus see them.
template <typename S, typename Game>
concept GameMenuSaveService = requires(S service, const typename Game::SaveSlot& slot) {
    { service.hasSave(slot) } -> std::convertible_to<bool>;
    { service.load(slot) } -> std::convertible_to<std::optional<RestoredGameState<Game>>>;
    service.remove(slot);
};

// Any configuration service behind one type: the menus never know which one they talk to.
// The wrapper shares the service it was made from.
template <typename Game> class AnyGameMenuConfigurationService {
public:
    using Configuration = typename Game::ConfigurationType;
    using Slots = std::vector<PlayerSlotState<Game>>;

    template <typename C>
    requires GameMenuConfigurationService<C, Game>
    explicit AnyGameMenuConfigurationService(std::shared_ptr<C> service)
        : loadConfig_([service] { return service->loadConfiguration(); }),
          saveConfig_([service](const Configuration& c) { service->saveConfiguration(c); }),
          loadPlayerSlots_([service] { return service->loadPlayerSlots(); }),
          savePlayerSlots_([service](const Slots& s) { service->savePlayerSlots(s); }) {}

    Configuration loadConfiguration() const { return loadConfig_(); }
    void saveConfiguration(const Configuration& configuration) const { saveConfig_(configuration); }
    Slots loadPlayerSlots() const { return loadPlayerSlots_(); }
    void savePlayerSlots(const Slots& slots) const { savePlayerSlots_(slots); }

private:
    std::function<Configuration()> loadConfig_;
    std::function<void(const Configuration&)> saveConfig_;
    std::function<Slots()> loadPlayerSlots_;
    std::function<void(const Slots&)> savePlayerSlots_;
};

// Any save service behind one type; shares the service it was made from.
template <typename Game> class AnyGameMenuSaveService {
public:
    using Slot = typename Game::SaveSlot;

    template <typename S>
    requires GameMenuSaveService<S, Game>
    explicit AnyGameMenuSaveService(std::shared_ptr<S> service)
        : hasSave_([service](const Slot& slot) { return service->hasSave(slot); }),
          load_([service](const Slot& slot) { return service->load(slot); }),
          remove_([service](const Slot& slot) { service->remove(slot); }) {
        if constexpr (requires { service->savedAt(std::declval<const Slot&>()); })
            savedAt_ = [service](const Slot& slot) {
                return service->savedAt(slot);
            };
        if constexpr (requires { service->savesSetAside(); })
            savesSetAside_ = [service] {
                return service->savesSetAside();
            };
    }

    bool hasSave(const Slot& slot) const { return hasSave_(slot); }
    std::optional<RestoredGameState<Game>> load(const Slot& slot) const { return load_(slot); }
    void remove(const Slot& slot) const { remove_(slot); }
    // When the slot's save was written, even one that cannot be read; nothing when the service
    // cannot tell.
    std::optional<host::Date> savedAt(const Slot& slot) const {
        return savedAt_ ? savedAt_(slot) : std::nullopt;
    }
    // Whether the file of the saves was found damaged and set aside this run.
    bool savesSetAside() const { return savesSetAside_ && savesSetAside_(); }

private:
    std::function<bool(const Slot&)> hasSave_;
    std::function<std::optional<RestoredGameState<Game>>(const Slot&)> load_;
    std::function<void(const Slot&)> remove_;
    std::function<std::optional<host::Date>(const Slot&)> savedAt_;
    std::function<bool()> savesSetAside_;
};

// The menus' view of the application's saved sessions. Loading keeps the save in place.
template <typename Game> class CoreDataMenuSaveService {
public:
    explicit CoreDataMenuSaveService(std::shared_ptr<CoreDataSaveService> saveService)
        : saveService(std::move(saveService)) {}

    bool hasSave(const typename Game::SaveSlot& slot) const { return saveService->hasSession(slot); }
    std::optional<RestoredGameState<Game>> load(const typename Game::SaveSlot& slot) const {
        return saveService->restoredGameState<Game>(slot);
    }
    void remove(const typename Game::SaveSlot& slot) const { saveService->remove(slot); }
    std::optional<host::Date> savedAt(const typename Game::SaveSlot& slot) const {
        return saveService->savedAt(slot);
    }
    bool savesSetAside() const {
        (void)saveService->hasSession(Game::SaveSlot::autoSave()); // the file is opened by then
        return CoreDataSessionCache::fileSetAsideThisRun();
    }

    const std::shared_ptr<CoreDataSaveService> saveService;
};

// Neutral services for a menu without storage: nothing saved, nothing remembered.
template <typename Game> struct MockSaveService {
    bool hasSave(const typename Game::SaveSlot&) const { return false; }
    std::optional<RestoredGameState<Game>> load(const typename Game::SaveSlot&) const { return std::nullopt; }
    void remove(const typename Game::SaveSlot&) const {}
};

template <typename Game> struct MockConfigService {
    typename Game::ConfigurationType loadConfiguration() const { return Game::defaultConfiguration(); }
    void saveConfiguration(const typename Game::ConfigurationType&) const {}
    // The local player, then bots at the default difficulty (all red) up to the least seat count.
    std::vector<PlayerSlotState<Game>> loadPlayerSlots() const {
        std::vector<PlayerSlotState<Game>> slots{PlayerSlotState<Game>::localSingleplayer()};
        const auto seats = Game::metaData().playerSlotCountRange.lowerBound;
        for (std::int64_t i = 1; i < seats; ++i)
            slots.push_back(
                PlayerSlotState<Game>::ai(Game::AiConfigurationType::defaultValue(), AIColor::red));
        return slots;
    }
    void savePlayerSlots(const std::vector<PlayerSlotState<Game>>&) const {}
};

} // namespace platform

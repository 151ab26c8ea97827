#pragma once

#include "host/async/MainLoop.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/DatabaseSaveQueue.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/foundation/Logging.hpp"

#include <memory>

namespace platform {

// What a running game tells about its state; the game never learns which kind it holds.
template <typename Game> class GameSaveService {
public:
    virtual ~GameSaveService() = default;
    // The match state changed.
    virtual void save() = 0;
    // The match state changed in a way the player has already seen as kept (a word shown as
    // found): saved as by `save`, its statistics written now rather than after the usual wait.
    virtual void saveAtOnce() { save(); }
    // The match is over.
    virtual void finish() = 0;
    virtual void setInstance(const std::shared_ptr<typename Game::GameInstanceType>& instance) = 0;
    // What became of the match's saves for resuming (a match never saved for it: saved).
    virtual SaveStatus saveStatus() { return SaveStatus::saved; }
};

namespace detail {
inline constexpr const char* missingInstance = "you need to set the instance betfore it is possible to save";

template <typename Game>
typename DatabaseSaveQueue<Game>::SaveElement
statisticsElement(const std::shared_ptr<typename Game::GameInstanceType>& instance,
                  const typename Game::ConfigurationType& configuration,
                  const GamePlayerSlots<Game>& playerSlots) {
    auto receiver = Game::makeNetworkReceiver(instance);
    return {receiver->currentCreationData(), configuration, playerSlots.playerSlotTypes()};
}
} // namespace detail

// What both statistics-keeping services share: the match's configuration and seats, the queue
// that writes its statistics, and the running instance, held weakly.
template <typename Game> class StatisticsSaveService : public GameSaveService<Game> {
public:
    using Instance = typename Game::GameInstanceType;

    void setInstance(const std::shared_ptr<Instance>& instance) override { instance_ = instance; }
    DatabaseSaveQueue<Game>& saveQueue() { return *saveQueue_; }

protected:
    StatisticsSaveService(typename Game::ConfigurationType configuration, GamePlayerSlots<Game> playerSlots,
                          AppDatabase database)
        : configuration_(std::move(configuration)), playerSlots_(std::move(playerSlots)),
          saveQueue_(DatabaseSaveQueue<Game>::create(std::move(database))) {}

    // The running instance to save; none, with a log line, before setInstance or once it is gone.
    std::shared_ptr<Instance> instanceToSave() const {
        auto instance = instance_.lock();
        if (!instance)
            logMessage(detail::missingInstance, LogCategory::sessionCache);
        return instance;
    }
    typename DatabaseSaveQueue<Game>::SaveElement
    statistics(const std::shared_ptr<Instance>& instance) const {
        return detail::statisticsElement<Game>(instance, configuration_, playerSlots_);
    }
    // Hands the match's statistics to the queue: written after its wait, or now.
    void keepStatistics(typename DatabaseSaveQueue<Game>::SaveElement element, bool atOnce) {
        if (atOnce)
            saveQueue_->store(std::move(element));
        else
            saveQueue_->enqueue(std::move(element));
    }
    // Writes the match's final statistics at once, while its instance is still there.
    void storeFinalStatistics() {
        if (auto instance = instance_.lock())
            saveQueue_->store(statistics(instance));
    }

    typename Game::ConfigurationType configuration_;
    GamePlayerSlots<Game> playerSlots_;
    std::shared_ptr<DatabaseSaveQueue<Game>> saveQueue_;
    std::weak_ptr<Instance> instance_;
};

// A single-player match: statistics, and the saved session that lets it be resumed.
template <typename Game>
class SinglePlayerSaveService final : public StatisticsSaveService<Game>,
                                      public std::enable_shared_from_this<SinglePlayerSaveService<Game>> {
public:
    SinglePlayerSaveService(typename Game::ConfigurationType configuration, GamePlayerSlots<Game> playerSlots,
                            std::shared_ptr<SaveService<Game>> stateRestorationService, AppDatabase database)
        : StatisticsSaveService<Game>(std::move(configuration), std::move(playerSlots), std::move(database)),
          stateRestorationService_(std::move(stateRestorationService)) {}

    void save() override { save(false); }
    void saveAtOnce() override { save(true); }

    void finish() override {
        this->storeFinalStatistics();
        auto self = this->shared_from_this();
        host::MainLoop::current().post([self] {
            self->stateRestorationService_->remove(
                Game::SaveSlot::slotForConfiguration(self->configuration_));
        });
    }

    SaveStatus saveStatus() override { return stateRestorationService_->saveStatus(); }

private:
    void save(bool statisticsAtOnce) {
        auto instance = this->instanceToSave();
        if (!instance)
            return;
        auto element = this->statistics(instance);
        std::vector<PlayerSlotState<Game>> states;
        for (auto& [seat, state] : this->playerSlots_.slotStates())
            states.push_back(state);
        auto data = element.gameState;
        this->keepStatistics(std::move(element), statisticsAtOnce);
        if (instance->isPlaying()) {
            auto self = this->shared_from_this();
            host::MainLoop::current().post([self, data = std::move(data), states = std::move(states)] {
                const auto slot = Game::SaveSlot::slotForConfiguration(self->configuration_);
                self->stateRestorationService_->save(slot, data, self->configuration_, states);
            });
        } else {
            finish();
        }
    }

    std::shared_ptr<SaveService<Game>> stateRestorationService_;
};

// A networked match: statistics only; it is never saved for resuming.
template <typename Game> class MultiPlayerSaveService final : public StatisticsSaveService<Game> {
public:
    MultiPlayerSaveService(typename Game::ConfigurationType configuration, GamePlayerSlots<Game> playerSlots,
                           AppDatabase database)
        : StatisticsSaveService<Game>(std::move(configuration), std::move(playerSlots), std::move(database)) {
    }

    void save() override {
        if (auto instance = this->instanceToSave())
            this->keepStatistics(this->statistics(instance), false);
    }
    void saveAtOnce() override {
        if (auto instance = this->instanceToSave())
            this->keepStatistics(this->statistics(instance), true);
    }

    void finish() override { this->storeFinalStatistics(); }
};

// Does nothing.
template <typename Game> class EmptyGameSaveService final : public GameSaveService<Game> {
public:
    void save() override {}
    void finish() override {}
    void setInstance(const std::shared_ptr<typename Game::GameInstanceType>&) override {}
};

} // namespace platform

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

// A single-player match: statistics, and the saved session that lets it be resumed.
template <typename Game>
class SinglePlayerSaveService final : public GameSaveService<Game>,
                                      public std::enable_shared_from_this<SinglePlayerSaveService<Game>> {
public:
    SinglePlayerSaveService(typename Game::ConfigurationType configuration, GamePlayerSlots<Game> playerSlots,
                            std::shared_ptr<SaveService<Game>> stateRestorationService, AppDatabase database)
        : configuration_(std::move(configuration)), playerSlots_(std::move(playerSlots)),
          stateRestorationService_(std::move(stateRestorationService)),
          saveQueue_(DatabaseSaveQueue<Game>::create(std::move(database))) {}

    void save() override {
        auto instance = instance_.lock();
        if (!instance) {
            logMessage(detail::missingInstance, LogCategory::sessionCache);
            return;
        }
        auto element = detail::statisticsElement<Game>(instance, configuration_, playerSlots_);
        std::vector<PlayerSlotState<Game>> states;
        for (auto& [seat, state] : playerSlots_.slotStates())
            states.push_back(state);
        auto data = element.gameState;
        saveQueue_->enqueue(std::move(element));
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

    void finish() override {
        if (auto instance = instance_.lock()) {
            saveQueue_->store(detail::statisticsElement<Game>(instance, configuration_, playerSlots_));
        }
        auto self = this->shared_from_this();
        host::MainLoop::current().post([self] {
            self->stateRestorationService_->remove(
                Game::SaveSlot::slotForConfiguration(self->configuration_));
        });
    }

    void setInstance(const std::shared_ptr<typename Game::GameInstanceType>& instance) override {
        instance_ = instance;
    }

    SaveStatus saveStatus() override { return stateRestorationService_->saveStatus(); }

    DatabaseSaveQueue<Game>& saveQueue() { return *saveQueue_; }

private:
    typename Game::ConfigurationType configuration_;
    GamePlayerSlots<Game> playerSlots_;
    std::shared_ptr<SaveService<Game>> stateRestorationService_;
    std::shared_ptr<DatabaseSaveQueue<Game>> saveQueue_;
    std::weak_ptr<typename Game::GameInstanceType> instance_;
};

// A networked match: statistics only; it is never saved for resuming.
template <typename Game> class MultiPlayerSaveService final : public GameSaveService<Game> {
public:
    MultiPlayerSaveService(typename Game::ConfigurationType configuration, GamePlayerSlots<Game> playerSlots,
                           AppDatabase database)
        : configuration_(std::move(configuration)), playerSlots_(std::move(playerSlots)),
          saveQueue_(DatabaseSaveQueue<Game>::create(std::move(database))) {}

    void save() override {
        auto instance = instance_.lock();
        if (!instance) {
            logMessage(detail::missingInstance, LogCategory::sessionCache);
            return;
        }
        saveQueue_->enqueue(detail::statisticsElement<Game>(instance, configuration_, playerSlots_));
    }

    void finish() override {
        if (auto instance = instance_.lock()) {
            saveQueue_->store(detail::statisticsElement<Game>(instance, configuration_, playerSlots_));
        }
    }

    void setInstance(const std::shared_ptr<typename Game::GameInstanceType>& instance) override {
        instance_ = instance;
    }

    DatabaseSaveQueue<Game>& saveQueue() { return *saveQueue_; }

private:
    typename Game::ConfigurationType configuration_;
    GamePlayerSlots<Game> playerSlots_;
    std::shared_ptr<DatabaseSaveQueue<Game>> saveQueue_;
    std::weak_ptr<typename Game::GameInstanceType> instance_;
};

// Does nothing.
template <typename Game> class EmptyGameSaveService final : public GameSaveService<Game> {
public:
    void save() override {}
    void finish() override {}
    void setInstance(const std::shared_ptr<typename Game::GameInstanceType>&) override {}
};

} // namespace platform

#pragma once

#include "host/async/MainLoop.hpp"
#include "platform/contract/BotExecutor.hpp"
#include "platform/contract/Network.hpp"
#include "platform/contract/PlayerEventsController.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/PlayerSlotOccupantType.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {

template <typename Game> struct GamePlayerSlots;

// Told the occupants of every seat, in seat order, after every seat change.
class PlayerSlotListener {
public:
    virtual ~PlayerSlotListener() = default;
    virtual void occupantsChanged(const std::vector<PlayerSlotOccupant>& occupants) = 0;
};

// Told the turn of every seat, in seat order, after turns change.
class TurnStateListener {
public:
    virtual ~TurnStateListener() = default;
    virtual void turnStatesChanged(const std::vector<std::pair<std::int64_t, TurnState>>& turns) = 0;
};

// Whether this device arbitrates the match; asked on the main loop.
class CurrentIsArbitratorProvider {
public:
    virtual ~CurrentIsArbitratorProvider() = default;
    virtual bool isArbitrator() const = 0;
};

// Told when the table empties a seat. Both senders of the system do nothing: every device
// keeps its own table.
template <typename Game> class PlayerSlotsNetworkSender {
public:
    virtual ~PlayerSlotsNetworkSender() = default;
    virtual void sendSlotState(std::int64_t seat, const PlayerSlotState<Game>& state) = 0;
    virtual void sendSlotStates(const std::vector<PlayerSlotState<Game>>& states) = 0;
};

template <typename Game>
class NetworkServicePlayerSlotNetworkSender final : public PlayerSlotsNetworkSender<Game> {
public:
    explicit NetworkServicePlayerSlotNetworkSender(NetworkSessionId sessionId)
        : sessionId(std::move(sessionId)) {}
    void sendSlotState(std::int64_t, const PlayerSlotState<Game>&) override {}
    void sendSlotStates(const std::vector<PlayerSlotState<Game>>&) override {}
    NetworkSessionId sessionId;
};

// One seat: its fixed number, who sits there and whether it is its turn.
template <typename Game> class PlayerSlot {
public:
    PlayerSlot(std::int64_t slot, PlayerSlotState<Game> state, TurnState turn)
        : slot(slot), state(std::move(state)), turn(turn) {}
    const std::int64_t slot;
    PlayerSlotState<Game> state;
    TurnState turn;
};

// The seat table of one running match. Main loop only; holds no lock. Changes are
// published in tasks posted to the main loop, each reading the table when it runs.
template <typename Game> class PlayerSlots : public std::enable_shared_from_this<PlayerSlots<Game>> {
public:
    using State = PlayerSlotState<Game>;
    using Configuration = typename Game::ConfigurationType;
    using Receiver = typename Game::NetworkReceiverType;

    struct Dependencies {
        std::unique_ptr<PlayerSlotsNetworkSender<Game>> networkSender;
        std::shared_ptr<void> inputCoordinator; // held for the match; the table never reads it
        std::shared_ptr<CurrentLocalParticipantProvider> currentLocalParticipantProvider;
        std::shared_ptr<CurrentIsArbitratorProvider> currentIsArbitratorProvider;
        std::shared_ptr<BotExecutor<Game>> botExecutor;
        std::shared_ptr<PlayerEventsController> playerEventsController;
        std::vector<std::shared_ptr<PlayerSlotListener>> playerSlotListeners;
        std::vector<std::shared_ptr<TurnStateListener>> turnStateListeners;
    };

    // Builds the table and tells the slot listeners and the events controller the first
    // occupants. A seating whose length is not the configuration's seat count is refused:
    // the reason is logged and nothing is built.
    static std::shared_ptr<PlayerSlots> create(const typename Game::GameMetaData& metaData,
                                               const std::vector<State>& initialSlots,
                                               const Configuration& configuration,
                                               Dependencies dependencies) {
        const auto expected = configuration.numberOfPlayerSlots();
        if (static_cast<std::int64_t>(initialSlots.size()) != expected) {
            logMessage("it should be " + std::to_string(expected) + " but there is only " +
                           std::to_string(initialSlots.size()),
                       LogCategory::playerSlots);
            return nullptr;
        }
        std::shared_ptr<PlayerSlots> table(
            new PlayerSlots(metaData, initialSlots, configuration, std::move(dependencies)));
        const auto occupants = table->occupants();
        for (const auto& listener : table->deps_.playerSlotListeners)
            listener->occupantsChanged(occupants);
        table->deps_.playerEventsController->update({occupants.begin(), occupants.end()});
        return table;
    }

    // A table for a configuration alone: as many empty seats as it has.
    static std::shared_ptr<PlayerSlots> create(const typename Game::GameMetaData& metaData,
                                               const Configuration& configuration,
                                               Dependencies dependencies) {
        const auto count = std::max<std::int64_t>(configuration.numberOfPlayerSlots(), 0);
        return create(metaData, std::vector<State>(static_cast<std::size_t>(count), State::empty()),
                      configuration, std::move(dependencies));
    }

    std::vector<std::pair<std::int64_t, State>> slotStates() const {
        std::vector<std::pair<std::int64_t, State>> result;
        for (const auto& s : slots_)
            result.emplace_back(s.slot, s.state);
        return result;
    }
    std::vector<State> states() const {
        std::vector<State> result;
        for (const auto& s : slots_)
            result.push_back(s.state);
        return result;
    }
    std::size_t count() const { return slots_.size(); }

    PlayerSlotOccupant occupant(std::int64_t seat) const {
        const State& state = at(seat).state;
        if (auto color = state.aiColor())
            return PlayerSlotOccupant::ai(*color);
        if (auto player = state.player()) {
            return isLocal(*player) ? PlayerSlotOccupant::localPlayer(player->playerData)
                                    : PlayerSlotOccupant::remotePlayer(player->playerData);
        }
        return PlayerSlotOccupant::none();
    }

    bool isLocalSpectator() const {
        for (const auto& s : slots_) {
            if (auto player = s.state.player(); player && isLocal(*player))
                return false;
        }
        return true;
    }
    bool isLocalPlayerSlot(std::int64_t seat) const {
        auto player = at(seat).state.player();
        return player && isLocal(*player);
    }
    bool isAiSlot(std::int64_t seat) const { return at(seat).state.isAi(); }
    bool isOccupiedSlot(std::int64_t seat) const { return !at(seat).state.isEmpty(); }
    typename Game::AiConfigurationType aiConfiguration(std::int64_t seat) const {
        if (auto configuration = at(seat).state.aiConfiguration())
            return *configuration;
        return Game::AiConfigurationType::defaultValue();
    }

    // Only the arbitrating device computes bot moves.
    void executeBotTurn(std::int64_t seat, const typename Game::GameCreationDataType& data) {
        if (!deps_.currentIsArbitratorProvider->isArbitrator())
            return;
        deps_.botExecutor->execute(seat, data, aiConfiguration(seat));
    }

    // Replaces the state of the seat with that number (none: nothing happens). Tells nobody.
    void setState(std::int64_t seat, const State& state) {
        for (auto& s : slots_) {
            if (s.slot != seat)
                continue;
            logMessage("slot " + std::to_string(seat) + " changed state to " + state.description(),
                       LogCategory::playerSlots);
            s.state = state;
        }
    }

    // Empties the seats of players who are no longer participants, then publishes once.
    void participantsChanged(std::shared_ptr<Receiver> receiver,
                             const std::unordered_set<NetworkParticipant>& participants) {
        bool changed = false;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            auto player = slots_[i].state.player();
            if (!player || participants.count(player->networkParticipant))
                continue;
            const std::int64_t seat = slots_[i].slot;
            logMessage("participant " + player->networkParticipant.description() +
                           " left so unseat it from slot " + std::to_string(seat) + " and allocate an ai",
                       LogCategory::playerSlots);
            setState(seat, State::empty());
            deps_.networkSender->sendSlotState(seat, State::empty());
            changed = true;
        }
        if (changed)
            publishSlotsChanged(std::move(receiver));
    }

    // Later, on the main loop, if the table still exists: the receiver, the bot executor,
    // the slot listeners and the events controller hear of the seats as they are then.
    void publishSlotsChanged(std::shared_ptr<Receiver> receiver) {
        std::weak_ptr<PlayerSlots> weak = this->shared_from_this();
        host::MainLoop::current().post([weak, receiver = std::move(receiver)] {
            auto table = weak.lock();
            if (!table)
                return;
            if (receiver)
                receiver->playerSlotsChanged(GamePlayerSlots<Game>{table});
            const auto occupants = table->occupants();
            table->deps_.botExecutor->playerSlotsChanged(*table);
            for (const auto& listener : table->deps_.playerSlotListeners)
                listener->occupantsChanged(occupants);
            table->deps_.playerEventsController->update({occupants.begin(), occupants.end()});
        });
    }

    // Sets the turn of the seat with that number; the turn listeners hear of a change later.
    void setTurn(std::int64_t seat, TurnState turn) {
        bool changed = false;
        for (auto& s : slots_) {
            if (s.slot == seat && s.turn != turn) {
                s.turn = turn;
                changed = true;
            }
        }
        if (!changed)
            return;
        std::weak_ptr<PlayerSlots> weak = this->shared_from_this();
        host::MainLoop::current().post([weak] {
            auto table = weak.lock();
            if (!table)
                return;
            std::vector<std::pair<std::int64_t, TurnState>> turns;
            for (const auto& s : table->slots_)
                turns.emplace_back(s.slot, s.turn);
            for (const auto& listener : table->deps_.turnStateListeners)
                listener->turnStatesChanged(turns);
        });
    }

    TurnState turnState(std::int64_t seat) const {
        for (const auto& s : slots_) {
            if (s.slot == seat)
                return s.turn;
        }
        return TurnState::notActiveTurn;
    }

    std::vector<PlayerSlotOccupantType<Game>> playerSlotTypes() const {
        std::vector<PlayerSlotOccupantType<Game>> result;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const State& state = slots_[i].state;
            if (auto configuration = state.aiConfiguration()) {
                result.push_back(PlayerSlotOccupantType<Game>::ai(*configuration));
            } else if (state.isPlayer()) {
                result.push_back(isLocalPlayerSlot(static_cast<std::int64_t>(i))
                                     ? PlayerSlotOccupantType<Game>::localPlayer()
                                     : PlayerSlotOccupantType<Game>::remotePlayer());
            } else {
                result.push_back(PlayerSlotOccupantType<Game>::none());
            }
        }
        return result;
    }

    std::int64_t maxNumberOfAis() const { return maxNumberOfAis_; }
    const Configuration& configuration() const { return configuration_; }
    const std::shared_ptr<void>& inputCoordinator() const { return deps_.inputCoordinator; }

private:
    PlayerSlots(const typename Game::GameMetaData& metaData, const std::vector<State>& initialSlots,
                const Configuration& configuration, Dependencies dependencies)
        : deps_(std::move(dependencies)), maxNumberOfAis_(metaData.maxNumberOfAis),
          configuration_(configuration) {
        for (std::size_t i = 0; i < initialSlots.size(); ++i) {
            slots_.emplace_back(static_cast<std::int64_t>(i), initialSlots[i], TurnState::notActiveTurn);
        }
    }

    // Seat numbers come from our own code; one outside the table is a programming error.
    const PlayerSlot<Game>& at(std::int64_t seat) const {
        if (seat < 0 || seat >= static_cast<std::int64_t>(slots_.size())) {
            fatalError("seat " + std::to_string(seat) + " is not a seat of this table");
        }
        return slots_[static_cast<std::size_t>(seat)];
    }

    bool isLocal(const NetworkPlayer& player) const {
        return player.networkParticipant.id == deps_.currentLocalParticipantProvider->localParticipant().id;
    }

    std::vector<PlayerSlotOccupant> occupants() const {
        std::vector<PlayerSlotOccupant> result;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            result.push_back(occupant(static_cast<std::int64_t>(i)));
        return result;
    }

    std::vector<PlayerSlot<Game>> slots_;
    Dependencies deps_;
    std::int64_t maxNumberOfAis_;
    Configuration configuration_;
};

// The seats as a game holds them: copies share the one table.
template <typename Game> struct GamePlayerSlots {
    std::shared_ptr<PlayerSlots<Game>> playerSlots;

    bool isLocalSpectator() const { return playerSlots->isLocalSpectator(); }
    bool isLocalPlayerSlot(std::int64_t seat) const { return playerSlots->isLocalPlayerSlot(seat); }
    bool isOccupiedSlot(std::int64_t seat) const { return playerSlots->isOccupiedSlot(seat); }
    bool isAiSlot(std::int64_t seat) const { return playerSlots->isAiSlot(seat); }
    typename Game::AiConfigurationType aiConfiguration(std::int64_t seat) const {
        return playerSlots->aiConfiguration(seat);
    }
    void executeBotTurn(std::int64_t seat, const typename Game::GameCreationDataType& data) const {
        playerSlots->executeBotTurn(seat, data);
    }
    auto slotStates() const { return playerSlots->slotStates(); }
    PlayerSlotOccupant occupant(std::int64_t seat) const { return playerSlots->occupant(seat); }
    auto playerSlotTypes() const { return playerSlots->playerSlotTypes(); }

    // A game hands the turn on with endTurn of the seat that finished, then startTurn of the next.
    void startTurn(std::int64_t seat) const { playerSlots->setTurn(seat, TurnState::activeTurn); }
    void endTurn(std::int64_t seat) const { playerSlots->setTurn(seat, TurnState::notActiveTurn); }
    bool isActiveTurn(std::int64_t seat) const {
        return playerSlots->turnState(seat) == TurnState::activeTurn;
    }
};

} // namespace platform

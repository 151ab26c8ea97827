#pragma once

#include "app/AnyPlaying.hpp"
#include "app/Path.hpp"
#include "host/async/Spawn.hpp"
#include "host/reactive/Cancellable.hpp"
#include "host/reactive/Publisher.hpp"
#include "host/ui/Component.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/network/LobbyReceiveLoop.hpp"
#include "platform/network/LobbyReplication.hpp"
#include "runner/SessionServices.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

// One multiplayer lobby as this device sees it: the configuration and the seating every device
// agrees on (replicated by platform::LobbyReplication, which also checks what peers send), the
// seat and configuration changes of the local player, and the start of the match. There is no
// host: any device may change anything and any device may start, becoming the match's
// arbitrator. The lobby ends by writing the application's route. Main loop only.
template <typename Game>
class LobbyModel : public host::ui::ObservableObject, public std::enable_shared_from_this<LobbyModel<Game>> {
public:
    using Configuration = typename Game::ConfigurationType;
    using ConfigurationUpdate = typename Game::ConfigurationUpdateType;
    using Seating = platform::LobbySeatingData<Game>;
    using Seat = platform::PlayerSlotState<Game>;
    using Message = platform::LobbyMessage<Game>;
    using Envelope = platform::NetworkMessage<Game>;

    struct Dependencies {
        std::shared_ptr<platform::Network<Game>> network;
        platform::AppDatabase appDatabase;
        std::string localPlayerDisplayName;
        std::optional<platform::ByteBuffer> localPlayerIconData;
        // Writes the application's route.
        std::function<void(Path)> setPath;
        // What a match started from this lobby borrows (asset loader, sound...).
        runner::SessionServices sessionServices;
        // Why the group session failed under this device (empty while it runs, or when it was
        // left or ended by someone): a lobby that loses its session this way says so on screen
        // instead of dropping the player to the main menu without a word.
        std::function<std::string()> sessionFailure;
    };

    static std::shared_ptr<LobbyModel> create(Dependencies dependencies) {
        std::shared_ptr<LobbyModel> model(new LobbyModel(std::move(dependencies)));
        std::weak_ptr<LobbyModel> weak = model;
        model->replication_->onStartGame = [weak](const typename Message::StartGame& start) {
            if (auto self = weak.lock())
                self->openMatch(start);
        };
        model->subscribeToParticipants();
        return model;
    }

    const Configuration& config() const { return replication_->configuration().element(); }
    const Seating& seating() const { return replication_->seating().element(); }
    const std::shared_ptr<platform::Network<Game>>& network() const { return network_; }
    // The session failed under this device: the lobby shows why and waits for the player to go.
    bool lostSession() const { return lost_; }
    void leaveLostSession() {
        if (setPath_)
            setPath_(Path::mainMenu());
    }

    // Announces the local player, then handles the lobby's messages until the lobby ends, and
    // routes by the reason it ended.
    host::Task<void> runLobby() {
        auto self = this->shared_from_this();
        co_await onParticipantsJoined(network_->participants()->currentParticipants());
        std::weak_ptr<LobbyModel> weak = self;
        platform::LobbyMessageHandler<Game> handler =
            [weak](Message message, platform::NetworkParticipant sender) -> host::Task<void> {
            if (auto model = weak.lock())
                co_await model->handleLobbyMessage(std::move(message), std::move(sender));
        };
        // Named rather than made inside the awaited call: the compiler mishandles such temporaries.
        std::function<bool()> ended = [weak] {
            auto model = weak.lock();
            return !model || model->ended_;
        };
        const auto reason = co_await platform::receiveInLobby<Game>(network_, handler, ended);
        if (const auto* mismatch = reason.incompatible()) {
            route(Path::incompatibleLobby(mismatch->localVersion, mismatch->remoteVersion));
        } else if (reason.isDisconnected()) {
            route(Path::mainMenu());
        }
    }

    // The local player sits down on seat `index`, stands up (its own seat) or moves (swapping
    // the two seats). An index outside the seats changes nothing.
    host::Task<void> selectSeat(std::int64_t index) {
        Seating next = seating();
        if (index < 0 || index >= static_cast<std::int64_t>(next.slots.size())) {
            platform::logMessage("no seat " + std::to_string(index) + " in this lobby",
                                 platform::LogCategory::lobby);
            co_return;
        }
        const auto local = network_->localParticipant();
        std::optional<platform::NetworkPlayer> me;
        for (const auto& player : next.allPlayers()) {
            if (player.networkParticipant.id == local.id)
                me = player;
        }
        if (!me) {
            platform::logMessage("seat " + std::to_string(index) +
                                     " not taken: this player is not in the lobby yet",
                                 platform::LogCategory::lobby);
            co_return;
        }
        const auto i = static_cast<std::size_t>(index);
        const Seat mine = Seat::player(*me);
        std::optional<std::size_t> current;
        for (std::size_t k = 0; k < next.slots.size() && !current; ++k) {
            if (next.slots[k] == mine)
                current = k;
        }
        if (!current) {
            next.slots[i] = mine;
            next.unseated.remove(*me);
        } else if (*current == i) {
            next.slots[i] = Seat::empty();
            next.unseated.insert(*me);
        } else {
            std::swap(next.slots[*current], next.slots[i]);
        }
        co_await changeSeating(std::move(next));
    }

    host::Task<void> applyConfigUpdate(ConfigurationUpdate update) {
        objectWillChange();
        co_await replication_->changeConfiguration(update.apply(config()));
    }

    // Starts the match on every device with this one as the arbitrator: empty seats take bots
    // up to the smallest seat count (as many as the game allows), the rest are dropped. This
    // device routes into the match only when its own start comes back through its loop.
    host::Task<void> startGame() {
        auto self = this->shared_from_this();
        auto slots = withBots(seating().slots);
        std::erase_if(slots, [](const Seat& seat) { return seat.isEmpty(); });
        const auto configuration =
            ConfigurationUpdate::playerSlots(static_cast<std::int64_t>(slots.size())).apply(config());
        auto state = Game::newGameCreationData(configuration);
        std::vector<platform::NetworkPlayer> spectators(seating().unseated.begin(), seating().unseated.end());
        auto message = Envelope::lobby(
            Message{typename Message::StartGame{configuration, std::move(state), network_->localParticipant(),
                                                std::move(slots), std::move(spectators), false}});
        co_await network_->send(std::move(message), network_->participants()->currentParticipants());
    }

    host::Task<void> exitLobby() {
        auto self = this->shared_from_this();
        co_await network_->disconnect();
        route(Path::mainMenu());
    }

    host::Task<void> onParticipantsJoined(std::vector<platform::NetworkParticipant> joined) {
        std::string emojis;
        for (const auto& participant : joined)
            emojis += (emojis.empty() ? "" : ", ") + participant.emoji;
        platform::logMessage("received participants joined in lobby: " + emojis,
                             platform::LogCategory::network);
        const auto local = network_->localParticipant().id;
        for (const auto& participant : joined) {
            if (participant.id == local) {
                co_await replication_->requestToJoin();
                co_return;
            }
        }
    }

    // Leavers lose their seats (bots stay) and leave the unseated; when this device is among
    // them, it leaves the session and goes back to the main menu.
    host::Task<void> onParticipantsLeft(std::vector<platform::NetworkParticipant> left) {
        auto self = this->shared_from_this();
        auto isLeaver = [&](const platform::NetworkParticipant& p) {
            return std::any_of(left.begin(), left.end(), [&](const auto& l) { return l.id == p.id; });
        };
        if (isLeaver(network_->localParticipant())) {
            co_await network_->disconnect();
            route(Path::mainMenu());
            co_return;
        }
        Seating next = seating();
        for (auto& seat : next.slots) {
            if (auto player = seat.player(); player && isLeaver(player->networkParticipant))
                seat = Seat::empty();
        }
        for (const auto& leaver : left)
            next.unseated.removeParticipant(leaver);
        // To everyone, this device too: each remaining device sends its version to all, and the
        // largest tiebreaker wins everywhere.
        co_await changeSeating(std::move(next), true);
    }

    host::Task<void> handleLobbyMessage(Message message, platform::NetworkParticipant sender) {
        auto self = this->shared_from_this();
        if (const auto* update = std::get_if<typename Message::UpdateSeating>(&message.value)) {
            // Every device shows the game's largest seat count; a seating of another length
            // would give some devices seats the others do not have.
            if (static_cast<std::int64_t>(update->seating.slots.size()) != seatCount()) {
                platform::logMessage("refused seating from " + platform::participantLogText(sender) +
                                         " since it has the wrong number of seats",
                                     platform::LogCategory::lobby);
                co_return;
            }
        }
        objectWillChange();
        co_await replication_->handle(std::move(message), std::move(sender));
    }

    // The seats a start would give: empty seats become bots, in seat order, while the game
    // allows more bots and the occupied seats are fewer than its smallest seat count.
    static std::vector<Seat> withBots(std::vector<Seat> slots) {
        const auto meta = Game::metaData();
        std::vector<platform::AIColor> free(platform::allAIColors.begin(), platform::allAIColors.end());
        std::int64_t bots = 0;
        std::int64_t occupied = 0;
        for (const auto& seat : slots) {
            if (const auto* ai = std::get_if<typename Seat::Ai>(&seat.value)) {
                std::erase(free, ai->color);
                ++bots;
            }
            occupied += seat.isEmpty() ? 0 : 1;
        }
        for (auto& seat : slots) {
            if (!seat.isEmpty() || bots >= meta.maxNumberOfAis ||
                occupied >= meta.playerSlotCountRange.lowerBound)
                continue;
            const auto color = free.empty() ? platform::AIColor::red : free.front();
            if (!free.empty())
                free.erase(free.begin());
            seat = Seat::ai(Game::AiConfigurationType::defaultValue(), color);
            ++bots;
            ++occupied;
        }
        return slots;
    }

    static std::int64_t seatCount() { return Game::metaData().playerSlotCountRange.upperBound; }

private:
    explicit LobbyModel(Dependencies dependencies)
        : network_(dependencies.network), appDatabase_(dependencies.appDatabase),
          setPath_(dependencies.setPath), sessionServices_(dependencies.sessionServices),
          sessionFailure_(dependencies.sessionFailure) {
        platform::PlayerData local{platform::PlayerColor::blue,
                                   // A player without a name of their own shows under the default one.
                                   dependencies.localPlayerDisplayName.empty()
                                       ? platform::PlayerName::defaultName()
                                       : platform::PlayerName::custom(dependencies.localPlayerDisplayName),
                                   platform::GameCenterIconData{dependencies.localPlayerIconData}};
        Seating seating{std::vector<Seat>(static_cast<std::size_t>(seatCount()), Seat::empty()), {}};
        seating.unseated.insert(platform::NetworkPlayer{network_->localParticipant(), local});
        replication_ = platform::LobbyReplication<Game>::create(network_, Game::defaultConfiguration(),
                                                                std::move(seating), local);
    }

    void subscribeToParticipants() {
        platform::logMessage("start listening to added participants", platform::LogCategory::network);
        auto database = network_->participants();
        forwardParticipants(database->participantsLeftPublisher(), &LobbyModel::onParticipantsLeft);
        forwardParticipants(database->participantsJoinedPublisher(), &LobbyModel::onParticipantsJoined);
    }

    using Participants = std::vector<platform::NetworkParticipant>;

    // Hands every change of the participants that names someone to `handle`, as a task of its
    // own, for as long as the model lives.
    void forwardParticipants(host::AnyPublisher<Participants> changes,
                             host::Task<void> (LobbyModel::*handle)(Participants)) {
        std::weak_ptr<LobbyModel> weak = this->shared_from_this();
        changes
            .sink([weak, handle](const Participants& changed) {
                if (changed.empty())
                    return;
                host::spawn([weak, handle, changed]() -> host::Task<void> {
                    if (auto model = weak.lock())
                        co_await std::invoke(handle, *model, changed);
                });
            })
            .store(subscriptions_);
    }

    host::Task<void> changeSeating(Seating next, bool includingLocal = false) {
        auto self = this->shared_from_this();
        objectWillChange();
        co_await replication_->changeSeating(std::move(next), includingLocal);
    }

    // A start the replication accepted (from the arbitrator it names, once, with current
    // participants and allowed seats): every device, the starter included, enters the match.
    // A resumed start takes this device back into a match the others play on.
    void openMatch(const typename Message::StartGame& start) {
        route(Path::playing(PlayingFactory<Game>::make(start.config, start.state, start.initialPlayerSlots,
                                                       start.spectators, start.arbitrator, network_,
                                                       appDatabase_, sessionServices_, start.resumed)));
    }

    // The lobby ends once, by whichever way comes first: leaving the session after a version
    // mismatch also reports this device as gone, which must not turn the mismatch screen into
    // the main menu.
    void route(Path path) {
        if (ended_)
            return;
        ended_ = true;
        if (path == Path::mainMenu() && sessionFailure_) {
            if (auto failure = sessionFailure_(); !failure.empty()) {
                platform::logMessage("the lobby lost its session: " + failure, platform::LogCategory::lobby);
                objectWillChange();
                lost_ = true;
                return;
            }
        }
        if (setPath_)
            setPath_(std::move(path));
    }

    std::shared_ptr<platform::Network<Game>> network_;
    platform::AppDatabase appDatabase_;
    std::function<void(Path)> setPath_;
    runner::SessionServices sessionServices_;
    std::shared_ptr<platform::LobbyReplication<Game>> replication_;
    std::vector<host::AnyCancellable> subscriptions_;
    std::function<std::string()> sessionFailure_;
    bool ended_ = false;
    bool lost_ = false;
};

} // namespace app

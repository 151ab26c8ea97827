#include "games/hearts/session/HeartsHeadlessMatch.hpp"

#include "games/hearts/session/HeartsGameInstance.hpp"
#include "games/hearts/session/HeartsHeadlessSeatTable.hpp"
#include "games/hearts/session/HeartsNetworkReceiver.hpp"
#include "games/hearts/session/SilentHeartsTable.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/session/InProcessSessionHub.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <mutex>
#include <random>

namespace hearts {

namespace {

using State = platform::PlayerSlotState<Hearts>;
using Envelope = platform::NetworkMessage<Hearts>;
using Update = HeartsStateUpdateMessageData;

// Counts the refusals the devices log; everything else is dropped unread.
class RefusalCounter final : public host::LogSink {
public:
    bool isEnabled(std::string_view, host::LogLevel) const override { return true; }
    void write(const host::LogRecord& record) override {
        const std::string& m = record.message;
        std::lock_guard lock(mutex_);
        if (m.starts_with("dropped request from ")) {
            ++refusals;
            if (forger.empty() || m.find(forger) == std::string::npos) {
                ++honestDropped;
            }
        } else if (m.starts_with("dropped execute from ")) {
            ++refusals;
        } else if (m.starts_with("[HEARTS] - refused an executed update")) {
            ++executesRefused;
        }
    }
    std::string forger;
    int refusals = 0, honestDropped = 0, executesRefused = 0;

private:
    std::mutex mutex_;
};

struct Device {
    std::shared_ptr<host::GroupSession> session;
    std::shared_ptr<platform::ShareplayNetwork<Hearts>> network;
    std::shared_ptr<platform::PlayerSlots<Hearts>> slots;
    std::shared_ptr<SilentHeartsTable> table;
    std::shared_ptr<SilentHeartsPages> pages;
    std::shared_ptr<HeartsGameInstance> instance;
    host::TaskHandle<platform::ConnectionReturnReason> receiving;
    bool present = true;
    double readySince = -1.0;
};

constexpr double frameSeconds = 1.0 / 30.0;
constexpr double thinkingSeconds = 0.3;

class HeadlessMatch {
public:
    explicit HeadlessMatch(const HeartsHeadlessMatchOptions& options) : options_(options), random_(options.seed) {}

    HeartsHeadlessMatchReport play();

private:
    void connect();
    void seatAndStart();
    void frame();
    void playLocalSeats(Device& device);
    void forge(Device& device);
    bool isOver() const;
    void compare();
    std::int64_t tricksPlayed() const;

    HeartsHeadlessMatchOptions options_;
    std::mt19937_64 random_;
    host::TestMainLoop loop_;
    std::shared_ptr<host::InProcessSessionHub> hub_;
    std::vector<Device> devices_;
    HeartsHeadlessMatchReport report_;
    double leftAt_ = -1.0;
    double nextForgery_ = 0.5;
};

void HeadlessMatch::connect() {
    hub_ = host::InProcessSessionHub::create(options_.seed);
    hub_->setOrdering(options_.reorderBetweenSenders ? host::InProcessSessionHub::Ordering::randomBetweenSenders
                                                     : host::InProcessSessionHub::Ordering::inOrder);
    hub_->setAutomaticDelivery(true, options_.deliveryDelay);
    devices_.resize(static_cast<std::size_t>(options_.deviceCount));
    for (auto& device : devices_) {
        device.session = hub_->makeDevice();
    }
    for (auto& device : devices_) {
        device.network = platform::ShareplayNetwork<Hearts>::create(device.session);
    }
    loop_.runUntilIdle();
}

void HeadlessMatch::seatAndStart() {
    const platform::AIColor colors[] = {platform::AIColor::red, platform::AIColor::blue, platform::AIColor::yellow,
                                        platform::AIColor::red};
    std::vector<State> seats;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        if (auto holder = options_.seatHolders[seat]) {
            const auto participant = devices_[static_cast<std::size_t>(*holder)].network->localParticipant();
            seats.push_back(State::player(platform::NetworkPlayer{participant, platform::PlayerData{}}));
        } else {
            seats.push_back(State::ai(options_.difficulties[seat], colors[seat]));
        }
    }
    const HeartsGameConfiguration configuration;
    // The seed of the deal follows the options, so a failing match can be replayed.
    const HeartsCreateSessionMessageData start{
        HeartsCreateSessionMessageData::newGame{host::UUID::random(), static_cast<std::int64_t>(options_.seed >> 1)}};
    const auto arbitrator = devices_[0].network->localParticipant();
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        Device& device = devices_[i];
        auto sender = std::make_shared<platform::EmberwickGameNetworkSender<Hearts>>(device.network);
        device.slots = HeartsHeadlessSeatTable::make(sender, seats, i == 0).slots;
        device.table = std::make_shared<SilentHeartsTable>();
        device.pages = std::make_shared<SilentHeartsPages>();
        HeartsGame::Dependencies deps{configuration,
                                      platform::GamePlayerSlots<Hearts>{device.slots},
                                      HeartsNetworkSender<Hearts>{sender},
                                      device.table,
                                      device.pages,
                                      std::make_shared<platform::EmptyGameSaveService<Hearts>>(),
                                      {}};
        device.instance = HeartsGameInstance::create(std::move(deps), start);
        platform::InGameReceiveContext<Hearts> context{Hearts::makeNetworkReceiver(device.instance), arbitrator,
                                                       nullptr, device.slots, nullptr, nullptr, nullptr};
        std::shared_ptr<platform::Network<Hearts>> transport = device.network;
        device.receiving =
            host::spawn([transport, context] { return platform::receiveInGame<Hearts>(transport, context); });
    }
}

std::int64_t HeadlessMatch::tricksPlayed() const {
    std::int64_t tricks = 0;
    for (const auto& round : devices_[0].instance->game->referee().ledger().rounds()) {
        tricks += static_cast<std::int64_t>(round.tricks.size());
    }
    return tricks;
}

// One frame on every device still present: the instance ticks, its player acts.
void HeadlessMatch::frame() {
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        Device& device = devices_[i];
        if (!device.present) {
            continue;
        }
        device.instance->tick(frameSeconds);
        playLocalSeats(device);
        if (options_.forgingDevice && static_cast<std::size_t>(*options_.forgingDevice) == i) {
            forge(device);
        }
    }
    if (options_.leavingDevice && leftAt_ < 0 && tricksPlayed() >= options_.leaveAfterTricks) {
        Device& leaver = devices_[static_cast<std::size_t>(*options_.leavingDevice)];
        leaver.present = false;
        leaver.session->leave();
        leftAt_ = loop_.now();
        for (const auto& holder : options_.seatHolders) {
            report_.seatedPlayerLeft = report_.seatedPlayerLeft || holder == *options_.leavingDevice;
        }
    }
}

void HeadlessMatch::playLocalSeats(Device& device) {
    if (device.table->playable.empty() || !device.instance->game->isIdle()) {
        device.readySince = -1.0;
        return;
    }
    if (device.readySince < 0) {
        device.readySince = loop_.now();
        return;
    }
    if (loop_.now() - device.readySince < thinkingSeconds) {
        return;
    }
    const auto& playable = device.table->playable;
    device.table->press(playable[static_cast<std::size_t>(random_() % playable.size())]);
    device.readySince = -1.0;
}

// Sends one message the device has no right to: an execute while not arbitrating, a move of
// another seat's card, a card onto another seat's pile, a pick-up of another seat's cards.
void HeadlessMatch::forge(Device& device) {
    if (loop_.now() < nextForgery_) {
        return;
    }
    nextForgery_ = loop_.now() + 0.2 + static_cast<double>(random_() % 100) / 100.0;
    const HeartsTableReferee& table = device.instance->game->referee();
    if (table.isMatchOver()) {
        return;
    }
    std::int64_t ownSeat = -1;
    for (std::int64_t seat = 0; seat < 4; ++seat) {
        if (device.slots->isLocalPlayerSlot(seat)) {
            ownSeat = seat;
        }
    }
    const std::int64_t other = ownSeat == 1 ? 2 : 1;
    const auto otherHand = cards::rankAndSuits(cards::cardsInPile(table.cards(), HeartsPile::hand(other)));
    if (otherHand.empty()) {
        return;
    }
    const auto otherPile = table.nextPileFor(other).value_or(HeartsPile::trick(other));
    Envelope message;
    switch (random_() % 4) {
    case 0: {
        // A legal move of the seat to act, as if this device arbitrated.
        const auto acting = table.seatsToAct();
        const std::int64_t seat = acting.empty() ? other : acting.front();
        const auto movable = table.movableCards(seat);
        if (movable.empty()) {
            return;
        }
        message = Envelope::stateUpdate(platform::StateUpdateMessage<Hearts>::execute(
            Update{Update::move{{movable.front()}, *table.nextPileFor(seat)}}));
        break;
    }
    case 1:
        message = Envelope::stateUpdate(
            platform::StateUpdateMessage<Hearts>::request(Update{Update::move{{otherHand.front()}, otherPile}}));
        break;
    case 2:
        message = Envelope::stateUpdate(platform::StateUpdateMessage<Hearts>::request(
            Update{Update::drop{{otherHand.front()}, HeartsPile::trick(ownSeat < 0 ? 0 : ownSeat)}}));
        break;
    default:
        message = Envelope::stateUpdate(
            platform::StateUpdateMessage<Hearts>::request(Update{Update::pickup{{otherHand.front()}}}));
        break;
    }
    ++report_.forgedMessages;
    auto network = device.network;
    host::spawn([network, message]() -> host::Task<void> {
        co_await network->send(message, network->participants()->currentParticipants());
    });
}

bool HeadlessMatch::isOver() const {
    if (report_.seatedPlayerLeft && loop_.now() > leftAt_ + 3.0) {
        return true;
    }
    for (const auto& device : devices_) {
        if (device.present && (device.instance->isPlaying() || !device.instance->game->isIdle())) {
            return false;
        }
    }
    return true;
}

void HeadlessMatch::compare() {
    report_.agree = true;
    report_.finished = true;
    const Device& reference = devices_[0];
    report_.state = reference.instance->game->referee().state();
    for (const auto& device : devices_) {
        if (!device.present) {
            continue;
        }
        const HeartsGame& game = *device.instance->game;
        report_.finished = report_.finished && !game.isPlaying();
        report_.agree = report_.agree && game.referee().state() == report_.state &&
                        game.matchID() == reference.instance->game->matchID();
    }
}

HeartsHeadlessMatchReport HeadlessMatch::play() {
    if (options_.deviceCount < 2 || options_.deviceCount > 4) {
        report_.failure = "2 to 4 devices";
        return report_;
    }
    auto counter = std::make_shared<RefusalCounter>();
    auto previousSink = host::setLogSink(counter);
    connect();
    if (options_.forgingDevice) {
        counter->forger = platform::participantLogText(
            devices_[static_cast<std::size_t>(*options_.forgingDevice)].network->localParticipant());
    }
    seatAndStart();

    // Frames run on the loop's clock like the application's, one every 1/30 s.
    auto ticking = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakTicking = ticking;
    *ticking = [this, weakTicking] {
        frame();
        if (auto next = weakTicking.lock()) {
            host::MainLoop::current().postAfter(frameSeconds, [next] { (*next)(); });
        }
    };
    host::MainLoop::current().postAfter(frameSeconds, [ticking] { (*ticking)(); });
    const bool ended = loop_.runUntil([this] { return isOver(); }, options_.maxSeconds);
    report_.seconds = loop_.now();
    if (!ended) {
        report_.failure = "the match did not end within " + std::to_string(options_.maxSeconds) + " s";
    }
    compare();

    *ticking = [] {};
    for (auto& device : devices_) {
        device.receiving.cancel();
    }
    for (auto& device : devices_) {
        device.instance->tearDown();
    }
    loop_.runUntilIdle();
    report_.refusals = counter->refusals;
    report_.honestRequestsDropped = counter->honestDropped;
    report_.executesRefused = counter->executesRefused;
    host::setLogSink(previousSink);
    return report_;
}

} // namespace

HeartsHeadlessMatchReport playHeartsHeadlessMatch(const HeartsHeadlessMatchOptions& options) {
    return HeadlessMatch(options).play();
}

} // namespace hearts

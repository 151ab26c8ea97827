#include "games/reversi/session/ReversiHeadlessMatch.hpp"

#include "games/reversi/session/HeadlessSeatTable.hpp"
#include "games/reversi/session/ReversiEntryPoint.hpp"
#include "games/reversi/session/ReversiNetworkReceiver.hpp"
#include "games/reversi/session/SilentReversiTable.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/session/InProcessSessionHub.hpp"
#include "platform/contract/BotExecutor.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <atomic>
#include <mutex>
#include <random>

namespace reversi {

namespace {

using State = platform::PlayerSlotState<Reversi>;
using Envelope = platform::NetworkMessage<Reversi>;

// Counts the refusals the devices log; everything else is dropped unread.
class RefusalCounter final : public host::LogSink {
public:
    bool isEnabled(std::string_view, host::LogLevel) const override { return true; }
    void write(const host::LogRecord& record) override {
        const std::string& m = record.message;
        std::lock_guard lock(mutex_);
        if (m.starts_with("dropped request from ")) {
            ++refusals;
            if (!forger.empty() && m.find(forger) == std::string::npos) ++honestDropped;
            if (forger.empty()) ++honestDropped;
        } else if (m.starts_with("dropped execute from ")) {
            ++refusals;
        } else if (m.starts_with("[REVERSI] - refused an executed update")) {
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
    std::shared_ptr<platform::ShareplayNetwork<Reversi>> network;
    std::shared_ptr<platform::PlayerSlots<Reversi>> slots;
    std::shared_ptr<SilentReversiTable> table;
    std::shared_ptr<SilentReversiPages> pages;
    std::shared_ptr<ReversiEntryPoint> instance;
    host::TaskHandle<platform::ConnectionReturnReason> receiving;
    bool present = true;
    double readySince = -1.0;
};

constexpr double frameSeconds = 1.0 / 30.0;
constexpr double thinkingSeconds = 0.3;

class HeadlessMatch {
public:
    explicit HeadlessMatch(const HeadlessMatchOptions& options) : options_(options), random_(options.seed) {}

    HeadlessMatchReport play();

private:
    void connect();
    void seatAndStart();
    void frame();
    void playLocalSeats(Device& device);
    void forge(Device& device);
    bool isOver() const;
    void compare();

    HeadlessMatchOptions options_;
    std::mt19937_64 random_;
    host::TestMainLoop loop_;
    std::shared_ptr<host::InProcessSessionHub> hub_;
    std::vector<Device> devices_;
    HeadlessMatchReport report_;
    double leftAt_ = -1.0;
    double nextForgery_ = 0.5;
};

void HeadlessMatch::connect() {
    hub_ = host::InProcessSessionHub::create(options_.seed);
    hub_->setOrdering(options_.reorderBetweenSenders ? host::InProcessSessionHub::Ordering::randomBetweenSenders
                                                     : host::InProcessSessionHub::Ordering::inOrder);
    hub_->setAutomaticDelivery(true, options_.deliveryDelay);
    devices_.resize(static_cast<std::size_t>(options_.deviceCount));
    for (auto& device : devices_)
        device.session = hub_->makeDevice();
    for (auto& device : devices_)
        device.network = platform::ShareplayNetwork<Reversi>::create(device.session);
    loop_.runUntilIdle();
}

void HeadlessMatch::seatAndStart() {
    std::vector<State> seats;
    for (int seat = 0; seat < 2; ++seat) {
        if (auto holder = options_.seatHolders[static_cast<std::size_t>(seat)]) {
            const auto participant = devices_[static_cast<std::size_t>(*holder)].network->localParticipant();
            seats.push_back(State::player(platform::NetworkPlayer{participant, platform::PlayerData{}}));
        } else {
            seats.push_back(State::ai(options_.difficulties[static_cast<std::size_t>(seat)],
                                      seat == 0 ? platform::AIColor::red : platform::AIColor::blue));
        }
    }
    const ReversiGameConfiguration configuration;
    const auto start = Reversi::newGameCreationData(configuration);
    const auto arbitrator = devices_[0].network->localParticipant();
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        Device& device = devices_[i];
        auto sender = std::make_shared<platform::EmberwickGameNetworkSender<Reversi>>(device.network);
        device.slots = HeadlessSeatTable::make(sender, seats, i == 0).slots;
        device.table = std::make_shared<SilentReversiTable>();
        device.pages = std::make_shared<SilentReversiPages>();
        ReversiEntryPoint::Dependencies deps{configuration,
                                             platform::GamePlayerSlots<Reversi>{device.slots},
                                             ReversiNetworkSender<Reversi>{sender},
                                             device.table,
                                             device.pages,
                                             std::make_shared<platform::EmptyGameSaveService<Reversi>>(),
                                             nullptr,
                                             {}};
        device.instance = ReversiEntryPoint::create(std::move(deps), start);
        platform::InGameReceiveContext<Reversi> context{Reversi::makeNetworkReceiver(device.instance), arbitrator,
                                                        nullptr, device.slots, nullptr, nullptr, nullptr};
        std::shared_ptr<platform::Network<Reversi>> transport = device.network;
        device.receiving = host::spawn(
            [transport, context] { return platform::receiveInGame<Reversi>(transport, context); });
    }
}

// One frame on every device still present: the instance ticks, its player acts.
void HeadlessMatch::frame() {
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        Device& device = devices_[i];
        if (!device.present)
            continue;
        device.instance->tick(frameSeconds);
        playLocalSeats(device);
        if (options_.forgingDevice && static_cast<std::size_t>(*options_.forgingDevice) == i)
            forge(device);
    }
    report_.placements = static_cast<int>(devices_[0].instance->networkedData().moves.size()) - 4;
    if (options_.leavingDevice && leftAt_ < 0 && report_.placements >= options_.leaveAfterPlacements) {
        Device& leaver = devices_[static_cast<std::size_t>(*options_.leavingDevice)];
        leaver.present = false;
        leaver.session->leave();
        leftAt_ = loop_.now();
        for (const auto& holder : options_.seatHolders)
            report_.seatedPlayerLeft = report_.seatedPlayerLeft || holder == *options_.leavingDevice;
    }
}

void HeadlessMatch::playLocalSeats(Device& device) {
    if (device.pages->page == SilentReversiPages::Page::pass && device.pages->passAction) {
        auto pass = device.pages->passAction;
        device.pages->close();
        pass();
        return;
    }
    if (!device.table->enabledForLocalPlayer || device.table->enabledTiles.empty() || !device.instance->isIdle()) {
        device.readySince = -1.0;
        return;
    }
    if (device.readySince < 0) {
        device.readySince = loop_.now();
        return;
    }
    if (loop_.now() - device.readySince < thinkingSeconds)
        return;
    const auto& tiles = device.table->enabledTiles;
    device.table->press(tiles[static_cast<std::size_t>(random_() % tiles.size())]);
    device.readySince = -1.0;
}

// Sends one message the device has no right to: an execute while not arbitrating, a request
// for a seat it does not hold, a tile off the board, an occupied square, a pass with moves left.
void HeadlessMatch::forge(Device& device) {
    if (loop_.now() < nextForgery_)
        return;
    nextForgery_ = loop_.now() + 0.2 + static_cast<double>(random_() % 100) / 100.0;
    const auto& instance = *device.instance;
    const std::int64_t toMove = instance.currentPlayerTurnID();
    const auto moves = instance.board() == BoardModel() ? std::vector<int>{}
                                                        : RuleKeeper(std::make_shared<BoardModel>(instance.board()))
                                                              .possibleMoves(static_cast<int>(toMove));
    std::int64_t ownSeat = -1;
    for (std::int64_t seat = 0; seat < 2; ++seat) {
        if (device.slots->isLocalPlayerSlot(seat))
            ownSeat = seat;
    }
    const std::int64_t legalTile = moves.empty() ? 0 : moves.front();
    using Update = ReversiStateUpdateMessageData;
    Envelope message;
    switch (random_() % 5) {
    case 0:
        message = Envelope::stateUpdate(platform::StateUpdateMessage<Reversi>::execute(Update{Update::placeDisk{toMove, legalTile}}));
        break;
    case 1: {
        const std::int64_t notMine = ownSeat == 0 ? 1 : 0;
        message = Envelope::stateUpdate(platform::StateUpdateMessage<Reversi>::request(Update{Update::placeDisk{notMine, legalTile}}));
        break;
    }
    case 2: {
        const std::int64_t offBoard[] = {64, -1, std::int64_t{1} << 40, INT64_MIN};
        message = Envelope::stateUpdate(platform::StateUpdateMessage<Reversi>::request(
            Update{Update::placeDisk{ownSeat < 0 ? 0 : ownSeat, offBoard[random_() % 4]}}));
        break;
    }
    case 3:
        // Square 27 is taken from the opening on.
        message = Envelope::stateUpdate(platform::StateUpdateMessage<Reversi>::request(Update{Update::placeDisk{ownSeat < 0 ? 0 : ownSeat, 27}}));
        break;
    default:
        message = Envelope::stateUpdate(platform::StateUpdateMessage<Reversi>::request(Update{Update::pass{ownSeat < 0 ? 7 : ownSeat}}));
        // A pass is forged only while the seat has a move; otherwise it would be a due pass.
        if (ownSeat >= 0 && (toMove != ownSeat || moves.empty()))
            return;
        break;
    }
    ++report_.forgedMessages;
    auto network = device.network;
    host::spawn([network, message]() -> host::Task<void> {
        co_await network->send(message, network->participants()->currentParticipants());
    });
}

bool HeadlessMatch::isOver() const {
    if (report_.seatedPlayerLeft && loop_.now() > leftAt_ + 3.0)
        return true;
    for (const auto& device : devices_) {
        if (device.present && (device.instance->isPlaying() || !device.instance->isIdle()))
            return false;
    }
    return true;
}

void HeadlessMatch::compare() {
    report_.agree = true;
    report_.finished = true;
    const Device& reference = devices_[0];
    report_.record = reference.instance->networkedData();
    for (const auto& device : devices_) {
        if (!device.present)
            continue;
        report_.finished = report_.finished && !device.instance->isPlaying();
        report_.agree = report_.agree && device.instance->networkedData() == report_.record &&
                        device.instance->board() == reference.instance->board() &&
                        device.instance->currentMatchID() == reference.instance->currentMatchID();
    }
}

HeadlessMatchReport HeadlessMatch::play() {
    if (options_.deviceCount < 2 || options_.deviceCount > 4) {
        report_.failure = "2 to 4 devices";
        return report_;
    }
    auto counter = std::make_shared<RefusalCounter>();
    auto previousSink = host::setLogSink(counter);
    connect();
    if (options_.forgingDevice)
        counter->forger = platform::participantLogText(
            devices_[static_cast<std::size_t>(*options_.forgingDevice)].network->localParticipant());
    seatAndStart();

    // Frames run on the loop's clock like the application's, one every 1/30 s.
    auto ticking = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakTicking = ticking;
    *ticking = [this, weakTicking] {
        frame();
        if (auto next = weakTicking.lock())
            host::MainLoop::current().postAfter(frameSeconds, [next] { (*next)(); });
    };
    host::MainLoop::current().postAfter(frameSeconds, [ticking] { (*ticking)(); });
    const bool ended = loop_.runUntil([this] { return isOver(); }, options_.maxSeconds);
    report_.seconds = loop_.now();
    if (!ended)
        report_.failure = "the match did not end within " + std::to_string(options_.maxSeconds) + " s";
    compare();

    *ticking = [] {};
    for (auto& device : devices_)
        device.receiving.cancel();
    for (auto& device : devices_)
        device.instance->tearDown();
    loop_.runUntilIdle();
    report_.refusals = counter->refusals;
    report_.honestRequestsDropped = counter->honestDropped;
    report_.executesRefused = counter->executesRefused;
    host::setLogSink(previousSink);
    return report_;
}

} // namespace

HeadlessMatchReport playHeadlessMatch(const HeadlessMatchOptions& options) {
    return HeadlessMatch(options).play();
}

} // namespace reversi

#include "games/checkers/session/CheckersHeadlessMatch.hpp"

#include "games/checkers/session/CheckersGameInstance.hpp"
#include "games/checkers/session/CheckersNetworkReceiver.hpp"
#include "games/checkers/session/HeadlessSeatTable.hpp"
#include "games/checkers/session/SilentCheckersTable.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/session/InProcessSessionHub.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <climits>
#include <mutex>
#include <random>

namespace checkers {

namespace {

using State = platform::PlayerSlotState<Checkers>;
using Envelope = platform::NetworkMessage<Checkers>;
using Update = CheckersStateUpdateMessageData;

// Counts the refusals the devices log; everything else is dropped unread.
class RefusalCounter final : public host::LogSink {
public:
    bool isEnabled(std::string_view, host::LogLevel) const override { return true; }
    void write(const host::LogRecord& record) override {
        const std::string& m = record.message;
        std::lock_guard lock(mutex_);
        if (m.starts_with("dropped request from ")) {
            ++refusals;
            if (forger.empty() || m.find(forger) == std::string::npos)
                ++honestDropped;
        } else if (m.starts_with("dropped execute from ")) {
            ++refusals;
        } else if (m.starts_with("refused an executed update")) {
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
    std::shared_ptr<platform::ShareplayNetwork<Checkers>> network;
    std::shared_ptr<platform::PlayerSlots<Checkers>> slots;
    std::shared_ptr<SilentCheckersTable> table;
    std::shared_ptr<SilentCheckersPages> pages;
    std::shared_ptr<CheckersGameInstance> instance;
    host::TaskHandle<platform::ConnectionReturnReason> receiving;
    bool present = true;
    double readySince = -1.0;
};

constexpr double frameSeconds = 1.0 / 30.0;
constexpr double thinkingSeconds = 0.15;

class HeadlessMatch {
public:
    explicit HeadlessMatch(const CheckersHeadlessMatchOptions& options) : options_(options), random_(options.seed) {}

    CheckersHeadlessMatchReport play();

private:
    void connect();
    void seatAndStart();
    void frame();
    void playLocalSeats(Device& device);
    void forge(Device& device);
    bool isOver() const;
    void compare();
    const CheckersGame& game(const Device& device) const { return *device.instance->game; }

    CheckersHeadlessMatchOptions options_;
    std::mt19937_64 random_;
    host::TestMainLoop loop_;
    std::shared_ptr<host::InProcessSessionHub> hub_;
    std::vector<Device> devices_;
    CheckersHeadlessMatchReport report_;
    double leftAt_ = -1.0;
    double nextForgery_ = 0.5;
    bool forfeited_ = false;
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
        device.network = platform::ShareplayNetwork<Checkers>::create(device.session);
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
    const CheckersGameConfiguration configuration = Checkers::defaultConfiguration();
    const auto start = Checkers::newGameCreationData(configuration);
    const auto arbitrator = devices_[0].network->localParticipant();
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        Device& device = devices_[i];
        auto sender = std::make_shared<platform::EmberwickGameNetworkSender<Checkers>>(device.network);
        device.slots = HeadlessSeatTable::make(sender, seats, i == 0, options_.botSearchSeconds, options_.botAnswerSeconds).slots;
        device.table = std::make_shared<SilentCheckersTable>();
        device.pages = std::make_shared<SilentCheckersPages>();
        CheckersGame::Dependencies deps{configuration,
                                        platform::GamePlayerSlots<Checkers>{device.slots},
                                        CheckersNetworkSender<Checkers>{sender},
                                        device.table,
                                        device.pages,
                                        std::make_shared<platform::EmptyGameSaveService<Checkers>>(),
                                        nullptr,
                                        {}};
        device.instance = CheckersGameInstance::create(std::move(deps), start);
        platform::InGameReceiveContext<Checkers> context{Checkers::makeNetworkReceiver(device.instance), arbitrator,
                                                         nullptr, device.slots, nullptr, nullptr, nullptr};
        std::shared_ptr<platform::Network<Checkers>> transport = device.network;
        device.receiving = host::spawn(
            [transport, context] { return platform::receiveInGame<Checkers>(transport, context); });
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
    report_.moves = static_cast<int>(game(devices_[0]).gameState().moves().size());
    if (options_.forfeitAfterMoves && !forfeited_ && report_.moves >= *options_.forfeitAfterMoves) {
        for (auto& device : devices_) {
            if (device.present && (device.slots->isLocalPlayerSlot(0) || device.slots->isLocalPlayerSlot(1))) {
                device.instance->handleInGameUIEvent(CheckersInGameEvent::forfeit);
                forfeited_ = true;
                break;
            }
        }
    }
    if (options_.leavingDevice && leftAt_ < 0 && report_.moves >= options_.leaveAfterMoves) {
        Device& leaver = devices_[static_cast<std::size_t>(*options_.leavingDevice)];
        leaver.present = false;
        leaver.session->leave();
        leftAt_ = loop_.now();
        for (const auto& holder : options_.seatHolders)
            report_.seatedPlayerLeft = report_.seatedPlayerLeft || holder == *options_.leavingDevice;
    }
}

// A lit piece is pressed after a pause; then a lit square is pressed, or now and then the
// piece is dragged there instead.
void HeadlessMatch::playLocalSeats(Device& device) {
    const CheckersTurnHighlights& lit = device.table->highlights;
    if (lit.pickable.empty() || !device.instance->game->isIdle()) {
        device.readySince = -1.0;
        return;
    }
    if (device.readySince < 0) {
        device.readySince = loop_.now();
        return;
    }
    if (loop_.now() - device.readySince < thinkingSeconds)
        return;
    device.readySince = -1.0;
    if (!lit.selected) {
        device.table->press(lit.pickable[static_cast<std::size_t>(random_() % lit.pickable.size())]);
        return;
    }
    const CheckersPosition from = *lit.selected;
    const CheckersPosition to = lit.destinations[static_cast<std::size_t>(random_() % lit.destinations.size())];
    if (random_() % 3 == 0)
        device.table->drag(from, to);
    else
        device.table->press(to);
}

// Sends one message the device has no right to: an execute while not arbitrating, a move for
// the seat it does not hold, a square off the board, an illegal move, a forfeit for the other
// colour.
void HeadlessMatch::forge(Device& device) {
    if (loop_.now() < nextForgery_)
        return;
    nextForgery_ = loop_.now() + 0.2 + static_cast<double>(random_() % 100) / 100.0;
    const CheckersGameState& state = game(device).gameState();
    std::optional<int> ownSeat;
    for (int seat = 0; seat < 2; ++seat) {
        if (device.slots->isLocalPlayerSlot(seat))
            ownSeat = seat;
    }
    const bool ownTurn = ownSeat && *ownSeat == seat(state.currentTurn());
    const auto& moves = state.possibleMoves();
    Envelope message;
    switch (random_() % 5) {
    case 0: {
        if (moves.empty())
            return;
        const CheckersMove& m = moves.front();
        message = Envelope::stateUpdate(
            platform::StateUpdateMessage<Checkers>::execute(Update{Update::move{m.from.x, m.from.y, m.to.x, m.to.y}}));
        break;
    }
    case 1: {
        // A legal move of the other side: only forged while that side is to move.
        if (ownTurn || moves.empty())
            return;
        const CheckersMove& m = moves.front();
        message = Envelope::stateUpdate(
            platform::StateUpdateMessage<Checkers>::request(Update{Update::move{m.from.x, m.from.y, m.to.x, m.to.y}}));
        break;
    }
    case 2: {
        const std::int64_t offBoard[] = {8, -1, std::int64_t{1} << 40, INT64_MIN};
        message = Envelope::stateUpdate(platform::StateUpdateMessage<Checkers>::request(
            Update{Update::move{offBoard[random_() % 4], 2, 3, offBoard[random_() % 4]}}));
        break;
    }
    case 3:
        // A man never moves three rows.
        message = Envelope::stateUpdate(platform::StateUpdateMessage<Checkers>::request(Update{Update::move{1, 2, 4, 5}}));
        break;
    default: {
        const CheckersColor notMine = ownSeat ? opposite(colorForSeat(*ownSeat)) : CheckersColor::white;
        message = Envelope::stateUpdate(platform::StateUpdateMessage<Checkers>::request(Update{Update::forfeit{notMine}}));
        break;
    }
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
        if (device.present && (device.instance->isPlaying() || !device.instance->game->isIdle()))
            return false;
    }
    return true;
}

void HeadlessMatch::compare() {
    report_.agree = true;
    report_.finished = true;
    const CheckersGame& reference = game(devices_[0]);
    report_.record = reference.gameState().stateData();
    for (const auto& device : devices_) {
        if (!device.present)
            continue;
        const CheckersGame& other = game(device);
        report_.finished = report_.finished && !other.isPlaying();
        report_.agree = report_.agree && other.gameState().stateData() == report_.record &&
                        other.gameState().board() == reference.gameState().board() &&
                        other.gameState().endingReason() == reference.gameState().endingReason() &&
                        other.currentMatchID() == reference.currentMatchID();
    }
}

CheckersHeadlessMatchReport HeadlessMatch::play() {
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

CheckersHeadlessMatchReport playCheckersHeadlessMatch(const CheckersHeadlessMatchOptions& options) {
    return HeadlessMatch(options).play();
}

} // namespace checkers

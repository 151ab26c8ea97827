#include "games/chess/session/ChessHeadlessMatch.hpp"

#include "games/chess/session/ChessNetwork.hpp"
#include "games/chess/session/ChessSeatTable.hpp"
#include "games/chess/session/SilentChessTable.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/session/InProcessSessionHub.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <algorithm>
#include <mutex>
#include <random>

namespace chess {

namespace {

using State = platform::PlayerSlotState<Chess>;
using Envelope = platform::NetworkMessage<Chess>;
using Update = ChessStateUpdateMessageData;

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
        } else if (m.find("[CHESS] - refused an executed update") != std::string::npos) {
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
    std::shared_ptr<platform::ShareplayNetwork<Chess>> network;
    std::shared_ptr<platform::PlayerSlots<Chess>> slots;
    std::shared_ptr<SilentChessTable> table;
    std::shared_ptr<SilentChessPages> pages;
    std::shared_ptr<ChessNetwork> instance;
    host::TaskHandle<platform::ConnectionReturnReason> receiving;
    bool present = true;
    double readySince = -1.0;
};

constexpr double frameSeconds = 1.0 / 30.0;
constexpr double thinkingSeconds = 0.3;

class HeadlessMatch {
public:
    explicit HeadlessMatch(const ChessHeadlessMatchOptions& options) : options_(options), random_(options.seed) {}

    ChessHeadlessMatchReport play();

private:
    void connect();
    void seatAndStart();
    void frame();
    void playLocalSeats(Device& device);
    void forge(Device& device);
    int plies() const;
    bool isOver() const;
    void compare();
    template <typename T> const T& pick(const std::vector<T>& list) { return list[random_() % list.size()]; }

    ChessHeadlessMatchOptions options_;
    std::mt19937_64 random_;
    host::TestMainLoop loop_;
    std::shared_ptr<host::InProcessSessionHub> hub_;
    std::vector<Device> devices_;
    ChessHeadlessMatchReport report_;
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
        device.network = platform::ShareplayNetwork<Chess>::create(device.session);
    loop_.runUntilIdle();
}

void HeadlessMatch::seatAndStart() {
    std::vector<State> seats;
    for (std::size_t seat = 0; seat < 2; ++seat) {
        if (auto holder = options_.seatHolders[seat]) {
            const auto participant = devices_[static_cast<std::size_t>(*holder)].network->localParticipant();
            seats.push_back(State::player(platform::NetworkPlayer{participant, platform::PlayerData{}}));
        } else {
            seats.push_back(State::ai(options_.difficulties[seat], seat == 0 ? platform::AIColor::red : platform::AIColor::blue));
        }
    }
    const ChessGameConfiguration configuration;
    const auto start = Chess::newGameCreationData(configuration);
    const auto arbitrator = devices_[0].network->localParticipant();
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        Device& device = devices_[i];
        auto sender = std::make_shared<platform::EmberwickGameNetworkSender<Chess>>(device.network);
        device.slots = ChessSeatTable::make(sender, seats, i == 0).slots;
        device.table = std::make_shared<SilentChessTable>();
        device.pages = std::make_shared<SilentChessPages>();
        ChessNetwork::Dependencies deps{configuration,
                                        platform::GamePlayerSlots<Chess>{device.slots},
                                        ChessNetworkActions<Chess>{sender},
                                        device.table,
                                        device.pages,
                                        std::make_shared<platform::EmptyGameSaveService<Chess>>(),
                                        nullptr,
                                        {}};
        device.instance = ChessNetwork::create(std::move(deps), start);
        platform::InGameReceiveContext<Chess> context{Chess::makeNetworkReceiver(device.instance), arbitrator, nullptr,
                                                      device.slots, nullptr, nullptr, nullptr};
        std::shared_ptr<platform::Network<Chess>> transport = device.network;
        device.receiving = host::spawn([transport, context] { return platform::receiveInGame<Chess>(transport, context); });
    }
}

int HeadlessMatch::plies() const {
    const auto events = devices_[0].table->types();
    return static_cast<int>(std::count(events.begin(), events.end(), ChessGameEventEnum::gameWillBeginUpdates));
}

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
    report_.plies = plies();
    if (options_.leavingDevice && leftAt_ < 0 && report_.plies >= options_.leaveAfterPlies) {
        Device& leaver = devices_[static_cast<std::size_t>(*options_.leavingDevice)];
        leaver.present = false;
        leaver.session->leave();
        leftAt_ = loop_.now();
        for (const auto& holder : options_.seatHolders)
            report_.seatedPlayerLeft = report_.seatedPlayerLeft || holder == *options_.leavingDevice;
    }
}

// The person of a device: after a pause, a random piece to a random legal square, and a random
// piece for a waiting pawn.
void HeadlessMatch::playLocalSeats(Device& device) {
    if (device.pages->page == SilentChessPages::Page::promotion && device.pages->promotionChoice) {
        auto choose = device.pages->promotionChoice;
        choose(pick(device.pages->promotionChoices));
        return;
    }
    std::vector<chesswright::BoardLocation> movable;
    for (const auto& location : chesswright::BoardLocation::all()) {
        if (!device.instance->legalTargets(location).empty())
            movable.push_back(location);
    }
    if (movable.empty()) {
        device.readySince = -1.0;
        return;
    }
    if (device.readySince < 0) {
        device.readySince = loop_.now();
        return;
    }
    if (loop_.now() - device.readySince < thinkingSeconds)
        return;
    const auto from = pick(movable);
    const auto to = pick(device.instance->legalTargets(from));
    device.instance->pieceDropped(from, to, host::Transform{});
    device.readySince = -1.0;
}

// Sends one message the device has no right to: an execute while not arbitrating, a move of the
// other side's piece, squares off the board, a king for a pawn, a forfeit for the other seat.
void HeadlessMatch::forge(Device& device) {
    if (loop_.now() < nextForgery_)
        return;
    nextForgery_ = loop_.now() + 0.2 + static_cast<double>(random_() % 100) / 100.0;
    std::optional<ChessPieceColor> own;
    for (std::int64_t seat = 0; seat < 2; ++seat) {
        if (device.slots->isLocalPlayerSlot(seat))
            own = static_cast<ChessPieceColor>(seat);
    }
    const ChessPieceColor other = own == ChessPieceColor::white ? ChessPieceColor::black : ChessPieceColor::white;
    const auto& board = device.instance->controller().game().board;
    // A legal-looking move of the other side: its first piece with a target.
    HumanMove theirs;
    for (const auto& location : chesswright::BoardLocation::all()) {
        const auto* piece = board.pieceAt(location);
        if (piece == nullptr || toChessPieceColor(piece->color) != other)
            continue;
        auto targets = board.legalMoveLocations(location);
        if (targets.empty())
            continue;
        theirs = HumanMove{location.x(), location.y(), targets.front().x(), targets.front().y(), {1, 0, 0, 0},
                           {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        break;
    }
    Envelope message;
    using Request = platform::StateUpdateMessage<Chess>;
    switch (random_() % 5) {
    case 0:
        message = Envelope::stateUpdate(Request::execute(Update{ChessStateUpdateType{ChessStateUpdateType::humanMove{theirs, {}}}}));
        break;
    case 1:
        message = Envelope::stateUpdate(Request::request(Update{ChessStateUpdateType{ChessStateUpdateType::humanMove{theirs, {}}}}));
        break;
    case 2: {
        HumanMove offBoard = theirs;
        offBoard.newX = random_() % 2 == 0 ? 100 : -1;
        message = Envelope::stateUpdate(Request::request(Update{ChessStateUpdateType{ChessStateUpdateType::humanMove{offBoard, {}}}}));
        break;
    }
    case 3:
        message = Envelope::stateUpdate(Request::request(
            Update{ChessStateUpdateType{ChessStateUpdateType::pawnPromotion{PawnPromotion{ChessPieceType::king}, {}}}}));
        break;
    default:
        message = Envelope::stateUpdate(Request::request(Update{ChessStateUpdateType{ChessStateUpdateType::forfeit{other}}}));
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
    // Chess has no move limit of its own; the driver stops a long match once every device has
    // applied the same number of moves.
    if (report_.plies >= options_.maxPlies) {
        const auto& reference = devices_[0].table->events;
        for (const auto& device : devices_) {
            if (device.present && device.table->events.size() < reference.size())
                return false;
        }
        return true;
    }
    for (const auto& device : devices_) {
        if (device.present && device.instance->isPlaying())
            return false;
    }
    return true;
}

void HeadlessMatch::compare() {
    report_.agree = true;
    report_.finished = true;
    const Device& reference = devices_[0];
    report_.finalState = reference.instance->currentCreationData();
    for (const auto& device : devices_) {
        if (!device.present)
            continue;
        const auto state = device.instance->currentCreationData();
        report_.finished = report_.finished && (!device.instance->isPlaying() || report_.plies >= options_.maxPlies);
        report_.agree = report_.agree && state.state == report_.finalState.state &&
                        state.statitics.moveMade == report_.finalState.statitics.moveMade &&
                        state.statitics.capturedPieces == report_.finalState.statitics.capturedPieces &&
                        state.statitics.gameResult == report_.finalState.statitics.gameResult &&
                        state.matchId == report_.finalState.matchId;
    }
}

ChessHeadlessMatchReport HeadlessMatch::play() {
    if (options_.deviceCount < 2 || options_.deviceCount > 4) {
        report_.failure = "2 to 4 devices";
        return report_;
    }
    auto counter = std::make_shared<RefusalCounter>();
    auto previousSink = host::setLogSink(counter);
    connect();
    if (options_.forgingDevice)
        counter->forger =
            platform::participantLogText(devices_[static_cast<std::size_t>(*options_.forgingDevice)].network->localParticipant());
    seatAndStart();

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
    // Compared where the loop stopped: every device present has applied the same moves.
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

ChessHeadlessMatchReport playChessHeadlessMatch(const ChessHeadlessMatchOptions& options) {
    return HeadlessMatch(options).play();
}

} // namespace chess

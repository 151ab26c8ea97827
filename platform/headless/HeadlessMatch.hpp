#pragma once

#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/HeadlessInstanceParts.hpp"
#include "platform/headless/HeadlessMatchOptions.hpp"
#include "platform/headless/HeadlessSeatTable.hpp"
#include "platform/headless/RefusalCounter.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/session/InProcessSessionHub.hpp"
#include "platform/contract/GameSaveService.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One device of a headless match: its end of the session, its seat table, and the game
// instance showing on a silent table and pages.
template <typename Traits> struct HeadlessDevice {
    using Game = typename Traits::Game;

    std::shared_ptr<host::GroupSession> session;
    std::shared_ptr<ShareplayNetwork<Game>> network;
    std::shared_ptr<PlayerSlots<Game>> slots;
    std::shared_ptr<typename Traits::Table> table;
    std::shared_ptr<typename Traits::Pages> pages;
    std::shared_ptr<typename Traits::Instance> instance;
    host::TaskHandle<ConnectionReturnReason> receiving;
    bool present = true;
    // When the device's player found something to do; negative: nothing to do.
    double readySince = -1.0;
};

// One whole match played headlessly through the game instance, the network receiver and the
// in-game receive loop on 2 to 4 simulated devices of an in-process group session, under a
// manual clock. Device 0 arbitrates. A seat is held by a device, whose player acts after a
// short pause, or by a bot of the arbitrator. Messages arrive after a delay, interleaved at
// random between senders; a device may leave, another may forge messages it has no right to.
//
// `Traits` says what differs between games (see platform/headless/README.md):
//   Game, Instance, Table, Pages (the silent ones), TableView, PagesView, Options, Record,
//   refusedExecuteText (or refusedExecuteTexts, an array of them), thinkingSeconds,
//   makeInstance(HeadlessInstanceParts<Traits>, creation) -> shared_ptr<Instance>,
//   start(options) -> creation data, agree(device, reference), answerPage(device, random) -> bool
//   (DefaultHeadlessTraits gives all but Table, Pages, Options, Record and refusedExecuteText);
// what every game defines itself, declared in HeadlessGame.hpp: moves, isBusy, record, canAct,
//   act and forgery;
// and, only where a game needs them: bots(options) -> the bots' calculator, configuration(options)
//   -> the match's configuration (the game's default otherwise),
//   afterFrame(devices, options) (options are the match's own copy), stopsEarly(devices, options).
template <typename Traits> class HeadlessMatch {
public:
    using Game = typename Traits::Game;
    using Options = typename Traits::Options;
    using Report = HeadlessMatchReport<typename Traits::Record>;
    using Device = HeadlessDevice<Traits>;

    static Report play(const Options& options) { return HeadlessMatch(options).run(); }

private:
    // The traits with the answers every game defines.
    using Hooks = HeadlessGame<Traits>;

    static constexpr double frameSeconds = 1.0 / 30.0;

    explicit HeadlessMatch(const Options& options) : options_(options), random_(options.seed) {}

    Report run();
    void connect();
    void seatAndStart();
    void frame();
    void playLocalSeats(Device& device);
    void forge(Device& device);
    bool stopsEarly() const;
    bool isOver() const;
    bool playUntilOver();
    void compare();
    void settle();

    Options options_;
    std::mt19937_64 random_;
    host::TestMainLoop loop_;
    std::shared_ptr<host::InProcessSessionHub> hub_;
    std::vector<Device> devices_;
    Report report_;
    double leftAt_ = -1.0;
    double nextForgery_ = 0.5;
    // Forged messages whose sending has not finished yet.
    std::shared_ptr<int> forgeriesSending_ = std::make_shared<int>(0);
};

template <typename Traits> void HeadlessMatch<Traits>::connect() {
    hub_ = host::InProcessSessionHub::create(options_.seed);
    hub_->setOrdering(options_.reorderBetweenSenders
                          ? host::InProcessSessionHub::Ordering::randomBetweenSenders
                          : host::InProcessSessionHub::Ordering::inOrder);
    hub_->setAutomaticDelivery(true, options_.deliveryDelay);
    devices_.resize(static_cast<std::size_t>(options_.deviceCount));
    for (auto& device : devices_)
        device.session = hub_->makeDevice();
    for (auto& device : devices_)
        device.network = ShareplayNetwork<Game>::create(device.session);
    loop_.runUntilIdle();
}

template <typename Traits> void HeadlessMatch<Traits>::seatAndStart() {
    using State = PlayerSlotState<Game>;
    const AIColor colors[] = {AIColor::red, AIColor::blue, AIColor::yellow, AIColor::red};
    std::vector<State> seats;
    for (std::size_t seat = 0; seat < Options::seatCount; ++seat) {
        if (auto holder = options_.seatHolders[seat]) {
            const auto participant = devices_[static_cast<std::size_t>(*holder)].network->localParticipant();
            seats.push_back(State::player(NetworkPlayer{participant, PlayerData{}}));
        } else if constexpr (requires { State::ai(options_.difficulties[seat], colors[seat % 4]); }) {
            seats.push_back(State::ai(options_.difficulties[seat], colors[seat % 4]));
        }
        // A game without bots (the word game) has every seat held by a device.
    }
    const auto start = Hooks::start(options_);
    const auto arbitrator = devices_[0].network->localParticipant();
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        Device& device = devices_[i];
        auto sender = std::make_shared<EmberwickGameNetworkSender<Game>>(device.network);
        std::shared_ptr<const typename Game::BotCalculatorType> calculator;
        if constexpr (requires { Hooks::bots(options_); })
            calculator = Hooks::bots(options_);
        auto configuration = Game::defaultConfiguration();
        if constexpr (requires { Hooks::configuration(options_); })
            configuration = Hooks::configuration(options_);
        device.slots =
            HeadlessSeatTable<Game>::make(sender, seats, i == 0, {}, calculator, configuration).slots;
        device.table = std::make_shared<typename Traits::Table>();
        device.pages = std::make_shared<typename Traits::Pages>();
        HeadlessInstanceParts<Traits> parts;
        parts.configuration = configuration;
        parts.slots = device.slots;
        parts.sender = sender;
        parts.table = device.table;
        parts.pages = device.pages;
        parts.saves = std::make_shared<EmptyGameSaveService<Game>>();
        device.instance = Hooks::makeInstance(std::move(parts), start);
        InGameReceiveContext<Game> context{Game::makeNetworkReceiver(device.instance),
                                           arbitrator,
                                           nullptr,
                                           device.slots,
                                           nullptr,
                                           nullptr,
                                           nullptr};
        device.receiving = host::spawn(receiveInGame<Game>(device.network, context));
    }
}

// One frame on every device still present: the instance ticks, its player acts.
template <typename Traits> void HeadlessMatch<Traits>::frame() {
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        Device& device = devices_[i];
        if (!device.present)
            continue;
        device.instance->tick(frameSeconds);
        playLocalSeats(device);
        if (options_.forgingDevice && static_cast<std::size_t>(*options_.forgingDevice) == i)
            forge(device);
    }
    report_.moves = Hooks::moves(devices_[0]);
    if constexpr (requires { Hooks::afterFrame(devices_, options_); })
        Hooks::afterFrame(devices_, options_);
    if (options_.leavingDevice && leftAt_ < 0 && report_.moves >= options_.leaveAfterMoves) {
        Device& leaver = devices_[static_cast<std::size_t>(*options_.leavingDevice)];
        leaver.present = false;
        leaver.session->leave();
        leftAt_ = loop_.now();
        for (const auto& holder : options_.seatHolders)
            report_.seatedPlayerLeft = report_.seatedPlayerLeft || holder == *options_.leavingDevice;
    }
}

// The person at a device: answers an open page at once, otherwise acts once the game has let
// them act for a short pause.
template <typename Traits> void HeadlessMatch<Traits>::playLocalSeats(Device& device) {
    if (Hooks::answerPage(device, random_))
        return;
    if (!Hooks::canAct(device)) {
        device.readySince = -1.0;
        return;
    }
    if (device.readySince < 0) {
        device.readySince = loop_.now();
        return;
    }
    if (loop_.now() - device.readySince < Hooks::thinkingSeconds)
        return;
    Hooks::act(device, random_);
    device.readySince = -1.0;
}

// Now and then sends one message the device has no right to, as the game's traits forge it.
template <typename Traits> void HeadlessMatch<Traits>::forge(Device& device) {
    if (loop_.now() < nextForgery_)
        return;
    nextForgery_ = loop_.now() + 0.2 + static_cast<double>(random_() % 100) / 100.0;
    std::optional<std::int64_t> ownSeat;
    for (std::int64_t seat = 0; seat < static_cast<std::int64_t>(Options::seatCount); ++seat) {
        if (device.slots->isLocalPlayerSlot(seat))
            ownSeat = seat;
    }
    auto message = Hooks::forgery(std::as_const(device), ownSeat, random_);
    if (!message)
        return;
    ++report_.forgedMessages;
    ++*forgeriesSending_;
    auto network = device.network;
    host::spawn([network, sending = forgeriesSending_, message = std::move(*message)]() -> host::Task<void> {
        co_await network->send(message, network->participants()->currentParticipants());
        --*sending;
    });
}

template <typename Traits> bool HeadlessMatch<Traits>::stopsEarly() const {
    if constexpr (requires { Hooks::stopsEarly(devices_, options_); })
        return Hooks::stopsEarly(devices_, options_);
    return false;
}

template <typename Traits> bool HeadlessMatch<Traits>::isOver() const {
    if (report_.seatedPlayerLeft && loop_.now() > leftAt_ + 3.0)
        return true;
    if (stopsEarly())
        return true;
    for (const auto& device : devices_) {
        if (device.present && Hooks::isBusy(device))
            return false;
    }
    return true;
}

// Runs the loop, moving its clock on only when nothing else can happen, until the match is over
// or `maxSeconds` of its clock went by (then it is out of time). Bots still thinking on workers
// are waited for as long as they think (up to `botPatienceSeconds` of real time): on a loaded
// machine one wait may run out before they answer, and a match stopped then would be compared
// while its executes are still on their way.
template <typename Traits> bool HeadlessMatch<Traits>::playUntilOver() {
    const double limit = loop_.now() + options_.maxSeconds;
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.botPatienceSeconds);
    for (;;) {
        if (!loop_.runUntilSettled(options_.botWaitSeconds)) {
            if (std::chrono::steady_clock::now() > giveUp) {
                report_.failure = "the bots were still thinking after " +
                                  std::to_string(options_.botPatienceSeconds) + " s of real time";
                return false;
            }
            continue;
        }
        if (isOver())
            return true;
        const auto due = loop_.loop().nextTimerDue();
        if (!due) {
            report_.failure = "the match stopped with nothing left to happen";
            return false;
        }
        if (*due > limit) {
            report_.outOfTime = true;
            report_.failure = "the match did not end within " + std::to_string(options_.maxSeconds) + " s";
            return false;
        }
        loop_.clock().set(*due);
    }
}

template <typename Traits> void HeadlessMatch<Traits>::compare() {
    report_.agree = true;
    report_.finished = true;
    const Device& reference = devices_[0];
    report_.record = Hooks::record(reference);
    // Counted once settled: an execution may have landed after the last frame.
    report_.moves = Hooks::moves(reference);
    const bool stoppedEarly = stopsEarly();
    for (const auto& device : devices_) {
        if (!device.present)
            continue;
        report_.finished = report_.finished && (stoppedEarly || !device.instance->isPlaying());
        report_.agree = report_.agree && Hooks::agree(device, reference);
    }
}

// After the last frame: nobody acts any more, and every message on its way (a forgery sent in
// the last frames among them) arrives and is judged before the devices are compared and the
// refusals counted. The clock stands still meanwhile, so a bot's answer (which waits on it)
// starts nothing new.
template <typename Traits> void HeadlessMatch<Traits>::settle() {
    constexpr int maxRounds = 1000;
    loop_.runUntilSettled();
    for (int round = 0; round < maxRounds && (*forgeriesSending_ > 0 || hub_->pendingCount() > 0); ++round) {
        hub_->deliverAll();
        loop_.runUntilSettled();
    }
}

template <typename Traits> typename HeadlessMatch<Traits>::Report HeadlessMatch<Traits>::run() {
    if (options_.deviceCount < 2 || options_.deviceCount > 4) {
        report_.failure = "2 to 4 devices";
        return report_;
    }
    auto counter = [] {
        if constexpr (requires { Hooks::refusedExecuteTexts; })
            return std::make_shared<RefusalCounter>(std::vector<std::string>(
                std::begin(Hooks::refusedExecuteTexts), std::end(Hooks::refusedExecuteTexts)));
        else
            return std::make_shared<RefusalCounter>(Hooks::refusedExecuteText);
    }();
    auto previousSink = host::setLogSink(counter);
    connect();
    if (options_.forgingDevice)
        counter->setForger(participantLogText(
            devices_[static_cast<std::size_t>(*options_.forgingDevice)].network->localParticipant()));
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
    playUntilOver();
    report_.seconds = loop_.now();

    // Compared once nothing is on its way: the arbitrator applies its own executions at once and
    // the others a delay later, so a match stopped (by the time limit, or a seated player
    // leaving) with an execution in flight is not a divergence.
    *ticking = [] {
    };
    settle();
    compare();
    for (auto& device : devices_)
        device.receiving.cancel();
    for (auto& device : devices_)
        device.instance->tearDown();
    loop_.runUntilIdle();
    report_.refusals = counter->refusals();
    report_.honestRequestsDropped = counter->honestDropped();
    report_.executesRefused = counter->executesRefused();
    host::setLogSink(previousSink);
    return report_;
}

template <typename Traits> auto HeadlessGame<Traits>::play(const Options& options) -> Report {
    return HeadlessMatch<Traits>::play(options);
}

} // namespace platform

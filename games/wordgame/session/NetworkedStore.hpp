#pragma once

// The one road every change of a puzzle takes: an action leaves the device with the state it
// was taken on, comes back from the session's arbitrator as an execute, and every device, the
// sender included, applies it only when the state it carries equals its own. Actions are never
// applied during the call that produced them, also when playing alone.
//
// One action of this device is on its way at a time: a key pressed before the previous one
// has come back would carry a state that is no longer anyone's and be dropped everywhere, so it
// waits and leaves, with the state then current, once an execute has been applied here (or the
// one on its way seems lost). A fast typist loses no letter. Main loop only.

#include "games/wordgame/session/WordGameTable.hpp"

#include "games/wordgamecore/store/Store.hpp"
#include "games/wordgamecore/WordGameCore.hpp"

#include "host/async/Spawn.hpp"
#include "platform/foundation/Logging.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace wordgame {

template <wordgamecore::Letter L> class NetworkedStore {
public:
    using Core = wordgamecore::WordGameCore<L>;
    using Store = wordgamecore::Store<Core, WordGameTable<L>>;
    using Action = typename Core::Action;
    using State = typename Core::State;
    // Sends (action, state) to every participant as a request.
    using Sender = std::function<void(const Action&, const State&)>;

    // How long an action on its way holds back the next before it counts as lost.
    static constexpr double lostAfterSeconds = 2.0;

    NetworkedStore(std::shared_ptr<Store> store, Sender sender)
        : store_(std::move(store)), outbox_(std::make_shared<Outbox>(store_, std::move(sender))) {}

    State state() const { return store_->state(); }
    Store& store() { return *store_; }
    const std::shared_ptr<Store>& sharedStore() const { return store_; }

    // Sends the action with the current state, or queues it behind this device's action on its
    // way; changes nothing here.
    void broadcast(const Action& action) { outbox_->push(action); }

    // An executed action: applied in a main-loop task of its own when `state` is this
    // device's state; otherwise dropped and logged. True when it was taken.
    bool recieve(Action action, const State& state) {
        if (!(state == store_->state())) {
            platform::logMessage("Invalid message: recieve(action:state:) dropped " +
                                     std::string(action.caseName()),
                                 platform::LogCategory::network);
            return false;
        }
        auto store = store_;
        std::weak_ptr<Outbox> outbox = outbox_;
        host::spawn([store, outbox, action = std::move(action)]() -> host::Task<void> {
            co_await store->send(action);
            if (auto waiting = outbox.lock())
                waiting->sendNext();
        });
        return true;
    }

private:
    struct Outbox : std::enable_shared_from_this<Outbox> {
        Outbox(std::shared_ptr<Store> store, Sender sender)
            : store(std::move(store)), sender(std::move(sender)) {}

        void push(const Action& action) {
            if (!sender)
                return;
            queued.push_back(action);
            if (!onItsWay)
                sendNext();
        }

        // The state moved on (or the action on its way is taken as lost): the next one leaves.
        void sendNext() {
            lostTimer.cancel();
            onItsWay = false;
            if (queued.empty())
                return;
            Action next = std::move(queued.front());
            queued.pop_front();
            onItsWay = true;
            std::weak_ptr<Outbox> self = this->shared_from_this();
            lostTimer = host::MainLoop::current().postAfter(lostAfterSeconds, [self] {
                if (auto outbox = self.lock())
                    outbox->sendNext();
            });
            sender(next, store->state());
        }

        std::shared_ptr<Store> store;
        Sender sender;
        std::deque<Action> queued;
        bool onItsWay = false;
        host::TimerHandle lostTimer;
    };

    std::shared_ptr<Store> store_;
    std::shared_ptr<Outbox> outbox_;
};

} // namespace wordgame

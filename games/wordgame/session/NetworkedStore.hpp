#pragma once

// The one road every change of a puzzle takes: an action leaves the device with the state it
// was taken on, comes back from the session's arbitrator as an execute, and every device, the
// sender included, applies it only when the state it carries equals its own. Actions are never
// applied during the call that produced them, also when playing alone. Main loop only.

#include "games/wordgame/session/WordGameTable.hpp"

#include "games/wordgamecore/Store.hpp"
#include "games/wordgamecore/WordGameCore.hpp"

#include "host/async/Spawn.hpp"
#include "platform/foundation/Logging.hpp"

#include <functional>
#include <memory>

namespace wordgame {

template <wordgamecore::Letter L> class NetworkedStore {
public:
    using Core = wordgamecore::WordGameCore<L>;
    using Store = wordgamecore::Store<Core, WordGameTable<L>>;
    using Action = typename Core::Action;
    using State = typename Core::State;
    // Sends (action, state) to every participant as a request.
    using Sender = std::function<void(const Action&, const State&)>;

    NetworkedStore(std::shared_ptr<Store> store, Sender sender) : store_(std::move(store)), sender_(std::move(sender)) {}

    State state() const { return store_->state(); }
    Store& store() { return *store_; }
    const std::shared_ptr<Store>& sharedStore() const { return store_; }

    // Sends the action with the current state; changes nothing here.
    void broadcast(const Action& action) const {
        if (sender_)
            sender_(action, store_->state());
    }

    // An executed action: applied in a main-loop task of its own when `state` is this
    // device's state; otherwise dropped and logged. True when it was taken.
    bool recieve(Action action, const State& state) {
        if (!(state == store_->state())) {
            platform::logMessage("Invalid message: recieve(action:state:) dropped " + std::string(action.caseName()),
                                 platform::LogCategory::network);
            return false;
        }
        auto store = store_;
        host::spawn([store, action = std::move(action)]() -> host::Task<void> { co_await store->send(action); });
        return true;
    }

private:
    std::shared_ptr<Store> store_;
    Sender sender_;
};

} // namespace wordgame

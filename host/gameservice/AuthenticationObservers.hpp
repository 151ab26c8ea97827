#pragma once

#include "host/gameservice/GameService.hpp"

#include <functional>
#include <map>
#include <utility>

namespace host {

// The observers a game service calls when its player signs in or out, by the number each was
// given when added.
class AuthenticationObservers {
public:
    GameService::ObserverId add(std::function<void()> observer) {
        const auto id = next_++;
        observers_[id] = std::move(observer);
        return id;
    }
    void remove(GameService::ObserverId id) { observers_.erase(id); }
    // Calls each observer over a copy of the list: an observer may add or remove observers.
    void notifyAll() const {
        const auto observers = observers_;
        for (const auto& [id, observer] : observers) {
            observer();
        }
    }

private:
    GameService::ObserverId next_ = 1;
    std::map<GameService::ObserverId, std::function<void()>> observers_;
};

} // namespace host

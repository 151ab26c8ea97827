#pragma once

#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/assets/loader/QFAssetDescription.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/FaultLog.hpp"
#include "platform/foundation/Logging.hpp"

#include "host/async/MainLoop.hpp"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {

// A loaded value or the reason there is none.
template <class Value> using QFAssetResult = std::variant<Value, QFAssetLoadError>;

// One cache per kind of asset: answers from memory, merges every request for a key whose load
// runs into that one load, remembers pausable loads to start again on resume, and hands each
// requester the value through the processor (its own clone, for entities). It loads nothing;
// loaders ask `fetch` whether to start a load and report with postSuccess / postFixFailure.
// Main loop only; a cached answer always comes on a later turn, never inside `fetch`.
template <class Key, class Value> class QFAssetCache {
public:
    using Completion = std::function<void(QFAssetResult<Value>)>;
    using LoadStarter = std::function<void(const Key&, QFAssetCache&)>;
    using Processor = std::function<Value(const Value&)>;

    QFAssetCache(host::MainLoop& loop, std::string name, Processor processor = {})
        : loop_(loop), name_(std::move(name)), processor_(std::move(processor)) {}
    QFAssetCache(const QFAssetCache&) = delete;
    QFAssetCache& operator=(const QFAssetCache&) = delete;

    // True when the caller must start the load: the key is neither cached nor loading.
    bool requestAsset(const Key& key, Completion completion) {
        if (cache_.contains(key)) {
            loop_.post([alive = std::weak_ptr<bool>(alive_), this, key, completion = std::move(completion)] {
                if (alive.lock())
                    completion(processed(key));
            });
            return false;
        }
        const bool start = !loading_.contains(key);
        addCompletion(key, std::move(completion));
        return start;
    }

    void addCompletion(const Key& key, Completion completion) {
        loading_[key].push_back(std::move(completion));
    }

    void postSuccess(const Key& key, Value value) {
        if (paused && pausableLoads.contains(key))
            return; // set aside; the load runs again on resume
        cache_.insert_or_assign(key, std::move(value));
        auto waiters = take(key);
        for (auto& waiter : waiters)
            waiter(processed(key));
    }

    void postFixFailure(const Key& key, const QFAssetLoadError& error) {
        if (paused && pausableLoads.contains(key))
            return;
        // Every failed load is a fault entry of its own, whichever asset it was; the waiters are
        // told the same error next.
        logFault("Unexpected error " + error.description() + " when loading asset " + describe(key) + " (" +
                     describe(key) + ") [Cache " + name_ + "]",
                 "postFixFailure(assetName:error:)");
        auto waiters = take(key);
        for (auto& waiter : waiters)
            waiter(error);
    }

    // The stored value itself; a key that is not cached is a broken invariant of the caller.
    const Value& cachedValue(const Key& key) const {
        const auto found = cache_.find(key);
        if (found == cache_.end())
            fatalError("the asset " + describe(key) + " is not cached so it can be fetched");
        return found->second;
    }
    bool isCached(const Key& key) const { return cache_.contains(key); }
    bool isLoading(const Key& key) const { return loading_.contains(key); }

    // Starts every recorded load again. The cache runs again before the starters do, so a
    // load that reports inside its starter is taken, not set aside.
    void resume() {
        if (!paused)
            return;
        paused = false;
        const auto starters = pausableLoads;
        for (const auto& [key, starter] : starters)
            starter(key, *this);
    }

    bool paused = false;
    std::unordered_map<Key, LoadStarter> pausableLoads;

private:
    Value processed(const Key& key) const {
        return processor_ ? processor_(cachedValue(key)) : cachedValue(key);
    }

    std::vector<Completion> take(const Key& key) {
        std::vector<Completion> waiters;
        if (auto found = loading_.find(key); found != loading_.end()) {
            waiters = std::move(found->second);
            loading_.erase(found);
        }
        pausableLoads.erase(key);
        return waiters;
    }

    host::MainLoop& loop_;
    std::string name_;
    Processor processor_;
    std::unordered_map<Key, Value> cache_;
    // The waiters of every load in flight, in the order they asked.
    std::unordered_map<Key, std::vector<Completion>> loading_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform

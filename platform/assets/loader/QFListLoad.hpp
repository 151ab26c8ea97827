#pragma once

#include "platform/assets/loader/QFAssetCache.hpp"

#include "host/async/MainLoop.hpp"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::detail {

// Loads every element of a list through `request(element, completion)` and hands back one table
// keyed by `keyOf(element)`; progress counts answers (a repeated element counts each time). A
// failing element is left out of the table and its error goes to `onFailure` (files come from
// outside: one that cannot be read is no reason to stop the program). An empty list completes
// on the next turn with an empty table.
template <class Element, class Key, class Value, class Request, class KeyOf>
void loadList(host::MainLoop& loop, const std::vector<Element>& elements, Request request, KeyOf keyOf,
              std::function<void(int)> onProgress,
              std::function<void(std::unordered_map<Key, Value>)> onComplete,
              std::function<void(const QFAssetLoadError&)> onFailure) {
    if (elements.empty()) {
        loop.post([onComplete = std::move(onComplete)] { onComplete({}); });
        return;
    }
    struct State {
        std::unordered_map<Key, Value> results;
        std::size_t remaining = 0;
        std::function<void(int)> onProgress;
        std::function<void(std::unordered_map<Key, Value>)> onComplete;
        std::function<void(const QFAssetLoadError&)> onFailure;
    };
    auto state = std::make_shared<State>();
    state->remaining = elements.size();
    state->onProgress = std::move(onProgress);
    state->onComplete = std::move(onComplete);
    state->onFailure = std::move(onFailure);
    const auto total = static_cast<int>(elements.size());
    for (const auto& element : elements) {
        request(element, [state, key = keyOf(element), total](QFAssetResult<Value> result) {
            if (const auto* error = std::get_if<QFAssetLoadError>(&result)) {
                if (state->onFailure)
                    state->onFailure(*error);
            } else {
                state->results.insert_or_assign(key, std::get<Value>(std::move(result)));
            }
            --state->remaining;
            if (state->onProgress)
                state->onProgress(total - static_cast<int>(state->remaining));
            if (state->remaining == 0)
                state->onComplete(std::move(state->results));
        });
    }
}

} // namespace platform::detail

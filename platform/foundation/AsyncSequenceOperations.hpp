#pragma once

#include "host/async/Spawn.hpp"
#include "host/async/Task.hpp"
#include "host/async/TaskGroup.hpp"

#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

// Asynchronous operations over finite sequences (vectors above all). The closures return
// host::Task<...>. The sequential operations await the closure for one element at a time, in
// order, on the executor of the task that awaits them, and rethrow a closure's error at once.
// concurrentForEach and concurrentMap run the closures for all elements at the same time on the
// worker pool: such closures must be safe to run in parallel and work on copies.
//
// Sequences are taken by value (move them in to avoid the copy). Under GCC 12, bind a closure
// that captures by value to a name before writing it in a co_await (see host/async/README.md).
namespace platform {

template <class Sequence> using SequenceElement = std::ranges::range_value_t<Sequence>;

template <class F, class Element>
using AsyncResultOf = typename std::invoke_result_t<F&, const Element&>::ValueType;

// One result per element, in element order.
template <std::ranges::input_range Sequence, class F>
host::Task<std::vector<AsyncResultOf<F, SequenceElement<Sequence>>>> asyncMap(Sequence sequence,
                                                                              F transform) {
    std::vector<AsyncResultOf<F, SequenceElement<Sequence>>> results;
    for (const auto& element : sequence) {
        results.push_back(co_await transform(element));
    }
    co_return results;
}

// The results that are not empty, in element order.
template <std::ranges::input_range Sequence, class F>
host::Task<std::vector<typename AsyncResultOf<F, SequenceElement<Sequence>>::value_type>>
asyncCompactMap(Sequence sequence, F transform) {
    std::vector<typename AsyncResultOf<F, SequenceElement<Sequence>>::value_type> results;
    for (const auto& element : sequence) {
        auto result = co_await transform(element);
        if (result) {
            results.push_back(std::move(*result));
        }
    }
    co_return results;
}

// The first element the predicate accepts; the predicate is not asked about later elements.
template <std::ranges::input_range Sequence, class F>
host::Task<std::optional<SequenceElement<Sequence>>> asyncFirst(Sequence sequence, F predicate) {
    for (const auto& element : sequence) {
        if (co_await predicate(element)) {
            co_return element;
        }
    }
    co_return std::nullopt;
}

// The elements the predicate accepts, in order.
template <std::ranges::input_range Sequence, class F>
host::Task<std::vector<SequenceElement<Sequence>>> asyncFilter(Sequence sequence, F predicate) {
    std::vector<SequenceElement<Sequence>> kept;
    for (const auto& element : sequence) {
        if (co_await predicate(element)) {
            kept.push_back(element);
        }
    }
    co_return kept;
}

// Folds from the first element to the last: each result replaces the running value.
template <std::ranges::input_range Sequence, class R, class F>
host::Task<R> asyncReduce(Sequence sequence, R initial, F combine) {
    R running = std::move(initial);
    for (const auto& element : sequence) {
        running = co_await combine(std::move(running), element);
    }
    co_return running;
}

// Calls the closure on each element in order.
template <std::ranges::input_range Sequence, class F>
host::Task<void> asyncForEach(Sequence sequence, F body) {
    for (const auto& element : sequence) {
        co_await body(element);
    }
}

// Runs the closure for every element at the same time, as children on the worker pool, and
// returns when all have finished. A child's error is rethrown after all have finished.
template <std::ranges::input_range Sequence, class F>
host::Task<void> concurrentForEach(Sequence sequence, F body) {
    host::TaskGroup<void> children;
    for (const auto& element : sequence) {
        children.add([body, element]() mutable { return body(element); }, host::RunOn::workerPool);
    }
    co_await children.waitForAll();
}

// Runs the closure for every element at the same time, each as its own task on the worker pool,
// then awaits the results in element order. The first failure met in that order is thrown; tasks
// later in the list are neither awaited nor cancelled and run to their end.
template <std::ranges::input_range Sequence, class F>
host::Task<std::vector<AsyncResultOf<F, SequenceElement<Sequence>>>> concurrentMap(Sequence sequence,
                                                                                   F transform) {
    using T = AsyncResultOf<F, SequenceElement<Sequence>>;
    std::vector<host::TaskHandle<T>> tasks;
    for (const auto& element : sequence) {
        tasks.push_back(host::spawn([transform, element]() mutable { return transform(element); },
                                    host::RunOn::workerPool));
    }
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) {
        results.push_back(co_await task.value());
    }
    co_return results;
}

} // namespace platform

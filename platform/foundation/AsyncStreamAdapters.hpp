#pragma once

#include "host/async/AsyncStream.hpp"
#include "host/async/Spawn.hpp"
#include "host/reactive/PublisherAsync.hpp"

#include <type_traits>
#include <utility>

namespace platform {

// Awaiting a publisher's first value and turning a publisher into a stream live with the
// publishers themselves; these names make them part of the stream adapters' vocabulary.
using host::async;
using host::asyncStream;

namespace detail {

template <class Element, class Result, class Transform>
host::Task<void> mapElements(host::AsyncStream<Element> source, Transform transform,
                             typename host::AsyncStream<Result>::Continuation mapped) {
    while (auto element = co_await source.next()) {
        if constexpr (host::detail::IsTask<std::invoke_result_t<Transform&, Element>>::value) {
            auto result = co_await transform(std::move(*element));
            mapped.yield(std::move(result));
        } else {
            mapped.yield(transform(std::move(*element)));
        }
    }
    mapped.finish();
}

// The element type of a mapped stream: the transform's result, or the value of the task it returns.
template <class Called, bool = host::detail::IsTask<Called>::value> struct MappedValue {
    using type = Called;
};
template <class Called> struct MappedValue<Called, true> { using type = typename Called::ValueType; };
template <class Transform, class Element>
using MappedElement = typename MappedValue<std::invoke_result_t<Transform&, Element>>::type;

} // namespace detail

// A new stream of the source's elements transformed one by one, in order. The transform may be
// a plain function or one returning host::Task<Result> (awaited per element, one at a time).
// The mapped stream ends right after the last element of a source that ended; cancelling or
// discarding it stops the mapping, which discards the source. The mapping task runs on the
// main loop (MainLoop::current() at the call).
template <class Element, class Transform>
auto map(host::AsyncStream<Element> source, Transform transform)
    -> host::AsyncStream<detail::MappedElement<Transform, Element>> {
    using Result = detail::MappedElement<Transform, Element>;
    using Stream = host::AsyncStream<Result>;
    return Stream([&source, &transform](typename Stream::Continuation mapped) {
        auto mapping =
            host::spawn([source = std::move(source), transform = std::move(transform), mapped]() mutable {
                return detail::mapElements<Element, Result>(std::move(source), std::move(transform), mapped);
            });
        mapped.setOnTermination([mapping, mapped](host::StreamTermination) {
            mapping.cancel();
            mapped.setOnTermination(nullptr);
        });
    });
}

} // namespace platform

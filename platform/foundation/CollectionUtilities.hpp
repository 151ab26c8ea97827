#pragma once

// Small generic helpers over lists, used by games and the shell. A "key path" is any
// projection of an element: a pointer to a data member, a pointer to a const member
// function, or a callable taking the element.

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace platform {

// Membership.

template <class T, class List> bool isContained(const T& value, const List& list) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Scans the set with equality rather than looking the value up.
template <class T, class Set> bool isContainedInSet(const T& value, const Set& set) {
    return std::any_of(std::begin(set), std::end(set), [&](const auto& member) { return member == value; });
}

template <class List> bool isNotEmpty(const List& list) {
    return std::begin(list) != std::end(list);
}

template <class T> bool containsAny(const std::vector<T>& list, const std::vector<T>& other) {
    return std::any_of(list.begin(), list.end(),
                       [&](const T& element) { return isContained(element, other); });
}

template <class T> std::vector<T> removingValue(const std::vector<T>& list, const T& value) {
    std::vector<T> result;
    std::copy_if(list.begin(), list.end(), std::back_inserter(result),
                 [&](const T& element) { return !(element == value); });
    return result;
}

// The elements not contained in the other list, in order; repeated elements remain.
template <class T> std::vector<T> subtracting(const std::vector<T>& list, const std::vector<T>& other) {
    std::vector<T> result;
    std::copy_if(list.begin(), list.end(), std::back_inserter(result),
                 [&](const T& element) { return !isContained(element, other); });
    return result;
}

// By key path. Every filter keeps the list's order.

template <class T, class Predicate>
std::vector<T> filterWhere(const std::vector<T>& list, Predicate predicate) {
    std::vector<T> result;
    std::copy_if(list.begin(), list.end(), std::back_inserter(result), predicate);
    return result;
}

template <class T, class KeyPath, class V>
std::optional<T> firstWithKeyPathValue(const std::vector<T>& list, KeyPath keyPath, const V& value) {
    for (const T& element : list) {
        if (std::invoke(keyPath, element) == value) {
            return element;
        }
    }
    return std::nullopt;
}

template <class T, class KeyPath, class V>
bool containsKeyPathValue(const std::vector<T>& list, KeyPath keyPath, const V& value) {
    return std::any_of(list.begin(), list.end(),
                       [&](const T& element) { return std::invoke(keyPath, element) == value; });
}

template <class T, class KeyPath, class V>
std::vector<T> filterByKeyPathValue(const std::vector<T>& list, KeyPath keyPath, const V& value) {
    return filterWhere(list, [&](const T& element) { return std::invoke(keyPath, element) == value; });
}

template <class T, class KeyPath, class V>
std::vector<T> filterByKeyPathNotValue(const std::vector<T>& list, KeyPath keyPath, const V& value) {
    return filterWhere(list, [&](const T& element) { return !(std::invoke(keyPath, element) == value); });
}

template <class T, class KeyPath>
std::vector<T> filterByKeyPath(const std::vector<T>& list, KeyPath keyPath) {
    return filterWhere(list,
                       [&](const T& element) { return static_cast<bool>(std::invoke(keyPath, element)); });
}

template <class T, class KeyPath>
std::vector<T> filterByKeyPathFalse(const std::vector<T>& list, KeyPath keyPath) {
    return filterWhere(list,
                       [&](const T& element) { return !static_cast<bool>(std::invoke(keyPath, element)); });
}

template <class T, class KeyPath, class V>
std::vector<T> filterByKeyPathContaining(const std::vector<T>& list, KeyPath keyPath, const V& value) {
    return filterWhere(list,
                       [&](const T& element) { return isContained(value, std::invoke(keyPath, element)); });
}

template <class T, class KeyPath, class V>
std::vector<T> filterByKeyPathIn(const std::vector<T>& list, KeyPath keyPath, const std::vector<V>& values) {
    return filterWhere(list,
                       [&](const T& element) { return isContained(std::invoke(keyPath, element), values); });
}

template <class T, class KeyPath, class Predicate>
std::vector<T> filterByKeyPathMatching(const std::vector<T>& list, KeyPath keyPath, Predicate predicate) {
    return filterWhere(list, [&](const T& element) { return predicate(std::invoke(keyPath, element)); });
}

// Sorted by the property with the ordering (true when its first argument goes first).
// Stable: elements whose properties are equivalent keep their order, which the bots rely on
// to choose the same move on every device.
template <class T, class KeyPath, class Ordering>
std::vector<T> sortedByKeyPath(std::vector<T> list, KeyPath keyPath, Ordering ordering) {
    std::stable_sort(list.begin(), list.end(), [&](const T& left, const T& right) {
        return ordering(std::invoke(keyPath, left), std::invoke(keyPath, right));
    });
    return list;
}

// Integer statistics. A sum outside the signed 64-bit range is a programming error: the inputs
// are game counts far below it.

std::int64_t integerSum(const std::vector<std::int64_t>& list);
// Truncated toward zero; nothing for an empty list.
std::optional<std::int64_t> integerMean(const std::vector<std::int64_t>& list);
std::int64_t combinedIntegerSum(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b);
// 0 when both lists are empty.
std::int64_t combinedIntegerMean(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b);
// The same for figures from outside (a file), where a sum leaving 64 bits is bad input rather
// than a programming error: nothing then.
std::optional<std::int64_t> checkedIntegerSum(const std::vector<std::int64_t>& list);
std::optional<std::int64_t> checkedCombinedIntegerSum(const std::vector<std::int64_t>& a,
                                                      const std::vector<std::int64_t>& b);
std::optional<std::int64_t> checkedCombinedIntegerMean(const std::vector<std::int64_t>& a,
                                                       const std::vector<std::int64_t>& b);
// `part` of `whole` in percent, in single precision as the statistics screens show it; 0 when
// either is 0.
float integerPercentage(std::int64_t part, std::int64_t whole);

// Floating-point statistics.

template <std::floating_point F> F sum(const std::vector<F>& list) {
    F total = 0;
    for (const F element : list) {
        total += element;
    }
    return total;
}

// An empty list gives 0 / 0 (not a number).
template <std::floating_point F> F mean(const std::vector<F>& list) {
    return sum(list) / static_cast<F>(list.size());
}

// Divides by (count - degreesOfFreedom): 1 gives the sample standard deviation.
template <std::floating_point F>
F standardDeviation(const std::vector<F>& list, std::int64_t degreesOfFreedom) {
    const F average = mean(list);
    F squares = 0;
    for (const F element : list) {
        squares += (element - average) * (element - average);
    }
    return std::sqrt(squares / (static_cast<F>(list.size()) - static_cast<F>(degreesOfFreedom)));
}

// Tuples of the elements at each index, as long as the shortest list.
template <class... Ts> std::vector<std::tuple<Ts...>> zipArrays(const std::vector<Ts>&... lists) {
    const std::size_t count = std::min({lists.size()...});
    std::vector<std::tuple<Ts...>> result;
    result.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        result.emplace_back(lists[n]...);
    }
    return result;
}

// Up to `count` elements drawn without replacement, in drawing order: each draw picks a
// position uniformly among the elements left. Uses the system random source unless given one.
template <class T, RandomNumberGenerator G>
std::vector<T> randomSample(std::vector<T> working, std::size_t count, G& generator) {
    std::vector<T> result;
    while (result.size() < count && !working.empty()) {
        const auto position = static_cast<std::ptrdiff_t>(randomBelow(generator, working.size()));
        result.push_back(std::move(working[static_cast<std::size_t>(position)]));
        working.erase(working.begin() + position);
    }
    return result;
}

template <class T> std::vector<T> randomSample(std::vector<T> working, std::size_t count) {
    PsuedoRandomNumberGenerator generator;
    return randomSample(std::move(working), count, generator);
}

// The first element, then the separator and the next element, and so on; empty for no elements.
template <class T> T joined(const std::vector<T>& pieces, const T& separator) {
    T result{};
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        if (n > 0) {
            result += separator;
        }
        result += pieces[n];
    }
    return result;
}

} // namespace platform

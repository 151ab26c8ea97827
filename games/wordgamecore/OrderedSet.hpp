#pragma once

#include "host/json/Codable.hpp"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace wordgamecore {

// A small insertion-ordered set: each element once, in the order first inserted. Coded as a
// plain array; reading an array that repeats an element fails as corrupted data.
template <class T> class OrderedSet {
public:
    using value_type = T;
    using size_type = std::size_t;
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> elements) {
        for (const T& e : elements)
            insert(e);
    }
    template <class Range> static OrderedSet from(const Range& elements) {
        OrderedSet set;
        for (const auto& e : elements)
            set.insert(e);
        return set;
    }

    // Appends the element unless present; true when it was added.
    bool insert(const T& element) {
        if (contains(element))
            return false;
        elements_.push_back(element);
        return true;
    }
    bool contains(const T& element) const {
        return std::find(elements_.begin(), elements_.end(), element) != elements_.end();
    }
    std::size_t size() const { return elements_.size(); }
    bool empty() const { return elements_.empty(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }
    const T& operator[](std::size_t i) const { return elements_[i]; }
    const std::vector<T>& elements() const { return elements_; }
    // Reorders in place (the elements stay unique).
    std::vector<T>& mutableOrder() { return elements_; }

    friend bool operator==(const OrderedSet&, const OrderedSet&) = default;

private:
    std::vector<T> elements_;
};

template <class T> void encodeCoded(host::Encoder& encoder, const OrderedSet<T>& set) {
    encoder.encode(set.elements());
}

template <class T> void decodeCoded(const host::Decoder& decoder, OrderedSet<T>& set) {
    auto elements = decoder.decode<std::vector<T>>();
    OrderedSet<T> result;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!result.insert(elements[i]))
            decoder.throwDataCorrupted("Decoded elements aren't unique (first duplicate at offset " +
                                       std::to_string(i) + ")");
    }
    set = std::move(result);
}

} // namespace wordgamecore

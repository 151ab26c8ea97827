#pragma once

#include "host/json/Decoder.hpp"
#include "host/json/Encoder.hpp"

#include <compare>
#include <cstddef>
#include <memory>
#include <utility>

namespace wordgamecore {

// A collection whose copies share one storage until one of them is changed: the store hands
// every queued animation its own copy of the state, so copies must not duplicate the word
// lists. Reads go straight to the shared value; every changing call first makes the value
// this copy's own when another copy still shares it. Not for sharing between threads while
// one of them changes it.
template <class T> class CopyOnWrite {
public:
    using value_type = typename T::value_type;
    using size_type = typename T::size_type;
    using const_iterator = typename T::const_iterator;
    using iterator = const_iterator; // changes go through write()

    CopyOnWrite() : value_(std::make_shared<T>()) {}
    CopyOnWrite(T value) : value_(std::make_shared<T>(std::move(value))) {}
    CopyOnWrite& operator=(T value) {
        value_ = std::make_shared<T>(std::move(value));
        return *this;
    }

    const T& get() const { return *value_; }
    operator const T&() const { return *value_; }
    const T* operator->() const { return value_.get(); }
    const T& operator*() const { return *value_; }

    // The value, made this copy's own first if it is shared.
    T& write() {
        if (value_.use_count() > 1)
            value_ = std::make_shared<T>(*value_);
        return *value_;
    }

    // True while this copy and `other` share one storage.
    bool sharesStorageWith(const CopyOnWrite& other) const { return value_ == other.value_; }

    auto begin() const { return value_->begin(); }
    auto end() const { return value_->end(); }
    auto size() const { return value_->size(); }
    bool empty() const { return value_->empty(); }
    decltype(auto) front() const { return value_->front(); }
    decltype(auto) back() const { return value_->back(); }
    decltype(auto) operator[](std::size_t index) const { return (*value_)[index]; }
    template <class K> bool contains(const K& key) const { return value_->contains(key); }
    template <class K> auto count(const K& key) const { return value_->count(key); }
    template <class K> auto find(const K& key) const { return value_->find(key); }

    template <class... Args> decltype(auto) push_back(Args&&... args) {
        return write().push_back(std::forward<Args>(args)...);
    }
    template <class... Args> decltype(auto) emplace_back(Args&&... args) {
        return write().emplace_back(std::forward<Args>(args)...);
    }
    template <class... Args> decltype(auto) insert(Args&&... args) {
        return write().insert(std::forward<Args>(args)...);
    }
    template <class... Args> decltype(auto) erase(Args&&... args) {
        return write().erase(std::forward<Args>(args)...);
    }
    void pop_back() { write().pop_back(); }
    void clear() {
        if (value_.use_count() > 1)
            value_ = std::make_shared<T>();
        else
            value_->clear();
    }

    friend bool operator==(const CopyOnWrite& a, const CopyOnWrite& b) {
        return a.value_ == b.value_ || *a.value_ == *b.value_;
    }
    friend bool operator==(const CopyOnWrite& a, const T& b) { return *a.value_ == b; }

private:
    std::shared_ptr<T> value_; // never empty
};

template <class T> void encodeCoded(host::Encoder& encoder, const CopyOnWrite<T>& value) {
    encoder.encode(value.get());
}

template <class T> void decodeCoded(const host::Decoder& decoder, CopyOnWrite<T>& value) {
    value = decoder.template decode<T>();
}

} // namespace wordgamecore

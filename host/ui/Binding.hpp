#pragma once

#include "host/ui/Animation.hpp"

#include <functional>
#include <memory>

namespace host::ui {

// Read and write access to a value owned elsewhere (view state, an object's property, or a
// custom pair of functions). A write carries the transaction it was made in, so a binding
// written inside withAnimation animates what it changes.
template <class T> class Binding {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&, const Transaction&)>;

    Binding() = default;
    Binding(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}
    // A custom binding whose setter ignores the transaction.
    static Binding custom(Getter get, std::function<void(const T&)> set) {
        return Binding(std::move(get), [set = std::move(set)](const T& v, const Transaction&) { set(v); });
    }
    // A binding to a value nobody else sees (previews and tests).
    static Binding constant(T value) {
        return Binding([value] { return value; }, [](const T&, const Transaction&) {});
    }
    // A binding to a value held by a shared cell, for tests and small owners.
    static Binding cell(std::shared_ptr<T> cell) {
        return Binding([cell] { return *cell; }, [cell](const T& v, const Transaction&) { *cell = v; });
    }

    T get() const { return get_ ? get_() : T{}; }
    T operator*() const { return get(); }
    void set(const T& value) const {
        if (set_) {
            set_(value, Transaction::current());
        }
    }
    void set(const T& value, const Transaction& transaction) const {
        if (set_) {
            set_(value, transaction);
        }
    }
    // The same binding, whose writes animate with `animation`.
    Binding animation(const Animation& animation = Animation::standard()) const {
        Setter set = set_;
        return Binding(get_, [set, animation](const T& v, const Transaction& t) {
            Transaction animated = t;
            if (!animated.animation) {
                animated.animation = animation;
            }
            if (set) {
                withTransaction(animated, [&] { set(v, animated); });
            }
        });
    }
    explicit operator bool() const { return static_cast<bool>(get_); }

private:
    Getter get_;
    Setter set_;
};

} // namespace host::ui

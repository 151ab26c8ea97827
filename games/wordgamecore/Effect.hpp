#pragma once

#include <variant>
#include <vector>

namespace wordgamecore {

// The reducer's answer to one action: one animation, several to play in order, or nothing.
template <class A> struct Effect {
    struct animation {
        A _0;
    };
    struct animationSequence {
        std::vector<A> _0;
    };
    struct none {};
    std::variant<animation, animationSequence, none> value = none{};

    static Effect single(A a) { return {animation{std::move(a)}}; }
    static Effect sequence(std::vector<A> list) { return {animationSequence{std::move(list)}}; }
    static Effect nothing() { return {}; }

    bool isNone() const { return std::holds_alternative<none>(value); }
    // The animations in playing order (empty for none).
    std::vector<A> animations() const {
        if (const auto* one = std::get_if<animation>(&value))
            return {one->_0};
        if (const auto* list = std::get_if<animationSequence>(&value))
            return list->_0;
        return {};
    }
};

} // namespace wordgamecore

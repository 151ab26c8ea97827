/*
 * Visits the variant of an InputHandlerType to reach the listener or name the case.
 */
#include "platform/input/InputHandlerType.hpp"

namespace platform {

InputListener& InputHandlerType::listener() const {
    // Each alternative stores its own listener type, so the explicit return type converts them all
    // to the base; the pointer must not be null.
    return std::visit([](const auto& c) -> InputListener& { return *c.listener; }, value);
}

std::string InputHandlerType::debugDescription() const {
    struct Names {
        std::string operator()(const Card&) const { return ".card()"; }
        std::string operator()(const Piece&) const { return ".piece()"; }
        std::string operator()(const Pressable&) const { return ".pressable()"; }
        std::string operator()(const Dice&) const { return ".dice()"; }
    };
    return std::visit(Names{}, value);
}

} // namespace platform

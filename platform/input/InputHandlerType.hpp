#pragma once

#include "platform/input/InputListeners.hpp"

#include <memory>
#include <string>
#include <variant>

namespace platform {

// How an entity is listened to: by which kind of listener.
struct InputHandlerType {
    struct Card {
        std::shared_ptr<CardInputListener> listener;
    };
    struct Piece {
        std::shared_ptr<PieceInputListener> listener;
    };
    struct Pressable {
        std::shared_ptr<PressableInputListener> listener;
    };
    struct Dice {
        std::shared_ptr<DiceInputListener> listener;
    };
    std::variant<Card, Piece, Pressable, Dice> value;

    static InputHandlerType card(std::shared_ptr<CardInputListener> l) { return {Card{std::move(l)}}; }
    static InputHandlerType piece(std::shared_ptr<PieceInputListener> l) { return {Piece{std::move(l)}}; }
    static InputHandlerType pressable(std::shared_ptr<PressableInputListener> l) {
        return {Pressable{std::move(l)}};
    }
    static InputHandlerType dice(std::shared_ptr<DiceInputListener> l) { return {Dice{std::move(l)}}; }

    // The listener whatever its kind.
    InputListener& listener() const;
    // The case name with a leading full stop and empty parentheses: ".piece()".
    std::string debugDescription() const;
};

} // namespace platform

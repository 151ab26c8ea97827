/*
 * Describes one player action as a variant with a separate struct for each kind, and registers
 * those structs with the JSON macros. The type held says what happened and its fields carry the
 * details, so kinds with the same field, such as the three about doubling, stay distinct.
 */
#pragma once

#include "games/backgammon/rules/BackgammonAction.hpp"
#include "games/backgammon/rules/BackgammonPiece.hpp"
#include "host/json/CodableMacros.hpp"

#include <variant>
#include <vector>

namespace backgammon {

// One player action, asked of the arbitrator and executed on every device.
struct BackgammonStateUpdateMessageData {
    // Being the first alternative, this is what a default-constructed message holds.
    struct emptyAction {
        friend bool operator==(const emptyAction&, const emptyAction&) = default;
    };
    // The moves of the player on turn in order; isDrag when a piece was dragged onto its place.
    struct move {
        // Order is part of the value: the same moves in another order compare unequal, as do equal
        // moves that differ in isDrag.
        std::vector<BackgammonMoveAction> _0;
        bool isDrag = false;
        friend bool operator==(const move&, const move&) = default;
    };
    // Pieces picked up and let go without a move.
    struct drop {
        std::vector<BackgammonPieceId> pieceIds;
        friend bool operator==(const drop&, const drop&) = default;
    };
    // It carries no dice values, so two of these messages are always equal.
    struct rollDice {
        friend bool operator==(const rollDice&, const rollDice&) = default;
    };
    struct pass {
        BackgammonColor turn = BackgammonColor::light;
        friend bool operator==(const pass&, const pass&) = default;
    };
    struct undo {
        friend bool operator==(const undo&, const undo&) = default;
    };
    struct confirm {
        BackgammonColor turn = BackgammonColor::light;
        friend bool operator==(const confirm&, const confirm&) = default;
    };
    struct doubleAccept {
        BackgammonColor requester = BackgammonColor::light;
        friend bool operator==(const doubleAccept&, const doubleAccept&) = default;
    };
    struct doubleReject {
        BackgammonColor requester = BackgammonColor::light;
        friend bool operator==(const doubleReject&, const doubleReject&) = default;
    };
    struct requestDouble {
        BackgammonColor requester = BackgammonColor::light;
        friend bool operator==(const requestDouble&, const requestDouble&) = default;
    };

    std::variant<emptyAction, move, drop, rollDice, pass, undo, confirm, doubleAccept, doubleReject,
                 requestDouble>
        value;

    // Two messages are equal when they hold the same kind with equal fields; a pass and a confirm
    // for the same colour therefore differ.
    friend bool operator==(const BackgammonStateUpdateMessageData&,
                           const BackgammonStateUpdateMessageData&) = default;
};
// Fields are listed by name, so a field added to a struct above has to be added to its line here
// as well. Kinds without fields appear just in the variant's list, which names the kinds in the
// same order as the variant itself.
HOST_CODABLE(BackgammonStateUpdateMessageData::move, _0, isDrag)
HOST_CODABLE(BackgammonStateUpdateMessageData::drop, pieceIds)
HOST_CODABLE(BackgammonStateUpdateMessageData::pass, turn)
HOST_CODABLE(BackgammonStateUpdateMessageData::confirm, turn)
HOST_CODABLE(BackgammonStateUpdateMessageData::doubleAccept, requester)
HOST_CODABLE(BackgammonStateUpdateMessageData::doubleReject, requester)
HOST_CODABLE(BackgammonStateUpdateMessageData::requestDouble, requester)
HOST_CODABLE_VARIANT(BackgammonStateUpdateMessageData, value, emptyAction, move, drop, rollDice, pass, undo,
                     confirm, doubleAccept, doubleReject, requestDouble)

} // namespace backgammon

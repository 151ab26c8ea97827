// The coded forms of the rules' values: the action log and everything inside it. They are
// binding for saved games and for every device of a match, and everything read here may come
// from a peer, so every number is range-checked before it becomes a value.

#include "games/backgammon/rules/BackgammonAction.hpp"
#include "games/backgammon/rules/BackgammonDice.hpp"
#include "games/backgammon/rules/BackgammonDoublingCube.hpp"
#include "games/backgammon/rules/BackgammonGameConfiguration.hpp"
#include "games/backgammon/rules/BackgammonPiece.hpp"
#include "host/json/CaseCoding.hpp"

#include <array>
#include <string>
#include <string_view>

namespace backgammon {

namespace {

// Casts 0 to N-1 straight to the enumeration, so it fits an enumeration whose values run from 0
// without gaps. With N = 3 the result holds the enumerators of value 0, 1 and 2 in that order. The
// cast itself checks nothing: an enumeration with explicit or skipped values would yield entries
// that match no enumerator.
template <class Enum, std::size_t N> constexpr std::array<Enum, N> enumerators() {
    std::array<Enum, N> cases{};
    for (std::size_t i = 0; i < N; ++i) {
        cases[i] = static_cast<Enum>(i);
    }
    return cases;
}

// An enumeration in the case form, its cases in declaration order under the given names;
// `typeName` is what error texts call it.
template <class Enum, std::size_t N>
void encodeNamedCase(host::Encoder& encoder, Enum value, const std::array<std::string_view, N>& names) {
    // N comes from the name table, so the case list has as many entries as there are names. Adding
    // an enumerator without adding its name leaves that enumerator out of the list.
    static constexpr auto cases = enumerators<Enum, N>();
    host::encodeCaseEnum(encoder, value, cases, names);
}

// Enum appears in no parameter, so callers have to spell it out, while N is deduced from the
// names. It builds the same case list as the encoder, which keeps a name tied to one value in both
// directions.
template <class Enum, std::size_t N>
Enum decodeNamedCase(const host::Decoder& decoder, const std::array<std::string_view, N>& names,
                     std::string_view typeName) {
    static constexpr auto cases = enumerators<Enum, N>();
    return host::decodeCaseEnum(decoder, cases, names, typeName);
}

// These strings are the coded form itself: renaming one makes logs saved under the old name
// unreadable. Their order matters as well, because the encoder indexes the table with the numeric
// kind and the decoder switches on the index it finds, with 0 for idle.
constexpr auto cubeStateNames = std::to_array<std::string_view>({"idle", "requestedBy", "rejectedBy"});
// A score is coded by its name, not by its number of points: "five" stands at index 2 and becomes
// the enumerator of value 2.
constexpr auto matchScoreNames =
    std::to_array<std::string_view>({"one", "three", "five", "seven", "eleven", "fifteen"});
constexpr auto positionNames = std::to_array<std::string_view>({"board", "bar", "nest"});
// The start and end tables are narrower than positionNames: a start has no name for a nest, and an
// end has none for a bar.
constexpr auto fromNames = std::to_array<std::string_view>({"board", "bar"});
constexpr auto toNames = std::to_array<std::string_view>({"board", "nest"});
constexpr auto moveActionNames = std::to_array<std::string_view>({"move", "moveAndCapture"});
// Both directions cast between an index in this table and BackgammonAction::Kind, so the order
// here has to follow that enumeration exactly. Swapping two entries would turn one action into
// another without any error.
constexpr auto actionNames = std::to_array<std::string_view>(
    {"move", "diceroll", "undo", "pass", "doublingRequested", "doublingAccepted", "doublingRejected"});

// A stack index as the rules fill it: the slot of one of a side's 15 pieces.
std::int64_t decodeStackIndex(const host::KeyedDecodingContainer& container, std::string_view key) {
    // Read at 64 bits and compared before anything uses it. Both ends are allowed, so 0 and
    // maximumStackIndex pass while -1 and maximumStackIndex + 1 are refused.
    const auto index = container.decode<std::int64_t>(key);
    if (index < 0 || index > maximumStackIndex) {
        container.throwDataCorrupted(key, "stack index " + std::to_string(index) + " outside 0 to " +
                                              std::to_string(maximumStackIndex));
    }
    return index;
}

// The value is checked at full width and narrowed afterwards. Narrowing first could let a wrong
// number through: 4294967299 is 2^32 + 3 and would shrink to 3 in a 32-bit int, but here it is
// refused as greater than 6.
int decodeDieValue(const host::KeyedDecodingContainer& container, std::string_view key) {
    const auto value = container.decode<std::int64_t>(key);
    if (value < 1 || value > 6) {
        container.throwDataCorrupted(key, "did not expect a die value of " + std::to_string(value));
    }
    return static_cast<int>(value);
}

} // namespace

// A colour is a bare number, not a named case. Reading takes 0 as light and 1 as dark, so
// seatIndex has to keep giving those numbers for a log to read back unchanged.
void encodeCoded(host::Encoder& encoder, const BackgammonColor& color) {
    encoder.encode(seatIndex(color));
}

void decodeCoded(const host::Decoder& decoder, BackgammonColor& color) {
    const auto n = decoder.decode<std::int64_t>();
    // Checked before the conditional below, which would otherwise turn any number other than 0
    // into dark.
    if (n != 0 && n != 1) {
        decoder.throwDataCorrupted("did not expect a value of " + std::to_string(n));
    }
    color = n == 0 ? BackgammonColor::light : BackgammonColor::dark;
}

void encodeCoded(host::Encoder& encoder, const BackgammonBoardPosition& point) {
    encoder.encode(rawValue(point));
}

void decodeCoded(const host::Decoder& decoder, BackgammonBoardPosition& point) {
    const auto raw = decoder.decode<std::int64_t>();
    // The lookup yields an empty optional for a number that is no board position. The throw below
    // has to come before the dereference, which is undefined on an empty optional.
    const auto decoded = boardPositionFromRaw(raw);
    if (!decoded) {
        decoder.throwDataCorrupted("Cannot initialize BackgammonBoardPosition from invalid Int value " +
                                   std::to_string(raw));
    }
    point = *decoded;
}

// A bar is an object with one field, unlike a bare colour: the dark bar reads as {"color": 1}.
// Nests use the same shape, and it is the enclosing case name that tells the two apart.
void encodeCoded(host::Encoder& encoder, const BackgammonBarPosition& bar) {
    encoder.keyed().encode("color", bar.color);
}

void decodeCoded(const host::Decoder& decoder, BackgammonBarPosition& bar) {
    bar.color = decoder.keyed().decode<BackgammonColor>("color");
}

void encodeCoded(host::Encoder& encoder, const BackgammonNestPosition& nest) {
    encoder.keyed().encode("color", nest.color);
}

void decodeCoded(const host::Decoder& decoder, BackgammonNestPosition& nest) {
    nest.color = decoder.keyed().decode<BackgammonColor>("color");
}

// The case name wraps a payload of two fields: the place under "_0", and the stack index under a
// key that differs by case. Dark's first bar slot is {"bar": {"_0": {"color": 1}, "positionInBar":
// 0}}.
void encodeCoded(host::Encoder& encoder, const BackgammonPosition& position) {
    const auto kind = static_cast<std::size_t>(position.kind());
    auto payload = host::encodeCaseKey(encoder, positionNames[kind]).keyed();
    switch (position.kind()) {
    case BackgammonPosition::Kind::board:
        payload.encode("_0", position.point());
        payload.encode("positionInPoint", position.index());
        break;
    case BackgammonPosition::Kind::bar:
        // The colour is wrapped in a bar position so that it is written as an object. Passing the
        // colour alone would write a bare number, which the reader of "_0" does not expect.
        payload.encode("_0", BackgammonBarPosition{position.color()});
        payload.encode("positionInBar", position.index());
        break;
    case BackgammonPosition::Kind::nest:
        payload.encode("_0", BackgammonNestPosition{position.color()});
        payload.encode("positionInNest", position.index());
        break;
    }
}

// The index of the case name selects which keys are read. The position is assigned once both
// fields have been read and checked, so a bad stack index leaves the caller's value as it was.
void decodeCoded(const host::Decoder& decoder, BackgammonPosition& position) {
    const auto index = host::decodeCaseIndex(decoder, positionNames, "BackgammonPosition");
    const auto payload = host::caseDecoder(decoder, positionNames[index]).keyed();
    switch (index) {
    case 0: {
        const auto point = payload.decode<BackgammonBoardPosition>("_0");
        position = BackgammonPosition::board(point, decodeStackIndex(payload, "positionInPoint"));
        break;
    }
    case 1: {
        const auto bar = payload.decode<BackgammonBarPosition>("_0");
        position = BackgammonPosition::bar(bar, decodeStackIndex(payload, "positionInBar"));
        break;
    }
    // Index 2, the nest: positionNames has three entries and the first two are handled above.
    default: {
        const auto nest = payload.decode<BackgammonNestPosition>("_0");
        position = BackgammonPosition::nest(nest, decodeStackIndex(payload, "positionInNest"));
        break;
    }
    }
}

// This form labels its fields "point" or "color" where BackgammonPosition uses "_0", and its bar
// colour is a bare number instead of an object. The two forms therefore cannot be read in place of
// each other, although both use the case names "board" and "bar".
void encodeCoded(host::Encoder& encoder, const BackgammonFromPosition& position) {
    if (position.kind == BackgammonFromPosition::Kind::board) {
        auto payload = host::encodeCaseKey(encoder, "board").keyed();
        payload.encode("point", position.point);
        payload.encode("indexInPoint", position.indexInPoint);
    } else {
        auto payload = host::encodeCaseKey(encoder, "bar").keyed();
        payload.encode("color", position.color);
        payload.encode("indexInBar", position.indexInBar);
    }
}

void decodeCoded(const host::Decoder& decoder, BackgammonFromPosition& position) {
    const auto index = host::decodeCaseIndex(decoder, fromNames, "BackgammonFromPosition");
    const auto payload = host::caseDecoder(decoder, fromNames[index]).keyed();
    // Clears whatever the caller's object held, so the fields of the case not read keep their
    // defaults: a bar start carries no point left over from an earlier value.
    position = {};
    if (index == 0) {
        position.kind = BackgammonFromPosition::Kind::board;
        position.point = payload.decode<BackgammonBoardPosition>("point");
        position.indexInPoint = decodeStackIndex(payload, "indexInPoint");
    } else {
        position.kind = BackgammonFromPosition::Kind::bar;
        position.color = payload.decode<BackgammonColor>("color");
        position.indexInBar = decodeStackIndex(payload, "indexInBar");
    }
}

// An end position carries no stack index, just the point or the colour of the nest. Any kind other
// than board is written as a nest.
void encodeCoded(host::Encoder& encoder, const BackgammonToPosition& position) {
    if (position.kind == BackgammonToPosition::Kind::board) {
        host::encodeCaseKey(encoder, "board").keyed().encode("point", position.point);
    } else {
        host::encodeCaseKey(encoder, "nest").keyed().encode("color", position.color);
    }
}

void decodeCoded(const host::Decoder& decoder, BackgammonToPosition& position) {
    const auto index = host::decodeCaseIndex(decoder, toNames, "BackgammonToPosition");
    const auto payload = host::caseDecoder(decoder, toNames[index]).keyed();
    // Reset for the same reason as in the start position: the field that the chosen case does not
    // use must not keep an old value.
    position = {};
    if (index == 0) {
        position.kind = BackgammonToPosition::Kind::board;
        position.point = payload.decode<BackgammonBoardPosition>("point");
    } else {
        position.kind = BackgammonToPosition::Kind::nest;
        position.color = payload.decode<BackgammonColor>("color");
    }
}

// Goes through the numeric case list, so pieceIdNames has to follow the declaration order of
// BackgammonPieceId.
void encodeCoded(host::Encoder& encoder, const BackgammonPieceId& id) {
    encodeNamedCase(encoder, id, pieceIdNames);
}

void decodeCoded(const host::Decoder& decoder, BackgammonPieceId& id) {
    id = decodeNamedCase<BackgammonPieceId>(decoder, pieceIdNames, "BackgammonPieceId");
}

// Dice ids bring their own case list instead of one built from numbers. What counts here is that
// allDiceIds and diceIdNames run in parallel, entry for entry.
void encodeCoded(host::Encoder& encoder, const BackgammonDiceId& id) {
    host::encodeCaseEnum(encoder, id, allDiceIds, diceIdNames);
}

void decodeCoded(const host::Decoder& decoder, BackgammonDiceId& id) {
    id = host::decodeCaseEnum(decoder, allDiceIds, diceIdNames, "BackgammonDiceId");
}

void encodeCoded(host::Encoder& encoder, const BackgammonDiceRoll& roll) {
    auto container = encoder.keyed();
    container.encode("dice1", roll.dice1);
    container.encode("dice2", roll.dice2);
}

// The dice are stored one after the other. With {"dice1": 6, "dice2": 0} the first is already set
// to 6 when the second is refused, so the roll is meaningful only if the call returns normally.
void decodeCoded(const host::Decoder& decoder, BackgammonDiceRoll& roll) {
    const auto container = decoder.keyed();
    roll.dice1 = decodeDieValue(container, "dice1");
    roll.dice2 = decodeDieValue(container, "dice2");
}

void encodeCoded(host::Encoder& encoder, const BackgammonCubeValue& value) {
    encodeNamedCase(encoder, value, cubeValueNames);
}

// "Value" is just the label for error texts, as are "Owner" and "State" below; the coded data does
// not contain it.
void decodeCoded(const host::Decoder& decoder, BackgammonCubeValue& value) {
    value = decodeNamedCase<BackgammonCubeValue>(decoder, cubeValueNames, "Value");
}

void encodeCoded(host::Encoder& encoder, const BackgammonCubeOwner& owner) {
    encodeNamedCase(encoder, owner, cubeOwnerNames);
}

void decodeCoded(const host::Decoder& decoder, BackgammonCubeOwner& owner) {
    owner = decodeNamedCase<BackgammonCubeOwner>(decoder, cubeOwnerNames, "Owner");
}

// The payload is opened before the kind is tested, so idle is written with an empty one, {"idle":
// {}}. The other two kinds add the player they refer to.
void encodeCoded(host::Encoder& encoder, const BackgammonDoublingCube::State& state) {
    auto payload = host::encodeCaseKey(encoder, cubeStateNames[static_cast<std::size_t>(state.kind)]).keyed();
    if (state.kind != BackgammonDoublingCube::State::Kind::idle) {
        payload.encode("player", state.player);
    }
}

void decodeCoded(const host::Decoder& decoder, BackgammonDoublingCube::State& state) {
    const auto index = host::decodeCaseIndex(decoder, cubeStateNames, "State");
    const auto payload = host::caseDecoder(decoder, cubeStateNames[index]).keyed();
    switch (index) {
    case 0:
        state = BackgammonDoublingCube::State::idle();
        break;
    case 1:
        state = BackgammonDoublingCube::State::requestedBy(payload.decode<BackgammonColor>("player"));
        break;
    // Index 2, rejectedBy. It reads the same "player" key as requestedBy, so the case name alone
    // distinguishes an open request from a refused one.
    default:
        state = BackgammonDoublingCube::State::rejectedBy(payload.decode<BackgammonColor>("player"));
        break;
    }
}

void encodeCoded(host::Encoder& encoder, const BackgammonDoublingCube& cube) {
    auto container = encoder.keyed();
    container.encode("value", cube.value);
    container.encode("owner", cube.owner);
    container.encode("state", cube.state);
}

// The value, owner and state are read by their own decoders, which do the checking; this function
// just puts the three together.
void decodeCoded(const host::Decoder& decoder, BackgammonDoublingCube& cube) {
    const auto container = decoder.keyed();
    cube.value = container.decode<BackgammonCubeValue>("value");
    cube.owner = container.decode<BackgammonCubeOwner>("owner");
    cube.state = container.decode<BackgammonDoublingCube::State>("state");
}

// Both ends of a move are written as a full BackgammonPosition, stack index included, and not in
// the shorter start and end forms above. A capture has the same fields as a plain move and differs
// in its case name.
void encodeCoded(host::Encoder& encoder, const BackgammonMoveAction& action) {
    auto payload =
        host::encodeCaseKey(encoder, moveActionNames[static_cast<std::size_t>(action.kind)]).keyed();
    payload.encode("from", action.from);
    payload.encode("to", action.to);
    payload.encode("withDie", action.withDie);
}

void decodeCoded(const host::Decoder& decoder, BackgammonMoveAction& action) {
    const auto index = host::decodeCaseIndex(decoder, moveActionNames, "BackgammonMoveAction");
    const auto payload = host::caseDecoder(decoder, moveActionNames[index]).keyed();
    action.kind = index == 0 ? BackgammonMoveAction::Kind::move : BackgammonMoveAction::Kind::moveAndCapture;
    action.from = payload.decode<BackgammonPosition>("from");
    // BackgammonPosition can express a nest or a bar at either end, so the direction of play has
    // to be enforced here. A piece may leave a point or the bar, and arrive on a point or in a
    // nest. Whether the move suits the die or the board is not decided at this stage.
    if (action.from.kind() == BackgammonPosition::Kind::nest) {
        payload.throwDataCorrupted("from", "a move cannot start in a nest");
    }
    action.to = payload.decode<BackgammonPosition>("to");
    if (action.to.kind() == BackgammonPosition::Kind::bar) {
        payload.throwDataCorrupted("to", "a move cannot end on a bar");
    }
    action.withDie = payload.decode<BackgammonDiceId>("withDie");
}

// The cast kind picks the case name, and the switch adds the one field that kind needs, if any.
void encodeCoded(host::Encoder& encoder, const BackgammonAction& action) {
    auto payload = host::encodeCaseKey(encoder, actionNames[static_cast<std::size_t>(action.kind)]).keyed();
    switch (action.kind) {
    case BackgammonAction::Kind::move:
        payload.encode("move", action.moveAction);
        break;
    case BackgammonAction::Kind::diceroll:
        payload.encode("roll", action.roll);
        break;
    // These two carry no data, so their payload stays empty, as in {"pass": {}}.
    case BackgammonAction::Kind::undo:
    case BackgammonAction::Kind::pass:
        break;
    // All three doubling actions name the side that asked for the double. An acceptance or refusal
    // therefore records the requester, not the side that answered.
    case BackgammonAction::Kind::doublingRequested:
    case BackgammonAction::Kind::doublingAccepted:
    case BackgammonAction::Kind::doublingRejected:
        payload.encode("requester", action.requester);
        break;
    }
}

void decodeCoded(const host::Decoder& decoder, BackgammonAction& action) {
    const auto index = host::decodeCaseIndex(decoder, actionNames, "BackgammonAction");
    // Valid because actionNames follows the order of the kinds: index 1, "diceroll", becomes
    // Kind::diceroll.
    const auto kind = static_cast<BackgammonAction::Kind>(index);
    // The value under undo and pass is not read at all: {"undo": 5} is an undo.
    if (kind == BackgammonAction::Kind::undo || kind == BackgammonAction::Kind::pass) {
        action = kind == BackgammonAction::Kind::undo ? BackgammonAction::undo() : BackgammonAction::pass();
        return;
    }
    // Opened after the early return above, since opening it sooner would make undo and pass depend
    // on the value stored under them.
    const auto payload = host::caseDecoder(decoder, actionNames[index]).keyed();
    switch (kind) {
    case BackgammonAction::Kind::move:
        action = BackgammonAction::move(payload.decode<BackgammonMoveAction>("move"));
        break;
    case BackgammonAction::Kind::diceroll:
        action = BackgammonAction::diceroll(payload.decode<BackgammonDiceRoll>("roll"));
        break;
    case BackgammonAction::Kind::doublingRequested:
        action = BackgammonAction::doublingRequested(payload.decode<BackgammonColor>("requester"));
        break;
    case BackgammonAction::Kind::doublingAccepted:
        action = BackgammonAction::doublingAccepted(payload.decode<BackgammonColor>("requester"));
        break;
    // What remains here is doublingRejected: undo and pass have already returned, and the other
    // four kinds have their own cases.
    default:
        action = BackgammonAction::doublingRejected(payload.decode<BackgammonColor>("requester"));
        break;
    }
}

// Written by name through matchScoreNames, so that table has to list the scores in the order in
// which BackgammonMatchScore declares them.
void encodeCoded(host::Encoder& encoder, const BackgammonMatchScore& score) {
    encodeNamedCase(encoder, score, matchScoreNames);
}

void decodeCoded(const host::Decoder& decoder, BackgammonMatchScore& score) {
    score = decodeNamedCase<BackgammonMatchScore>(decoder, matchScoreNames, "BackgammonMatchScore");
}

} // namespace backgammon

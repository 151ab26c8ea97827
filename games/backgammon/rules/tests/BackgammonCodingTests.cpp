/*
 * Pins the JSON form of the backgammon rule types and checks that bad input is refused with a
 * particular kind of error. Literal strings fix the exact text written, while encoding and
 * decoding again shows that both directions agree. A second group of checks puts values into hash
 * sets and compares the resulting sizes with hand-counted totals, so equality and hashing are
 * tested together. The tests share no mutable state and may run in any order; they have in common
 * only a few small helpers and two colour constants.
 */
#include "games/backgammon/rules/BackgammonAction.hpp"
#include "games/backgammon/rules/BackgammonCreateSessionMessageData.hpp"
#include "games/backgammon/rules/BackgammonDice.hpp"
#include "games/backgammon/rules/BackgammonDoublingCube.hpp"
#include "games/backgammon/rules/BackgammonGameConfigurationUpdate.hpp"
#include "games/backgammon/rules/BackgammonPiece.hpp"
#include "games/backgammon/rules/BackgammonStateUpdateMessageData.hpp"
#include "host/json/Codable.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace backgammon {
namespace {

// Colours travel as bare numbers, light as 0 and dark as 1, so the digits after "color", "player"
// and "requester" in the strings below are these two constants.
constexpr auto L = BackgammonColor::light;
constexpr auto D = BackgammonColor::dark;
using Kind = host::DecodingError::Kind;

// Equality after a round trip shows only that the encoder and decoder agree with each other. A key
// renamed on both sides would still pass, which is why the tests also compare against literal
// JSON.
template <class T> T roundTrip(const T& value) {
    return host::decodeJson<T>(host::encodeJson(value));
}

// The decoding error for the text, or a test failure when it decodes.
template <class T> host::DecodingError refusal(const std::string& json) {
    // Only a DecodingError counts as a refusal. An exception of another type leaves this helper
    // and makes the calling test fail, so callers also learn that bad input does not surface as
    // some unrelated error.
    try {
        host::decodeJson<T>(json);
    } catch (const host::DecodingError& error) {
        return error;
    }
    // ADD_FAILURE records the failure without leaving the function, so a value must still be
    // returned. The dataCorrupted error below is just a filler: even where a caller expects that
    // very kind, the test has already failed here.
    ADD_FAILURE() << "decoded: " << json;
    return host::DecodingError(Kind::dataCorrupted, {}, "");
}

// Takes the point number as players count it, from 1, and converts it to the zero-based index used
// on the wire. For example, point(6, 2) becomes index 5 and is written as "_0":5 with
// "positionInPoint":2.
BackgammonPosition point(int number, std::int64_t index) {
    return BackgammonPosition::board(boardPositionFromIndex(number - 1), index);
}

TEST(BackgammonCoding, ScalarsAndPositionsHaveTheirWireForms) {
    EXPECT_EQ(host::encodeJson(L), "0");
    EXPECT_EQ(host::encodeJson(D), "1");
    EXPECT_EQ(host::encodeJson(point(6, 2)), R"({"board":{"_0":5,"positionInPoint":2}})");
    EXPECT_EQ(host::encodeJson(BackgammonPosition::bar({D}, 0)),
              R"({"bar":{"_0":{"color":1},"positionInBar":0}})");
    EXPECT_EQ(host::encodeJson(BackgammonPosition::nest({L}, 14)),
              R"({"nest":{"_0":{"color":0},"positionInNest":14}})");
    // Enum cases without values are written as an object whose single key is the case name and
    // whose value is an empty object, unlike colours, which are plain numbers.
    EXPECT_EQ(host::encodeJson(BackgammonPieceId::piece07), R"({"piece07":{}})");
    EXPECT_EQ(host::encodeJson(BackgammonDiceId::dark2Double), R"({"dark2Double":{}})");
    EXPECT_EQ(host::encodeJson(BackgammonDiceRoll{3, 5}), R"({"dice1":3,"dice2":5})");
    // Only the fields that belong to the chosen kind are written. The empty point and the 0 after
    // it are needed to fill the aggregate but leave no trace in the JSON; the colour and the final
    // 1 do.
    EXPECT_EQ(host::encodeJson(BackgammonFromPosition{BackgammonFromPosition::Kind::bar, {}, 0, D, 1}),
              R"({"bar":{"color":1,"indexInBar":1}})");
    // The board form writes the zero-based point, so point3 gives 2, and leaves out the colour
    // passed as the last field.
    EXPECT_EQ(host::encodeJson(BackgammonToPosition{BackgammonToPosition::Kind::board,
                                                    BackgammonBoardPosition::point3, L}),
              R"({"board":{"point":2}})");

    for (auto p : allBoardPositions()) {
        const auto position = BackgammonPosition::board(p, 0);
        EXPECT_EQ(roundTrip(position), position);
    }
    for (auto c : allColors) {
        EXPECT_EQ(roundTrip(BackgammonPosition::bar({c}, 3)), BackgammonPosition::bar({c}, 3));
        EXPECT_EQ(roundTrip(BackgammonPosition::nest({c}, 14)), BackgammonPosition::nest({c}, 14));
        const BackgammonToPosition nest{BackgammonToPosition::Kind::nest, BackgammonBoardPosition::point1, c};
        EXPECT_EQ(roundTrip(nest), nest);
    }
    // The dereference relies on each index from 0 up to pieceIdCount - 1 naming a piece, so the
    // count and the lookup have to change together.
    for (int i = 0; i < pieceIdCount; ++i) {
        EXPECT_EQ(roundTrip(*pieceIdFromIndex(i)), *pieceIdFromIndex(i));
    }
    for (auto id : allDiceIds) {
        EXPECT_EQ(roundTrip(id), id);
    }
    // Unknown keys next to a known one are ignored. The rule of exactly one key therefore counts
    // only names the type knows: "piece03" with "other" decodes, whereas "piece03" with "piece04"
    // is refused in the next test.
    EXPECT_EQ(host::decodeJson<BackgammonPieceId>(R"({"piece03":{},"other":1})"), BackgammonPieceId::piece03);
    EXPECT_EQ(host::decodeJson<BackgammonDiceId>(R"({"light2":{},"six":{}})"), BackgammonDiceId::light2);
    EXPECT_EQ(host::decodeJson<BackgammonPosition>(R"({"board":{"_0":0,"positionInPoint":0},"x":1})"),
              point(1, 0));
}

TEST(BackgammonCoding, MalformedValuesFromOutsideAreRefused) {
    struct Case {
        std::string json;
        Kind kind;
        std::string description; // empty: any text
    };
    const std::string keys = "Invalid number of keys found, expected one.";
    // Both numbers lie just outside the two valid colours, one on each side. The offending value
    // appears in the message, so the whole text is compared here and not just the kind.
    const std::vector<std::pair<std::string, Case>> colourCases{
        {"2", {"2", Kind::dataCorrupted, "did not expect a value of 2"}},
        {"-1", {"-1", Kind::dataCorrupted, "did not expect a value of -1"}},
    };
    for (const auto& [name, c] : colourCases) {
        const auto error = refusal<BackgammonColor>(c.json);
        EXPECT_EQ(error.kind(), c.kind) << name;
        EXPECT_EQ(error.debugDescription(), c.description) << name;
    }
    // Two known keys and no key at all give the same typeMismatch and the same text. After those
    // come range errors: 24 is one past the last zero-based point, and places -1 and 15 within a
    // point are refused. The bad colour inside the bar reports the colour decoder's own message,
    // so nested errors reach the caller with their text unchanged. A missing field is keyNotFound,
    // not a default of 0.
    const std::vector<Case> positions{
        {R"({"board":{"_0":5,"positionInPoint":0},"bar":{"_0":{"color":0},"positionInBar":0}})",
         Kind::typeMismatch, keys},
        {R"({})", Kind::typeMismatch, keys},
        {R"({"board":{"_0":24,"positionInPoint":0}})", Kind::dataCorrupted, ""},
        {R"({"board":{"_0":3,"positionInPoint":-1}})", Kind::dataCorrupted, ""},
        {R"({"board":{"_0":3,"positionInPoint":15}})", Kind::dataCorrupted, ""},
        {R"({"bar":{"_0":{"color":2},"positionInBar":0}})", Kind::dataCorrupted,
         "did not expect a value of 2"},
        {R"({"nest":{"_0":{"color":0}}})", Kind::keyNotFound, ""},
    };
    for (const auto& c : positions) {
        const auto error = refusal<BackgammonPosition>(c.json);
        EXPECT_EQ(error.kind(), c.kind) << c.json;
        // The wording is compared only where a row gives it; the other rows fix the kind and leave
        // the text free to change.
        if (!c.description.empty()) {
            EXPECT_EQ(error.debugDescription(), c.description) << c.json;
        }
    }
    EXPECT_EQ(refusal<BackgammonPieceId>(R"({"piece03":{},"piece04":{}})").debugDescription(), keys);
    EXPECT_EQ(refusal<BackgammonPieceId>(R"({})").debugDescription(), keys);
    // For piece and dice names the value under the key must be an object, even though nothing is
    // read from it. Log entries are more lenient: {"undo":5} decodes in a later test.
    EXPECT_EQ(refusal<BackgammonPieceId>(R"({"piece03":3})").kind(), Kind::typeMismatch);
    EXPECT_EQ(refusal<BackgammonDiceId>(R"({"light1":{},"dark1":{}})").debugDescription(), keys);
    EXPECT_EQ(refusal<BackgammonDiceId>(R"({"light1":7})").kind(), Kind::typeMismatch);
    // Each row pairs one bad face with a valid one, so the refusal can only come from the bad
    // face. Between them the rows cover 0 and a negative number in the first die and 7 in the
    // second.
    for (const auto* roll :
         {R"({"dice1":0,"dice2":3})", R"({"dice1":3,"dice2":7})", R"({"dice1":-4,"dice2":1})"}) {
        EXPECT_EQ(refusal<BackgammonDiceRoll>(roll).kind(), Kind::dataCorrupted) << roll;
    }
    EXPECT_EQ(refusal<BackgammonDiceRoll>(R"({"dice1":3})").kind(), Kind::keyNotFound);
    EXPECT_EQ(refusal<BackgammonToPosition>(R"({"board":{"point":-1}})").kind(), Kind::dataCorrupted);
    EXPECT_EQ(refusal<BackgammonFromPosition>(R"({"board":{"point":1,"indexInPoint":99}})").kind(),
              Kind::dataCorrupted);
}

// Dice and faces key sets: every field tells two apart, and equal values are one key.
TEST(BackgammonCoding, DiceAndFacesKeySetsByEveryField) {
    // A set's size tests two things at once. If equality overlooked a field, distinct values would
    // merge and the size would drop; if equal values hashed differently, repeats could remain and
    // the size would grow. Two different values that merely share a hash still count as two, so
    // collisions do not fail these tests.
    std::unordered_set<BackgammonDice> dice;
    std::unordered_set<BackgammonDiceOrientation> faces;
    // The second pass inserts exactly the same values again and must add nothing.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto id : allDiceIds) {
            for (auto color : {L, D}) {
                dice.insert({id, color});
                for (int value = 1; value <= 6; ++value) {
                    faces.insert({{id, color}, value, false});
                    faces.insert({{id, color}, value, true});
                }
            }
        }
    }
    // Eight dice ids times two colours make 16 dice. Each die then has six values with the flag on
    // or off, 12 faces, giving 192 in all. Adding a dice id changes both totals.
    EXPECT_EQ(dice.size(), 16u);
    EXPECT_EQ(faces.size(), 16u * 12u);
    EXPECT_TRUE(faces.count({{BackgammonDiceId::dark2Double, D}, 4, true}));

    // Cubes likewise; an idle state's player is no part of it.
    using Cube = BackgammonDoublingCube;
    std::unordered_set<Cube> cubes;
    for (auto value : {Cube::Value::one, Cube::Value::sixtyfour}) {
        for (auto owner : {Cube::Owner::none, Cube::Owner::light, Cube::Owner::dark}) {
            // Five states are listed, but the idle state carrying dark equals the plain idle one,
            // so four remain distinct. The loops insert 2 x 3 x 5 = 30 cubes and the set keeps 2 x
            // 3 x 4 = 24.
            for (auto state :
                 {Cube::State::idle(), Cube::State{Cube::State::Kind::idle, D}, Cube::State::requestedBy(L),
                  Cube::State::requestedBy(D), Cube::State::rejectedBy(L)}) {
                cubes.insert({value, owner, state});
            }
        }
    }
    EXPECT_EQ(cubes.size(), 2u * 3u * 4u);
}

// Places, pieces and log entries key sets as they compare: the eight kinds of entry and their
// values tell entries apart, and an entry made twice is one key.
TEST(BackgammonCoding, PlacesPiecesAndActionsKeySetsAsTheyCompare) {
    // The three moves share both ends and differ in one respect each: hit differs from hop only by
    // capturing, and otherDie only by the die used. If equality or hashing dropped either, the set
    // would come out smaller than the list.
    const auto hop = BackgammonMoveAction::move(point(13, 4), point(10, 0), BackgammonDiceId::light1);
    const auto hit =
        BackgammonMoveAction::moveAndCapture(point(13, 4), point(10, 0), BackgammonDiceId::light1);
    const auto otherDie = BackgammonMoveAction::move(point(13, 4), point(10, 0), BackgammonDiceId::light2);
    // The order of the two dice matters here: a roll of 3 and 5 is a different entry from a roll
    // of 5 and 3, although both allow the same steps.
    const std::vector<BackgammonAction> entries{BackgammonAction::move(hop),
                                                BackgammonAction::move(hit),
                                                BackgammonAction::move(otherDie),
                                                BackgammonAction::diceroll({3, 5}),
                                                BackgammonAction::diceroll({5, 3}),
                                                BackgammonAction::undo(),
                                                BackgammonAction::pass(),
                                                BackgammonAction::doublingRequested(L),
                                                BackgammonAction::doublingRequested(D),
                                                BackgammonAction::doublingAccepted(L),
                                                BackgammonAction::doublingRejected(L)};
    std::unordered_set<BackgammonAction> actions(entries.begin(), entries.end());
    // Inserting the whole list a second time must leave the size at the length of the list, which
    // also proves that no two entries in the list are equal.
    actions.insert(entries.begin(), entries.end());
    EXPECT_EQ(actions.size(), entries.size());

    // The last piece repeats the first, so four inserts leave three. The same id in the other
    // colour is a separate piece.
    std::unordered_set<BackgammonPiece> pieces{{BackgammonPieceId::piece03, L},
                                               {BackgammonPieceId::piece03, D},
                                               {BackgammonPieceId::piece17, D},
                                               {BackgammonPieceId::piece03, L}};
    EXPECT_EQ(pieces.size(), 3u);
    std::unordered_set<BackgammonBarPosition> bars{{L}, {D}, {L}};
    std::unordered_set<BackgammonNestPosition> nests{{L}, {D}, {D}};
    EXPECT_EQ(bars.size(), 2u);
    EXPECT_EQ(nests.size(), 2u);
    using From = BackgammonFromPosition;
    using To = BackgammonToPosition;
    // The two board entries differ only in their index within the point, 2 against 3, and stay
    // apart; the two bar entries are identical and merge. That leaves three.
    std::unordered_set<From> froms{{From::Kind::board, BackgammonBoardPosition::point6, 2, L, 0},
                                   {From::Kind::board, BackgammonBoardPosition::point6, 3, L, 0},
                                   {From::Kind::bar, BackgammonBoardPosition::point1, 0, D, 0},
                                   {From::Kind::bar, BackgammonBoardPosition::point1, 0, D, 0}};
    std::unordered_set<To> tos{{To::Kind::board, BackgammonBoardPosition::point6, L},
                               {To::Kind::nest, BackgammonBoardPosition::point1, L},
                               {To::Kind::nest, BackgammonBoardPosition::point1, D},
                               {To::Kind::nest, BackgammonBoardPosition::point1, D}};
    EXPECT_EQ(froms.size(), 3u);
    EXPECT_EQ(tos.size(), 3u);

    // Configurations key sets as they compare: every cube and match length apart, each twice.
    std::unordered_set<BackgammonGameConfiguration> configurations;
    for (int twice = 0; twice < 2; ++twice) {
        for (const auto cube : allDoublingCubeUses) {
            for (const auto score : allMatchScores) {
                configurations.insert({2, cube, BackgammonTheme::classic, score});
            }
        }
    }
    EXPECT_EQ(configurations.size(), allDoublingCubeUses.size() * allMatchScores.size());
}

TEST(BackgammonCoding, CubeCodesItsThreeFields) {
    // A default cube has value one, no owner and an idle state. All three fields are written even
    // at their defaults, in this fixed order.
    EXPECT_EQ(host::encodeJson(BackgammonDoublingCube{}),
              R"({"value":{"one":{}},"owner":{"none":{}},"state":{"idle":{}}})");
    const BackgammonDoublingCube redouble{BackgammonCubeValue::four, BackgammonCubeOwner::dark,
                                          BackgammonDoublingCube::State::requestedBy(D)};
    const auto json = host::encodeJson(redouble);
    EXPECT_EQ(json, R"({"value":{"four":{}},"owner":{"dark":{}},"state":{"requestedBy":{"player":1}}})");
    EXPECT_EQ(host::decodeJson<BackgammonDoublingCube>(json), redouble);
    const BackgammonDoublingCube rejected{BackgammonCubeValue::sixtyfour, BackgammonCubeOwner::light,
                                          BackgammonDoublingCube::State::rejectedBy(L)};
    EXPECT_EQ(roundTrip(rejected), rejected);
    // The one-key rule also holds for an object nested inside another: "idle" and "requestedBy"
    // together are refused although the value and the owner are valid.
    EXPECT_EQ(
        refusal<BackgammonDoublingCube>(
            R"({"value":{"one":{}},"owner":{"none":{}},"state":{"idle":{},"requestedBy":{"player":0}}})")
            .debugDescription(),
        "Invalid number of keys found, expected one.");
    // A missing state is an error; the decoder does not fall back to idle, even though a default
    // cube is idle.
    EXPECT_EQ(refusal<BackgammonDoublingCube>(R"({"value":{"one":{}},"owner":{"none":{}}})").kind(),
              Kind::keyNotFound);
    EXPECT_EQ(refusal<BackgammonDoublingCube>(
                  R"({"value":{"one":{}},"owner":{"none":{}},"state":{"requestedBy":{"player":5}}})")
                  .kind(),
              Kind::dataCorrupted);
}

TEST(BackgammonCoding, ActionLogRoundTripsEntryByEntry) {
    const auto hop = BackgammonMoveAction::move(point(13, 4), point(8, 3), BackgammonDiceId::light1);
    const auto hit =
        BackgammonMoveAction::moveAndCapture(point(13, 4), point(8, 3), BackgammonDiceId::light1);
    const auto enter = BackgammonMoveAction::move(BackgammonPosition::bar({D}, 0), point(3, 0),
                                                  BackgammonDiceId::dark2Double);
    const auto off =
        BackgammonMoveAction::move(point(2, 0), BackgammonPosition::nest({L}, 14), BackgammonDiceId::light2);
    // The entries need not follow from one another: hop and hit leave the same place one after the
    // other, and the log still reads back equal. Comparing the vectors also checks length and
    // order.
    const std::vector<BackgammonAction> log{BackgammonAction::diceroll({3, 5}),
                                            BackgammonAction::move(hop),
                                            BackgammonAction::move(hit),
                                            BackgammonAction::undo(),
                                            BackgammonAction::pass(),
                                            BackgammonAction::doublingRequested(D),
                                            BackgammonAction::doublingAccepted(D),
                                            BackgammonAction::move(enter),
                                            BackgammonAction::move(off),
                                            BackgammonAction::doublingRejected(L)};
    EXPECT_EQ(roundTrip(log), log);

    EXPECT_EQ(host::encodeJson(BackgammonAction::diceroll({3, 5})),
              R"({"diceroll":{"roll":{"dice1":3,"dice2":5}}})");
    EXPECT_EQ(host::encodeJson(BackgammonAction::undo()), R"({"undo":{}})");
    EXPECT_EQ(host::encodeJson(BackgammonAction::doublingRejected(D)),
              R"({"doublingRejected":{"requester":1}})");
    // The prefixes are cut to the exact length of the opening text, 9 characters for the plain
    // move and 19 for the capture, so the case name and the brace after it are both checked. The
    // key is the difference between a move and a capture on the wire.
    const auto moveJson = host::encodeJson(hop);
    const auto hitJson = host::encodeJson(hit);
    EXPECT_EQ(moveJson.substr(0, 9), R"({"move":{)");
    EXPECT_EQ(hitJson.substr(0, 19), R"({"moveAndCapture":{)");
    EXPECT_NE(hop, hit);
    // The word "move" nests three deep: the outer key is the kind of log entry, the next is the
    // label of its value, and moveJson itself begins with the move action's own case name.
    EXPECT_EQ(host::encodeJson(BackgammonAction::move(hop)), R"({"move":{"move":)" + moveJson + "}}");
}

TEST(BackgammonCoding, ActionDecodingIgnoresOnlyWhatTheFormAllows) {
    const std::string keys = "Invalid number of keys found, expected one.";
    // Entries that carry no data never look at the value under their key, so a number is accepted,
    // as are additional fields inside "pass" and unknown keys beside it.
    EXPECT_EQ(host::decodeJson<BackgammonAction>(R"({"undo":5})"), BackgammonAction::undo());
    EXPECT_EQ(host::decodeJson<BackgammonAction>(R"({"pass":{"extra":true},"note":1})"),
              BackgammonAction::pass());
    EXPECT_EQ(refusal<BackgammonAction>(R"({"undo":{},"pass":{}})").debugDescription(), keys);
    EXPECT_EQ(refusal<BackgammonAction>(R"({"diceroll":{}})").kind(), Kind::keyNotFound);
    EXPECT_EQ(refusal<BackgammonAction>(R"({"diceroll":{"roll":{"dice1":9,"dice2":1}}})").kind(),
              Kind::dataCorrupted);
    EXPECT_EQ(refusal<BackgammonAction>(R"({"doublingAccepted":{"requester":2}})").debugDescription(),
              "did not expect a value of 2");
    // Both payloads are empty, yet the error is about the number of keys and not about a missing
    // "from": the keys are counted before the contents are read.
    EXPECT_EQ(refusal<BackgammonMoveAction>(R"({"move":{},"moveAndCapture":{}})").debugDescription(), keys);
    const auto piece = R"({"board":{"_0":5,"positionInPoint":0}})";
    const auto die = R"({"light1":{}})";
    const auto nest = R"({"nest":{"_0":{"color":0},"positionInNest":0}})";
    const auto bar = R"({"bar":{"_0":{"color":0},"positionInBar":0}})";
    // Builds a complete move with a fixed die, so the four checks below vary only in the places. A
    // move may start on the bar and may end in the nest, but the reverse of either is refused as
    // corrupt data.
    const auto moveOf = [&](const std::string& from, const std::string& to) {
        return R"({"move":{"from":)" + from + R"(,"to":)" + to + R"(,"withDie":)" + die + "}}";
    };
    EXPECT_NO_THROW(host::decodeJson<BackgammonMoveAction>(moveOf(bar, piece)));
    EXPECT_NO_THROW(host::decodeJson<BackgammonMoveAction>(moveOf(piece, nest)));
    EXPECT_EQ(refusal<BackgammonMoveAction>(moveOf(nest, piece)).kind(), Kind::dataCorrupted);
    EXPECT_EQ(refusal<BackgammonMoveAction>(moveOf(piece, bar)).kind(), Kind::dataCorrupted);
    // The first piece is wrapped in std::string because two character pointers cannot be joined
    // with +. Both places are valid here, so the missing "withDie" is what causes keyNotFound.
    EXPECT_EQ(
        refusal<BackgammonMoveAction>(R"({"move":{"from":)" + std::string(piece) + R"(,"to":)" + piece + "}}")
            .kind(),
        Kind::keyNotFound);
    // A whole log with one bad entry is refused as a whole.
    EXPECT_EQ(
        refusal<std::vector<BackgammonAction>>(R"([{"pass":{}},{"diceroll":{"roll":{"dice1":1,"dice2":0}}}])")
            .kind(),
        Kind::dataCorrupted);
}

TEST(BackgammonCoding, MessagesHaveTheirWireForms) {
    using Update = BackgammonStateUpdateMessageData;
    const auto hop = BackgammonMoveAction::move(point(13, 4), point(8, 3), BackgammonDiceId::light1);
    // One or more values for each message kind listed, including a move message with a move and
    // its flag set and another left entirely at its defaults, so that an empty list of moves is
    // shown to survive the trip too.
    const std::vector<Update> updates{{Update::emptyAction{}},   {Update::move{{hop}, true}},
                                      {Update::move{}},          {Update::drop{{BackgammonPieceId::piece29}}},
                                      {Update::rollDice{}},      {Update::pass{D}},
                                      {Update::undo{}},          {Update::confirm{L}},
                                      {Update::doubleAccept{D}}, {Update::doubleReject{L}},
                                      {Update::requestDouble{D}}};
    for (const auto& update : updates) {
        EXPECT_EQ(roundTrip(update), update) << host::encodeJson(update);
    }
    EXPECT_EQ(host::encodeJson(Update{Update::rollDice{}}), R"({"rollDice":{}})");
    // The flag alone is not enough: a missing list of moves is refused and is not read as an empty
    // one.
    EXPECT_EQ(refusal<Update>(R"({"move":{"isDrag":true}})").kind(), Kind::keyNotFound);
    EXPECT_EQ(refusal<Update>(R"({"undo":{},"rollDice":{}})").debugDescription(),
              "Invalid number of keys found, expected one.");
    EXPECT_EQ(host::decodeJson<Update>(R"({"undo":{},"later":{}})"), Update{Update::undo{}});

    using Create = BackgammonCreateSessionMessageData;
    const auto id = *host::UUID::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    // The fields are given by position: the moves, the seed -42, one roll, the match score, the
    // match id and round 0. The JSON checked below has them in the same order, so reordering the
    // struct's fields would disturb this initializer.
    BackgammonGameStateData record{{BackgammonAction::diceroll({3, 1})}, -42, 1,
                                   BackgammonMatchScore::five,           id,  0};
    const std::vector<Create> creations{{Create::newGame{id, -7}},
                                        {Create::runningGame{record}},
                                        {Create::debugGame{id, 2, "board", 9}},
                                        {Create::restart{id, 3}}};
    for (const auto& creation : creations) {
        EXPECT_EQ(roundTrip(creation), creation) << host::encodeJson(creation);
        // The id must be found in every form of the message. The running game has no id next to
        // it, so there it comes from within the record.
        EXPECT_EQ(creation.matchID(), id);
    }
    EXPECT_EQ((host::encodeJson(Create{Create::newGame{id, -7}})),
              R"({"newGame":{"matchID":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","seed":-7}})");
    EXPECT_EQ(
        host::encodeJson(record),
        R"({"moves":[{"diceroll":{"roll":{"dice1":3,"dice2":1}}}],"seed":-42,"rolls":1,"matchScore":{"five":{}},)"
        R"("matchID":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","round":0})");

    // The moves are cleared only after the encoding check above, which expects one dice roll in
    // the list. With none left, the description prints an opening and a closing bracket on lines
    // of their own.
    record.moves.clear();
    EXPECT_EQ((Create{Create::runningGame{record}}.description()),
              "BackgammonCreateSessionMessageData.runningGame(state: BackgammonGameStateData(matchID: "
              "E621E1F8-C36C-495A-93FC-0C247A3E6E5F, round: 0, seed: -42, moves:\n[\n],\n"
              "                        rolls: 1,\n                        matchScore: .five))");
    // The parentheses around the expression are needed: the preprocessor does not treat braces as
    // grouping, so the comma in {id, 3} would otherwise split the macro's arguments.
    EXPECT_EQ(
        (Create{Create::restart{id, 3}}.description()),
        "BackgammonCreateSessionMessageData.restart(matchID: E621E1F8-C36C-495A-93FC-0C247A3E6E5F, seed: 3)");
}

TEST(BackgammonCoding, ConfigurationUpdatesHaveTheirWireForms) {
    using Update = BackgammonGameConfigurationUpdate;
    // The single unnamed value sits under "_0". The cube use and the theme are written as plain
    // numbers there, enabled as 1 and classic as 0, unlike the match score, which is written by
    // case name.
    const std::vector<std::pair<Update, std::string>> cases{
        {Update::playerSlots(2), R"({"playerSlots":{"_0":2}})"},
        {Update::doublingCube(BackgammonDoublingCubeUse::enabled), R"({"doublingCube":{"_0":1}})"},
        {Update::theme(BackgammonTheme::classic), R"({"theme":{"_0":0}})"},
    };
    for (const auto& [update, json] : cases) {
        EXPECT_EQ(host::encodeJson(update), json);
        EXPECT_EQ(host::decodeJson<Update>(json), update) << json;
    }
    // Backgammon always seats two, whatever the update asks.
    EXPECT_EQ(Update::playerSlots(4).apply(BackgammonGameConfiguration{}).playerSlotCount, 2);
}

} // namespace
} // namespace backgammon

namespace backgammon {
namespace {

// A stored or sent configuration always reads as two seats; the cube may be absent or null, an
// old "aiDifficulty" is ignored, and the seat count is never written.
TEST(BackgammonCoding, ConfigurationsReadAsTwoSeatsAndIgnoreWhatTheyNoLongerHold) {
    // Absent and null both read as a disabled cube, while 1 reads as enabled. The last row also
    // puts the keys in a different order, which must not matter.
    const struct {
        const char* json;
        BackgammonDoublingCubeUse cube;
        BackgammonMatchScore score;
    } cases[] = {
        {R"({"theme":0,"matchScore":{"one":{}}})", BackgammonDoublingCubeUse::disabled,
         BackgammonMatchScore::one},
        {R"({"theme":0,"matchScore":{"one":{}},"doublingCube":null})", BackgammonDoublingCubeUse::disabled,
         BackgammonMatchScore::one},
        {R"({"doublingCube":1,"theme":0,"matchScore":{"eleven":{}},"aiDifficulty":2})",
         BackgammonDoublingCubeUse::enabled, BackgammonMatchScore::eleven},
    };
    for (const auto& c : cases) {
        const auto config = host::decodeJson<BackgammonGameConfiguration>(c.json);
        EXPECT_EQ(config.numberOfPlayerSlots(), 2) << c.json;
        EXPECT_EQ(config.doublingCube, c.cube) << c.json;
        EXPECT_EQ(config.theme, BackgammonTheme::classic) << c.json;
        EXPECT_EQ(config.matchScore, c.score) << c.json;
    }
    // A count of 4 is set in memory to show that it does not survive: it is not carried by the
    // text, and reading that text back gives 2.
    BackgammonGameConfiguration four;
    four.playerSlotCount = 4;
    const std::string written = host::encodeJson(four);
    EXPECT_EQ(written.find("Slots"), std::string::npos) << written;
    EXPECT_EQ(host::decodeJson<BackgammonGameConfiguration>(written).numberOfPlayerSlots(), 2);
}

} // namespace
} // namespace backgammon

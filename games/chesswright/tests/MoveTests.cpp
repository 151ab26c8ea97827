/*
 * Pins the JSON form of a chess move by encoding moves, comparing the parsed result with expected
 * JSON, and decoding text back into moves. Both sides are parsed before they are compared, so key
 * order and spacing in the encoder's output don't matter. Texts that should be refused are judged
 * by the message the decoder gives.
 */
#include "games/chesswright/Move.hpp"
#include "host/json/Codable.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace chesswright {
namespace {

// Gives the decoder's failure message for a text, or "decoded" when the text is accepted, so one
// string comparison covers both outcomes.
constexpr auto descriptionOfFailure = &host::testing::decodeError<Move>;

TEST(Move, SinglePieceRoundTrip) {
    Move move = Move::single(BoardLocation(12), BoardLocation(28), 1.5);
    auto json = nlohmann::json::parse(host::encodeJson(move));
    EXPECT_EQ(json, nlohmann::json::parse(
                        R"({"type":{"singlePiece":{"from":{"index":12},"to":{"index":28}}},"rating":1.5})"));
    Move decoded = host::decodeJson<Move>(json.dump());
    const auto& single = std::get<Move::MoveType::singlePiece>(decoded.type.value);
    EXPECT_EQ(single.from.index, 12);
    EXPECT_EQ(single.to.index, 28);
    EXPECT_EQ(decoded.rating, 1.5);
}

TEST(Move, CastleForm) {
    Move move = Move::castling(Color::black, CastleSide::queenSide, 0);
    auto json = nlohmann::json::parse(host::encodeJson(move));
    EXPECT_EQ(json["type"], nlohmann::json::parse(R"({"castle":{"color":"Black","side":{"queenSide":{}}}})"));
}

TEST(Move, CaseKeysMustBeExactlyOne) {
    EXPECT_EQ(descriptionOfFailure(R"({"type":{},"rating":0})"),
              "Invalid number of keys found, expected one.");
    EXPECT_EQ(
        descriptionOfFailure(
            R"({"type":{"singlePiece":{"from":{"index":1},"to":{"index":2}},"castle":{"color":"White","side":{"kingSide":{}}}},"rating":0})"),
        "Invalid number of keys found, expected one.");
    // Unrecognised keys are not counted: "other" stands beside singlePiece, yet the number of case
    // keys found is still one.
    EXPECT_EQ(descriptionOfFailure(
                  R"({"type":{"singlePiece":{"from":{"index":1},"to":{"index":2}},"other":1},"rating":0})"),
              "decoded");
}

TEST(Move, LargestRatingSurvives) {
    // Equality holds only if the encoder writes enough digits. Rounded to sixteen digits this
    // value becomes 1.797693134862316e308, which is already beyond the finite range.
    const double largest = std::numeric_limits<double>::max();
    Move decoded =
        host::decodeJson<Move>(host::encodeJson(Move::single(BoardLocation(1), BoardLocation(2), largest)));
    EXPECT_EQ(decoded.rating, largest);
}

} // namespace
} // namespace chesswright

/*
 * Fixes the text form of squares, moves and move lists in the UCI coding. Squares are checked
 * through their ordinals and names in both directions. Lists are then taken through JSON and back,
 * and malformed documents are sorted by the kind of decoding error they cause.
 */
#include "games/chess/rules/ChessUCIProtocol.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

using UCI = ChessUCIProtocol;

UCI::GridPosition square(std::string_view name) {
    // Dereferences without a check, so only valid square names may be passed.
    return *UCI::gridPositionFromString(name);
}

TEST(ChessUCIProtocol, SquaresAreOrderedRankByRankFromA1) {
    EXPECT_EQ(square("a1"), UCI::GridPosition::a1);
    EXPECT_EQ(UCI::ordinal(UCI::GridPosition::h1), 7);
    EXPECT_EQ(UCI::ordinal(UCI::GridPosition::a2), 8);
    // The ordinal is (rank - 1) * 8 + file, with file a as 0: e4 gives 3 * 8 + 4 = 28.
    EXPECT_EQ(UCI::ordinal(UCI::GridPosition::e4), 28);
    EXPECT_EQ(square("e4"), UCI::GridPosition::e4);
    EXPECT_EQ(UCI::ordinal(UCI::GridPosition::h8), 63);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(UCI::ordinal(square(UCI::string(static_cast<UCI::GridPosition>(i)))), i);
    }
    // Names are two characters, a lower-case file from a to h and a rank from 1 to 8.
    for (const char* bad : {"A1", "i1", "a0", "a9", "e", "e44", ""}) {
        EXPECT_FALSE(UCI::gridPositionFromString(bad)) << bad;
    }
}

TEST(ChessUCIProtocol, ListsCodeEveryKeyAndRefuseUnknownStrings) {
    EXPECT_EQ(host::encodeJson(UCI{}), R"({"moves":[]})");
    EXPECT_EQ(host::decodeJson<UCI>(R"({"moves":[]})"), UCI{});
    const UCI list{{{square("e2"), square("e4"), UCI::Promotion::none},
                    {square("e7"), square("e8"), UCI::Promotion::queen}}};
    const auto json = host::encodeJson(list);
    EXPECT_EQ(
        json,
        R"({"moves":[{"from":"e2","to":"e4","promotion":""},{"from":"e7","to":"e8","promotion":"q"}]})");
    EXPECT_EQ(host::decodeJson<UCI>(json), list);
    // Equal lists must hash equally, or hashed containers would fail to find them.
    EXPECT_EQ(std::hash<UCI>{}(host::decodeJson<UCI>(json)), std::hash<UCI>{}(list));
    // Unknown keys are ignored both in a move and beside the list.
    EXPECT_EQ(host::decodeJson<UCI>(R"({"moves":[{"from":"a7","to":"a8","promotion":"n","x":1}],"y":2})")
                  .moves[0]
                  .promotion,
              UCI::Promotion::knight);

    const auto kindOf = [](const char* text) {
        try {
            host::decodeJson<UCI>(text);
        } catch (const host::DecodingError& error) {
            return error.kind();
        }
        ADD_FAILURE() << "decoded " << text;
        // Reached only when decoding succeeded. No expectation below asks for this kind, so the
        // comparison fails as well.
        return host::DecodingError::Kind::valueNotFound;
    };
    using Kind = host::DecodingError::Kind;
    // The promotion key is required even for a move that promotes nothing. A missing key, an
    // unknown string and a value of another JSON type each have their own error kind.
    EXPECT_EQ(kindOf(R"({"moves":[{"from":"e2","to":"e4"}]})"), Kind::keyNotFound);
    EXPECT_EQ(kindOf(R"({})"), Kind::keyNotFound);
    EXPECT_EQ(kindOf(R"({"moves":[{"from":"E2","to":"e4","promotion":""}]})"), Kind::dataCorrupted);
    EXPECT_EQ(kindOf(R"({"moves":[{"from":"e2","to":"j4","promotion":""}]})"), Kind::dataCorrupted);
    EXPECT_EQ(kindOf(R"({"moves":[{"from":"e2","to":"e9","promotion":""}]})"), Kind::dataCorrupted);
    EXPECT_EQ(kindOf(R"({"moves":[{"from":"e7","to":"e8","promotion":"Q"}]})"), Kind::dataCorrupted);
    EXPECT_EQ(kindOf(R"({"moves":[{"from":5,"to":"e8","promotion":"q"}]})"), Kind::typeMismatch);
}

} // namespace
} // namespace chess

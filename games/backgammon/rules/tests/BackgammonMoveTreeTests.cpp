/*
 * Checks which moves a roll allows by building move trees for fixed boards and comparing their
 * first moves, heights and resulting boards. A node holds one move, the board after it and the
 * moves that may follow, so a path down from the root is one way to play the dice. Some tests take
 * the finished tree from legalMoveTree; others call buildMoveTree, in two cases followed by
 * keepLongestSequences, to see the stages apart. Light moves towards lower points and enters from
 * the bar at 25 minus the die.
 */
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace backgammon {
namespace {

using testing::makeBoard;
constexpr auto L = BackgammonColor::light;

// "13>10" style text of a node's move, points numbered from 1, for readable expectations.
std::string moveText(const BackgammonNode& node) {
    const auto place = [](const BackgammonNodePosition& p) {
        switch (p.kind) {
        case BackgammonNodePosition::Kind::board:
            // Places count from 0 and the texts from 1, so place 12 reads "13".
            return std::to_string(p.place + 1);
        case BackgammonNodePosition::Kind::bar:
            return std::string("bar");
        case BackgammonNodePosition::Kind::nest:
            return std::string("off");
        }
        return std::string();
    };
    // The die is part of the text because two moves between the same points with different dice
    // are different moves.
    return place(node.move.from) + ">" + place(node.move.to) + ":" + std::string(caseName(node.move.withDie));
}

// Lists the direct children only, in tree order, so comparing the whole list checks the order of
// the moves as well.
std::vector<std::string> childTexts(const BackgammonNode& node) {
    std::vector<std::string> texts;
    for (const auto& child : node.children)
        texts.push_back(moveText(child));
    return texts;
}

// The 3 is light1 and the 1 is light2. The 1 has one move fewer because dark holds point 12, which
// stops 13>12.
TEST(BackgammonMoveTree, StartPositionThreeOneOffersSevenFirstMovesInDieThenPointOrder) {
    const auto tree = BackgammonMoveCalculator::legalMoveTree(L, 3, 1, BackgammonBoardState::start());
    EXPECT_EQ(childTexts(tree),
              (std::vector<std::string>{"6>3:light1", "8>5:light1", "13>10:light1", "24>21:light1",
                                        "6>5:light2", "8>7:light2", "24>23:light2"}));
    EXPECT_EQ(tree.height(), 2);
    // Seven first moves and 31 second ones: each of the four 3s leaves four 1s (16), and each of
    // the three 1s leaves five 3s (15).
    EXPECT_EQ(tree.descendantCount(), 38);
}

// Trees, their moves and places key sets: a tree built twice is one key, the seven first moves of
// the 3-1 opening are seven, and the same move with another die is another key.
TEST(BackgammonMoveTree, NodesMovesAndPlacesKeySetsAsTheyCompare) {
    const auto tree = BackgammonMoveCalculator::legalMoveTree(L, 3, 1, BackgammonBoardState::start());
    std::unordered_set<BackgammonNode> trees{
        tree, BackgammonMoveCalculator::legalMoveTree(L, 3, 1, BackgammonBoardState::start())};
    // With the dice swapped, light1 carries the 1, so this tree differs from the 3-1 tree and the
    // set grows from one key to two.
    trees.insert(BackgammonMoveCalculator::legalMoveTree(L, 1, 3, BackgammonBoardState::start()));
    EXPECT_EQ(trees.size(), 2u);
    std::unordered_set<BackgammonNode> firsts(tree.children.begin(), tree.children.end());
    std::unordered_set<BackgammonNodeMove> moves;
    std::unordered_set<BackgammonNodePosition> places;
    for (const auto& child : tree.children) {
        moves.insert(child.move);
        places.insert(child.move.from);
    }
    EXPECT_EQ(firsts.size(), 7u);
    EXPECT_EQ(moves.size(), 7u);
    EXPECT_EQ(places.size(), 4u); // points 6, 8, 13 and 24
    // Changes only the die of a copied move: 6>3 with light2 matches no first move, since light2
    // is the 1.
    auto otherDie = tree.children.front().move;
    otherDie.withDie = BackgammonDiceId::light2;
    EXPECT_FALSE(moves.count(otherDie));
    EXPECT_FALSE(places.count(BackgammonNodePosition::bar(L)));
}

TEST(BackgammonMoveTree, DoubleUsesTheFourDiceInOrderDownEachPath) {
    const auto tree = BackgammonMoveCalculator::legalMoveTree(L, 4, 4, BackgammonBoardState::start());
    EXPECT_EQ(childTexts(tree),
              (std::vector<std::string>{"6>2:light1", "8>4:light1", "13>9:light1", "24>20:light1"}));
    EXPECT_EQ(tree.height(), 4);
    // Walks down the first child of each level and checks all its siblings there; other branches
    // are covered only by the height.
    const BackgammonNode* node = &tree;
    const std::vector<BackgammonDiceId> order{BackgammonDiceId::light1, BackgammonDiceId::light2,
                                              BackgammonDiceId::light1Double, BackgammonDiceId::light2Double};
    for (auto die : order) {
        // Must stop the test when it fails, because front() below needs a child.
        ASSERT_FALSE(node->children.empty());
        for (const auto& child : node->children)
            EXPECT_EQ(child.move.withDie, die);
        node = &node->children.front();
    }
}

// The 6 would enter on 19 and the 5 on 20, each held by two dark pieces. Moves such as 13>7 are
// open on the board, yet none may be played while a piece waits on the bar.
TEST(BackgammonMoveTree, BarPieceFacingBlockedEntriesHasNoMoveAtAll) {
    const auto board = makeBoard(
        {.light = {{6, 5}, {8, 3}, {13, 5}, {24, 1}}, .dark = {{19, 2}, {20, 2}, {1, 11}}, .lightBar = 1});
    const auto tree = BackgammonMoveCalculator::legalMoveTree(L, 6, 5, board);
    EXPECT_TRUE(tree.children.empty());
    EXPECT_EQ(tree.height(), 0);
}

// Both orders of entering stay in the tree although they end on the same board; each leaves the
// other die for the second piece.
TEST(BackgammonMoveTree, TwoBarPiecesEnterOneWithEachDie) {
    const auto board = makeBoard({.light = {{6, 5}, {8, 3}, {13, 5}}, .dark = {{1, 15}}, .lightBar = 2});
    const auto tree = BackgammonMoveCalculator::legalMoveTree(L, 6, 5, board);
    EXPECT_EQ(childTexts(tree), (std::vector<std::string>{"bar>19:light1", "bar>20:light2"}));
    EXPECT_EQ(childTexts(tree.children[0]), (std::vector<std::string>{"bar>20:light2"}));
    EXPECT_EQ(childTexts(tree.children[1]), (std::vector<std::string>{"bar>19:light1"}));
}

TEST(BackgammonMoveTree, EnteringOnABlotSendsItToTheBar) {
    const auto board = makeBoard({.light = {{6, 14}}, .dark = {{19, 1}, {1, 14}}, .lightBar = 1});
    const auto tree = BackgammonMoveCalculator::legalMoveTree(L, 6, 6, board);
    ASSERT_FALSE(tree.children.empty());
    // The board after the first 6 alone, before the rest of the double is played.
    const auto& entered = tree.children.front().boardState;
    EXPECT_EQ(entered.darkBar().size(), 1);
    EXPECT_EQ(entered.point(BackgammonBoardPosition::point19).size(), 1);
    EXPECT_EQ(entered.point(BackgammonBoardPosition::point19)[0].color, L);
}

// Both dice exceed both points. The first move must take the piece on 2, so 1>off is not offered
// beside it; once 2 is empty, the piece on 1 is the farthest and the 5 takes it off.
TEST(BackgammonMoveTree, LargerDieBearsOffOnlyFromTheFarthestPoint) {
    const auto board = makeBoard({.light = {{2, 1}, {1, 1}}, .dark = {{24, 15}}, .lightNest = 13});
    const auto tree = BackgammonMoveCalculator::legalMoveTree(L, 6, 5, board);
    EXPECT_EQ(childTexts(tree), (std::vector<std::string>{"2>off:light1"}));
    EXPECT_EQ(childTexts(tree.children[0]), (std::vector<std::string>{"1>off:light2"}));
}

// The 3 matches its point exactly, so the pieces on 6 do not hold it back. The test searches for
// this one text because the roll also allows other first moves, such as 6>3.
TEST(BackgammonMoveTree, ExactDieBearsOffBehindAFartherPiece) {
    const auto board = makeBoard({.light = {{6, 10}, {3, 5}}, .dark = {{24, 15}}});
    const auto tree = BackgammonMoveCalculator::legalMoveTree(L, 3, 1, board);
    const auto texts = childTexts(tree);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3>off:light1"), texts.end());
}

TEST(BackgammonMoveTree, NoBearOffWhileAPieceIsOutsideHome) {
    const auto board = makeBoard({.light = {{7, 1}, {2, 14}}, .dark = {{24, 15}}});
    const auto tree = BackgammonMoveCalculator::buildMoveTree(L, 6, 5, board);
    // Looks at first moves only: once 7>1 or 7>2 has brought the last piece home, a second move
    // may rightly bear off.
    for (const auto& child : tree.children) {
        if (child.move.from.point() == BackgammonBoardPosition::point2) {
            EXPECT_NE(child.move.to.kind, BackgammonNodePosition::Kind::nest);
        }
    }
}

TEST(BackgammonMoveTree, FirstMovesThatPlayFewerDiceAreTrimmed) {
    // Light 24 -> 18 with the 6 leaves no 5 (13 blocked by dark); 24 -> 19 with the 5 then plays the 6 to 13.
    const auto board = makeBoard({.light = {{24, 1}, {1, 14}}, .dark = {{18, 2}, {12, 2}, {7, 11}}});
    // The path that uses both dice is 24>19 with the 5, then 19>13 with the 6.
    const auto full = BackgammonMoveCalculator::buildMoveTree(L, 6, 5, board);
    const auto trimmed = BackgammonMoveCalculator::keepLongestSequences(full);
    EXPECT_EQ(trimmed.height(), 2);
    // A leaf has height 0, so a first move of height 1 or more has a second move after it.
    for (const auto& child : trimmed.children)
        EXPECT_GE(child.height(), 1);
}

TEST(BackgammonMoveTree, OnlyOneDiePlayableKeepsTheLargerDie) {
    // A lone light piece on 24; dark blocks everything except 18 (the 6) and 22 (the 2), and no second move.
    const auto board = makeBoard(
        {.light = {{24, 1}, {1, 14}}, .dark = {{20, 2}, {16, 2}, {12, 2}, {14, 2}, {10, 2}, {2, 5}}});
    // Either die can start, but both second moves would land on 16 (24 - 6 - 2), which dark holds.
    // The pieces on 1 cannot bear off while one is still on 24.
    const auto full = BackgammonMoveCalculator::buildMoveTree(L, 6, 2, board);
    // Makes sure the two paths are equally short, so that only the size of the die can decide
    // between them.
    ASSERT_EQ(full.height(), 1);
    const auto trimmed = BackgammonMoveCalculator::keepLongestSequences(full);
    EXPECT_EQ(childTexts(trimmed), (std::vector<std::string>{"24>18:light1"}));
}

TEST(BackgammonMoveTree, DebugTextIndentsChildren) {
    const auto board =
        makeBoard({.light = {{13, 1}, {1, 14}}, .dark = {{12, 2}, {11, 2}, {10, 2}, {8, 2}, {7, 2}, {2, 5}}});
    // Dark blocks 13>10 with the 3, so the 4 goes first, to 9.
    const auto tree = BackgammonMoveCalculator::buildMoveTree(L, 3, 4, board);
    const auto text = tree.debugDescription();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(text.rfind("Roll: 3-4 {", 0), 0u) << text;
    // The debug text numbers points from 0, so 13>9 prints as 12-8.
    EXPECT_NE(text.find("\n   Move: 12-8"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '}');
}

} // namespace
} // namespace backgammon

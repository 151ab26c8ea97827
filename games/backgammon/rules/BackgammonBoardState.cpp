/*
 * Holds one backgammon position as 24 point stacks, two bars and two nests, and answers the rule
 * questions about it: blocked points, bearing off, race, pip count, the size of a win. The stacks
 * are the truth; the piece lists behind allBoardPieces() and allPieces() are derived from them on
 * first use and shared by copies of the board. So a method that changes a stack must have
 * resetPieceLists() run afterwards, or the lists would go on showing the old position. Const
 * methods that yield a new position work on a copy and leave this board as it is.
 */
#include "games/backgammon/rules/BackgammonBoardState.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace backgammon {

// Board pieces come first in all, and boardCount is how many they are, so one vector serves both
// allBoardPieces() and allPieces().
struct BackgammonBoardState::PieceLists {
    std::vector<BackgammonPiecePosition> all;
    std::size_t boardCount = 0;
};

BackgammonBoardState::BackgammonBoardState()
    : pieceLists_(std::make_shared<BackgammonComputedOnce<PieceLists>>()) {}

BackgammonBoardState::BackgammonBoardState(const std::array<BackgammonStack, 24>& points,
                                           const BackgammonStack& lightNest, const BackgammonStack& darkNest,
                                           const BackgammonStack& lightBar, const BackgammonStack& darkBar)
    : board_{points}, lightBar_(lightBar), darkBar_(darkBar), lightNest_(lightNest), darkNest_(darkNest),
      pieceLists_(std::make_shared<BackgammonComputedOnce<PieceLists>>()) {}

// Only the points are set up anew; the bars and nests are carried over from this board.
BackgammonBoardState BackgammonBoardState::startingPosition() const {
    struct Group {
        int count;
        BackgammonColor color;
        BackgammonBoardPosition point;
    };
    using P = BackgammonBoardPosition;
    constexpr BackgammonColor L = BackgammonColor::light;
    constexpr BackgammonColor D = BackgammonColor::dark;
    static constexpr std::array<Group, 8> layout{{{2, L, P::point24},
                                                  {5, L, P::point13},
                                                  {3, L, P::point8},
                                                  {5, L, P::point6},
                                                  {2, D, P::point1},
                                                  {5, D, P::point12},
                                                  {3, D, P::point17},
                                                  {5, D, P::point19}}};
    BackgammonBoardState result = *this;
    result.board_.points = emptyPoints();
    int next = 0;
    for (const auto& group : layout) {
        for (int i = 0; i < group.count; ++i) {
            // Ids run on through the layout: light gets 0 to 14 and dark 15 to 29.
            result.board_.points[static_cast<std::size_t>(rawValue(group.point))].push(
                {static_cast<BackgammonPieceId>(next++), group.color});
        }
    }
    result.resetPieceLists();
    return result;
}

// The position's index is ignored; it names a piece within the stack that is returned.
const BackgammonStack& BackgammonBoardState::stackAt(const BackgammonPosition& position) const {
    switch (position.kind()) {
    case BackgammonPosition::Kind::board:
        return point(position.point());
    case BackgammonPosition::Kind::bar:
        return bar(position.color());
    case BackgammonPosition::Kind::nest:
        return nest(position.color());
    }
    return lightBar_;
}

BackgammonStack& BackgammonBoardState::mutableStackAt(const BackgammonPosition& position) {
    return const_cast<BackgammonStack&>(std::as_const(*this).stackAt(position));
}

// Makes a new holder instead of emptying the old one, since copies of this board may still share
// that one and their stacks have not changed. Spans taken from the lists stay usable only while
// some board keeps the old holder.
void BackgammonBoardState::resetPieceLists() {
    pieceLists_ = std::make_shared<BackgammonComputedOnce<PieceLists>>();
}

const BackgammonBoardState::PieceLists& BackgammonBoardState::pieceLists() const {
    return pieceLists_->get([&] {
        PieceLists lists;
        lists.all.reserve(30);
        for (int p = 0; p < 24; ++p) {
            const auto& stack = point(p);
            for (int i = 0; i < stack.size(); ++i) {
                lists.all.push_back(
                    {stack[i], BackgammonPosition::board(static_cast<BackgammonBoardPosition>(p), i)});
            }
        }
        // Has to be taken before the nests and bars are appended, or allBoardPieces() would
        // include them.
        lists.boardCount = lists.all.size();
        const auto append = [&](const BackgammonStack& stack, BackgammonPosition place) {
            for (int i = 0; i < stack.size(); ++i) {
                lists.all.push_back({stack[i], place.withIndex(i)});
            }
        };
        append(lightNest_, BackgammonPosition::nest({BackgammonColor::light}, 0));
        append(darkNest_, BackgammonPosition::nest({BackgammonColor::dark}, 0));
        append(lightBar_, BackgammonPosition::bar({BackgammonColor::light}, 0));
        append(darkBar_, BackgammonPosition::bar({BackgammonColor::dark}, 0));
        return lists;
    });
}

std::span<const BackgammonPiecePosition> BackgammonBoardState::allBoardPieces() const {
    const auto& lists = pieceLists();
    return {lists.all.data(), lists.boardCount};
}

std::span<const BackgammonPiecePosition> BackgammonBoardState::allPieces() const {
    const auto& lists = pieceLists();
    return {lists.all.data(), lists.all.size()};
}

std::unordered_map<BackgammonPieceId, BackgammonPiecePosition>
BackgammonBoardState::piecePositionsById() const {
    std::unordered_map<BackgammonPieceId, BackgammonPiecePosition> table;
    for (const auto& entry : allPieces()) {
        table.insert_or_assign(entry.piece.id, entry);
    }
    return table;
}

std::optional<BackgammonPiece> BackgammonBoardState::pieceAt(const BackgammonPosition& position) const {
    const auto& stack = stackAt(position);
    if (position.index() < 0 || position.index() >= stack.size()) {
        return std::nullopt;
    }
    return stack[static_cast<int>(position.index())];
}

// Two or more pieces with an opposing one among them block the point; a single opposing piece
// doesn't, and hasSingleOpposingPiece() reports that one as open to a hit.
bool BackgammonBoardState::isBlocked(BackgammonBoardPosition p, BackgammonColor color) const {
    const auto& stack = point(p);
    return stack.count(opponent(color)) > 0 && stack.size() > 1;
}

bool BackgammonBoardState::hasSingleOpposingPiece(BackgammonBoardPosition p, BackgammonColor color) const {
    const auto& stack = point(p);
    return stack.count(opponent(color)) > 0 && stack.size() == 1;
}

// Counts the pieces that are home or already off instead of looking for stragglers. With 3 in the
// nest, 11 at home and 1 on the bar the sum is 14, so the answer is no.
bool BackgammonBoardState::canBearOff(BackgammonColor color) const {
    int sum = nest(color).size();
    const int first = color == BackgammonColor::light ? 0 : 18;
    for (int p = first; p < first + 6; ++p) {
        const auto& stack = point(p);
        if (!stack.empty() && stack.color() == color) {
            sum += stack.size();
        }
    }
    return sum == 15;
}

namespace {
bool nestFull(const BackgammonStack& nest, BackgammonColor expected) {
    const bool light = expected == BackgammonColor::light;
    if (nest.size() > 15) {
        fatalError(light ? "Nest has more than 15 pieces, something is serously wrong here"
                         : "Dark nest has more than 15 pieces, something is serously wrong here");
    }
    if (nest.size() < 15) {
        return false;
    }
    const auto color = nest.color();
    if (!color) {
        fatalError(light ? "Different colors in this nest, we expected only light, something seriously wrong "
                           "has happened"
                         : "Different colors in this nest, we expected only dark, something seriously wrong "
                           "has happened");
    }
    if (*color != expected) {
        fatalError(
            light ? "Wrong color in this nest, we expected light, something seriously wrong has happened"
                  : "Wrong color in this nest, we expected dark, something seriously wrong has happened");
    }
    return true;
}
} // namespace

bool BackgammonBoardState::isLightNestFull() const {
    return nestFull(lightNest_, BackgammonColor::light);
}
bool BackgammonBoardState::isDarkNestFull() const {
    return nestFull(darkNest_, BackgammonColor::dark);
}

bool BackgammonBoardState::isBackgammonFor(BackgammonColor winner) const {
    const bool light = winner == BackgammonColor::light;
    const bool winnerDone = light ? isLightNestFull() : isDarkNestFull();
    // A loser with even one piece borne off can't lose a backgammon, so its nest must be empty.
    if (!winnerDone || !(light ? darkNest_ : lightNest_).empty()) {
        return false;
    }
    if (!(light ? darkBar_ : lightBar_).empty()) {
        return true;
    }
    // The winner's home board: light's points 1 to 6, dark's 19 to 24.
    const int homeStart = light ? 0 : 18;
    for (int p = homeStart; p < homeStart + 6; ++p) {
        // No colour test is needed: the winner's 15 pieces are in the nest, so a piece here
        // belongs to the loser.
        if (!point(p).empty()) {
            return true;
        }
    }
    return false;
}

std::vector<BackgammonBoardPosition> BackgammonBoardState::ownedPoints(BackgammonColor color) const {
    std::vector<BackgammonBoardPosition> owned;
    for (int p = 0; p < 24; ++p) {
        if (point(p).color() == color) {
            owned.push_back(static_cast<BackgammonBoardPosition>(p));
        }
    }
    return owned;
}

bool BackgammonBoardState::isRace() const {
    // Light travels down the 0..25 scale and dark up; out of contact when light's rearmost
    // piece is already below dark's rearmost one. Bars sit at each colour's far end.
    int highestLight = -1;
    // Both start values lie outside the scale of 0 to 25, so a side without pieces never stands in
    // the way.
    int lowestDark = 26;
    const auto consider = [&](const BackgammonPiece& piece, int number) {
        if (piece.color == BackgammonColor::light) {
            highestLight = std::max(highestLight, number);
        } else {
            lowestDark = std::min(lowestDark, number);
        }
    };
    for (int p = 0; p < 24; ++p) {
        for (const auto& piece : point(p)) {
            consider(piece, p + 1);
        }
    }
    for (const auto& piece : lightBar_)
        consider(piece, 25);
    for (const auto& piece : darkBar_)
        consider(piece, 0);
    // Pieces borne off count as past everything, light's at 0 and dark's at 25, so they never pass
    // for a rearmost piece while others are still in play.
    for (const auto& piece : lightNest_)
        consider(piece, 0);
    for (const auto& piece : darkNest_)
        consider(piece, 25);
    if (highestLight < 0) {
        return true;
    }
    // With light's rearmost piece on 6 and dark's on 7 this holds; with dark's on 5 the two must
    // still pass each other.
    return highestLight < lowestDark;
}

int BackgammonBoardState::pipCount(BackgammonColor color) const {
    int pips = 0;
    for (int p = 0; p < 24; ++p) {
        const int n = point(p).count(color);
        // Light at index p needs p + 1 pips and dark 24 - p, so the starting position gives each
        // side 48 + 65 + 24 + 30 = 167.
        pips += n * (color == BackgammonColor::light ? p + 1 : 24 - p);
    }
    return pips + 25 * bar(color).size();
}

BackgammonPiece BackgammonBoardState::removePiece(const BackgammonPosition& at) {
    auto& stack = mutableStackAt(at);
    if (at.index() < 0 || at.index() >= stack.size()) {
        fatalError("no piece to remove at " + at.description());
    }
    auto piece = stack.remove(static_cast<int>(at.index()));
    resetPieceLists();
    return piece;
}

// The index of the position plays no part: the piece is pushed onto the stack. For a bar or nest
// the position's colour chooses the stack, not the piece's.
void BackgammonBoardState::placePiece(const BackgammonPiece& piece, const BackgammonPosition& at) {
    switch (at.kind()) {
    case BackgammonPosition::Kind::nest:
        mutableStackAt(BackgammonPosition::nest({at.color()}, 0)).push(piece);
        break;
    case BackgammonPosition::Kind::bar:
        mutableStackAt(BackgammonPosition::bar({at.color()}, 0)).push(piece);
        break;
    case BackgammonPosition::Kind::board:
        // Placing on a point blocked for the piece's colour never happens; it is stacked like any other.
        hitSingleOpposingPiece(at.point(), piece.color);
        // The hit has to come first: once this piece is on the point the stack holds two, and
        // hasSingleOpposingPiece() would no longer see a lone one.
        board_.points[static_cast<std::size_t>(rawValue(at.point()))].push(piece);
        break;
    }
    resetPieceLists();
}

void BackgammonBoardState::placeOnPoint(const BackgammonPiece& piece, int raw) {
    placePiece(piece, BackgammonPosition::board(boardPositionFromIndex(raw), 0));
}

void BackgammonBoardState::hitSingleOpposingPiece(BackgammonBoardPosition p, BackgammonColor color) {
    if (!hasSingleOpposingPiece(p, color)) {
        return;
    }
    auto& stack = board_.points[static_cast<std::size_t>(rawValue(p))];
    // The stack holds exactly this one piece, so index 0 is right, and it goes to the bar of its
    // own colour, not of the mover.
    const auto hit = stack.remove(0);
    (hit.color == BackgammonColor::light ? lightBar_ : darkBar_).push(hit);
    resetPieceLists();
}

// Works on a copy. The colour given chooses the bar, and the index must lie within the stack on
// that point.
BackgammonBoardState BackgammonBoardState::captureToBar(BackgammonBoardPosition p, int index,
                                                        BackgammonColor color) const {
    BackgammonBoardState result = *this;
    const auto piece = result.board_.points[static_cast<std::size_t>(rawValue(p))].remove(index);
    (color == BackgammonColor::light ? result.lightBar_ : result.darkBar_).push(piece);
    // The copy still shares the lists of this board, which show the piece in its old place.
    result.resetPieceLists();
    return result;
}

BackgammonBoardState BackgammonBoardState::refreshed() const {
    BackgammonBoardState result = *this;
    result.resetPieceLists();
    return result;
}

namespace {

// FNV-1a over the board's stacks: each stack as its size, then each piece's identity and colour.
struct BoardHasher {
    std::uint64_t h = 1469598103934665603ull;

    void feed(std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    }
    void feedStack(const BackgammonStack& stack) {
        // The size marks where a stack ends: a piece on the first of two points feeds 1, piece, 0,
        // and on the second 0, 1, piece.
        feed(static_cast<std::uint64_t>(stack.size()));
        for (const auto& piece : stack) {
            feed((static_cast<std::uint64_t>(piece.id) << 1) | static_cast<std::uint64_t>(piece.color));
        }
    }
    void feedPoints(const BackgammonBoardGrid& grid) {
        feed(grid.points.size());
        for (const auto& stack : grid.points) {
            feedStack(stack);
        }
    }
    // The multiplications carry only upwards, so the high bits are folded into the low ones, where
    // a hash table may look.
    std::size_t value() const { return static_cast<std::size_t>(h ^ (h >> 29)); }
};

} // namespace

std::size_t BackgammonBoardGrid::hashValue() const {
    BoardHasher hasher;
    hasher.feedPoints(*this);
    return hasher.value();
}

// The piece lists are left out because they follow from the stacks. Pieces in another order within
// a stack feed another sequence.
std::size_t BackgammonBoardState::hashValue() const {
    BoardHasher hasher;
    hasher.feedPoints(board_);
    hasher.feedStack(lightBar_);
    hasher.feedStack(darkBar_);
    hasher.feedStack(lightNest_);
    hasher.feedStack(darkNest_);
    return hasher.value();
}

} // namespace backgammon

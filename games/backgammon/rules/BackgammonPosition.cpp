/*
 * Builds piece positions, converts points to and from numbers and names, and places every position
 * on one 0 to 25 scale. A position stores a kind, one byte and a stack index; the kind decides
 * whether the byte is read as a point or a colour. Raw point values run from 0 to 23, while names
 * and the scale count from 1.
 */
#include "games/backgammon/rules/BackgammonPosition.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"

namespace backgammon {

std::optional<BackgammonBoardPosition> boardPositionFromRaw(long long raw) {
    if (raw < 0 || raw > 23) {
        return std::nullopt;
    }
    return static_cast<BackgammonBoardPosition>(raw);
}

// For indexes computed by the code itself: a bad one is a fatal error here, where
// boardPositionFromRaw returns none.
BackgammonBoardPosition boardPositionFromIndex(int index) {
    if (index < 0 || index > 23) {
        fatalError("board index out of range: " + std::to_string(index));
    }
    return static_cast<BackgammonBoardPosition>(index);
}

const std::array<BackgammonBoardPosition, 24>& allBoardPositions() {
    // Built once, on the first call; later calls return a reference to the same table.
    static const auto table = [] {
        std::array<BackgammonBoardPosition, 24> points{};
        for (int i = 0; i < 24; ++i) {
            points[static_cast<std::size_t>(i)] = static_cast<BackgammonBoardPosition>(i);
        }
        return points;
    }();
    return table;
}

BackgammonBoardPosition advanced(BackgammonBoardPosition point, int step) {
    // point7 with step -3 is raw 6 - 3 = 3, so point4. Stepping past either end, such as point1 by
    // -1, reaches the fatal error, so bearing off must be handled before calling this.
    return boardPositionFromIndex(rawValue(point) + step);
}

std::string description(BackgammonBoardPosition point) {
    std::string text(".");
    text += caseName(point);
    return text;
}

std::string caseName(BackgammonBoardPosition point) {
    return "point" + std::to_string(rawValue(point) + 1);
}

BackgammonPosition BackgammonPosition::board(BackgammonBoardPosition point, std::int64_t positionInPoint) {
    return {Kind::board, static_cast<std::uint8_t>(point), positionInPoint};
}

BackgammonPosition BackgammonPosition::bar(BackgammonBarPosition bar, std::int64_t positionInBar) {
    return {Kind::bar, static_cast<std::uint8_t>(bar.color), positionInBar};
}

BackgammonPosition BackgammonPosition::nest(BackgammonNestPosition nest, std::int64_t positionInNest) {
    return {Kind::nest, static_cast<std::uint8_t>(nest.color), positionInNest};
}

BackgammonPosition BackgammonPosition::withIndex(std::int64_t index) const {
    return {kind_, place_, index};
}

std::optional<BackgammonBoardPosition> BackgammonPosition::boardPosition() const {
    if (kind_ != Kind::board) {
        return std::nullopt;
    }
    return point();
}

std::optional<BackgammonBarPosition> BackgammonPosition::barPosition() const {
    if (kind_ != Kind::bar) {
        return std::nullopt;
    }
    return BackgammonBarPosition{color()};
}

// Each bar lies one step before its colour's first point and each nest one step past its last.
// Light therefore runs from 25 down to 0 and dark from 0 up to 25, and a die of 1 brings light
// from the bar to point24.
int BackgammonPosition::pointNumber() const {
    switch (kind_) {
    case Kind::board:
        return rawValue(point()) + 1;
    case Kind::bar:
        return color() == BackgammonColor::light ? 25 : 0;
    case Kind::nest:
        return color() == BackgammonColor::light ? 0 : 25;
    }
    return 0;
}

std::string BackgammonPosition::debugDescription() const {
    switch (kind_) {
    case Kind::board:
        return caseName(point());
    case Kind::bar:
        return "bar";
    case Kind::nest:
        return "nest";
    }
    return {};
}

std::string BackgammonPosition::description() const {
    const auto idx = std::to_string(index_);
    switch (kind_) {
    case Kind::board:
        // The namespace is spelled out because the member description() hides the free function.
        // That function supplies the leading dot itself, whereas the bar branch has to write one
        // before the colour name.
        return ".board( " + backgammon::description(point()) + ", positionInPoint: " + idx + ")";
    case Kind::bar:
        return ".bar( ." + std::string(caseName(color())) + ", positionInBar: " + idx + ")";
    case Kind::nest:
        return ".nest( BackgammonNestPosition." + std::string(caseName(color())) +
               ", positionInNest: " + idx + ")";
    }
    return {};
}

} // namespace backgammon

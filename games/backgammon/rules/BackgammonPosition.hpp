#pragma once

#include "games/backgammon/rules/BackgammonColor.hpp"
#include "games/backgammon/rules/BackgammonHash.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace backgammon {

// The 24 points, numbered once for the whole table: light moves from point24 towards point1,
// dark from point1 towards point24. The raw value is the number less one.
enum class BackgammonBoardPosition : std::uint8_t {
    point1,
    point2,
    point3,
    point4,
    point5,
    point6,
    point7,
    point8,
    point9,
    point10,
    point11,
    point12,
    point13,
    point14,
    point15,
    point16,
    point17,
    point18,
    point19,
    point20,
    point21,
    point22,
    point23,
    point24,
};

constexpr int rawValue(BackgammonBoardPosition point) {
    return static_cast<int>(point);
}

// The point with that raw value, none outside 0 to 23.
std::optional<BackgammonBoardPosition> boardPositionFromRaw(long long raw);
// The point for an index the caller knows to lie in 0 to 23.
BackgammonBoardPosition boardPositionFromIndex(int index);

const std::array<BackgammonBoardPosition, 24>& allBoardPositions();

constexpr int distance(BackgammonBoardPosition a, BackgammonBoardPosition b) {
    return rawValue(a) > rawValue(b) ? rawValue(a) - rawValue(b) : rawValue(b) - rawValue(a);
}
// The point `step` raw values away; the result must lie on the board.
BackgammonBoardPosition advanced(BackgammonBoardPosition point, int step);

// ".point7"
std::string description(BackgammonBoardPosition point);
// "point7"
std::string caseName(BackgammonBoardPosition point);

struct BackgammonBarPosition {
    BackgammonColor color = BackgammonColor::light;
    friend bool operator==(const BackgammonBarPosition&, const BackgammonBarPosition&) = default;
};

struct BackgammonNestPosition {
    BackgammonColor color = BackgammonColor::light;
    friend bool operator==(const BackgammonNestPosition&, const BackgammonNestPosition&) = default;
};

// Where one piece lies: a point, a bar or a nest, and its index in the stack there.
// Kept as a small tagged value because positions key the hot tables of move generation.
class BackgammonPosition {
public:
    enum class Kind : std::uint8_t { board, bar, nest };

    BackgammonPosition() = default;
    static BackgammonPosition board(BackgammonBoardPosition point, std::int64_t positionInPoint);
    static BackgammonPosition bar(BackgammonBarPosition bar, std::int64_t positionInBar);
    static BackgammonPosition nest(BackgammonNestPosition nest, std::int64_t positionInNest);

    Kind kind() const { return kind_; }
    std::int64_t index() const { return index_; }
    // The same place with another stack index.
    BackgammonPosition withIndex(std::int64_t index) const;

    std::optional<BackgammonBoardPosition> boardPosition() const;
    std::optional<BackgammonBarPosition> barPosition() const;
    // The point of a board position, or the colour of a bar or nest, as stored.
    std::uint8_t placeByte() const { return place_; }
    BackgammonBoardPosition point() const { return static_cast<BackgammonBoardPosition>(place_); }
    BackgammonColor color() const { return static_cast<BackgammonColor>(place_); }

    // 0 to 25 on the scale on which light always moves down and dark up.
    int pointNumber() const;
    // "point7", "bar" or "nest".
    std::string debugDescription() const;
    // ".board( .point7, positionInPoint: 3)" and the like.
    std::string description() const;

    // Same place, index ignored.
    bool samePlace(const BackgammonPosition& other) const {
        return kind_ == other.kind_ && place_ == other.place_;
    }

    friend bool operator==(const BackgammonPosition&, const BackgammonPosition&) = default;

private:
    BackgammonPosition(Kind kind, std::uint8_t place, std::int64_t index)
        : kind_(kind), place_(place), index_(index) {}
    Kind kind_ = Kind::board;
    std::uint8_t place_ = 0;
    std::int64_t index_ = 0;
};

// The start of a single move.
struct BackgammonFromPosition {
    enum class Kind : std::uint8_t { board, bar };
    Kind kind = Kind::board;
    BackgammonBoardPosition point = BackgammonBoardPosition::point1; // board
    std::int64_t indexInPoint = 0;                                   // board
    BackgammonColor color = BackgammonColor::light;                  // bar
    std::int64_t indexInBar = 0;                                     // bar
    friend bool operator==(const BackgammonFromPosition&, const BackgammonFromPosition&) = default;
};

// The end of a single move.
struct BackgammonToPosition {
    enum class Kind : std::uint8_t { board, nest };
    Kind kind = Kind::board;
    BackgammonBoardPosition point = BackgammonBoardPosition::point1; // board
    BackgammonColor color = BackgammonColor::light;                  // nest
    friend bool operator==(const BackgammonToPosition&, const BackgammonToPosition&) = default;
};

// A place a piece can be moved to: a point or a nest. No coded form.
struct BackgammonPositionType {
    std::variant<BackgammonBoardPosition, BackgammonNestPosition> value;
    friend bool operator==(const BackgammonPositionType&, const BackgammonPositionType&) = default;
};

// Coded forms. A point is its raw value 0 to 23; stack indexes lie in 0 to 14 (a stack holds at
// most the 15 pieces of one side), and anything else from outside is refused.
inline constexpr std::int64_t maximumStackIndex = 14;
void encodeCoded(host::Encoder& encoder, const BackgammonBoardPosition& point);
void decodeCoded(const host::Decoder& decoder, BackgammonBoardPosition& point);
void encodeCoded(host::Encoder& encoder, const BackgammonBarPosition& bar);
void decodeCoded(const host::Decoder& decoder, BackgammonBarPosition& bar);
void encodeCoded(host::Encoder& encoder, const BackgammonNestPosition& nest);
void decodeCoded(const host::Decoder& decoder, BackgammonNestPosition& nest);
// {"board": {"_0": 5, "positionInPoint": 2}}, {"bar": {"_0": {"color": 1}, "positionInBar": 0}}, ...
void encodeCoded(host::Encoder& encoder, const BackgammonPosition& position);
void decodeCoded(const host::Decoder& decoder, BackgammonPosition& position);
void encodeCoded(host::Encoder& encoder, const BackgammonFromPosition& position);
void decodeCoded(const host::Decoder& decoder, BackgammonFromPosition& position);
void encodeCoded(host::Encoder& encoder, const BackgammonToPosition& position);
void decodeCoded(const host::Decoder& decoder, BackgammonToPosition& position);

} // namespace backgammon

template <> struct std::hash<backgammon::BackgammonPosition> {
    std::size_t operator()(const backgammon::BackgammonPosition& p) const noexcept {
        auto h = static_cast<std::size_t>(p.kind()) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<std::size_t>(p.placeByte()) + 0x9E3779B9u + (h << 6) + (h >> 2);
        h ^= static_cast<std::size_t>(p.index()) + 0x9E3779B9u + (h << 6) + (h >> 2);
        return h;
    }
};

// Bars and nests hash by colour; a move's ends by their case and every value.
template <> struct std::hash<backgammon::BackgammonBarPosition> {
    std::size_t operator()(const backgammon::BackgammonBarPosition& bar) const noexcept {
        return static_cast<std::size_t>(bar.color);
    }
};

template <> struct std::hash<backgammon::BackgammonNestPosition> {
    std::size_t operator()(const backgammon::BackgammonNestPosition& nest) const noexcept {
        return static_cast<std::size_t>(nest.color);
    }
};

template <> struct std::hash<backgammon::BackgammonFromPosition> {
    std::size_t operator()(const backgammon::BackgammonFromPosition& from) const noexcept {
        using backgammon::mixHash;
        std::size_t h = mixHash(static_cast<std::size_t>(from.kind), static_cast<std::size_t>(from.point));
        h = mixHash(h, static_cast<std::size_t>(from.indexInPoint));
        h = mixHash(h, static_cast<std::size_t>(from.color));
        return mixHash(h, static_cast<std::size_t>(from.indexInBar));
    }
};

template <> struct std::hash<backgammon::BackgammonToPosition> {
    std::size_t operator()(const backgammon::BackgammonToPosition& to) const noexcept {
        using backgammon::mixHash;
        std::size_t h = mixHash(static_cast<std::size_t>(to.kind), static_cast<std::size_t>(to.point));
        return mixHash(h, static_cast<std::size_t>(to.color));
    }
};

#pragma once

#include "host/json/Codable.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hearts {

// The pile a Hearts card lies in: the stock, or one seat's hand, trade pile (the cards it
// passes, at most 3), trick pile (the card it played into the current trick) or score pile (the
// tricks it took this round). Seats are 0 ... 3, the index in the match's player slots.
//
// Kept as a kind and a seat rather than a variant of five cases: piles are compared and hashed
// on every rule query. Build piles with the named constructors; the stock's seat is always 0.
struct HeartsPile {
    enum class Kind : std::uint8_t { stock, hand, trade, trick, score };

    Kind kind = Kind::stock;
    std::int64_t seatNumber = 0;

    static constexpr HeartsPile stock() { return {Kind::stock, 0}; }
    static constexpr HeartsPile hand(std::int64_t seat) { return {Kind::hand, seat}; }
    static constexpr HeartsPile trade(std::int64_t seat) { return {Kind::trade, seat}; }
    static constexpr HeartsPile trick(std::int64_t seat) { return {Kind::trick, seat}; }
    static constexpr HeartsPile score(std::int64_t seat) { return {Kind::score, seat}; }

    constexpr bool isStock() const { return kind == Kind::stock; }
    constexpr bool isHand() const { return kind == Kind::hand; }
    constexpr bool isTrade() const { return kind == Kind::trade; }
    constexpr bool isTrick() const { return kind == Kind::trick; }
    constexpr bool isScore() const { return kind == Kind::score; }

    // The seat of a seat pile; asking the stock is a programming error.
    std::int64_t seat() const;

    // The wire integer: stock 0, hand 100 + seat, trade 200 + seat, trick 300 + seat, score 400 + seat.
    std::int64_t code() const;

    static std::array<HeartsPile, 4> allHands();
    static std::array<HeartsPile, 4> allTrades();
    static std::array<HeartsPile, 4> allTricks();
    static std::array<HeartsPile, 4> allScores();
    // The stock, then the hands, trade, trick and score piles, each group in seat order: 17 piles.
    static const std::array<HeartsPile, 17>& allPiles();

    friend constexpr bool operator==(const HeartsPile&, const HeartsPile&) = default;
};

inline constexpr std::int64_t numberOfSeats = 4;

// Seat arithmetic modulo 4 with a non-negative result.
constexpr std::int64_t seatModulo(std::int64_t seat) {
    const std::int64_t r = seat % numberOfSeats;
    return r < 0 ? r + numberOfSeats : r;
}

// ".hand2", ".trick3", ".stock".
std::string description(const HeartsPile& pile);
// ".hand(seat: 2)", ".stock": the form inside the long text of a running-game card.
std::string labelledDescription(const HeartsPile& pile);

// The seats of seat piles, in list order.
template <class Piles> std::vector<std::int64_t> seats(const Piles& piles) {
    std::vector<std::int64_t> result;
    for (const HeartsPile& pile : piles) {
        result.push_back(pile.seat());
    }
    return result;
}

// One integer (see HeartsPile::code); any other integer fails with "did not expect a value of <n>".
void encodeCoded(host::Encoder& encoder, const HeartsPile& pile);
void decodeCoded(const host::Decoder& decoder, HeartsPile& pile);

} // namespace hearts

// Fed with the case number (stock 0 ... score 4) and, for seat piles, the seat.
template <> struct std::hash<hearts::HeartsPile> {
    std::size_t operator()(const hearts::HeartsPile& pile) const noexcept {
        const auto kind = static_cast<std::size_t>(pile.kind);
        if (pile.isStock()) {
            return kind;
        }
        return kind * 1000003u ^ std::hash<std::int64_t>{}(pile.seatNumber);
    }
};

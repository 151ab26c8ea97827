#pragma once

#include "games/cards/ImmutableCard.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cards {

// An immutable snapshot of a card: what rules and bots read instead of live cards.
template <FrenchCardPile P> struct FrozenCard {
    using Pile = P;

    Rank rank = Rank::ace;
    Suit suit = Suit::hearts;
    std::int64_t sortOrder = 0;
    Face face = Face::down;
    Pile pile{};

    friend bool operator==(const FrozenCard&, const FrozenCard&) = default;
};

// The snapshot of any card.
template <ImmutableCard C> FrozenCard<typename C::Pile> frozen(const C& card) {
    return FrozenCard<typename C::Pile>{card.rank, card.suit, card.sortOrder, card.face, card.pile};
}

// The suit symbol, the rank's short name and the pile's text in parentheses: "♥️A(.stock)".
template <ImmutableCard C> std::string cardText(const C& card) {
    std::string text{symbol(card.suit)};
    text += shortName(card.rank);
    text += "(";
    text += description(card.pile);
    text += ")";
    return text;
}

template <FrenchCardPile P> std::string description(const FrozenCard<P>& card) {
    return cardText(card);
}

// A list's default text: "[" + the card texts joined by ", " + "]".
template <CardElement E> std::string cardListText(const std::vector<E>& cards) {
    std::string text = "[";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += cardText(cardOf(cards[i]));
    }
    return text + "]";
}

} // namespace cards

// Hashes the five fields in declaration order.
template <cards::FrenchCardPile P> struct std::hash<cards::FrozenCard<P>> {
    std::size_t operator()(const cards::FrozenCard<P>& card) const noexcept {
        std::size_t seed = 0;
        auto combine = [&seed](std::size_t value) {
            seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        };
        combine(static_cast<std::size_t>(card.rank));
        combine(static_cast<std::size_t>(card.suit));
        combine(std::hash<std::int64_t>{}(card.sortOrder));
        combine(static_cast<std::size_t>(card.face));
        combine(std::hash<P>{}(card.pile));
        return seed;
    }
};

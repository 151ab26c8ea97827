#pragma once

// The card protocols shared by every card game.
//
// A card is any type with the five public fields `rank`, `suit`, `sortOrder`, `face` and `pile`
// and a nested `Pile` type: the live 3D card, the snapshot FrozenCard, and each game's codable
// card. Card lists hold cards by value (snapshots, codable cards) or by std::shared_ptr (live
// card objects, so that a list and the game share them); the list operations accept both and
// compare the cards themselves, never the pointers.

#include "games/cards/Face.hpp"
#include "games/cards/RankAndSuit.hpp"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace cards {

// A game's pile type: equatable, hashable, and with a text form found by argument-dependent
// lookup, `description(pile)`, used in card texts and logs.
template <class P>
concept FrenchCardPile = std::equality_comparable<P> && std::copyable<P> && requires(const P& pile) {
    { std::hash<P>{}(pile) } -> std::convertible_to<std::size_t>;
    { description(pile) } -> std::convertible_to<std::string>;
};

// A card that can be read. Equality is the card type's own (rank and suit for live cards, all
// five fields for snapshots).
template <class C>
concept ImmutableCard = std::equality_comparable<C> && requires(const C& card) {
    typename C::Pile;
    requires FrenchCardPile<typename C::Pile>;
    { card.rank } -> std::convertible_to<Rank>;
    { card.suit } -> std::convertible_to<Suit>;
    { card.sortOrder } -> std::convertible_to<std::int64_t>;
    { card.face } -> std::convertible_to<Face>;
    { card.pile } -> std::convertible_to<typename C::Pile>;
};

// A card object that can be moved between piles, turned over and placed in 3D. Only class
// objects held by shared pointer qualify in practice: identity matters, lists share them.
template <class C>
concept MutableCard = ImmutableCard<C> &&
    requires(C& card, const C& constCard, const glm::vec3& position, const glm::quat& rotation) {
    card.sortOrder = std::int64_t{0};
    card.face = Face::up;
    card.pile = constCard.pile;
    { constCard.position() } -> std::convertible_to<glm::vec3>;
    card.setPosition(position);
    { constCard.orientation() } -> std::convertible_to<glm::quat>;
    card.setOrientation(rotation);
    { constCard.size() } -> std::convertible_to<glm::vec3>;
};

namespace detail {
template <class T> struct IsSharedPointer : std::false_type {};
template <class T> struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};
} // namespace detail

// The card an element of a card list stands for.
template <class E> decltype(auto) cardOf(E& element) {
    if constexpr (detail::IsSharedPointer<std::remove_cv_t<E>>::value) {
        return *element;
    } else {
        return (element);
    }
}

// The card type of a list element type (the pointee for shared pointers).
template <class E> using CardOf = std::remove_cvref_t<decltype(cardOf(std::declval<const E&>()))>;

// An element of a card list: a card, or a shared pointer to one.
template <class E>
concept CardElement = ImmutableCard<CardOf<E>>;

// An element whose card can be moved: its pile, sortOrder and face can be assigned through it
// (live card objects, or plain codable cards in a list the caller owns).
template <class E>
concept MovableCardElement = CardElement<E> && requires(E& element) {
    cardOf(element).sortOrder = std::int64_t{0};
    cardOf(element).face = Face::up;
    cardOf(element).pile = cardOf(element).pile;
};

template <CardElement E> using PileOf = typename CardOf<E>::Pile;

// Two elements name the same card by the card type's equality.
template <CardElement E> bool sameCard(const E& a, const E& b) {
    return cardOf(a) == cardOf(b);
}

template <ImmutableCard C> RankAndSuit rankAndSuit(const C& card) {
    return RankAndSuit{card.rank, card.suit};
}

template <ImmutableCard C> std::int64_t networkHash(const C& card) {
    return networkHash(rankAndSuit(card));
}

} // namespace cards

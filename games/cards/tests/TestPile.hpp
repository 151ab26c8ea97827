/*
 * Supplies the card tests with three piles, a small mutable card and a factory that returns it
 * behind a shared pointer, so that lists under test share their cards.
 */
#pragma once

#include "games/cards/ImmutableCard.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace cards::testing {

enum class TestPile { stock, waste, foundation };

inline std::string description(TestPile pile) {
    switch (pile) {
    case TestPile::stock:
        return ".stock";
    case TestPile::waste:
        return ".waste";
    case TestPile::foundation:
        return ".foundation";
    }
    // Reached just for a value outside the three enumerators.
    return "";
}

// A minimal card object with the live card's shape: equal by rank and suit.
struct TestCardObject {
    using Pile = TestPile;
    Rank rank = Rank::ace;
    Suit suit = Suit::hearts;
    std::int64_t sortOrder = 0;
    Face face = Face::down;
    Pile pile = TestPile::stock;
    glm::vec3 position_{};
    // With w first, this is the identity turn.
    glm::quat orientation_{1, 0, 0, 0};

    glm::vec3 position() const { return position_; }
    void setPosition(const glm::vec3& p) { position_ = p; }
    glm::quat orientation() const { return orientation_; }
    void setOrientation(const glm::quat& q) { orientation_ = q; }
    glm::vec3 size() const { return {0.0571f, 0.00025f, 0.0889f}; }

    // Pile, face and sortOrder stay out, so a card still equals its twin after a move; shared
    // pointers compare by address unless dereferenced.
    friend bool operator==(const TestCardObject& a, const TestCardObject& b) {
        return a.rank == b.rank && a.suit == b.suit;
    }
};

using CardPointer = std::shared_ptr<TestCardObject>;

// The defaults give a face-down card on the stock.
inline CardPointer makeCard(Rank rank, Suit suit, std::int64_t sortOrder, TestPile pile = TestPile::stock,
                            Face face = Face::down) {
    auto card = std::make_shared<TestCardObject>();
    card->rank = rank;
    card->suit = suit;
    card->sortOrder = sortOrder;
    card->pile = pile;
    card->face = face;
    return card;
}

} // namespace cards::testing

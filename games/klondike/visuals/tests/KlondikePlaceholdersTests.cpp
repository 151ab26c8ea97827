#include "games/klondike/visuals/KlondikePlaceholders.hpp"
#include "games/klondike/visuals/KlondikeScorePlate.hpp"

#include "games/cards/CardList.hpp"
#include "games/klondike/rules/KlondikeDeal.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace klondike {
namespace {

constexpr float W = 0.0571f, T = 0.00025f, L = 0.0889f;

// Puts the first cards of a new deck onto the pile with these faces, bottom first.
std::vector<KlondikeCodableCard> pileOf(KlondikePile pile, const std::vector<cards::Face>& faces) {
    auto table = KlondikeDeal::newDeck();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        table[i] = {table[i].suit, table[i].rank, pile, faces[i], static_cast<std::int64_t>(i + 1)};
    }
    return table;
}

TEST(KlondikePlaceholders, ThePilesLieInTheirColumnsAndRows) {
    const KlondikePlaceholders places(KlondikeGameMode::oneCardDraw);
    const float pitch = 1.2f * W, left = -6.0f * W, upper = 0.1f - 1.2f * L;
    struct Case {
        KlondikePile pile;
        glm::vec3 position;
    };
    const std::vector<Case> cases = {
        {KlondikePile::stock, {left + 8 * pitch, 0.001f, upper}},
        {KlondikePile::waste, {left + 7 * pitch, 0.001f, upper}},
        {KlondikePile::foundationClubs, {left + 2 * pitch, 0.001f, upper}},
        {KlondikePile::foundationHearts, {left + 3 * pitch, 0.001f, upper}},
        {KlondikePile::foundationDiamonds, {left + 5 * pitch, 0.001f, upper}},
        {KlondikePile::tableau1, {left + 2 * pitch, 0.001f, 0.1f}},
        {KlondikePile::tableau7, {left + 8 * pitch, 0.001f, 0.1f}},
    };
    for (const Case& c : cases) {
        const glm::vec3 p = places.position(c.pile);
        EXPECT_NEAR(p.x, c.position.x, 1e-5) << description(c.pile);
        EXPECT_NEAR(p.y, c.position.y, 1e-6) << description(c.pile);
        EXPECT_NEAR(p.z, c.position.z, 1e-5) << description(c.pile);
    }
    EXPECT_NEAR(places.position(KlondikePile::foundationHearts).x, -0.13704f, 1e-4);
    // Stacks ignore the table: the stock's eleventh card lies 0.0014 + 10 T above its place.
    EXPECT_NEAR(places.cardPosition(KlondikePile::stock, 10, {}).y - places.position(KlondikePile::stock).y,
                0.0014f + 10 * T, 1e-6);
}

// Every pile answers through its own placeholder, the same object on every call: the stock, the
// waste (with the draw mode), each foundation and each tableau pile of its kind; the second
// foundation is the hearts' one.
TEST(KlondikePlaceholders, EachPileHasItsOnePlaceholderOfItsKind) {
    const KlondikePlaceholders places(KlondikeGameMode::threeCardDraw);
    for (const KlondikePile pile : KlondikePiles::allPiles) {
        SCOPED_TRACE(description(pile));
        const KlondikePilePlaceHolder& once = places.placeholder(pile);
        EXPECT_EQ(&once, &places.placeholder(pile));
        EXPECT_EQ(once.position(), places.position(pile));
        const bool deck = pile == KlondikePile::stock || isFoundation(pile);
        EXPECT_EQ(dynamic_cast<const KlondikeDeckPlaceholder*>(&once) != nullptr, deck);
        EXPECT_EQ(dynamic_cast<const KlondikeWastePilePlaceholder*>(&once) != nullptr,
                  pile == KlondikePile::waste);
        const auto* tableau = dynamic_cast<const KlondikeTableauPilePlaceholder*>(&once);
        EXPECT_EQ(tableau != nullptr, isTableau(pile));
        if (tableau) {
            EXPECT_EQ(tableau->pile, pile);
        }
    }
    EXPECT_EQ(
        dynamic_cast<const KlondikeWastePilePlaceholder&>(places.placeholder(KlondikePile::waste)).gameMode,
        KlondikeGameMode::threeCardDraw);
    EXPECT_NEAR(places.placeholder(KlondikePile::foundationHearts).position().x, -0.13704f, 1e-5f);
}

TEST(KlondikePlaceholders, ATableauFansHiddenCardsCloserAndCompressesALongFan) {
    const KlondikePlaceholders places(KlondikeGameMode::oneCardDraw);
    using cards::Face;
    // Six hidden and one shown: no compression; the seventh card lies 6 hidden gaps down the fan.
    const auto seven = pileOf(KlondikePile::tableau3, {Face::down, Face::down, Face::down, Face::down,
                                                       Face::down, Face::down, Face::up});
    const float first = places.cardPosition(KlondikePile::tableau3, 0, seven).z;
    const float seventh = places.cardPosition(KlondikePile::tableau3, 6, seven).z;
    EXPECT_NEAR(seventh - first, 6 * KlondikePlaceholders::faceDownSpacing, 1.1e-3)
        << "jitter is at most 0.5 mm each";
    // One hidden and thirteen shown pass 4.2 card lengths: the fan, with the slot for the next
    // card, is compressed to exactly that.
    std::vector<Face> faces{Face::down};
    faces.insert(faces.end(), 13, Face::up);
    const auto long14 = pileOf(KlondikePile::tableau3, faces);
    const float start = places.cardPosition(KlondikePile::tableau3, 0, long14).z;
    const float next = places.cardPosition(KlondikePile::tableau3, 14, long14).z;
    const float unscaled = 13 * KlondikePlaceholders::faceUpSpacing + KlondikePlaceholders::faceDownSpacing;
    EXPECT_NEAR(next - start, KlondikePlaceholders::maximumFanLength * (unscaled / (unscaled + 0.3f * L)),
                1.1e-3);
    // An empty tableau's only slot is its base.
    const glm::vec3 empty = places.cardPosition(KlondikePile::tableau5, 0, {});
    EXPECT_NEAR(glm::length(empty - places.position(KlondikePile::tableau5) - glm::vec3(0, 0.0005f, 0)), 0.0f,
                8e-4);
}

TEST(KlondikePlaceholders, TheThreeCardWasteFansItsTopThree) {
    const KlondikePlaceholders three(KlondikeGameMode::threeCardDraw), one(KlondikeGameMode::oneCardDraw);
    using cards::Face;
    const auto waste = pileOf(KlondikePile::waste, {Face::up, Face::up, Face::up, Face::up});
    const float base = three.position(KlondikePile::waste).x;
    const std::vector<float> expected = {0.0f, -0.6f * W, -0.3f * W, 0.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(three.cardPosition(KlondikePile::waste, i, waste).x - base, expected[i], 1e-5) << i;
        EXPECT_NEAR(one.cardPosition(KlondikePile::waste, i, waste).x - base, 0.0f, 1e-6) << i;
    }
}

// A rectangle on the table, in x and z.
struct Footprint {
    float left, right, far, near;
    bool overlaps(const Footprint& other) const {
        return left < other.right && other.left < right && far < other.near && other.far < near;
    }
};

Footprint around(glm::vec3 centre, float width, float depth) {
    return {centre.x - width / 2, centre.x + width / 2, centre.z - depth / 2, centre.z + depth / 2};
}

// The undo plate lies beyond the first foundations in both draw modes, two cards wide or more,
// inside the columns of the tableau (all a narrow window frames), clear of every upper pile, the
// waste's fan and the score beside it.
TEST(KlondikePlaceholders, TheUndoPlateLiesInsideTheColumnsClearOfThePilesAndTheScore) {
    // The labels draw their text on the main loop.
    host::TestMainLoop loop;
    using cards::Face;
    const auto waste = pileOf(KlondikePile::waste, {Face::up, Face::up, Face::up});
    for (const auto mode : {KlondikeGameMode::oneCardDraw, KlondikeGameMode::threeCardDraw}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const KlondikePlaceholders places(mode);
        const auto plate = places.undoPlate();
        const Footprint undo = around(plate.centre, plate.width, plate.depth);
        EXPECT_GE(plate.width, 2.0f * W) << "wide enough to read";
        EXPECT_GE(undo.left, places.position(KlondikePile::tableau1).x - W / 2 - 1e-6f);
        EXPECT_LE(undo.right, places.position(KlondikePile::tableau7).x + W / 2 + 1e-6f);
        std::vector<glm::vec3> upper;
        for (const KlondikePile pile : KlondikePiles::foundationPiles)
            upper.push_back(places.position(pile));
        upper.push_back(places.position(KlondikePile::stock));
        for (std::size_t i = 0; i < 3; ++i)
            upper.push_back(places.cardPosition(KlondikePile::waste, i, waste));
        for (const glm::vec3& card : upper)
            EXPECT_FALSE(undo.overlaps(around(card, W, L))) << card.x << ", " << card.z;
        const KlondikeScorePlate score(KlondikeScorePlate::Style::onlyScore, KlondikeScoringSystem::standard,
                                       places);
        const glm::vec3 size = score.scoreGround()->visualBounds(false, score.entity().get()).extents();
        EXPECT_FALSE(undo.overlaps(around(score.scoreLabel().entity()->position(), size.x, size.z)))
            << "clear of the score";
    }
}

// A resting card is the face's turn times the slot's small turn, the face's turn first: a card
// lying face down at a slot is turned about the vertical the other way from one face up there.
TEST(KlondikePlaceholders, AFaceDownCardTurnsItsSlotsWayMirrored) {
    const KlondikePlaceholders places(KlondikeGameMode::oneCardDraw);
    std::vector<KlondikeCodableCard> table = KlondikeDeal::newDeck();
    table[0].pile = KlondikePile::tableau3;
    table[0].sortOrder = 0;
    const glm::vec3 along{0.0f, 0.0f, 1.0f};
    const auto yawOf = [&](cards::Face face) {
        table[0].face = face;
        const glm::vec3 axis = places.restingTransform(table[0], table).orientation * along;
        return std::atan2(axis.x, axis.z);
    };
    const float up = yawOf(cards::Face::up);
    ASSERT_GT(std::abs(up), 1e-5f) << "the slot has a turn of its own";
    EXPECT_NEAR(yawOf(cards::Face::down), -up, 1e-5f);
}

// The drop spot a held card overlaps most is chosen, the earlier of equal ones; a card that
// touches a spot only along an edge chooses none.
TEST(KlondikePlaceholders, AHeldCardChoosesTheDropSpotItOverlapsMost) {
    const glm::vec3 a{0.0f, 0.0f, 0.0f};
    const glm::vec3 b{W, 0.0f, 0.0f};
    const std::vector<std::pair<KlondikePile, glm::vec3>> spots = {{KlondikePile::tableau2, a},
                                                                   {KlondikePile::tableau3, b}};
    const struct {
        const char* name;
        glm::vec3 card;
        std::optional<KlondikePile> chosen;
    } cases[] = {
        {"over the first", {0.01f, 0.0f, 0.02f}, KlondikePile::tableau2},
        {"nearer the second", {W * 0.7f, 0.0f, 0.0f}, KlondikePile::tableau3},
        {"half way: the earlier", {W * 0.5f, 0.0f, 0.0f}, KlondikePile::tableau2},
        {"an edge only", {-W, 0.0f, 0.0f}, std::nullopt},
        {"beyond both", {0.0f, 0.0f, 2 * L}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KlondikePlaceholders::bestDropSpot(c.card, spots), c.chosen);
    }
    EXPECT_EQ(KlondikePlaceholders::bestDropSpot(a, {}), std::nullopt);
}

// A pile's footprint is its first slot, widened over the cards that lie on it; a released card
// goes to the pile it overlaps most, measured from the card's position and the footprint's
// centre as corners.
TEST(KlondikePlaceholders, AReleasedCardChoosesThePileWhoseCardsItOverlapsMost) {
    const KlondikePlaceholders places(KlondikeGameMode::oneCardDraw);
    const std::vector<KlondikeCodableCard> table = KlondikeDeal::newDeck();
    const glm::vec3 slot = places.cardPosition(KlondikePile::tableau2, 0, table);
    const auto empty = places.pileFootprint(KlondikePile::tableau2, table, {});
    EXPECT_NEAR(empty.x, slot.x, 1e-6f);
    EXPECT_NEAR(empty.z, slot.z, 1e-6f);
    EXPECT_NEAR(empty.width, W, 1e-6f);
    EXPECT_NEAR(empty.depth, L, 1e-6f);
    const auto fanned = places.pileFootprint(KlondikePile::tableau2, table, {slot + glm::vec3(0, 0, 0.1f)});
    EXPECT_NEAR(fanned.z, slot.z + 0.05f, 1e-6f);
    EXPECT_NEAR(fanned.depth, L + 0.1f, 1e-6f);
    EXPECT_NEAR(fanned.width, W, 1e-6f);

    const KlondikePlaceholders::Footprint first{0.0f, 0.0f, W, L};
    const KlondikePlaceholders::Footprint second{W * 1.2f, 0.0f, W, L + 0.1f};
    const std::vector<std::pair<KlondikePile, KlondikePlaceholders::Footprint>> piles = {
        {KlondikePile::tableau2, first}, {KlondikePile::tableau3, second}};
    const struct {
        const char* name;
        glm::vec3 card;
        std::optional<KlondikePile> chosen;
    } cases[] = {
        {"at the first's centre", {0.0f, 0.0f, 0.0f}, KlondikePile::tableau2},
        {"at the second's centre", {W * 1.2f, 0.0f, 0.0f}, KlondikePile::tableau3},
        // The card's corner left of the first's: only its right part counts.
        {"left of the first", {-W * 0.5f, 0.0f, 0.0f}, KlondikePile::tableau2},
        {"a card's width left of the first: no overlap", {-W, 0.0f, 0.0f}, std::nullopt},
        {"far along", {0.0f, 0.0f, 3 * L}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KlondikePlaceholders::bestOverlapPile(c.card, piles), c.chosen);
    }
}

} // namespace
} // namespace klondike

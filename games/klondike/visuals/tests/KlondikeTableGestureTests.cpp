// The table played through the pointer's own path: gestures go to the universal input handler,
// the input coordinator hands them to the table's cards and places, the controller plays the move
// and the table animates it.

#include "games/cards/visuals/tests/BareCards.hpp"
#include "games/klondike/session/tests/KlondikeMatchFixture.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "games/cards/CardList.hpp"

#include "platform/entities/tests/NearVectors.hpp"
#include "platform/input/InputCoordinator2.hpp"
#include "runner/input/UniversalInputHandler.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace klondike {
namespace {

using Grab = std::vector<cards::RankAndSuit>;

KlondikeAssetManifest plainTable() {
    KlondikeAssetManifest manifest;
    cards::testing::addBareCards(manifest);
    manifest.stockPilePlaceholder.entity = host::Entity::make("stock place");
    manifest.dropSpot.entity = host::Entity::make("drop spot");
    return manifest;
}

// One-card Klondike on a real table, with the pointer's handler and coordinator over it, dealt
// and ready for the player.
struct PointerTable : testing::KlondikeMatchFixture {
    std::shared_ptr<runner::UniversalInputHandler> pointer = runner::UniversalInputHandler::make();
    std::shared_ptr<platform::InputCoordinator2> coordinator =
        platform::InputCoordinator2::make(pointer->handlers());
    std::shared_ptr<host::Entity> root = host::Entity::make("Game Root");
    std::shared_ptr<KlondikeTablePresentation> board;

    explicit PointerTable(std::int64_t seed) : KlondikeMatchFixture(oneCard()) {
        KlondikeTableServices services;
        services.inputCoordinator = coordinator;
        board = KlondikeTablePresentation::make(plainTable(), root, KlondikeGameMode::oneCardDraw, services);
        presentation = board;
        start(newGame(seed));
        play(3.0);
    }
    ~PointerTable() { pointer->handlers().detach(); }
    PointerTable(const PointerTable&) = delete;
    PointerTable& operator=(const PointerTable&) = delete;

    static KlondikeGameConfiguration oneCard() {
        KlondikeGameConfiguration c = Klondike::defaultConfiguration();
        c.gameMode = KlondikeGameMode::oneCardDraw;
        return c;
    }

    const std::shared_ptr<host::Entity>& entityOf(const cards::RankAndSuit& card) const {
        return board->cardEntity(card).entity();
    }
    KlondikeCodableCard onTable(const cards::RankAndSuit& card) const {
        return *cards::firstCardForRankAndSuit(game().referee().cards(), card);
    }
    // Where the card rests now on the table, in the scene's space.
    glm::vec3 restingPlace(const cards::RankAndSuit& card) const {
        const auto& table = game().referee().cards();
        return glm::vec3(
            board->tableRoot()->transformMatrix(nullptr) *
            glm::vec4(board->placeholders().restingTransform(onTable(card), table).position, 1.0f));
    }
    void click(const std::shared_ptr<host::Entity>& entity) {
        pointer->pressBegan(entity);
        pointer->pressEnded(entity);
        loop.runUntilIdle();
    }
    // Presses on the card, drags it to the point (in the scene's space) and lets go there; a
    // quick drag draws no frame on the way.
    void drag(const cards::RankAndSuit& card, const glm::vec3& to, bool quick = false) {
        const auto& entity = entityOf(card);
        host::Transform from;
        from.translation = entity->position(nullptr);
        host::Transform over = from;
        over.translation = to + glm::vec3(0.0f, 0.03f, 0.0f);
        pointer->pressBegan(entity);
        pointer->dragBegan(entity, from);
        if (!quick)
            play(0.1);
        pointer->dragChanged(over);
        if (!quick)
            play(0.1);
        pointer->pressEnded(entity);
        pointer->dragEnded();
        loop.runUntilIdle();
    }
};

// A single face-up tableau card that may go onto another tableau pile now, and that pile.
std::optional<std::pair<cards::RankAndSuit, KlondikePile>> tableauMove(const KlondikeGame& game) {
    for (const KlondikeCodableCard& card : game.referee().cards()) {
        if (!isTableau(card.pile) || card.face != cards::Face::up) {
            continue;
        }
        const Grab grab = game.liftableGrab(cards::rankAndSuit(card));
        for (const KlondikePile target :
             grab.size() == 1 ? game.dropTargets(grab) : std::vector<KlondikePile>{}) {
            if (isTableau(target)) {
                return std::make_pair(grab.front(), target);
            }
        }
    }
    return std::nullopt;
}

using platform::testing::near;

// A face-up tableau card dragged onto a pile that takes it is played there and comes to rest on
// that pile's next slot at once, and the card it uncovered turns up where it lies; the same card let go
// over the stock goes back where it lay.
TEST(KlondikeTableGesture, ACardDraggedOntoAPileLandsThereAndElsewhereGoesBack) {
    const struct {
        const char* name;
        bool ontoTheTarget;
        bool quick;
    } cases[] = {{"onto the pile", true, false},
                 {"onto the pile at once, no frame on the way", true, true},
                 {"onto the stock", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<PointerTable> table;
        std::optional<std::pair<cards::RankAndSuit, KlondikePile>> move;
        for (std::int64_t seed = 1; seed < 40 && !move; ++seed) {
            table.emplace(seed);
            move = tableauMove(table->game());
        }
        ASSERT_TRUE(move) << "no seed deals a tableau move";
        const auto [card, target] = *move;
        const KlondikePile from = table->onTable(card).pile;
        const auto& cardsNow = table->game().referee().cards();
        const glm::vec3 targetSlot =
            glm::vec3(table->board->tableRoot()->transformMatrix(nullptr) *
                      glm::vec4(table->board->placeholders().cardPosition(
                                    target, cards::cardsInPile(cardsNow, target).size(), cardsNow),
                                1.0f));
        const glm::vec3 stock =
            glm::vec3(table->board->tableRoot()->transformMatrix(nullptr) *
                      glm::vec4(table->board->placeholders().position(KlondikePile::stock), 1.0f));

        // The card under the dragged one, turned up once the drag is played.
        const auto inFrom = cards::cardsInPile(cardsNow, from);
        const std::optional<cards::RankAndSuit> under =
            inFrom.size() > 1 ? std::optional(cards::rankAndSuit(inFrom[inFrom.size() - 2])) : std::nullopt;

        table->drag(card, c.ontoTheTarget ? targetSlot : stock, c.quick);
        if (c.ontoTheTarget) {
            // A drop settles from under the pointer in a tenth of a second.
            table->play(0.2);
            EXPECT_TRUE(near(table->entityOf(card)->position(nullptr), table->restingPlace(card)));
        }
        table->play(1.5);

        if (under && c.ontoTheTarget) {
            const KlondikeCodableCard uncovered = table->onTable(*under);
            EXPECT_EQ(uncovered.face, cards::Face::up);
            const auto rest =
                table->board->placeholders().restingTransform(uncovered, table->game().referee().cards());
            EXPECT_TRUE(near(table->entityOf(*under)->position(), rest.position));
            EXPECT_GT(std::abs(glm::dot(table->entityOf(*under)->orientation(), rest.orientation)), 0.9999f);
            EXPECT_EQ(table->board->cardEntity(*under).blankAmount(), 0.0f);
        }

        EXPECT_EQ(table->onTable(card).pile, c.ontoTheTarget ? target : from);
        EXPECT_TRUE(near(table->entityOf(card)->position(nullptr), table->restingPlace(card)))
            << "left at x " << table->entityOf(card)->position(nullptr).x;
    }
}

// Clicking the stock draws; clicking an ace on the waste sends it to its foundation, where it
// comes to rest.
TEST(KlondikeTableGesture, AClickedWasteAceGoesToItsFoundation) {
    PointerTable table(7);
    const auto stockPlace = table.root->findEntity("Klondike Place " + description(KlondikePile::stock));
    ASSERT_NE(stockPlace, nullptr);
    std::optional<cards::RankAndSuit> ace;
    for (int draws = 0; draws < 30 && !ace; ++draws) {
        const auto& now = table.game().referee().cards();
        if (const auto top = cards::topCardInPile(now, KlondikePile::waste);
            top && top->rank == cards::Rank::ace) {
            ace = cards::rankAndSuit(*top);
            break;
        }
        const auto stockTop = cards::topCardInPile(now, KlondikePile::stock);
        table.click(stockTop ? table.entityOf(cards::rankAndSuit(*stockTop)) : stockPlace);
        table.play(1.0);
    }
    ASSERT_TRUE(ace) << "no ace came up on the waste";

    table.click(table.entityOf(*ace));
    table.play(1.5);

    EXPECT_TRUE(isFoundation(table.onTable(*ace).pile)) << description(table.onTable(*ace));
    EXPECT_TRUE(near(table.entityOf(*ace)->position(nullptr), table.restingPlace(*ace)));
    const glm::quat resting = table.board->placeholders()
                                  .restingTransform(table.onTable(*ace), table.game().referee().cards())
                                  .orientation;
    EXPECT_GT(std::abs(glm::dot(table.entityOf(*ace)->orientation(nullptr), resting)), 0.9999f);
}

// The table's plate draws the score alone, so a still table asks for no frame for its play time;
// the time it sleeps is still the player's. The frame loop credits a table due for nothing with
// none of its sleep: the step that wakes it is a single frame long.
TEST(KlondikeTableGesture, AStillTableWithoutAClockIsDueForNothingYetCountsTheTimeItSlept) {
    PointerTable table(7);
    ASSERT_TRUE(table.game().isIdle());
    ASSERT_FALSE(table.board->scorePlate().showsTime());
    EXPECT_EQ(table.instance->secondsUntilDue(), host::FrameDue(host::notDue));

    const double before = table.game().referee().statistics().durationTime;
    const double slept = 95.0, wakingStep = 1.0 / 60.0;
    table.loop.advance(slept);
    table.loop.runUntilSettled();
    table.instance->tick(wakingStep);
    EXPECT_NEAR(table.game().referee().statistics().durationTime, before + slept, 1e-9);

    const auto stockTop = cards::topCardInPile(table.game().referee().cards(), KlondikePile::stock);
    ASSERT_TRUE(stockTop);
    table.click(table.entityOf(cards::rankAndSuit(*stockTop)));
    table.play(0.1);
    EXPECT_EQ(table.instance->secondsUntilDue(), host::FrameDue(0.0)) << "the drawn card moves";
    table.play(1.0);
    EXPECT_EQ(table.instance->secondsUntilDue(), host::FrameDue(host::notDue))
        << "still again after the draw";
    EXPECT_NEAR(table.game().referee().statistics().durationTime, before + slept + 1.1, 0.05)
        << "frames count once, not again from the clock";
}

// In one-card draw the stock's top card can be dragged, alone, and let go over the waste it is
// drawn there face up; a card under it cannot be lifted.
TEST(KlondikeTableGesture, TheStocksTopCardDraggedOntoTheWasteIsDrawn) {
    PointerTable table(7);
    const auto stock = cards::cardsInPile(table.game().referee().cards(), KlondikePile::stock);
    ASSERT_GE(stock.size(), 2u);
    const cards::RankAndSuit top = cards::rankAndSuit(stock.back());
    const cards::RankAndSuit under = cards::rankAndSuit(stock[stock.size() - 2]);
    EXPECT_EQ(table.game().liftableGrab(under), Grab{});
    EXPECT_EQ(table.game().liftableGrab(top), Grab{top});

    const auto& now = table.game().referee().cards();
    const glm::vec3 waste = glm::vec3(
        table.board->tableRoot()->transformMatrix(nullptr) *
        glm::vec4(table.board->placeholders().cardPosition(
                      KlondikePile::waste, cards::cardsInPile(now, KlondikePile::waste).size(), now),
                  1.0f));
    table.drag(top, waste);
    table.play(1.5);
    EXPECT_EQ(table.onTable(top).pile, KlondikePile::waste);
    EXPECT_EQ(table.onTable(top).face, cards::Face::up);
    EXPECT_EQ(table.onTable(under).pile, KlondikePile::stock);
    EXPECT_TRUE(near(table.entityOf(top)->position(nullptr), table.restingPlace(top)));
}

} // namespace
} // namespace klondike

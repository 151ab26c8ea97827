/*
 * Plays one dealt table on two devices in the same process and checks that a card dragged on one
 * is followed on the other until the drag ends. `TwoTables` starts a game on both devices from one
 * start message, and `movableCard` asks the mover's game for a card to carry and a pile that takes
 * it. The test then sends pickup calls to the mover's table input and moves the held entity by
 * hand; the watcher's entity is never set directly, so its pose has to come through the session.
 * Playing the devices forward is what lets messages and animations through, so checks that depend
 * on the other device wait for them.
 */
#include "games/cards/visuals/tests/BareCards.hpp"
#include "games/klondike/session/KlondikeGameInstance.hpp"
#include "games/klondike/session/KlondikeNetworkReceiver.hpp"
#include "games/klondike/session/SilentKlondikeTable.hpp"
#include "games/klondike/visuals/KlondikeTableInput.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "games/cards/CardList.hpp"

#include "games/cards/visuals/tests/HeldCards.hpp"
#include "platform/entities/tests/NearVectors.hpp"
#include "platform/headless/HeadlessSeatTable.hpp"
#include "platform/input/InputSessions.hpp"
#include "platform/network/tests/RelayedDragChecks.hpp"
#include "platform/network/tests/RelayedDragEndings.hpp"
#include "platform/network/tests/TwoDeviceTables.hpp"

#include <gtest/gtest.h>

#include <array>

namespace klondike {
namespace {

using Seat = platform::PlayerSlotState<Klondike>;
using Grab = std::vector<cards::RankAndSuit>;

// Called while a device's table is made, so each table gets a cancel spot entity of its own.
KlondikeAssetManifest plainCards() {
    KlondikeAssetManifest manifest;
    cards::testing::addBareCards(manifest);
    manifest.cancelSpot.entity = host::Entity::make("cancel spot");
    return manifest;
}

using HeldCards = cards::testing::HeldCards;

// Two devices of one group session over the in-process hub. Device 0 arbitrates and watches;
// device 1 holds the seat.
struct TwoTables
    : platform::testing::TwoDeviceTables<Klondike, KlondikeTablePresentation, KlondikeGameInstance> {
    explicit TwoTables(std::int64_t seed)
        : TwoDeviceTables(
              13,
              [](const auto&, const auto& second) {
                  // The one seat goes to the second player, which is what makes device 1 the mover
                  // and leaves device 0 watching.
                  return std::vector<Seat>{Seat::player(platform::NetworkPlayer{second, {}})};
              },
              [start = KlondikeCreateSessionMessageData{KlondikeCreateSessionMessageData::newGame{
                   host::UUID::random(), seed}}](Device& device, std::size_t, const auto& sender,
                                                 const auto& slots) {
                  // The start message is made once, when the lambda is built, and used for both
                  // devices. They therefore share one game id and one seed, and deal the same
                  // cards.
                  KlondikeTableServices services;
                  services.pickupSynchronizer = device.synchronizer;
                  device.table = KlondikeTablePresentation::make(plainCards(), device.root,
                                                                 KlondikeGameMode::oneCardDraw, services);
                  KlondikeGame::Dependencies deps;
                  deps.configuration = Klondike::defaultConfiguration();
                  deps.configuration.gameMode = KlondikeGameMode::oneCardDraw;
                  deps.networkSender = KlondikeNetworkSender<Klondike>{sender};
                  // The game drives the same table object that the test reads through
                  // `device.table`, so the table has to be made before the dependencies are handed
                  // over.
                  deps.table = device.table;
                  deps.pages = std::make_shared<SilentKlondikePages>();
                  deps.playerSlots = slots;
                  device.instance = KlondikeGameInstance::create(std::move(deps), start);
              }) {}
};

using platform::testing::near;

// A single tableau card the seat holder may carry to another pile now, and that pile.
std::optional<std::pair<cards::RankAndSuit, KlondikePile>> movableCard(const KlondikeGame& game) {
    for (const KlondikeCodableCard& card : game.referee().cards()) {
        const Grab grab = game.liftableGrab(cards::rankAndSuit(card));
        // A grab of another size is either a card that can't be lifted or one that takes others
        // along; the test carries a single entity.
        if (grab.size() != 1 || card.pile == KlondikePile::stock) {
            continue;
        }
        if (const auto targets = game.dropTargets(grab); !targets.empty()) {
            return std::make_pair(grab.front(), targets.front());
        }
    }
    // Also the answer while no card may be moved yet, so the test can poll this until play is
    // open.
    return std::nullopt;
}

// The seat holder (device 1) drags a card: the watching table's card follows, turned as it is.
// Let go on a pile that takes it, it lands there on both tables; let go where it may not go, it
// goes back on both; when the player leaves holding it, it goes home on the table that stays.
TEST(KlondikeRelayedDrag, TheWatchingTableFollowsADragAndPutsTheCardDownOrBack) {
    using platform::testing::DragEnding;
    for (const auto& [ending, name] : platform::testing::dragEndings) {
        SCOPED_TRACE(name);
        // A new pair of tables for each ending, so no pile or held card carries over from the
        // ending before.
        TwoTables t(6466);
        auto& watcher = t.devices[0];
        auto& mover = t.devices[1];
        ASSERT_TRUE(t.playUntil([&] { return movableCard(*mover.instance->game).has_value(); }, 20.0))
            << "the deal has played and a card may be moved";
        // `home` is read from the card's pose just below, so the cards need to have come to rest
        // first.
        t.play(0.5);
        const auto [card, target] = *movableCard(*mover.instance->game);
        const auto held = mover.table->cardEntity(card).entity();
        const auto mirrored = watcher.table->cardEntity(card).entity();
        const glm::vec3 home = mirrored->position();
        ASSERT_TRUE(near(held->position(), home)) << "both tables show the deal alike";

        auto session = std::make_shared<HeldCards>();
        session->held = {held};
        // The pickup has to be open before the entity is moved, as a real drag would do it.
        mover.table->input()->pickupStarted(session);
        const glm::vec3 carried = home + glm::vec3(0.03f, 0.04f, 0.05f);
        held->setPosition(carried);
        ASSERT_TRUE(t.playUntil([&] { return near(mirrored->position(), carried); }, 3.0))
            << "the watched card reaches where it is carried";
        EXPECT_TRUE(watcher.table->isHeldElsewhere(card));
        // Carrying a card leaves it in its pile on the shown table, so this still names the pile
        // it was lifted from.
        const KlondikePile from = cards::firstCardForRankAndSuit(mover.table->shownCards(), card)->pile;
        for (const KlondikePile pile : KlondikePiles::allPiles) {
            SCOPED_TRACE(description(pile));
            EXPECT_EQ(mover.table->cancelSpot(pile).entity()->isEnabled(), pile == from)
                << "only the slot the card came from is marked";
            EXPECT_FALSE(watcher.table->cancelSpot(pile).entity()->isEnabled());
        }
        // The mark lies 0.3 mm above the slot the card left, not at the pile's base.
        EXPECT_TRUE(
            near(mover.table->cancelSpot(from).entity()->position(), home + glm::vec3(0.0f, 0.0003f, 0.0f)));

        switch (ending) {
        case DragEnding::letGoWhereItMayGo: { // on a pile that takes it
            // Slots count from zero, so the number of cards in the pile is the index of its next
            // free slot: three cards fill 0 to 2 and the new one goes to 3.
            const auto count = cards::cardsInPile(mover.table->shownCards(), target).size();
            const glm::vec3 over =
                mover.table->placeholders().cardPosition(target, count, mover.table->shownCards()) +
                glm::vec3(0.0f, 0.03f, 0.0f);
            held->setPosition(over);
            ASSERT_TRUE(t.playUntil([&] { return near(mirrored->position(), over); }, 3.0));
            mover.table->input()->pickupDropped(session);
            // Asks each device's referee, not its visuals, so it turns true once the move is in
            // the game, even if the card is still flying.
            const auto landed = [&](const TwoTables::Device& device) {
                const auto onTable =
                    cards::firstCardForRankAndSuit(device.instance->game->referee().cards(), card);
                return onTable && onTable->pile == target;
            };
            ASSERT_TRUE(t.playUntil([&] { return landed(watcher) && landed(mover); }, 3.0))
                << "moved on both tables";
            // Time for the landing to play out before poses are compared.
            t.play(2.0);
            for (const auto* device : {&watcher, &mover}) {
                const auto& entity = device->table->cardEntity(card);
                EXPECT_TRUE(near(entity.entity()->position(), entity.destination().position));
                // Without this, a card that never left, with its destination still the old slot,
                // would pass the check above.
                EXPECT_FALSE(near(entity.entity()->position(), home))
                    << "each table lays the card on its new pile";
            }
            EXPECT_TRUE(near(mirrored->position(), held->position()));
            break;
        }
        case DragEnding::letGoWhereItMayNotGo: { // beside every pile
            held->setPosition({0.5f, 0.03f, 0.5f});
            mover.table->input()->pickupDropped(session);
            // Checked before any more time is played: the mark goes out with the drop itself.
            EXPECT_FALSE(mover.table->cancelSpot(from).entity()->isEnabled());
            EXPECT_TRUE(platform::testing::bothPutBackAndStay(t, *held, *mirrored, home))
                << "both tables put the card back and it stays there";
            EXPECT_FALSE(watcher.table->isHeldElsewhere(card));
            break;
        }
        case DragEnding::moverLeaves:
            // The pickup is neither dropped nor cancelled here, so the watching table has to
            // release the card because its holder has gone.
            mover.leave();
            EXPECT_TRUE(t.playUntil([&] { return near(mirrored->position(), home); }, 5.0))
                << "the table that stays puts the card back";
            EXPECT_FALSE(watcher.table->isHeldElsewhere(card));
            break;
        }
    }
}

} // namespace
} // namespace klondike

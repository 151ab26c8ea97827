/*
 * Runs two hearts tables joined in one session and checks that a card dragged on one is mirrored
 * on the other. The fixture gives each device its own table and its own game instance, both begun
 * from one start message, so the two referees can be compared card by card. Each test acts on
 * device 1, steps the session with play or playUntil, then reads device 0's table and referee. The
 * first test takes one drag through each of its endings; the second uses up seat 1's pass and
 * checks that its hand no longer follows.
 */
#include "games/hearts/session/HeartsGameInstance.hpp"
#include "games/hearts/session/HeartsNetworkReceiver.hpp"
#include "games/hearts/session/SilentHeartsTable.hpp"
#include "games/hearts/visuals/HeartsTableInput.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/tests/PlainCardManifest.hpp"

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

namespace hearts {
namespace {

using Seat = platform::PlayerSlotState<Hearts>;

using HeldCard = cards::testing::HeldCards;

// Two devices of one group session over the in-process hub. Device 0 arbitrates and plays seats 0
// and 2, device 1 plays seats 1 and 3: no bots, so nothing moves unless a test moves it.
struct TwoTables : platform::testing::TwoDeviceTables<Hearts, HeartsTablePresentation, HeartsGameInstance> {
    // Hands the base a function that fills the seats and one that builds a device. The second
    // captures the start message once, so both devices begin with the same session UUID and the
    // same 4242; a message made per device would carry a different UUID on each.
    TwoTables()
        : TwoDeviceTables(
              11,
              [](const auto& first, const auto& second) {
                  std::vector<Seat> seats;
                  // Even seats go to the first player and odd seats to the second. The local-seat
                  // flags given to each table below must keep this same split.
                  for (std::size_t seat = 0; seat < 4; ++seat) {
                      seats.push_back(
                          Seat::player(platform::NetworkPlayer{seat % 2 == 0 ? first : second, {}}));
                  }
                  return seats;
              },
              [start = HeartsCreateSessionMessageData{HeartsCreateSessionMessageData::newGame{
                   host::UUID::random(), 4242}}](Device& device, std::size_t i, const auto& sender,
                                                 const auto& slots) {
                  HeartsTableServices services;
                  services.pickupSynchronizer = device.synchronizer;
                  // The table comes before the game, because the game's dependencies take it. For
                  // device 0 the flags come out as {true, false, true, false}, for device 1 as the
                  // reverse.
                  device.table = HeartsTablePresentation::make(testing::plainCards(), device.root,
                                                               {i == 0, i == 1, i == 0, i == 1}, services);
                  HeartsGame::Dependencies deps{Hearts::defaultConfiguration(),
                                                platform::GamePlayerSlots<Hearts>{slots},
                                                HeartsNetworkSender<Hearts>{sender},
                                                device.table,
                                                std::make_shared<SilentHeartsPages>(),
                                                nullptr,
                                                nullptr,
                                                nullptr};
                  device.instance = HeartsGameInstance::create(std::move(deps), start);
              }) {}
};

using platform::testing::near;

// Asks the referee, not the drawn table, where a card lies. A card the referee doesn't list gives
// an empty optional, which equals no pile, so comparisons with a pile then fail instead of
// matching by accident.
std::optional<HeartsPile> pileOf(const HeartsGame& game, const cards::RankAndSuit& card) {
    const auto onTable = cards::firstCardForRankAndSuit(game.referee().cards(), card);
    return onTable ? std::optional<HeartsPile>(onTable->pile) : std::nullopt;
}

// Seat 1's player (device 1) drags a card of its hand while the seats pass: device 0's hidden
// copy follows. Let go on the pass's drop spot, the card is passed on both tables; let go over
// the middle of the table, where it may not go, it goes back into the hand on both; when the
// player leaves holding it, it goes home on the table that stays.
TEST(HeartsRelayedDrag, TheOtherTableFollowsADragAndTheCardIsPassedOrGoesBack) {
    using platform::testing::DragEnding;
    // Each ending gets a fresh pair of tables, so a card passed in one cannot affect the next. A
    // failed ASSERT returns from the whole test, and the endings after it are then not run.
    for (const auto& [ending, name] : platform::testing::dragEndings) {
        SCOPED_TRACE(name);
        TwoTables t;
        auto& watcher = t.devices[0];
        auto& mover = t.devices[1];
        ASSERT_TRUE(t.playUntil(
            [&] { return mover.instance->game->isIdle() && watcher.instance->game->isIdle(); }, 20.0))
            << "the deal has played";
        // The hand settles with the cards that may be played standing out of it.
        t.play(0.2);
        const auto movable = mover.instance->game->referee().movableCards(1);
        ASSERT_FALSE(movable.empty());
        const cards::RankAndSuit card = movable.front();
        ASSERT_TRUE(mover.instance->game->acceptsCard(card));
        const auto held = mover.table->cardEntity(card).entity();
        const auto mirrored = watcher.table->cardEntity(card).entity();
        // Both homes are copied before the drag starts, one per table, because each table's card
        // is later compared with its own starting place.
        const glm::vec3 heldHome = held->position();
        const glm::vec3 mirroredHome = mirrored->position();
        const glm::quat hidden = mirrored->orientation();

        auto session = std::make_shared<HeldCard>();
        session->held = {held};
        mover.table->input()->pickupStarted(session);
        // The offset changes all three axes, about 9 cm in total, so a copy that followed along
        // only some of them would not arrive.
        const glm::vec3 carried = heldHome + glm::vec3(-0.05f, 0.04f, -0.06f);
        held->setPosition(carried);
        ASSERT_TRUE(t.playUntil([&] { return near(mirrored->position(), carried); }, 3.0))
            << "the watched card reaches where it is carried";
        EXPECT_TRUE(watcher.table->isHeldElsewhere(card));
        EXPECT_EQ(mirrored->orientation(), hidden) << "the other seat's card stays face down here";

        switch (ending) {
        case DragEnding::letGoWhereItMayGo: { // on the pass's drop spot
            const auto* spot = mover.table->dropSpot(HeartsPile::trade(1));
            ASSERT_NE(spot, nullptr);
            EXPECT_TRUE(spot->visible()) << "the drop spot shows where the card may go";
            const glm::vec3 over = spot->entity()->position() + glm::vec3(0.0f, 0.03f, 0.0f);
            held->setPosition(over);
            // The copy has to reach the spot before the card is let go, so the drag itself is
            // checked up to its end and not just the pass that follows.
            ASSERT_TRUE(t.playUntil([&] { return near(mirrored->position(), over); }, 3.0));
            mover.table->input()->pickupDropped(session);
            const auto passed = [&](const TwoTables::Device& device) {
                return pileOf(*device.instance->game, card) == HeartsPile::trade(1);
            };
            ASSERT_TRUE(t.playUntil([&] { return passed(watcher) && passed(mover); }, 3.0))
                << "passed on both tables";
            EXPECT_FALSE(spot->visible());
            // The referees can agree on the pile while the cards are still travelling; this gives
            // both tables time to lay them down before positions are compared.
            t.play(2.0);
            for (const auto* device : {&watcher, &mover}) {
                const auto& entity = device->table->cardEntity(card);
                EXPECT_TRUE(near(entity.entity()->position(), entity.destination().position))
                    << "each table lays the card on the pass";
                // Being at its destination is not enough, since a card that never left the hand
                // could be there too. This check rules that out, using the home that belongs to
                // the table being looked at.
                EXPECT_FALSE(near(entity.entity()->position(), device == &mover ? heldHome : mirroredHome));
            }
            break;
        }
        case DragEnding::letGoWhereItMayNotGo: { // over the middle of the table
            held->setPosition({0.0f, 0.03f, 0.0f});
            mover.table->input()->pickupDropped(session);
            EXPECT_TRUE(platform::testing::bothPutBackAndStay(t, *held, heldHome, *mirrored, mirroredHome))
                << "both tables put the card back and it stays there";
            EXPECT_EQ(pileOf(*watcher.instance->game, card), HeartsPile::hand(1));
            EXPECT_FALSE(watcher.table->isHeldElsewhere(card));
            break;
        }
        case DragEnding::moverLeaves:
            // No pickupDropped is sent here: the player goes with the card still held, so the
            // remaining table has to end the drag by itself. Only the watcher is read afterwards.
            mover.leave();
            EXPECT_TRUE(t.playUntil([&] { return near(mirrored->position(), mirroredHome); }, 5.0))
                << "the table that stays puts the card back";
            EXPECT_FALSE(watcher.table->isHeldElsewhere(card));
            break;
        }
    }
}

// A table follows another device's drag only while that device's player may move the card:
// once seat 1 has passed its three cards, its hand no longer follows.
TEST(HeartsRelayedDrag, AHandThatMayNotMoveDoesNotFollow) {
    TwoTables t;
    auto& watcher = t.devices[0];
    auto& mover = t.devices[1];
    ASSERT_TRUE(t.playUntil(
        [&] { return mover.instance->game->isIdle() && watcher.instance->game->isIdle(); }, 20.0));
    // The movable cards are read again for each pass, as the card just passed has left the hand.
    // Waiting for both ledgers to show n + 1 cards, so 1, 2 and then 3, keeps the devices in step
    // before the next press.
    for (int n = 0; n < 3; ++n) {
        const auto movable = mover.instance->game->referee().movableCards(1);
        ASSERT_FALSE(movable.empty());
        mover.instance->game->cardPressed(movable.front());
        const auto passed = [&](const TwoTables::Device& device) {
            return device.instance->game->referee().ledger().currentRound().cardsTraded(1).size() ==
                   static_cast<std::size_t>(n + 1);
        };
        ASSERT_TRUE(t.playUntil([&] { return passed(mover) && passed(watcher); }, 5.0));
    }
    ASSERT_FALSE(watcher.instance->game->referee().nextPileFor(1).has_value()) << "seat 1 has passed";
    // Lets the hand come to rest, because the position read below is the one the card must still
    // have at the end.
    t.play(2.0);
    cards::RankAndSuit card{};
    for (const HeartsCodableCard& onTable : watcher.instance->game->referee().cards()) {
        if (onTable.pile == HeartsPile::hand(1)) {
            card = {onTable.rank, onTable.suit};
            break;
        }
    }
    const auto mirrored = watcher.table->cardEntity(card).entity();
    const glm::vec3 home = mirrored->position();
    // Another device asks for the card anyway and moves it.
    mover.synchronizer->requestStartOwnership({cards::networkHash(card)});
    mover.table->cardEntity(card).entity()->setPosition(home + glm::vec3(0.0f, 0.05f, -0.1f));
    // A fixed stretch of play is needed because nothing should happen: the card starts at home, so
    // playUntil with that condition would be satisfied at once and prove nothing.
    t.play(1.5);
    EXPECT_TRUE(near(mirrored->position(), home)) << "the card stays in the hand";
}

} // namespace
} // namespace hearts

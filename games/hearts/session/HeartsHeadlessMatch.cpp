/*
 * Tells the generic headless driver how hearts starts, when and how a device acts, what counts as
 * progress and when two devices agree. State is read from the controller's referee, while a
 * player's card goes through the silent table's press, so the controller can still turn it down.
 */
#include "games/hearts/session/HeartsHeadlessMatch.hpp"

#include "games/hearts/session/HeartsNetworkReceiver.hpp"

#include "platform/headless/HeadlessMatch.hpp"
#include "platform/headless/RandomPick.hpp"

namespace hearts {

using Device = HeartsMatchTraits::Device;

} // namespace hearts

// Two finished rounds of 13 tricks and a third with 4 count 30.
template <> int hearts::HeartsHeadlessGame::moves(const Device& device) {
    std::int64_t tricks = 0;
    for (const auto& round : device.instance->game->referee().ledger().rounds())
        tricks += static_cast<std::int64_t>(round.tricks.size());
    return static_cast<int>(tricks);
}

template <> bool hearts::HeartsHeadlessGame::isBusy(const Device& device) {
    return device.instance->isPlaying() || !device.instance->game->isIdle();
}

template <> auto hearts::HeartsHeadlessGame::record(const Device& device) -> Record {
    return device.instance->game->referee().state();
}

// Idle is required too, because the playable list is just what the controller last set and says
// nothing of work still going on.
template <> bool hearts::HeartsHeadlessGame::canAct(const Device& device) {
    return !device.table->playable.empty() && device.instance->game->isIdle();
}

template <> void hearts::HeartsHeadlessGame::act(Device& device, std::mt19937_64& random) {
    const auto& playable = device.table->playable;
    device.table->press(platform::pickAtRandom(playable, random));
}

// An execute while not arbitrating, a move of another seat's card, a card onto another seat's
// pile, a pick-up of another seat's cards.
template <>
auto hearts::HeartsHeadlessGame::forgery(const Device& device, std::optional<std::int64_t> own,
                                         std::mt19937_64& random) -> Forgery {
    using namespace hearts;
    using Update = HeartsStateUpdateMessageData;
    const HeartsMatchReferee& table = device.instance->game->referee();
    if (table.isMatchOver())
        return std::nullopt;
    const std::int64_t ownSeat = own.value_or(-1);
    // Picks a seat that is not this device's own: own seat 1 gives 2, and own seat 0, 2, 3 or none
    // gives 1.
    const std::int64_t other = ownSeat == 1 ? 2 : 1;
    const auto otherHand = cards::rankAndSuits(cards::cardsInPile(table.cards(), HeartsPile::hand(other)));
    if (otherHand.empty())
        return std::nullopt;
    const auto otherPile = table.nextPileFor(other).value_or(HeartsPile::trick(other));
    switch (random() % 4) {
    case 0: {
        // A legal move of the seat to act, as if this device arbitrated.
        const auto acting = table.seatsToAct();
        const std::int64_t seat = acting.empty() ? other : acting.front();
        const auto movable = table.movableCards(seat);
        if (movable.empty())
            return std::nullopt;
        return asExecute(Update{Update::move{{movable.front()}, *table.nextPileFor(seat)}});
    }
    case 1:
        return asRequest(Update{Update::move{{otherHand.front()}, otherPile}});
    case 2:
        // Without an own seat the pile falls to seat 0, which still differs from the card's seat,
        // 1.
        return asRequest(
            Update{Update::drop{{otherHand.front()}, HeartsPile::trick(ownSeat < 0 ? 0 : ownSeat)}});
    default:
        return asRequest(Update{Update::pickup{{otherHand.front()}}});
    }
}

namespace hearts {

HeartsCreateSessionMessageData HeartsMatchTraits::start(const Options& options) {
    // The shift lets a 64-bit unsigned seed fit the signed value and drops its lowest bit, so
    // seeds 6 and 7 both become 3. The match id is random, so a replay repeats the deal but not
    // the id.
    return {HeartsCreateSessionMessageData::newGame{host::UUID::random(),
                                                    static_cast<std::int64_t>(options.seed >> 1)}};
}

bool HeartsMatchTraits::agree(const Device& device, const Device& reference) {
    const HeartsGame& one = *device.instance->game;
    const HeartsGame& other = *reference.instance->game;
    // Equal states are not enough: two matches dealt from one seed can look the same until their
    // ids are compared.
    return one.referee().state() == other.referee().state() && one.matchID() == other.matchID();
}

} // namespace hearts

// The member specialisations must stand before this instantiation, or play could use the generic
// versions first.
template auto hearts::HeartsHeadlessGame::play(const Options& options) -> Report;

/*
 * Supplies the Klondike side of a headless match: how a device's match is built and started, which
 * clicks its player may make, and when two devices agree. What the player can do comes from
 * `choices` alone: `canAct` asks whether it finds anything and `act` clicks one of its results,
 * through the same controller entry points a table uses. `record` reduces a match to what must be
 * equal on every device, and `agree` and `stopsEarly` build on these hooks. The specialisations
 * must stay above the instantiation of `play` that closes the code.
 */
#include "games/klondike/session/KlondikeHeadlessMatch.hpp"

#include "games/klondike/session/KlondikeNetworkReceiver.hpp"

#include "platform/headless/HeadlessMatch.hpp"
#include "platform/headless/RandomPick.hpp"

#include <algorithm>

namespace klondike {

namespace {

using Update = KlondikeStateUpdateMessageData;
using Device = KlondikeMatchTraits::Device;

// `order` counts up from the bottom of a pile: a king at 1, a queen at 2 and a jack at 3 leave the
// jack on top.
KlondikeCodableCard at(cards::Suit suit, cards::Rank rank, KlondikePile pile, cards::Face face,
                       std::int64_t order) {
    return {suit, rank, pile, face, order};
}

// The actions the player could take now: draw (nothing), or a card an automatic move sends.
std::vector<std::optional<cards::RankAndSuit>> choices(const KlondikeGame& game) {
    std::vector<std::optional<cards::RankAndSuit>> found;
    // No refusal means the draw is legal now. It is listed as nullopt, which `act` turns into a
    // press on the stock.
    if (!game.refusalOf({Update::drawNewCardFromStock{}})) {
        found.push_back(std::nullopt);
    }
    for (const auto& card : game.referee().cards()) {
        // Stock cards are reached by the draw above, never by their own rank and suit.
        if (card.face != cards::Face::up || card.pile == KlondikePile::stock) {
            continue;
        }
        const auto grab = game.liftableGrab(cards::rankAndSuit(card));
        // A card counts only if it can be lifted now and the referee has a pile for its grab, so a
        // listed press has somewhere to go.
        if (!grab.empty() && game.referee().autoMoveTarget(grab)) {
            found.push_back(cards::rankAndSuit(card));
        }
    }
    return found;
}

} // namespace

KlondikeGameStateData nearlyWonTable() {
    using cards::Face;
    using cards::Rank;
    using cards::Suit;
    std::vector<KlondikeCodableCard> table = foundationsUpTo(10);
    // Each column runs down in alternating colours with its jack on top. The clubs foundation
    // stops at the ten, so this column's jack of clubs can go there at once.
    table.push_back(at(Suit::spades, Rank::king, KlondikePile::tableau1, Face::up, 1));
    table.push_back(at(Suit::hearts, Rank::queen, KlondikePile::tableau1, Face::up, 2));
    table.push_back(at(Suit::clubs, Rank::jack, KlondikePile::tableau1, Face::up, 3));
    table.push_back(at(Suit::hearts, Rank::king, KlondikePile::tableau2, Face::up, 1));
    table.push_back(at(Suit::spades, Rank::queen, KlondikePile::tableau2, Face::up, 2));
    table.push_back(at(Suit::diamonds, Rank::jack, KlondikePile::tableau2, Face::up, 3));
    table.push_back(at(Suit::clubs, Rank::king, KlondikePile::tableau3, Face::up, 1));
    table.push_back(at(Suit::diamonds, Rank::queen, KlondikePile::tableau3, Face::up, 2));
    table.push_back(at(Suit::spades, Rank::jack, KlondikePile::tableau3, Face::up, 3));
    table.push_back(at(Suit::diamonds, Rank::king, KlondikePile::waste, Face::up, 1));
    table.push_back(at(Suit::clubs, Rank::queen, KlondikePile::waste, Face::up, 2));
    // The hearts foundation waits at the ten for this card, so the queen of hearts in the first
    // column, and the king of spades under it, stay until it is drawn.
    table.push_back(at(Suit::hearts, Rank::jack, KlondikePile::stock, Face::down, 1));
    return {17, table, {}, {}};
}

} // namespace klondike

template <> int klondike::KlondikeHeadlessGame::moves(const Device& device) {
    return static_cast<int>(device.instance->game->referee().statistics().numberOfMoves);
}

// Both must rest: the instance may still be playing something when the controller is idle, and the
// other way round.
template <> bool klondike::KlondikeHeadlessGame::isBusy(const Device& device) {
    return device.instance->isPlaying() || !device.instance->game->isIdle();
}

template <> auto klondike::KlondikeHeadlessGame::record(const Device& device) -> Record {
    // A copy, so clearing the play time below leaves the running match untouched.
    auto state = device.instance->game->referee().state();
    // Play time runs on each device's own frames.
    state.statistics.durationTime = 0.0;
    return state;
}

template <> bool klondike::KlondikeHeadlessGame::canAct(const Device& device) {
    return device.table->interactive && device.instance->game->takesInput() &&
           !klondike::choices(*device.instance->game).empty();
}

template <> void klondike::KlondikeHeadlessGame::act(Device& device, std::mt19937_64& random) {
    auto& game = *device.instance->game;
    // Worked out afresh from the current table, since a pick needs at least one option.
    const auto options = klondike::choices(game);
    if (options.empty()) {
        return;
    }
    const auto& choice = platform::pickAtRandom(options, random);
    if (choice) {
        game.cardPressed(*choice);
    } else {
        game.pilePressed(klondike::KlondikePile::stock);
    }
}

// An execute while not arbitrating, a card pulled from under others, a hidden card, an undo with
// nothing to take back.
template <>
auto klondike::KlondikeHeadlessGame::forgery(const Device& device, std::optional<std::int64_t>,
                                             std::mt19937_64& random) -> Forgery {
    using namespace klondike;
    const auto& cardsOnTable = device.instance->game->referee().cards();
    // The bottom card of the longest tableau pile: hidden, or under others.
    std::vector<KlondikeCodableCard> longest;
    for (const KlondikePile pile : KlondikePiles::tableauPiles) {
        auto inPile = cards::cardsInPile(cardsOnTable, pile);
        if (inPile.size() > longest.size()) {
            longest = std::move(inPile);
        }
    }
    // A lone card has nothing on top of it, so moving it could be legal and would prove nothing as
    // a forgery.
    if (longest.size() < 2) {
        return std::nullopt;
    }
    // With three columns of three cards the first one wins, since a later pile must be strictly
    // longer; its bottom card is the one taken.
    const cards::RankAndSuit buried = cards::rankAndSuit(longest.front());
    switch (random() % 3) {
    case 0:
        // The draw itself may be legal; what makes it a forgery is arriving as an execution
        // instead of a request.
        return asExecute(Update{Update::drawNewCardFromStock{}});
    case 1:
        return asRequest(Update{Update::move{{buried}, KlondikePile::foundationClubs}});
    default:
        // The same card twice can't be a real grab, whatever pile it is dropped on.
        return asRequest(Update{Update::drop{{buried, buried}, KlondikePile::tableau1}});
    }
}

namespace klondike {

std::shared_ptr<KlondikeGameInstance>
KlondikeMatchTraits::makeInstance(Parts parts, const KlondikeCreateSessionMessageData& start) {
    // Filled by position, so the order here must follow the members of
    // `KlondikeGame::Dependencies`. The sender is wrapped so that the controller's changes leave
    // as requests.
    KlondikeGame::Dependencies deps{parts.configuration,
                                    KlondikeNetworkSender<Klondike>{parts.sender},
                                    parts.table,
                                    parts.pages,
                                    parts.saves,
                                    parts.buttons,
                                    nullptr,
                                    parts.trackMatchEnd,
                                    parts.slots,
                                    parts.achievements,
                                    parts.leaderboard};
    return KlondikeGameInstance::create(std::move(deps), start);
}

KlondikeCreateSessionMessageData KlondikeMatchTraits::start(const Options& options) {
    const host::UUID id = host::UUID::random();
    // Tests whether a seed is present, not its value, so a seed of 0 still deals a new game.
    if (options.dealSeed) {
        return {KlondikeCreateSessionMessageData::newGame{id, *options.dealSeed}};
    }
    return {KlondikeCreateSessionMessageData::runningGame{id, nearlyWonTable()}};
}

// The match id is compared as well, so equal tables from different matches don't pass as
// agreement.
bool KlondikeMatchTraits::agree(const Device& device, const Device& reference) {
    return KlondikeHeadlessGame::record(device) == KlondikeHeadlessGame::record(reference) &&
           device.instance->game->matchID() == reference.instance->game->matchID();
}

bool KlondikeMatchTraits::stopsEarly(const std::vector<Device>& devices, const Options& options) {
    // Every device present must have applied the last execution on its way before the tables
    // are compared, so the match stops only where all have reached the limit and rest.
    if (!options.dealSeed || devices.empty()) {
        return false;
    }
    const auto moves = [](const Device& device) {
        return KlondikeHeadlessGame::moves(device);
    };
    const int reached = moves(devices.front());
    // With a limit of 40, two present devices at 41 and 40 moves play on; at 41 and 41, both idle,
    // the match stops. Absent devices are not waited for.
    return reached >= options.moveLimit &&
           std::all_of(devices.begin(), devices.end(), [&](const Device& device) {
               return !device.present || (moves(device) == reached && device.instance->game->isIdle());
           });
}

} // namespace klondike

// Instantiates `play` here, where the template and all the specialisations above are visible; a
// specialisation declared after its first use would be ill-formed.
template auto klondike::KlondikeHeadlessGame::play(const Options& options) -> Report;

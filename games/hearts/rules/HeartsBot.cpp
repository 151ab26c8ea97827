/*
 * Chooses a bot's next pass or trick card from a snapshot of the ledger and cards. nextMove is the
 * entry point and hands over to tradeCard until passing is complete, then to playTrickCard. A pass
 * is built one card at a time by chooseCardToTrade, which is told the earlier choices because the
 * snapshot never changes. A trick card comes from the strategies of the bot's level, with the
 * lowest playable card as the common fallback. The random source is the one thing that changes
 * between calls, so adding, dropping or reordering a draw alters the course of a seeded match.
 */
#include "games/hearts/rules/HeartsBot.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <utility>

namespace hearts {

using cards::Rank;
using cards::RankAndSuit;
using cards::Suit;
using Level = platform::EmberwickAIConfiguration::Level;

namespace {

constexpr RankAndSuit queenOfSpades{Rank::queen, Suit::spades};
constexpr RankAndSuit aceOfSpades{Rank::ace, Suit::spades};
constexpr RankAndSuit kingOfSpades{Rank::king, Suit::spades};
// The order here breaks ties between suits of equal length in shortestSuitGroups, and a suit left
// out would vanish from the groups altogether.
constexpr std::array<Suit, 4> suitOrder = {Suit::hearts, Suit::spades, Suit::diamonds, Suit::clubs};

std::string name(std::int64_t seat, const HeartsBot::Difficulty& difficulty) {
    return std::to_string(seat) + " (" + difficulty.identifier() + ")";
}

std::string moveText(const BotMove& move) {
    return "move(cards: " + cards::description(move.cards) + ", to: " + description(move.to) + ")";
}

// The result points into the given list, so the list must outlive it; null means the card is not
// there.
const HeartsFrozenCard* find(const HeartsFrozenCards& list, const RankAndSuit& card) {
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const HeartsFrozenCard& c) { return cards::rankAndSuit(c) == card; });
    return found == list.end() ? nullptr : &*found;
}

// Compares rank and suit only, so a card counts as chosen whatever its pile or face.
bool isChosen(const std::vector<RankAndSuit>& chosen, const HeartsFrozenCard& card) {
    return std::find(chosen.begin(), chosen.end(), cards::rankAndSuit(card)) != chosen.end();
}

// Highest first: ace to two; equal ranks keep their order.
HeartsFrozenCards highestFirst(HeartsFrozenCards list) {
    // Rank values count up from ace to two, so ascending order puts the ace in front.
    std::stable_sort(list.begin(), list.end(),
                     [](const HeartsFrozenCard& a, const HeartsFrozenCard& b) { return a.rank < b.rank; });
    return list;
}

// The cards not among the chosen ones.
HeartsFrozenCards excludingChoices(const HeartsFrozenCards& list, const std::vector<RankAndSuit>& chosen) {
    HeartsFrozenCards result;
    std::copy_if(list.begin(), list.end(), std::back_inserter(result),
                 [&](const HeartsFrozenCard& c) { return !isChosen(chosen, c); });
    return result;
}

// The cards of one suit, in their order.
HeartsFrozenCards ofSuit(const HeartsFrozenCards& list, Suit suit) {
    HeartsFrozenCards result;
    std::copy_if(list.begin(), list.end(), std::back_inserter(result),
                 [suit](const HeartsFrozenCard& c) { return c.suit == suit; });
    return result;
}

// For each suit in the given order, that suit's cards of `pool` not yet chosen, highest first;
// then sorted by size, fewest first (suit order among equals), without empty groups.
std::vector<std::pair<Suit, HeartsFrozenCards>> shortestSuitGroups(const HeartsFrozenCards& pool,
                                                                   const std::vector<RankAndSuit>& chosen) {
    std::vector<std::pair<Suit, HeartsFrozenCards>> groups;
    // Chosen cards go before grouping, so the sizes compared below count only what is still
    // available.
    const HeartsFrozenCards open = excludingChoices(pool, chosen);
    for (Suit suit : suitOrder) {
        groups.emplace_back(suit, highestFirst(ofSuit(open, suit)));
    }
    // The sort must be stable to keep suitOrder among equal sizes: two hearts and two clubs leave
    // hearts in front.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    // Without this a suit with no cards would sort to the front, and callers read the first or
    // last card of the front group.
    std::erase_if(groups, [](const auto& group) { return group.second.empty(); });
    return groups;
}

// Lowest first: two to ace, equal ranks in the order clubs, diamonds, spades, hearts.
int lowestFirstKey(const HeartsFrozenCard& card) {
    constexpr int suitPlace[] = {3, 2, 1, 0}; // hearts, spades, diamonds, clubs
    // Rank weighs four times the suit place, so suit decides only between equal ranks: the two of
    // clubs gives (12 - 12) * 4 + 0 = 0, the queen of spades (12 - 2) * 4 + 2 = 42 and the ace of
    // hearts 12 * 4 + 3 = 51.
    return (12 - static_cast<int>(card.rank)) * 4 + suitPlace[static_cast<int>(card.suit)];
}

} // namespace

void HeartsBot::log(const std::string& message) const {
    platform::logBotMessage(message,
                            platform::GameBotExecutorLogCategory::botExecutor(platform::SessionType::hearts));
}

BotMove HeartsBot::play(std::int64_t seat, const HeartsFrozenCard& card) const {
    return BotMove{{cards::rankAndSuit(card)}, HeartsPile::trick(seat)};
}

std::optional<BotMove> HeartsBot::nextMove(std::int64_t seat, const Difficulty& difficulty,
                                           const HeartsScoreLedger& ledger,
                                           const HeartsFrozenCards& cards) const {
    // Rounds count from 0, so 3 is the fourth and last one.
    if (ledger.currentRound().round > 3) {
        return std::nullopt;
    }
    if (cards::cardsInPile(cards, HeartsPile::hand(seat)).empty()) {
        return std::nullopt;
    }
    if (rulesMarshall.isTradingComplete(ledger)) {
        return playTrickCard(seat, difficulty, ledger, cards);
    }
    return tradeCard(seat, difficulty, ledger, cards);
}

std::optional<BotMove> HeartsBot::tradeCard(std::int64_t seat, const Difficulty& difficulty,
                                            const HeartsScoreLedger& ledger,
                                            const HeartsFrozenCards& cards) const {
    const auto& round = ledger.currentRound();
    if (rulesMarshall.tradeDirection(round.round) == TradeDirection::none) {
        return std::nullopt;
    }
    const auto onTradePile =
        static_cast<std::int64_t>(cards::cardsInPile(cards, HeartsPile::trade(seat)).size());
    // With one card already on the trade pile, 3 - 1 = 2 cards are still chosen; a full pile gives
    // 0 and no move.
    const std::int64_t missing = HeartsRulesMarshall::cardsPerTrade - onTradePile;
    if (missing <= 0) {
        return std::nullopt;
    }
    log("bot " + name(seat, difficulty) + " is preparing to trade (Round " + std::to_string(round.round) +
        ") with card hand: " + cards::cardListText(cards::cardsInPile(cards, HeartsPile::hand(seat))));
    std::vector<RankAndSuit> chosen;
    // The hand must hold at least this many cards, because chooseCardToTrade ends in a fatal error
    // once nothing is left to choose.
    for (std::int64_t n = 0; n < missing; ++n) {
        chosen.push_back(chooseCardToTrade(seat, difficulty, cards, chosen));
    }
    return BotMove{std::move(chosen), HeartsPile::trade(seat)};
}

RankAndSuit HeartsBot::chooseCardToTrade(std::int64_t seat, const Difficulty& difficulty,
                                         const HeartsFrozenCards& cards,
                                         const std::vector<RankAndSuit>& previousChoices) const {
    const HeartsFrozenCards available =
        excludingChoices(cards::cardsInPile(cards, HeartsPile::hand(seat)), previousChoices);
    const std::string bot = "bot " + name(seat, difficulty);
    // The draw is made for each card, not once per pass, so a medium bot can mix strategic and
    // random choices, with about 60% strategic. Easy and hard bots consume no random number here.
    const bool strategic =
        difficulty.level == Level::hard || (difficulty.level == Level::medium && random_.draw() > 0.4);
    if (strategic) {
        // The queen of spades goes first, then the two spades that rank above her.
        for (const RankAndSuit& wanted : {queenOfSpades, aceOfSpades, kingOfSpades}) {
            if (const HeartsFrozenCard* card = find(available, wanted)) {
                log(bot + " trades " + cards::cardText(*card));
                return wanted;
            }
        }
        const auto groups = shortestSuitGroups(available, {});
        // Thirteen cards in three or four suits always leave a shortest suit of at most four, so a
        // full hand gets past this only with one or two suits, such as a 6 and 7 split.
        if (!groups.empty() && groups.front().second.size() < 5) {
            const auto& [suit, group] = groups.front();
            log(bot + " depletes suit " + std::string(cards::symbol(suit)) + " by trading highest card " +
                cards::cardText(group.front()));
            return cards::rankAndSuit(group.front());
        }
        if (!available.empty()) {
            // Copied by value, because the sorted list is a temporary that is gone after this
            // statement.
            const HeartsFrozenCard highest = highestFirst(available).front();
            log(bot + " trades highest card by trading " + cards::cardText(highest));
            return cards::rankAndSuit(highest);
        }
    }
    // Reached by easy bots and by medium bots whose draw was 0.4 or less. The check comes first
    // because index needs a count above zero.
    if (!available.empty()) {
        const HeartsFrozenCard& card = available[random_.index(available.size())];
        log(bot + " randomly trades " + cards::cardText(card));
        return cards::rankAndSuit(card);
    }
    // No value is returned after this call, so the function relies on it not coming back.
    platform::fatalError(bot + " is unable to trade any cards");
}

std::optional<BotMove> HeartsBot::playTrickCard(std::int64_t seat, const Difficulty& difficulty,
                                                const HeartsScoreLedger& ledger,
                                                const HeartsFrozenCards& cards) const {
    // Answers only on the seat's turn and only while its own trick pile is empty, so a seat that
    // has already played to the trick gets no second card.
    if (seat != rulesMarshall.seatToPlay(cards, ledger) ||
        !cards::cardsInPile(cards, HeartsPile::trick(seat)).empty()) {
        return std::nullopt;
    }
    const auto& round = ledger.currentRound();
    const std::string bot = "bot " + name(seat, difficulty);
    log(bot + " is preparing to play (Round " + std::to_string(round.round) +
        ", Trick: " + std::to_string(round.tricks.size()) +
        ") with card hand: " + cards::cardListText(cards::cardsInPile(cards, HeartsPile::hand(seat))));

    const HeartsFrozenCards hand = cards::cardsInPile(cards, HeartsPile::hand(seat));
    // The opening card is played before the level is looked at, so the holder's difficulty makes
    // no difference to the first lead.
    if (!rulesMarshall.hasOpeningLeadBeenMade(cards)) {
        if (const HeartsFrozenCard* two = find(hand, HeartsRulesMarshall::openingCard)) {
            log(bot + " plays opening card " + std::string(cards::symbol(Suit::clubs)) + "2");
            return play(seat, *two);
        }
    }

    const HeartsFrozenCards playable = rulesMarshall.playableCards(seat, cards, ledger);
    switch (difficulty.level) {
    case Level::easy:
        if (auto move = tryPlayRandomCard(seat, difficulty, playable)) {
            log(bot + " plays random card: " + moveText(*move));
            return move;
        }
        break;
    case Level::medium:
        // The two draws are independent: with cards for both strategies, about 30% of plays are
        // random, 0.7 * 0.6 = 42% are safe and the remaining 28% fall through to the lowest card.
        if (random_.draw() <= 0.3) {
            if (auto move = tryPlayRandomCard(seat, difficulty, playable)) {
                log(bot + " plays random card: " + moveText(*move));
                return move;
            }
        }
        if (random_.draw() <= 0.6) {
            if (auto move = tryPlaySafeCard(seat, difficulty, ledger, cards)) {
                log(bot + " plays safe card: " + moveText(*move));
                return move;
            }
        }
        break;
    case Level::hard: {
        if (auto move = tryPlaySafeCard(seat, difficulty, ledger, cards)) {
            log(bot + " plays safe card: " + moveText(*move));
            return move;
        }
        // No trick is recorded yet, so this is the first one: with no safe card to play, the
        // lowest club goes.
        if (round.tricks.empty()) {
            const HeartsFrozenCards clubs = ofSuit(playable, Suit::clubs);
            if (!clubs.empty()) {
                const HeartsFrozenCard lowest = highestFirst(clubs).back();
                log(bot + " plays first round Club card " + cards::cardText(lowest));
                return play(seat, lowest);
            }
        }
        // When the last recorded trick carries this seat, the bot shortens its shortest playable
        // suit from the bottom: jack and four of clubs against three diamonds plays the four of
        // clubs. Groups run highest first, hence back().
        if (!round.tricks.empty() && round.tricks.back().seat == seat) {
            const auto groups = shortestSuitGroups(playable, {});
            if (!groups.empty()) {
                const auto& [suit, group] = groups.front();
                log(bot + " depletes suit " + std::string(cards::symbol(suit)) + " by playing lowest card " +
                    cards::cardText(group.back()) + "}");
                return play(seat, group.back());
            }
        }
        break;
    }
    }

    // Each level ends up here when its strategies gave no move. The check also protects the
    // dereference below, since min_element on an empty list returns its end.
    if (playable.empty()) {
        log(bot + " can't play");
        return std::nullopt;
    }
    const HeartsFrozenCard lowest = *std::min_element(
        playable.begin(), playable.end(), [](const HeartsFrozenCard& a, const HeartsFrozenCard& b) {
            return lowestFirstKey(a) < lowestFirstKey(b);
        });
    log(bot + " plays lowest card " + cards::cardText(lowest));
    return play(seat, lowest);
}

std::optional<BotMove> HeartsBot::tryPlayRandomCard(std::int64_t seat, const Difficulty& difficulty,
                                                    const HeartsFrozenCards& playable) const {
    // An empty list gives no move instead of reaching index, which needs a count above zero.
    if (playable.empty()) {
        return std::nullopt;
    }
    const HeartsFrozenCard& card = playable[random_.index(playable.size())];
    log("bot " + name(seat, difficulty) + " randomly plays " + cards::cardText(card));
    return play(seat, card);
}

std::optional<BotMove> HeartsBot::tryPlaySafeCard(std::int64_t seat, const Difficulty& difficulty,
                                                  const HeartsScoreLedger& ledger,
                                                  const HeartsFrozenCards& cards) const {
    // Works from the marshall's safe cards rather than the playable ones, so it may find nothing
    // even when the seat can play; the caller then moves on to its next strategy.
    const HeartsFrozenCards safe = rulesMarshall.safeCards(seat, cards, ledger);
    const std::string bot = "bot " + name(seat, difficulty);
    // Costly cards are shed while it is safe: first the queen, ace and king of spades, then the
    // highest heart, then the rest.
    for (const RankAndSuit& wanted : {queenOfSpades, aceOfSpades, kingOfSpades}) {
        if (const HeartsFrozenCard* card = find(safe, wanted)) {
            log(bot + " plays " + std::string(cards::symbol(Suit::spades)) +
                std::string(cards::shortName(wanted.rank)));
            return play(seat, *card);
        }
    }
    const HeartsFrozenCards safeHearts = ofSuit(safe, Suit::hearts);
    if (!safeHearts.empty()) {
        const HeartsFrozenCard highest = highestFirst(safeHearts).front();
        log(bot + " plays a safe Hearts card " + cards::cardText(highest));
        return play(seat, highest);
    }
    if (!safe.empty()) {
        // Hearts and the three high spades have returned above, so only clubs, diamonds and lower
        // spades are compared here.
        const HeartsFrozenCard highest = *std::min_element(
            safe.begin(), safe.end(), [](const HeartsFrozenCard& a, const HeartsFrozenCard& b) {
                return cards::rankAndSuit(a) < cards::rankAndSuit(b);
            });
        log(bot + " plays a safe card " + cards::cardText(highest));
        return play(seat, highest);
    }
    return std::nullopt;
}

} // namespace hearts

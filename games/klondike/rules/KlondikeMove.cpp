/*
 * Builds the text of a move by testing the variant's cases in turn, with cards written by rank and
 * suit and piles by their case literals.
 */
#include "games/klondike/rules/KlondikeMove.hpp"

namespace klondike {

namespace {
// An empty list gives "[]"; the separator goes before each card but the first, so none trails.
std::string cardList(const std::vector<cards::RankAndSuit>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += cards::description(list[i]);
    }
    return text + "]";
}
} // namespace

std::string description(const KlondikeMove& move) {
    if (const auto* m = std::get_if<KlondikeMove::moved>(&move.value)) {
        return "KlondikeMove.moved(cards: " + cardList(m->cards) +
               ", from: " + std::string(caseLiteral(m->from)) + ", to: " + std::string(caseLiteral(m->to)) +
               ")";
    }
    if (const auto* r = std::get_if<KlondikeMove::revealed>(&move.value)) {
        return "KlondikeMove.revealed(card: " + cards::description(r->card) +
               ", in: " + std::string(caseLiteral(r->in)) + ")";
    }
    if (std::holds_alternative<KlondikeMove::deckFlip>(move.value)) {
        return "KlondikeMove.deckFlip";
    }
    // Reached by elimination, so a case added to the variant would be reported as an undo until it
    // gets its own branch above.
    return "KlondikeMove.undo";
}

} // namespace klondike

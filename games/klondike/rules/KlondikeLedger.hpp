#pragma once

#include "games/cards/CardList.hpp"
#include "games/klondike/rules/KlondikeMove.hpp"
#include "games/klondike/rules/KlondikeSettings.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace klondike {

// The history of one match, one group per player action so that one undo takes back a whole
// action. Undo groups (a group holding exactly one `undo`) cancel the nearest older group that
// is neither an undo group nor already cancelled; what remains are the effective groups.
// Undone actions are never redone.
struct KlondikeLedger {
    using Group = std::vector<KlondikeMove>;

    std::vector<Group> moves;
    // The group being filled while the controller carries out one action; never coded.
    std::optional<Group> activeGroup;

    // Opens a group, dropping an open one.
    void beginGroup() { activeGroup = Group{}; }
    // Commits the open group, empty or not.
    void endGroup();
    // Into the open group, or as a group of its own.
    void record(const KlondikeMove& move);

    // Records where the cards come from, before their pile changes: one `moved` per pile of
    // origin, cards in the order given.
    template <cards::CardElement E>
    void recordMoved(const std::vector<E>& cardsAboutToMove, KlondikePile target) {
        std::map<KlondikePile, std::vector<cards::RankAndSuit>> byOrigin;
        std::vector<KlondikePile> origins;
        for (const E& element : cardsAboutToMove) {
            const auto& card = cards::cardOf(element);
            if (!byOrigin.contains(card.pile)) {
                origins.push_back(card.pile);
            }
            byOrigin[card.pile].push_back(cards::rankAndSuit(card));
        }
        for (KlondikePile origin : origins) {
            record(KlondikeMove{KlondikeMove::moved{byOrigin[origin], origin, target}});
        }
    }

    // The index of the newest effective group, if any.
    std::optional<std::size_t> undoTarget() const;
    bool canUndo() const { return undoTarget().has_value(); }
    // The effective groups, oldest first.
    std::vector<const Group*> effectiveGroups() const;
    // The indices of the effective groups, newest first: an undo takes back the newest group
    // not already taken back.
    std::vector<std::size_t> effectiveIndicesNewestFirst() const;

    // Takes back the newest effective group on the table and returns it (empty when there is
    // none; then nothing is recorded). Cards are found by rank and suit.
    template <cards::MovableCardElement E> Group undo(std::vector<E>& table) {
        const std::optional<std::size_t> target = undoTarget();
        if (!target) {
            return {};
        }
        const Group group = moves[*target];
        for (auto it = group.rbegin(); it != group.rend(); ++it) {
            takeBack(*it, table);
        }
        record(KlondikeMove{KlondikeMove::undo{}});
        return group;
    }

    // The groups that hold at least one `undo`.
    std::int64_t numberOfUndos() const;
    // The match's score (at least 0) from the effective groups; 0 without scoring.
    std::int64_t score(KlondikeGameMode gameMode, KlondikeScoringSystem scoring) const;

    // "KlondikeLedger(moves: [[...], [...]])"; the open group is left out.
    std::string description() const;

    friend bool operator==(const KlondikeLedger&, const KlondikeLedger&) = default;

    // Takes back one entry on the table (an undo entry changes nothing).
    template <cards::MovableCardElement E>
    static void takeBack(const KlondikeMove& move, std::vector<E>& table) {
        if (const auto* m = std::get_if<KlondikeMove::moved>(&move.value)) {
            const cards::Face face = m->from == KlondikePile::stock ? cards::Face::down : cards::Face::up;
            for (const cards::RankAndSuit& card : m->cards) {
                putOnTop(table, card, m->from, face);
            }
        } else if (const auto* r = std::get_if<KlondikeMove::revealed>(&move.value)) {
            putOnTop(table, r->card, r->in, cards::Face::down);
        } else if (std::holds_alternative<KlondikeMove::deckFlip>(move.value)) {
            // The stock from its top down back onto the waste restores the waste's old order.
            std::vector<E> stock = cards::cardsInPile(table, KlondikePile::stock);
            for (auto it = stock.rbegin(); it != stock.rend(); ++it) {
                putOnTop(table, cards::rankAndSuit(cards::cardOf(*it)), KlondikePile::waste, cards::Face::up);
            }
        }
    }

private:
    template <cards::MovableCardElement E>
    static void putOnTop(std::vector<E>& table, const cards::RankAndSuit& card, KlondikePile pile,
                         cards::Face face) {
        // The pile's highest sort order is taken before the card joins it.
        const std::int64_t highest = cards::highestSortOrderInPile(table, pile);
        for (E& element : table) {
            auto& candidate = cards::cardOf(element);
            if (cards::rankAndSuit(candidate) == card) {
                candidate.pile = pile;
                candidate.sortOrder = highest + 1;
                candidate.face = face;
                return;
            }
        }
    }
};

// {"moves": [[move, ...], ...]}; a decoded ledger has no open group.
void encodeCoded(host::Encoder& encoder, const KlondikeLedger& ledger);
void decodeCoded(const host::Decoder& decoder, KlondikeLedger& ledger);

} // namespace klondike

/*
 * Keeps a match's moves as groups in the order played and derives undo targets, counts and scores
 * from that history. An undo is recorded as a group of its own instead of erasing anything, so
 * effectiveIndicesNewestFirst works out which groups still stand, and undoTarget, effectiveGroups
 * and score build on its answer. While a group is open its moves sit in activeGroup and stay out
 * of these results until endGroup.
 */
#include "games/klondike/rules/KlondikeLedger.hpp"

#include "platform/foundation/FatalError.hpp"

namespace klondike {

namespace {
bool isUndoGroup(const KlondikeLedger::Group& group) {
    return group.size() == 1 && group.front().isUndo();
}

std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // The builtin returns true on overflow, which plain signed addition would leave undefined.
    if (__builtin_add_overflow(a, b, &sum)) {
        platform::fatalError("klondike score does not fit in 64 bits");
    }
    return sum;
}

std::int64_t checkedMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        platform::fatalError("klondike score does not fit in 64 bits");
    }
    return product;
}
} // namespace

void KlondikeLedger::endGroup() {
    if (activeGroup) {
        moves.push_back(std::move(*activeGroup));
        // Without the reset the optional would still hold the moved-from group, and record would
        // go on filling it.
        activeGroup.reset();
    }
}

void KlondikeLedger::record(const KlondikeMove& move) {
    if (activeGroup) {
        activeGroup->push_back(move);
    } else {
        moves.push_back(Group{move});
    }
}

std::vector<std::size_t> KlondikeLedger::effectiveIndicesNewestFirst() const {
    std::vector<std::size_t> effective;
    // Each undo cancels the nearest older group that still stands. For A, B, undo, C the scan
    // keeps C, counts the undo, skips B and keeps A, giving indices 3 and 0.
    std::size_t pendingUndos = 0;
    for (std::size_t i = moves.size(); i-- > 0;) {
        if (isUndoGroup(moves[i])) {
            ++pendingUndos;
        } else if (pendingUndos > 0) {
            --pendingUndos;
        } else {
            effective.push_back(i);
        }
    }
    return effective;
}

std::optional<std::size_t> KlondikeLedger::undoTarget() const {
    const std::vector<std::size_t> effective = effectiveIndicesNewestFirst();
    if (effective.empty()) {
        return std::nullopt;
    }
    return effective.front();
}

std::vector<const KlondikeLedger::Group*> KlondikeLedger::effectiveGroups() const {
    std::vector<const Group*> effective;
    const std::vector<std::size_t> indices = effectiveIndicesNewestFirst();
    // Reversed to oldest first, because score counts deck flips in playing order. The pointers
    // refer into moves and may dangle once another group is appended.
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        effective.push_back(&moves[*it]);
    }
    return effective;
}

std::int64_t KlondikeLedger::numberOfUndos() const {
    std::int64_t count = 0;
    for (const Group& group : moves) {
        for (const KlondikeMove& move : group) {
            if (move.isUndo()) {
                ++count;
                // A group counts once, however many undos it holds.
                break;
            }
        }
    }
    return count;
}

std::int64_t KlondikeLedger::score(KlondikeGameMode gameMode, KlondikeScoringSystem scoring) const {
    if (scoring == KlondikeScoringSystem::none) {
        return 0;
    }
    std::int64_t total = 0;
    std::int64_t deckFlips = 0;
    for (const Group* group : effectiveGroups()) {
        for (const KlondikeMove& move : *group) {
            if (const auto* m = std::get_if<KlondikeMove::moved>(&move.value)) {
                const auto count = static_cast<std::int64_t>(m->cards.size());
                const bool toFoundation = isFoundation(m->to);
                // A move from one foundation to another matches neither branch and scores nothing.
                if (toFoundation && (isTableau(m->from) || m->from == KlondikePile::waste)) {
                    total = checkedAdd(total, checkedMultiply(10, count));
                } else if (isFoundation(m->from) && isTableau(m->to)) {
                    total = checkedAdd(total, checkedMultiply(-15, count));
                }
            } else if (const auto* r = std::get_if<KlondikeMove::revealed>(&move.value)) {
                if (isTableau(r->in)) {
                    total = checkedAdd(total, 5);
                }
            } else if (std::holds_alternative<KlondikeMove::deckFlip>(move.value)) {
                ++deckFlips;
                if (gameMode == KlondikeGameMode::oneCardDraw) {
                    total = checkedAdd(total, -100);
                } else if (deckFlips > 3) {
                    // Outside one-card draw the first three flips are free; the fourth and later
                    // ones cost 20 each.
                    total = checkedAdd(total, -20);
                }
            }
        }
    }
    // Clamped at the end, not per step: 10 - 100 + 95 gives 5, whereas clamping along the way
    // would give 95.
    return total < 0 ? 0 : total;
}

std::string KlondikeLedger::description() const {
    std::string text = "KlondikeLedger(moves: [";
    for (std::size_t g = 0; g < moves.size(); ++g) {
        if (g > 0) {
            text += ", ";
        }
        text += "[";
        for (std::size_t m = 0; m < moves[g].size(); ++m) {
            if (m > 0) {
                text += ", ";
            }
            text += klondike::description(moves[g][m]);
        }
        text += "]";
    }
    return text + "])";
}

void encodeCoded(host::Encoder& encoder, const KlondikeLedger& ledger) {
    // An open group is not written; endGroup has to run first for its moves to be included.
    encoder.keyed().encode("moves", ledger.moves);
}

void decodeCoded(const host::Decoder& decoder, KlondikeLedger& ledger) {
    ledger.moves = decoder.keyed().decode<std::vector<KlondikeLedger::Group>>("moves");
    // Drops a group left open in the target, which endGroup would otherwise append to the decoded
    // history.
    ledger.activeGroup.reset();
}

} // namespace klondike

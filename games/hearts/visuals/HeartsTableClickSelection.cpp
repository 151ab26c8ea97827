// Choosing cards with clicks on the hearts table: a clicked card is selected, a click on an
// open place sends it there.
#include "games/hearts/visuals/HeartsTablePresentation.hpp"

#include "games/hearts/rules/HeartsRulesMarshall.hpp"

#include <algorithm>

namespace hearts {

bool HeartsTablePresentation::clickSelects(const cards::RankAndSuit& card) const {
    const auto listener = listener_.lock();
    // In the auto-move mode a press sends the card at once and nothing is chosen.
    if (listener && listener->singleClickMode() == HeartsSingleClickMode::autoMove) {
        return false;
    }
    const auto targets = listener ? listener->dropTargets(card) : std::vector<HeartsPile>{};
    return !targets.empty() && targets.front().isTrade();
}

void HeartsTablePresentation::clicked(const host::Entity& entity) {
    const auto card = cardOf(entity);
    if (card && selection_.contains(*card)) {
        endSelections([&](const cards::RankAndSuit& chosen) { return chosen == *card; }, true);
        return;
    }
    pressed(entity);
}

void HeartsTablePresentation::selected(const std::shared_ptr<platform::CardSelectionSession>& session) {
    const auto listener = listener_.lock();
    const auto& entities = session->entities();
    const auto card = entities.empty() || !entities.front() ? std::nullopt : cardOf(*entities.front());
    if (!card || !listener || isCarrying() || selection_.contains(*card) || !listener->acceptsCard(*card)) {
        session->cancel();
        return;
    }
    // The chosen cards go onto one pile together: a card bound elsewhere is let go, and so is
    // the oldest once the pile would take no more.
    const auto targets = listener->dropTargets(*card);
    endSelections([&](const cards::RankAndSuit& chosen) { return listener->dropTargets(chosen) != targets; },
                  false);
    const auto lying = static_cast<std::size_t>(
        std::count_if(shown_.begin(), shown_.end(),
                      [&](const HeartsCodableCard& onTable) { return onTable.pile == targets.front(); }));
    const auto room =
        targets.front().isTrade() ? static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade) : 1;
    if (lying >= room) {
        session->cancel();
        return;
    }
    while (selection_.cards().size() >= room - lying) {
        const auto oldest = selection_.sessions().front();
        oldest->cancel();
        selection_.remove(*oldest);
    }
    selection_.add(session, *card);
    playAt(sounds_.selectSound, *card);
    showSelection();
}

void HeartsTablePresentation::deselected(const platform::CardSelectionSession& session) {
    if (selection_.remove(session)) {
        showSelection();
    }
}

void HeartsTablePresentation::endSelections(const std::function<bool(const cards::RankAndSuit&)>& matches,
                                            bool dropped) {
    for (const auto& session : selection_.sessionsWhere(matches)) {
        if (dropped) {
            session->drop();
        } else {
            session->cancel();
        }
        deselected(*session);
    }
}

void HeartsTablePresentation::showSelection() {
    if (selection_.empty()) {
        pointedPlace_.reset();
    }
    raiseLocalHands();
    refreshCardLooks();
    if (!isCarrying()) {
        showDropSpots(selectionTargets());
    }
    showHints();
}

} // namespace hearts

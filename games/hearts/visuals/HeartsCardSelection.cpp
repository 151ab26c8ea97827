/*
 * Keeps the chosen cards in one vector that is searched from the front: cards are added and looked
 * up by value, but removed by session id. Nothing here ends a session.
 */
#include "games/hearts/visuals/HeartsCardSelection.hpp"

#include <algorithm>

namespace hearts {

void HeartsCardSelection::add(Session session, const cards::RankAndSuit& card) {
    // A null session or a card already held is ignored, so each card is listed once and remove()
    // can dereference every session.
    if (session && !contains(card)) {
        chosen_.push_back({std::move(session), card});
    }
}

bool HeartsCardSelection::remove(const platform::CardSelectionSession& session) {
    return std::erase_if(chosen_,
                         [&](const Chosen& chosen) { return chosen.session->id() == session.id(); }) > 0;
}

bool HeartsCardSelection::contains(const cards::RankAndSuit& card) const {
    return std::any_of(chosen_.begin(), chosen_.end(),
                       [&](const Chosen& chosen) { return chosen.card == card; });
}

std::vector<cards::RankAndSuit> HeartsCardSelection::cards() const {
    std::vector<cards::RankAndSuit> cards;
    for (const Chosen& chosen : chosen_) {
        cards.push_back(chosen.card);
    }
    return cards;
}

std::vector<HeartsCardSelection::Session>
HeartsCardSelection::sessionsWhere(const std::function<bool(const cards::RankAndSuit&)>& matches) const {
    // The result is a separate list, so the caller can end these sessions, and remove() can change
    // chosen_, while it is being walked.
    std::vector<Session> sessions;
    for (const Chosen& chosen : chosen_) {
        if (matches(chosen.card)) {
            sessions.push_back(chosen.session);
        }
    }
    return sessions;
}

} // namespace hearts

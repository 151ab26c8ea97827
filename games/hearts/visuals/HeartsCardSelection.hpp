#pragma once

#include "games/cards/RankAndSuit.hpp"

#include "platform/input/CardInputSessions.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace hearts {

// The cards the player has chosen with clicks, each held by the input coordinator's selection
// session that chose it, in the order they were chosen. A session is ended by whoever decides
// (a click on the chosen card, a press on a pile, a drag, the table moving on), and its end
// comes back to the table, which forgets it here.
class HeartsCardSelection {
public:
    using Session = std::shared_ptr<platform::CardSelectionSession>;

    void add(Session session, const cards::RankAndSuit& card);
    // Forgets a session that ended; false when it was not held.
    bool remove(const platform::CardSelectionSession& session);

    bool empty() const { return chosen_.empty(); }
    bool contains(const cards::RankAndSuit& card) const;
    std::vector<cards::RankAndSuit> cards() const;
    // The sessions whose card matches, oldest first, for the caller to end.
    std::vector<Session> sessionsWhere(const std::function<bool(const cards::RankAndSuit&)>& matches) const;
    std::vector<Session> sessions() const {
        return sessionsWhere([](const cards::RankAndSuit&) { return true; });
    }

private:
    struct Chosen {
        Session session;
        cards::RankAndSuit card;
    };
    std::vector<Chosen> chosen_;
};

} // namespace hearts

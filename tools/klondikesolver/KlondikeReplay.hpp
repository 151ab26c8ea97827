#pragma once

#include "games/klondike/rules/KlondikeCodableCard.hpp"
#include "games/klondike/rules/KlondikeLedger.hpp"
#include "games/klondike/rules/KlondikeSettings.hpp"
#include "games/klondike/rules/KlondikeStatistics.hpp"
#include "tools/klondikesolver/KlondikeAction.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace klondike::solver {

// Plays requests on a headless table exactly as the game applies executed requests: every move
// is checked by the rules marshall (pickup, then drop), draws turn one or three stock cards and
// flip the waste back when the stock is empty, uncovered tableau cards turn face up, and a table
// with an empty stock and waste and no face-down card completes itself. Used to prove that a
// solver's line really wins under the game's rules.
class KlondikeReplay {
public:
    KlondikeReplay(std::int64_t seed, KlondikeGameMode gameMode);

    // False, with the reason, when the game would refuse the request.
    bool play(const KlondikeAction& action, std::string* refusal = nullptr);
    // Every card on a foundation.
    bool isWon() const;

    const std::vector<KlondikeCodableCard>& table() const { return table_; }
    const KlondikeLedger& ledger() const { return ledger_; }
    const KlondikeStatistics& statistics() const { return statistics_; }

    // Plays the whole line; true when it ends in a won table.
    static bool wins(std::int64_t seed, KlondikeGameMode gameMode, const std::vector<KlondikeAction>& actions,
                     std::string* failure = nullptr);

private:
    void putOnTop(const cards::RankAndSuit& card, KlondikePile pile, cards::Face face);
    bool draw(std::string* refusal);
    bool move(const KlondikeAction& action, std::string* refusal);
    void revealTableauTopCards();
    void completeIfPossible();

    KlondikeGameMode gameMode_;
    std::vector<KlondikeCodableCard> table_;
    KlondikeLedger ledger_;
    KlondikeStatistics statistics_;
};

} // namespace klondike::solver

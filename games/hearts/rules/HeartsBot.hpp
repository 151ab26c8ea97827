#pragma once

#include "games/hearts/rules/HeartsBotRandom.hpp"
#include "games/hearts/rules/HeartsRulesMarshall.hpp"
#include "platform/contract/AiConfiguration.hpp"

#include <optional>
#include <string>
#include <vector>

namespace hearts {

// A bot's decision: put these cards on this pile (its pass onto its own trade pile, or one card
// onto its own trick pile). "Nothing to do" is an empty optional.
struct BotMove {
    std::vector<cards::RankAndSuit> cards;
    HeartsPile to;
    friend bool operator==(const BotMove&, const BotMove&) = default;
};

// The Hearts bot's procedures. It reads snapshots only, never plays a card the rules forbid, and
// differs by difficulty in how often it chooses at random and which strategies it tries.
class HeartsBot {
public:
    using Difficulty = platform::EmberwickAIConfiguration;

    explicit HeartsBot(HeartsBotRandom& random) : random_(random) {}

    // Pass while the round passes, play while tricks run; nothing once the match's four rounds
    // are over or the seat's hand is empty.
    std::optional<BotMove> nextMove(std::int64_t seat, const Difficulty& difficulty,
                                    const HeartsScoreLedger& ledger, const HeartsFrozenCards& cards) const;

    // The cards still missing from the seat's pass (3 less what its trade pile already holds: a
    // seat taken over by a bot mid-pass completes it instead of overfilling it).
    std::optional<BotMove> tradeCard(std::int64_t seat, const Difficulty& difficulty,
                                     const HeartsScoreLedger& ledger, const HeartsFrozenCards& cards) const;
    cards::RankAndSuit chooseCardToTrade(std::int64_t seat, const Difficulty& difficulty,
                                         const HeartsFrozenCards& cards,
                                         const std::vector<cards::RankAndSuit>& previousChoices) const;
    std::optional<BotMove> playTrickCard(std::int64_t seat, const Difficulty& difficulty,
                                         const HeartsScoreLedger& ledger,
                                         const HeartsFrozenCards& cards) const;
    std::optional<BotMove> tryPlayRandomCard(std::int64_t seat, const Difficulty& difficulty,
                                             const HeartsFrozenCards& playable) const;
    std::optional<BotMove> tryPlaySafeCard(std::int64_t seat, const Difficulty& difficulty,
                                           const HeartsScoreLedger& ledger,
                                           const HeartsFrozenCards& cards) const;

    HeartsRulesMarshall rulesMarshall;

private:
    void log(const std::string& message) const;
    BotMove play(std::int64_t seat, const HeartsFrozenCard& card) const;

    HeartsBotRandom& random_;
};

} // namespace hearts

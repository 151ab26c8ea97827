#pragma once

// The pace of the hearts table's animations and the small helpers its parts share.

#include "games/hearts/rules/HeartsTable.hpp"
#include "games/hearts/visuals/HeartsCardTimelines.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace hearts::table_pace {

// How long each stage of a drop takes, and how long the table rests before it.
struct StepTiming {
    double pause;
    double seconds;
    float lift;
};

inline StepTiming timingOf(HeartsTableStep::Kind kind) {
    switch (kind) {
    case HeartsTableStep::Kind::placed:
        return {0.0, 0.35, 0.02f};
    case HeartsTableStep::Kind::traded:
        return {0.4, 0.6, 0.03f};
    case HeartsTableStep::Kind::trickCollected:
        return {0.8, timelines::collectSeconds(1.0), 0.02f};
    case HeartsTableStep::Kind::roundDealt:
        return {0.0, 0.0, 0.0f};
    case HeartsTableStep::Kind::matchOver:
        return {0.0, 0.0, 0.0f};
    }
    return {0.0, 0.35, 0.02f};
}

// How long the cards of a hand take to stand out when they may be played, or to go back.
constexpr double playableGlideSeconds = 0.1;

// How long the cards take to turn over when the seats played here change.
constexpr double reseatTurnSeconds = 0.2;

// How long trays take to fade in or out.
constexpr double trayFadeSeconds = 0.5;

// A seat that takes every point gives 26 to each other seat instead, counted a point at a time
// (0.06 s apart) on the scores.
constexpr std::int64_t moonPoints = 26;
constexpr double moonCountStep = 0.02 * 3.0;
// The round's end plays its moments three times as long as their base durations: the trophy
// springs up in 1.2 s and shrinks away in 0.3 s.
constexpr double moonFactor = 3.0;

// The pause between two point cards counted at a round's end.
constexpr double pointCountStep = 0.15;

// The pass's exchange: the seats receive their cards one after another, the cards of a seat a
// little apart, and the cards it kept close up just after they set off.
constexpr double receivingSeatStagger = 0.4;
constexpr double receivedCardStagger = 0.03;
constexpr double keptCardsWait = 0.06;

// The pace of a card laid down: twice the pace unit.
constexpr double dropPace = 2.0;

// The pace of a round's end: the score piles spread out at three times the pace unit.
constexpr double roundEndPace = 3.0;

// The card dealt n-th when the order of the deal is not known: one to each seat in turn, each
// hand from its first card on.
inline std::vector<cards::RankAndSuit> handsInTurn(const std::vector<HeartsCodableCard>& table) {
    std::vector<HeartsCodableCard> order;
    for (const HeartsCodableCard& card : table) {
        if (card.pile.isHand()) {
            order.push_back(card);
        }
    }
    std::stable_sort(order.begin(), order.end(), [](const HeartsCodableCard& a, const HeartsCodableCard& b) {
        return std::pair{a.sortOrder, a.pile.seat()} < std::pair{b.sortOrder, b.pile.seat()};
    });
    return cards::rankAndSuits(order);
}

inline std::string pointsText(std::int64_t total, std::int64_t round) {
    return std::to_string(total) + (round > 0 ? "  (+" + std::to_string(round) + ")" : "");
}

} // namespace hearts::table_pace

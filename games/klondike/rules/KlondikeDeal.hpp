#pragma once

#include "games/klondike/rules/KlondikeCodableCard.hpp"
#include "games/klondike/rules/KlondikeSettings.hpp"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace klondike {

// The deal of a seed as table values: what every device lays out for that seed. The controller
// moves its live cards the same way; headless tools (the solver, tests) use this directly.
struct KlondikeDeal {
    // (count, pile): tableau pile number i receives i cards.
    static constexpr std::array<std::pair<int, KlondikePile>, 7> dealPlan = {
        std::pair{1, KlondikePile::tableau1}, std::pair{2, KlondikePile::tableau2},
        std::pair{3, KlondikePile::tableau3}, std::pair{4, KlondikePile::tableau4},
        std::pair{5, KlondikePile::tableau5}, std::pair{6, KlondikePile::tableau6},
        std::pair{7, KlondikePile::tableau7}};

    // The 52 cards of a new deck face down in the stock, sortOrder 0 ... 51 in deck order.
    static std::vector<KlondikeCodableCard> newDeck();

    // The stock's cards shuffled with the seed: the shuffled list renumbered 0 ... 51, face
    // down. Seeds s and -s give the same order (the generator takes the seed's magnitude).
    static std::vector<KlondikeCodableCard> shuffledStock(std::int64_t seed);

    // Deals a shuffled stock: tableau7 first (seven cards) down to tableau1, each pile's last card
    // face up, then one waste card (three in three-card draw) from the stock's top.
    static void deal(std::vector<KlondikeCodableCard>& table, KlondikeGameMode gameMode);

    // shuffledStock then deal.
    static std::vector<KlondikeCodableCard> dealtTable(std::int64_t seed, KlondikeGameMode gameMode);
};

} // namespace klondike

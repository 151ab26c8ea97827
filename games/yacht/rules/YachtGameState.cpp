/*
 * Builds and changes the rules state of a match, with dice and score sheets held in maps keyed by
 * die id and seat number. The constructor creates one sheet per seat, and the sheet accessors look
 * a seat up without ever adding one, so these methods leave the set of seats as constructed.
 * Totals are summed from the sheets on request, not stored.
 */
#include "games/yacht/rules/YachtGameState.hpp"

#include "platform/foundation/FatalError.hpp"

namespace yacht {

YachtGameState::YachtGameState(std::int64_t rounds, std::int64_t players, std::int64_t throws)
    : numberOfRounds(rounds), numberOfPlayers(players), numberOfThrows(throws), currentThrowsLeft(throws) {
    // A negative count would otherwise skip the seat loop and leave a match without sheets; zero
    // is accepted and does give that.
    if (players < 0) {
        platform::fatalError("A yacht match cannot have a negative number of seats");
    }
    for (std::int64_t seat = 0; seat < players; ++seat) {
        playerScores[seat] = {};
    }
    for (std::int64_t id = 0; id < diceCount; ++id) {
        currentDice[id] = DiceStateData{id, 1, false};
    }
}

std::vector<YachtGameState::DiceStateData> YachtGameState::sortedDice() const {
    std::vector<DiceStateData> dice;
    // std::map iterates by ascending key, so the list comes out in id order without a sort.
    for (const auto& [id, die] : currentDice) {
        dice.push_back(die);
    }
    return dice;
}

void YachtGameState::updateDice(const std::vector<DiceStateData>& dice) {
    for (const auto& die : dice) {
        currentDice[die.id] = die;
    }
}

const YachtScoreSheet& YachtGameState::scores(std::int64_t seat) const {
    auto found = playerScores.find(seat);
    if (found == playerScores.end()) {
        platform::fatalError("Tried to retrieve scores for invalid player");
    }
    return found->second;
}

void YachtGameState::setScores(std::int64_t seat, YachtScoreSheet sheet) {
    auto found = playerScores.find(seat);
    if (found == playerScores.end()) {
        platform::fatalError("Tried to set scores for invalid player");
    }
    found->second = std::move(sheet);
}

void YachtGameState::setScore(std::int64_t seat, YachtCategory category, std::int64_t points) {
    auto found = playerScores.find(seat);
    if (found == playerScores.end()) {
        platform::fatalError("Tried to set scores for invalid player");
    }
    // Fills the category or overwrites the points already there; no scoring rule is applied here.
    found->second[category] = points;
}

std::map<std::int64_t, std::int64_t> YachtGameState::totals() const {
    std::map<std::int64_t, std::int64_t> result;
    for (const auto& [seat, sheet] : playerScores) {
        result[seat] = sheetTotal(sheet);
    }
    return result;
}

std::int64_t sheetTotal(const YachtScoreSheet& sheet) {
    std::int64_t total = 0;
    for (YachtCategory category : allYachtCategories) {
        // An unfilled category has no entry and adds nothing: a sheet holding just 3 and 8 points
        // totals 11.
        if (auto found = sheet.find(category); found != sheet.end()) {
            total += found->second;
        }
    }
    return total;
}

} // namespace yacht

#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattleBotRandom.hpp"
#include "games/seabattle/rules/SeaBattleGameBoardNetworked.hpp"
#include "games/seabattle/rules/SeaBattleShipInstanceNetworked.hpp"

#include "platform/contract/AiConfiguration.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace seabattle {

// How a difficulty plays.
struct BotConfigurationParameters {
    // Probability of following up a live hit (target mode) when there is one.
    float chanceToFocusOnTarget = 0;
    // In target mode, probability of choosing a cell that hits.
    float chanceToHitTarget = 0;
    // In hunt mode, probability of firing at the hottest cell instead of a random one.
    float chanceToHuntStrategically = 0;
};

// How many placements of the ships still afloat could cover each cell. A cell no placement
// covers has no entry (and reads 0).
struct SeaBattleHeatMap {
    std::int64_t width = 0;
    std::int64_t height = 0;
    // Row by row; empty where no placement covers the cell.
    std::vector<std::optional<std::int64_t>> heat;

    std::optional<std::int64_t> at(const GridPosition& cell) const;
};

// The bot's two decisions, made afresh from the boards every time: where to put the next
// ship, and which cell to fire at. Where the boards are inconsistent and no decision exists,
// the answer is nothing (the bot then passes) rather than an end of the program.
struct SeaBattleBotLogic {
    // How each difficulty plays, made once on first use (safe from any thread).
    static const std::map<platform::EmberwickAIConfiguration::Level, BotConfigurationParameters>&
    configurationParameterTable();
    // The difficulty's entry of that table.
    static BotConfigurationParameters
    configurationParameters(const platform::EmberwickAIConfiguration& level);

    // Ships go largest first (carrier, battleship, cruiser, submarine, destroyer); the next
    // one missing from the board is put in a pose drawn uniformly from its legal poses.
    // Nothing when the fleet is complete or the ship fits nowhere.
    static std::optional<SeaBattleShipInstanceNetworked>
    tryGetNextShipPlacement(std::int64_t seat, const SeaBattleGameBoardNetworked& board,
                            SeaBattleBotRandom& random);
    // The ship tryGetNextShipPlacement places next, if any.
    static std::optional<SeaBattleShipType> nextShipToPlace(const SeaBattleGameBoardNetworked& board);
    // Every pose in which the ship lies wholly inside without overlapping a ship of the board,
    // by orientation, then row, then column.
    static std::vector<SeaBattlePose> legalPoses(SeaBattleShipType type,
                                                 const SeaBattleGameBoardNetworked& board);

    // The cell the attacking seat fires at on the target board: follow up the last live hit
    // (target mode) or hunt by heat or at random.
    static std::optional<GridPosition> computeAttack(std::int64_t seat,
                                                     const platform::EmberwickAIConfiguration& level,
                                                     const SeaBattleGameBoardNetworked& board,
                                                     SeaBattleBotRandom& random);
    // A cell not yet attacked, drawn uniformly; nothing when every cell has been.
    static std::optional<GridPosition> randomUnattackedPosition(const SeaBattleGameBoardNetworked& board,
                                                                SeaBattleBotRandom& random);

    // The steps, exposed for tests.
    static std::vector<SeaBattleShipType> remainingShipTypes(const SeaBattleGameBoardNetworked& board);
    // The latest attack point on a ship that is still afloat.
    static std::optional<GridPosition> lastLiveHit(const SeaBattleGameBoardNetworked& board);
    static SeaBattleHeatMap buildHeatMap(const SeaBattleGameBoardNetworked& board,
                                         const std::vector<SeaBattleShipType>& remaining);
    static std::string heatMapDescription(const SeaBattleHeatMap& heatMap);
    // The cells target mode may choose from: per direction (east, south, west, north) the first
    // unattacked cell past the live hits in line with lastHit, within four cells.
    static std::vector<GridPosition> targetCandidates(const SeaBattleGameBoardNetworked& board,
                                                      const GridPosition& lastHit);
};

} // namespace seabattle

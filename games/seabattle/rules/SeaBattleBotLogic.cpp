/*
 * Chooses where the computer opponent puts its ships and which cell it attacks. Boards of
 * unworkable size are turned away before a BoardKnowledge table is built from them, and the search
 * helpers look cells up in that table. Placement collects the legal poses of the longest missing
 * ship and draws one. An attack either follows up the latest hit on a floating ship or hunts over
 * the grid, by heat or at random, with the level's chances deciding at each fork. Randomness comes
 * only from the generator passed in, so the order of the draws is part of the result.
 */
#include "games/seabattle/rules/SeaBattleBotLogic.hpp"

#include "games/seabattle/rules/SeaBattleLog.hpp"

#include <algorithm>
#include <array>
#include <iomanip>
#include <set>
#include <sstream>

namespace seabattle {

namespace {

using Level = platform::EmberwickAIConfiguration::Level;

// Boards larger than this are no sea battle board; the bot does not allocate for them.
constexpr std::int64_t largestBoardSide = 100;

// Must hold before a BoardKnowledge is built. Its tables have width times height entries, and with
// both sides between 1 and 100 that product is at least 1 and at most 10000, so it can neither
// overflow nor turn negative.
bool isWorkableBoard(const SeaBattleGameBoardNetworked& board) {
    return board.width > 0 && board.height > 0 && board.width <= largestBoardSide &&
           board.height <= largestBoardSide;
}

// What the board says about each cell, looked up once per decision instead of searching the
// ship and attack lists for every cell of every trial placement. Answers exactly as the
// board's own queries do.
class BoardKnowledge {
public:
    // Fills the tables in one pass over the ships and one over the attacks. In shipAt_, -1 means
    // no ship, because 0 may be a ship type's number; where two ships share a cell, the later one
    // in the list stays. The type's number also indexes sunk_, so it must be below fleetSize.
    explicit BoardKnowledge(const SeaBattleGameBoardNetworked& board)
        : width_(board.width), height_(board.height),
          shipAt_(static_cast<std::size_t>(board.width * board.height), -1),
          attacked_(static_cast<std::size_t>(board.width * board.height), false) {
        for (const auto& [type, ship] : board.ships) {
            for (const GridPosition& cell : ship.occupiedPositions()) {
                // Without this test a cell beyond the edge could land on another one: on a board
                // 10 wide, (10,0) has index 10, which belongs to (0,1).
                if (isInside(cell))
                    shipAt_[index(cell)] = static_cast<int>(type);
            }
            sunk_[static_cast<std::size_t>(type)] = board.isShipSunk(type);
        }
        for (const GridPosition& point : board.attackPoints) {
            if (isInside(point))
                attacked_[index(point)] = true;
        }
    }

    bool isInside(const GridPosition& cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_;
    }
    // Row by row: on a board 10 wide, (3,2) is entry 23. SeaBattleHeatMap::at uses the same
    // formula, so the heat written through this index is read back from the same cell.
    std::size_t index(const GridPosition& cell) const {
        return static_cast<std::size_t>(cell.y * width_ + cell.x);
    }
    // Only for cells inside.
    bool isAttacked(const GridPosition& cell) const { return attacked_[index(cell)]; }
    // Only for cells inside, as the index is not checked here.
    std::optional<SeaBattleShipType> ship(const GridPosition& cell) const {
        const int type = shipAt_[index(cell)];
        return type < 0 ? std::nullopt : std::optional(static_cast<SeaBattleShipType>(type));
    }
    bool isSunk(SeaBattleShipType type) const { return sunk_[static_cast<std::size_t>(type)]; }

    // A cell on which a ship still afloat could lie, from what the attacker knows.
    bool couldHold(const GridPosition& cell) const {
        // This has to come first, since the lookups below do not check their index.
        if (!isInside(cell))
            return false;
        const auto type = ship(cell);
        // A hit on a floating ship still counts as possible, while a miss or a cell of a sunk ship
        // does not. An unattacked cell gives true both on open water and on a floating ship, so
        // the answer does not give away where an unhit ship lies.
        return type ? !isSunk(*type) : !isAttacked(cell);
    }
    // A cell free of ships (for placing).
    bool isFree(const GridPosition& cell) const { return isInside(cell) && !ship(cell); }

private:
    std::int64_t width_;
    std::int64_t height_;
    std::vector<int> shipAt_;
    std::vector<bool> attacked_;
    // Types without a ship on the board stay false.
    std::array<bool, fleetSize> sunk_{};
};

std::string label(std::int64_t seat, const platform::EmberwickAIConfiguration& level) {
    return std::to_string(seat) + " (" + level.identifier() + ")";
}

std::string hitOrMiss(const SeaBattleGameBoardNetworked& board, const GridPosition& cell) {
    return board.hasShip(cell) ? "hit" : "miss";
}

std::string posesText(const std::vector<SeaBattlePose>& poses) {
    std::string text = "[";
    for (std::size_t i = 0; i < poses.size(); ++i)
        text += (i > 0 ? ", " : "") + poses[i].debugDescription();
    return text + "]";
}

std::string typesText(const std::vector<SeaBattleShipType>& types) {
    std::string text = "[";
    for (std::size_t i = 0; i < types.size(); ++i)
        text += (i > 0 ? ", " : "") + std::string(caseName(types[i]));
    return text + "]";
}

// Lists the cells row by row from (0,0). A draw picks by place in this list, so another order
// would turn the same draw into another cell.
std::vector<GridPosition> unattackedCells(const SeaBattleGameBoardNetworked& board,
                                          const BoardKnowledge& knowledge) {
    std::vector<GridPosition> cells;
    for (std::int64_t y = 0; y < board.height; ++y) {
        for (std::int64_t x = 0; x < board.width; ++x) {
            if (!knowledge.isAttacked({x, y}))
                cells.push_back({x, y});
        }
    }
    return cells;
}

std::optional<GridPosition> pick(const std::vector<GridPosition>& cells, SeaBattleBotRandom& random) {
    // An empty list uses up no draw and leaves no index to choose; callers treat the missing cell
    // as no attack.
    if (cells.empty())
        return std::nullopt;
    return cells[random.nextIndex(cells.size())];
}

// Counts, for each cell, the ways a remaining ship could lie across it. Every type is tried from
// every cell in every orientation, and a placement that fits adds 1 to each cell it covers, so a
// cell crossed by five fitting placements has heat 5. Cells already hit on a floating ship gather
// heat too, which is why the hunt looks only at unattacked cells.
SeaBattleHeatMap heatMap(const SeaBattleGameBoardNetworked& board, const BoardKnowledge& knowledge,
                         const std::vector<SeaBattleShipType>& remaining) {
    SeaBattleHeatMap map{board.width, board.height, {}};
    map.heat.resize(static_cast<std::size_t>(board.width * board.height));
    for (std::int64_t y = 0; y < board.height; ++y) {
        for (std::int64_t x = 0; x < board.width; ++x) {
            for (const SeaBattleOrientation orientation : allOrientations) {
                for (const SeaBattleShipType type : remaining) {
                    const auto cells = shipCells(type, {{x, y}, orientation});
                    // One impossible cell rules out the whole placement, and this also drops ships
                    // that would run off the edge.
                    if (!std::all_of(cells.begin(), cells.end(),
                                     [&](const GridPosition& cell) { return knowledge.couldHold(cell); }))
                        continue;
                    for (const GridPosition& cell : cells) {
                        auto& heat = map.heat[knowledge.index(cell)];
                        // The first placement turns an empty entry into 1. A cell no placement
                        // covers stays empty rather than 0.
                        heat = heat.value_or(0) + 1;
                    }
                }
            }
        }
    }
    return map;
}

// The latest attack point (in attack order) that lies on a ship still afloat.
std::optional<GridPosition> latestLiveHit(const SeaBattleGameBoardNetworked& board,
                                          const BoardKnowledge& knowledge) {
    for (auto point = board.attackPoints.rbegin(); point != board.attackPoints.rend(); ++point) {
        // Points outside are passed over before the unchecked lookup below.
        if (!knowledge.isInside(*point))
            continue;
        if (const auto type = knowledge.ship(*point); type && !knowledge.isSunk(*type))
            return *point;
    }
    return std::nullopt;
}

// Walks from the last hit in four directions, through attacked cells of floating ships, and takes
// the first unattacked cell on each way. That gives at most four candidates. With hits at (3,2)
// and (4,2), the walk to the right from (3,2) passes (4,2) and offers (5,2).
std::vector<GridPosition> candidatesAround(const BoardKnowledge& knowledge, const GridPosition& lastHit) {
    std::int64_t longest = 0;
    // The reach comes from the longest type there is, not from the longest still afloat.
    for (const SeaBattleShipType type : allShipTypes)
        longest = std::max(longest, cellCount(type));
    static constexpr std::array<std::pair<std::int64_t, std::int64_t>, 4> directions{
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    std::vector<GridPosition> candidates;
    if (longest <= 1)
        return candidates;
    for (const auto& [dx, dy] : directions) {
        std::optional<GridPosition> p = lastHit.offsetBy(dx, dy);
        // The count starts at 2 because the last hit is the first cell of the line and p the
        // second. An overflowing offset leaves p empty and ends the walk.
        for (std::int64_t step = 2; p; ++step) {
            if (!knowledge.isInside(*p))
                break;
            if (!knowledge.isAttacked(*p)) {
                candidates.push_back(*p);
                break;
            }
            const auto type = knowledge.ship(*p);
            // A miss or a sunk ship closes this direction, as does a line of hits already as long
            // as the longest ship. The type is not compared with that of the last hit, so the walk
            // may cross into a neighbouring floating ship.
            if (!type || knowledge.isSunk(*type) || step == longest)
                break;
            p = p->offsetBy(dx, dy);
        }
    }
    return candidates;
}

} // namespace

std::optional<std::int64_t> SeaBattleHeatMap::at(const GridPosition& cell) const {
    // Nothing is returned both for a cell outside and for one inside that no placement covers;
    // callers cannot tell the two apart.
    if (cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height)
        return std::nullopt;
    return heat[static_cast<std::size_t>(cell.y * width + cell.x)];
}

const std::map<Level, BotConfigurationParameters>& SeaBattleBotLogic::configurationParameterTable() {
    // Built on the first call and then shared. The language makes that initialisation happen once
    // even when several threads arrive together.
    static const std::map<Level, BotConfigurationParameters> table{
        {Level::easy, {0.3f, 0.3f, 0.0f}},
        {Level::medium, {0.9f, 0.3f, 0.5f}},
        {Level::hard, {1.0f, 0.3f, 0.8f}},
    };
    return table;
}

BotConfigurationParameters
SeaBattleBotLogic::configurationParameters(const platform::EmberwickAIConfiguration& level) {
    const auto& table = configurationParameterTable();
    if (const auto found = table.find(level.level); found != table.end())
        return found->second;
    // A level from outside the three (a stored or received value): told, and played as hard.
    logGameError("No configuration parameters are defined for Sea Battle bot configuration " +
                 std::to_string(static_cast<int>(level.level)));
    // Cannot fail, since the table above always has this entry.
    return table.at(Level::hard);
}

std::optional<SeaBattleShipType>
SeaBattleBotLogic::nextShipToPlace(const SeaBattleGameBoardNetworked& board) {
    std::array<SeaBattleShipType, fleetSize> order = allShipTypes;
    // Longest first, while the grid is at its emptiest. The stable sort keeps types of equal
    // length in the order of allShipTypes, so the same board always gives the same next ship.
    std::stable_sort(order.begin(), order.end(),
                     [](SeaBattleShipType a, SeaBattleShipType b) { return cellCount(a) > cellCount(b); });
    for (const SeaBattleShipType type : order) {
        if (!board.hasShip(type))
            return type;
    }
    return std::nullopt;
}

// Tries every cell and orientation and keeps the poses whose cells are all inside and free. Only
// the ship's own cells are tested, so poses that touch another ship are kept. An unworkable board
// gives an empty list.
std::vector<SeaBattlePose> SeaBattleBotLogic::legalPoses(SeaBattleShipType type,
                                                         const SeaBattleGameBoardNetworked& board) {
    std::vector<SeaBattlePose> poses;
    if (!isWorkableBoard(board))
        return poses;
    const BoardKnowledge knowledge(board);
    for (const SeaBattleOrientation orientation : allOrientations) {
        for (std::int64_t y = 0; y < board.height; ++y) {
            for (std::int64_t x = 0; x < board.width; ++x) {
                const SeaBattlePose pose{{x, y}, orientation};
                const auto cells = shipCells(type, pose);
                if (std::all_of(cells.begin(), cells.end(),
                                [&](const GridPosition& cell) { return knowledge.isFree(cell); }))
                    poses.push_back(pose);
            }
        }
    }
    return poses;
}

std::optional<SeaBattleShipInstanceNetworked>
SeaBattleBotLogic::tryGetNextShipPlacement(std::int64_t seat, const SeaBattleGameBoardNetworked& board,
                                           SeaBattleBotRandom& random) {
    const auto type = nextShipToPlace(board);
    if (!type)
        return std::nullopt;
    const auto poses = legalPoses(*type, board);
    logGameMessageLazily([&] {
        return "Possible poses found for ship " + std::string(caseName(*type)) + ": " +
               std::to_string(poses.size()) + "\n" + posesText(poses);
    });
    // With no room for the ship there is nothing to draw from; the calculator then passes.
    if (poses.empty())
        return std::nullopt;
    const SeaBattlePose pose = poses[random.nextIndex(poses.size())];
    logGameMessageLazily([&] {
        return "Chose pose " + pose.debugDescription() + " for ship " + std::string(caseName(*type));
    });
    return SeaBattleShipInstanceNetworked{*type, seat, pose};
}

std::vector<SeaBattleShipType>
SeaBattleBotLogic::remainingShipTypes(const SeaBattleGameBoardNetworked& board) {
    // Only ships present on the board are considered, so a type that was never placed is not
    // counted as remaining.
    std::vector<SeaBattleShipType> remaining;
    for (const auto& [type, ship] : board.ships) {
        if (!board.isShipSunk(type))
            remaining.push_back(type);
    }
    return remaining;
}

std::optional<GridPosition> SeaBattleBotLogic::lastLiveHit(const SeaBattleGameBoardNetworked& board) {
    if (!isWorkableBoard(board))
        return std::nullopt;
    return latestLiveHit(board, BoardKnowledge(board));
}

SeaBattleHeatMap SeaBattleBotLogic::buildHeatMap(const SeaBattleGameBoardNetworked& board,
                                                 const std::vector<SeaBattleShipType>& remaining) {
    if (!isWorkableBoard(board))
        return {};
    return heatMap(board, BoardKnowledge(board), remaining);
}

std::string SeaBattleBotLogic::heatMapDescription(const SeaBattleHeatMap& heatMap) {
    std::string text = "Heat Map:\n";
    for (std::int64_t y = 0; y < heatMap.height; ++y) {
        for (std::int64_t x = 0; x < heatMap.width; ++x) {
            std::ostringstream cell;
            // An empty entry is printed as 00 and 7 as 07. The width is a minimum, so a heat of
            // 100 takes three digits and shifts the rest of its row.
            cell << std::setw(2) << std::setfill('0') << heatMap.at({x, y}).value_or(0) << ' ';
            text += cell.str();
        }
        text += '\n';
    }
    return text;
}

std::vector<GridPosition> SeaBattleBotLogic::targetCandidates(const SeaBattleGameBoardNetworked& board,
                                                              const GridPosition& lastHit) {
    if (!isWorkableBoard(board))
        return {};
    return candidatesAround(BoardKnowledge(board), lastHit);
}

std::optional<GridPosition>
SeaBattleBotLogic::randomUnattackedPosition(const SeaBattleGameBoardNetworked& board,
                                            SeaBattleBotRandom& random) {
    if (!isWorkableBoard(board))
        return std::nullopt;
    return pick(unattackedCells(board, BoardKnowledge(board)), random);
}

std::optional<GridPosition> SeaBattleBotLogic::computeAttack(std::int64_t seat,
                                                             const platform::EmberwickAIConfiguration& level,
                                                             const SeaBattleGameBoardNetworked& board,
                                                             SeaBattleBotRandom& random) {
    const std::string bot = label(seat, level);
    const BotConfigurationParameters parameters = configurationParameters(level);
    if (!isWorkableBoard(board)) {
        logGameError("Sea Battle bot " + bot + " was given a board of " + std::to_string(board.width) +
                     " x " + std::to_string(board.height));
        return std::nullopt;
    }
    const auto remaining = remainingShipTypes(board);
    // Also true for a board that has no ships at all. Stopping here keeps the bot from attacking
    // when nothing can be hit.
    if (remaining.empty()) {
        logGameError("Sea Battle bot " + bot +
                     " is trying to attack when the opponent has no ships left to hit");
        return std::nullopt;
    }
    const BoardKnowledge knowledge(board);
    const auto lastHit = latestLiveHit(board, knowledge);
    // Built on every attack before the mode is chosen, and logged even where the hunt is random.
    const SeaBattleHeatMap heat = heatMap(board, knowledge, remaining);
    logGameMessageLazily([&] {
        return "bot " + bot + " is analyzing possible ship placements...\n" + heatMapDescription(heat);
    });

    // Without a live hit the test stops early and uses no draw. A draw below the chance means yes:
    // against 0.9, a draw of 0.42 follows up the hit and 0.95 goes on to the hunt.
    if (lastHit && random.nextProbability() < parameters.chanceToFocusOnTarget) {
        const auto candidates = candidatesAround(knowledge, *lastHit);
        std::vector<GridPosition> hits;
        std::vector<GridPosition> misses;
        // The split looks at where the ships really lie, though none of these cells has been
        // attacked yet. The level's chance can therefore settle whether the shot hits.
        for (const GridPosition& candidate : candidates)
            (knowledge.ship(candidate) ? hits : misses).push_back(candidate);
        const auto tail = [&] {
            return "\nThis was based on its previous hit at " + lastHit->description() +
                   ", which it suspects to be against one of: " + typesText(remaining);
        };
        // Drawn even when there is nothing to miss with, so the number of draws up to here does
        // not depend on the candidates.
        const bool deliberate = random.nextProbability() < parameters.chanceToHitTarget;
        // With no miss on offer, a bot that meant to miss has to hit. A deliberate hit with an
        // empty hits list does not fall back to the misses: it logs errors and returns nothing.
        if (deliberate || misses.empty()) {
            const auto cell = pick(hits, random);
            if (!cell) {
                const auto type = knowledge.ship(*lastHit);
                if (!type)
                    logGameError("Sea Battle bot tried to identify a nonexistent ship at position " +
                                 lastHit->description());
                logGameError("Sea Battle bot " + bot +
                             " found no possible targets to attack to continue targetting ship " +
                             std::string(type ? caseName(*type) : "unknown") + ", known to be at " +
                             lastHit->description());
                return std::nullopt;
            }
            const std::string phrase = deliberate ? "deliberately hits its target by attacking"
                                                  : "was unable to miss its target so it attacks";
            logGameMessageLazily([&] {
                return "bot " + bot + " " + phrase + " " + cell->description() + ", which is a " +
                       hitOrMiss(board, *cell) + tail();
            });
            return cell;
        }
        // Never empty here, since the branch above has taken the case without misses; the cell can
        // be read without a check.
        const auto cell = pick(misses, random);
        logGameMessageLazily([&] {
            return "bot " + bot + " deliberately misses its target by attacking " + cell->description() +
                   ", which is a " + hitOrMiss(board, *cell) + tail();
        });
        return cell;
    }

    // Reached without a live hit, or when the draw decided against following one up.
    const auto unattacked = unattackedCells(board, knowledge);
    if (random.nextProbability() < parameters.chanceToHuntStrategically) {
        // Stays empty when no unattacked cell has any heat; the code then goes on to the random
        // pick below.
        std::optional<std::int64_t> maxHeat;
        for (const GridPosition& cell : unattacked) {
            if (const auto value = heat.at(cell))
                maxHeat = std::max(maxHeat.value_or(*value), *value);
        }
        if (maxHeat) {
            std::vector<GridPosition> best;
            for (const GridPosition& cell : unattacked) {
                // Any heat is at least 1, so the -1 keeps cells without heat out. With heats of 4,
                // 7, 7 and one empty entry the highest is 7, and the draw is between the two cells
                // that share it.
                if (heat.at(cell).value_or(-1) >= *maxHeat)
                    best.push_back(cell);
            }
            const auto cell = pick(best, random);
            if (!cell) {
                logGameError("Sea Battle bot " + bot +
                             " could not find a possible target matching the highest heat");
                return std::nullopt;
            }
            logGameMessageLazily([&] {
                return "bot " + bot + " decides to attack " + cell->description() +
                       " based on its high heat value of " + std::to_string(*maxHeat) + ", which is a " +
                       hitOrMiss(board, *cell);
            });
            return cell;
        }
    }
    // The last resort, for a failed strategy draw or a grid without heat. It finds nothing only
    // when every cell has been attacked.
    const auto cell = pick(unattacked, random);
    if (!cell) {
        logGameError("Sea Battle bot " + bot + " could not find a possible target to randomly attack");
        return std::nullopt;
    }
    logGameMessageLazily([&] {
        return "bot " + bot + " decides to randomly attack " + cell->description() + ", which is a " +
               hitOrMiss(board, *cell);
    });
    return cell;
}

} // namespace seabattle

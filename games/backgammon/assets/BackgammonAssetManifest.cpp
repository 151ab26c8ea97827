#include "games/backgammon/assets/BackgammonAssetManifest.hpp"

#include "host/scene/Entity.hpp"
#include "platform/foundation/FatalError.hpp"

#include <string>

namespace backgammon {

namespace {

std::shared_ptr<host::Entity> family(host::Entity& board, const std::string& name)
{
    auto entity = board.findEntity(name);
    if (!entity) {
        platform::fatalError("board does not contain a locator entity called " + name);
    }
    return entity;
}

// Locators `prefix`0 to `prefix`(count - 1), by number.
std::vector<glm::vec3> numbered(host::Entity& group, const std::string& prefix, int count, const std::string& missing)
{
    std::vector<glm::vec3> positions;
    positions.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        auto locator = group.findEntity(prefix + std::to_string(n));
        if (!locator) {
            platform::fatalError(missing + std::to_string(n));
        }
        positions.push_back(locator->position());
    }
    return positions;
}

glm::vec3 single(host::Entity& group, const std::string& name, const std::string& missing)
{
    auto locator = group.findEntity(name);
    if (!locator) {
        platform::fatalError(missing);
    }
    return locator->position();
}

} // namespace

BackgammonBoardLayout BackgammonBoardLayout::fromBoard(host::Entity& board)
{
    BackgammonBoardLayout layout;
    auto pieces = family(board, "PieceLocators");
    layout.darkHomePositions = numbered(*pieces, "Dark", 180, "there is no Dark locator for for num ");
    layout.lightHomePositions = numbered(*pieces, "Light", 180, "there is no Light locator for num ");
    auto spikes = family(board, "SpikeHighlightLocators");
    layout.darkHomePoints = numbered(*spikes, "SpikeDark", 12, "there is no Dark point for for num ");
    layout.lightHomePoints = numbered(*spikes, "SpikeLight", 12, "there is no Light point for num ");
    auto pips = family(board, "PipLocators");
    layout.darkHomePips = numbered(*pips, "PipDark", 12, "there is no Dark pip for for num ");
    layout.lightHomePips = numbered(*pips, "PipLight", 12, "there is no Light pip for num ");
    auto bars = family(board, "BarLocators");
    layout.darkBarPositions = numbered(*bars, "BarDark", 15, "there is no Dark bar location for for num ");
    layout.lightBarPositions = numbered(*bars, "BarLight", 15, "there is no Light bar location for num ");
    auto nests = family(board, "NestLocators");
    layout.darkNestPositions = numbered(*nests, "NestDark", 15, "there is no Dark nest location for for num ");
    layout.lightNestPositions = numbered(*nests, "NestLight", 15, "there is no Light nest location for num ");
    auto dice = family(board, "DiceLocators");
    layout.darkDicePositions = numbered(*dice, "DiceDark", 4, "there is no Dark Dice locator for for num ");
    layout.lightDicePositions = numbered(*dice, "DiceLight", 4, "there is no Light Dice locator for num ");
    auto scores = family(board, "ScoreLocators");
    layout.lightScorePositions = numbered(*scores, "ScoreLight", 2, "there is no Light Score locator for num ");
    layout.darkScorePositions = numbered(*scores, "ScoreDark", 2, "there is no Dark Score locator for num ");
    auto cube = family(board, "DoublingCubeLocators");
    layout.doublingCubePositions.light =
        single(*cube, "DoublingCubeLight", "there is no Doubling Cube Light locator under DoublingCubeLocators");
    layout.doublingCubePositions.center =
        single(*cube, "DoublingCubeCenter", "there is no Doubling Cube Center locator under DoublingCubeLocators");
    layout.doublingCubePositions.dark =
        single(*cube, "DoublingCubeDark", "there is no Doubling Cube Dark locator under DoublingCubeLocators");
    return layout;
}

} // namespace backgammon

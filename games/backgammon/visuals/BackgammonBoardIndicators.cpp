#include "games/backgammon/visuals/BackgammonBoardIndicators.hpp"

#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <glm/gtc/quaternion.hpp>

namespace backgammon {

namespace {

host::Color tint(std::uint32_t rgb)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

std::shared_ptr<host::Entity> strip(const std::string& name, glm::vec3 size, std::uint32_t rgb)
{
    host::SimpleMaterial material;
    material.color = tint(rgb);
    return host::ModelEntity::make(name, host::ModelComponent{host::MeshResource::generateBox(size), {material}});
}

// A label lies flat on the board, its text read from the viewer's side.
glm::quat lyingFor(BackgammonColor viewer)
{
    const glm::quat flat = glm::angleAxis(-glm::half_pi<float>(), glm::vec3(1, 0, 0));
    return viewer == BackgammonColor::light ? flat : glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)) * flat;
}

constexpr float spotSize = 0.012f;
constexpr float labelHeight = 0.0001f;

} // namespace

BackgammonBoardIndicators::BackgammonBoardIndicators(const BackgammonBoardLayout& layout, float boardTop,
                                                     const std::shared_ptr<host::Entity>& gameRoot)
{
    // Along the outer edge of each player's half: light's at +z.
    for (BackgammonColor color : allColors) {
        const float side = color == BackgammonColor::light ? 1.0f : -1.0f;
        auto& indicator = turn_[static_cast<std::size_t>(seatIndex(color))];
        indicator = strip(std::string("Backgammon Turn Indicator ") + std::string(caseName(color)),
                          {0.5f, 0.002f, 0.006f}, color == BackgammonColor::light ? lightTint : darkTint);
        indicator->setPosition({0.0f, boardTop + 0.001f, side * 0.2f});
        indicator->setEnabled(false);
        gameRoot->addChild(indicator);
    }
    bar_ = strip("Backgammon Bar Indicator", {0.012f, 0.002f, 0.36f}, 0xF2C14E);
    bar_->setPosition({0.0f, boardTop + 0.004f, 0.0f});
    bar_->setScale({0.00001f, 1.0f, 1.0f});
    bar_->setEnabled(false);
    gameRoot->addChild(bar_);

    const auto style = platform::QFLabelStyle::shadowedDarkGray12();
    for (BackgammonColor color : allColors) {
        const auto& places = color == BackgammonColor::light ? layout.lightScorePositions : layout.darkScorePositions;
        if (places.size() < 2) {
            continue;
        }
        const auto i = static_cast<std::size_t>(seatIndex(color));
        platform::QFLabel::Options options;
        options.maxWidth = 0.036f;
        scores_[i] = platform::QFLabel::initWithStyledString(platform::QFString::verbatim("0"), style, options);
        pips_[i] = platform::QFLabel::initWithStyledString(platform::QFString::verbatim("167"), style, options);
        for (auto [label, place] : {std::pair{scores_[i], places[1]}, std::pair{pips_[i], places[0]}}) {
            auto entity = label->entity();
            entity->setPosition(place + glm::vec3(0.0f, labelHeight, 0.0f));
            entity->setOrientation(lyingFor(BackgammonColor::light));
            gameRoot->addChild(entity);
        }
        // The colour's spot stands before its two numbers, on the board's outer side.
        auto spot = strip(std::string("Backgammon Score Spot ") + std::string(caseName(color)),
                          {spotSize, 0.0005f, spotSize}, color == BackgammonColor::light ? lightTint : darkTint);
        spot->setPosition(places[0] + glm::vec3(-0.03f, labelHeight, 0.0f));
        gameRoot->addChild(spot);
    }
}

void BackgammonBoardIndicators::showTurn(std::optional<BackgammonColor> color)
{
    for (BackgammonColor each : allColors) {
        turnIndicator(each)->setEnabled(color == each);
    }
}

void BackgammonBoardIndicators::showBar(bool shown)
{
    bar_->setScale({shown ? 1.0f : 0.00001f, 1.0f, 1.0f});
    bar_->setEnabled(shown);
}

void BackgammonBoardIndicators::showScores(const BackgammonGameState& state, std::optional<BackgammonColor> viewer)
{
    const bool counted = state.rounds.totals.size() == 2;
    for (BackgammonColor color : allColors) {
        const auto i = static_cast<std::size_t>(seatIndex(color));
        scoreTexts_[i] = std::to_string(counted ? state.rounds.totals[i] : 0);
        pipTexts_[i] = std::to_string(state.board.pipCount(color));
        for (auto [label, text] : {std::pair{scores_[i], scoreTexts_[i]}, std::pair{pips_[i], pipTexts_[i]}}) {
            if (!label) {
                continue;
            }
            label->setText(platform::QFString::verbatim(text));
            label->entity()->setOrientation(lyingFor(viewer.value_or(BackgammonColor::light)));
        }
    }
}

} // namespace backgammon

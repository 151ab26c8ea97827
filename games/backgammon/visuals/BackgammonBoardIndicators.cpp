#include "games/backgammon/visuals/BackgammonBoardIndicators.hpp"

#include "platform/animation/LinearValue.hpp"
#include "platform/entities/MaterialAnimation.hpp"
#include "games/backgammon/visuals/BackgammonLabelPlates.hpp"

#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <glm/gtc/quaternion.hpp>

namespace backgammon {

namespace {

host::Color tint(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

std::shared_ptr<host::Entity> strip(const std::string& name, glm::vec3 size, std::uint32_t rgb) {
    host::SimpleMaterial material;
    material.color = tint(rgb);
    return host::ModelEntity::make(name,
                                   host::ModelComponent{host::MeshResource::generateBox(size), {material}});
}

// A clone of the model, its bottom on the board; without a model, a strip of that size centred
// on the same height.
std::shared_ptr<host::Entity> indicator(const std::shared_ptr<host::Entity>& model, const std::string& name,
                                        glm::vec3 size, std::uint32_t rgb, glm::vec3 onBoard) {
    if (!model) {
        auto made = strip(name, size, rgb);
        made->setPosition(onBoard + glm::vec3(0.0f, size.y / 2, 0.0f));
        return made;
    }
    auto made = model->clone(true);
    made->setName(name);
    made->setPosition(onBoard);
    return made;
}

// A label lies flat on the board, its text read from that side.
glm::quat lyingFor(BackgammonColor side) {
    return towardsSide(side) * glm::angleAxis(-glm::half_pi<float>(), glm::vec3(1, 0, 0));
}

constexpr float spotSize = 0.016f;
// The plate lies on the table; the spot and the labels just above it.
constexpr float plateThickness = 0.0008f;
constexpr float labelHeight = plateThickness + 0.0002f;
// One line of the score and pip labels, in millimetres: the digits stand at least 11 points
// tall in a window 640 points wide with the board in view.
constexpr float labelRowMm = 34.0f;
// Along the board's edge from the first score place: the colour's spot, its pip count, its
// score against the match's target.
constexpr float spotOffset = -0.088f;
constexpr float pipOffset = -0.042f;
constexpr float scoreOffset = 0.03f;

// The plate reaches from before the spot to past the widest score ("15/15"), one line deep with
// a margin: along the edge from the first score place, its middle this far on.
constexpr float plateStart = spotOffset - 0.016f;
constexpr float plateEnd = scoreOffset + 0.05f;
constexpr float plateDepth = 0.044f;
} // namespace

BackgammonBoardIndicators::BackgammonBoardIndicators(const BackgammonBoardLayout& layout, float boardTop,
                                                     const std::shared_ptr<host::Entity>& gameRoot,
                                                     const Models& models) {
    // Along the outer edge of each player's half: light's at +z.
    for (BackgammonColor color : allColors) {
        const bool light = color == BackgammonColor::light;
        auto& turn = turn_[static_cast<std::size_t>(seatIndex(color))];
        turn = indicator(light ? models.turnLight : models.turnDark,
                         std::string("Backgammon Turn Indicator ") + std::string(caseName(color)),
                         {0.5f, 0.002f, 0.006f}, light ? lightTint : darkTint,
                         {0.0f, boardTop, light ? 0.2f : -0.2f});
        // The ring's model wears only its light; under it the strip is dark, so that the band
        // of light reads as it runs along.
        if (light ? models.turnLight : models.turnDark) {
            platform::setTint(*turn, tint(light ? 0x2E2C28 : 0x3A1218));
        }
        turn->setEnabled(false);
        gameRoot->addChild(turn);
    }
    // Above the pieces waiting on the bar.
    bar_ = indicator(models.bar, "Backgammon Bar Indicator", {0.012f, 0.002f, 0.36f}, 0xF2C14E,
                     {0.0f, boardTop + 0.003f, 0.0f});
    bar_->setScale({0.00001f, 1.0f, 1.0f});
    bar_->setEnabled(false);
    gameRoot->addChild(bar_);

    for (BackgammonColor color : allColors) {
        const auto& places =
            color == BackgammonColor::light ? layout.lightScorePositions : layout.darkScorePositions;
        if (places.empty()) {
            continue;
        }
        const auto i = static_cast<std::size_t>(seatIndex(color));
        plates_[i] = makeLabelPlate(std::string("Backgammon Score Plate ") + std::string(caseName(color)),
                                    {plateEnd - plateStart, plateThickness, plateDepth});
        plates_[i]->setPosition(places[0] + glm::vec3((plateStart + plateEnd) / 2, plateThickness / 2, 0.0f));
        gameRoot->addChild(plates_[i]);
        // Dark's numbers in pale gold. Light's stay off-white: the dark brown that would mark
        // them is the plate's own colour and would not read on it.
        const auto style =
            plateLabelStyle(labelRowMm, color == BackgammonColor::light ? platform::QFTextColors::offWhite()
                                                                        : platform::QFTextColors::paleGold());
        platform::QFLabel::Options limit;
        limit.maxWidth = BackgammonBoardIndicators::labelMaxWidth;
        scores_[i] =
            platform::QFLabel::initWithStyledString(platform::QFString::verbatim("0/1"), style, limit);
        pips_[i] = platform::QFLabel::initWithStyledString(platform::QFString::verbatim("167"), style, limit);
        for (auto [label, offset] : {std::pair{scores_[i], scoreOffset}, std::pair{pips_[i], pipOffset}}) {
            auto entity = label->entity();
            entity->setPosition(places[0] + glm::vec3(offset, labelHeight, 0.0f));
            entity->setOrientation(lyingFor(readingSide(color, std::nullopt)));
            gameRoot->addChild(entity);
        }
        // The colour's spot, round as its checkers, stands before its two numbers: a flattened
        // sphere, a disc seen from above.
        host::SimpleMaterial spotMaterial;
        spotMaterial.color = tint(color == BackgammonColor::light ? lightTint : darkTint);
        auto spot = host::ModelEntity::make(
            std::string("Backgammon Score Spot ") + std::string(caseName(color)),
            host::ModelComponent{host::MeshResource::generateSphere(spotSize / 2, 24), {spotMaterial}});
        spot->setScale({1.0f, 0.06f, 1.0f});
        spot->setPosition(places[0] + glm::vec3(spotOffset, labelHeight, 0.0f));
        gameRoot->addChild(spot);
    }
}

void BackgammonBoardIndicators::showTurn(std::optional<BackgammonColor> color) {
    for (BackgammonColor each : allColors) {
        turnIndicator(each)->setEnabled(color == each);
    }
}

void BackgammonBoardIndicators::showBar(bool shown) {
    glm::vec3 scale = bar_->scale();
    scale.x = shown ? 1.0f : 0.0001f;
    bar_->setScale(scale);
    bar_->setEnabled(shown);
}

platform::MetaRigPtr BackgammonBoardIndicators::barStep(bool shown, float shrinksAbove) const {
    constexpr float out = 0.01f;
    const float from = bar_->scale().x;
    if (!shown && from <= shrinksAbove)
        return nullptr;
    // Only the length changes: the indicator keeps its width and height.
    auto bar = bar_;
    const platform::Easer easing{platform::EasingMode::easeInOut(platform::EasingType::linear{})};
    return std::make_shared<platform::LinearValue<float>>(barSeconds, from, shown ? 1.0f : 0.0001f, easing,
                                                          [bar, shown](float value) {
                                                              glm::vec3 scale = bar->scale();
                                                              scale.x = value;
                                                              bar->setScale(scale);
                                                              // Growing lights it; shrinking puts it out once
                                                              // it is short enough.
                                                              if (shown)
                                                                  bar->setEnabled(true);
                                                              else if (value <= out)
                                                                  bar->setEnabled(false);
                                                          });
}

void BackgammonBoardIndicators::showScores(const BackgammonGameState& state,
                                           std::optional<BackgammonColor> viewer) {
    const bool counted = state.rounds.totals.size() == 2;
    for (BackgammonColor color : allColors) {
        const auto i = static_cast<std::size_t>(seatIndex(color));
        scoreTexts_[i] = std::to_string(counted ? state.rounds.totals[i] : 0) + "/" +
                         std::to_string(matchTarget(state.matchScore));
        pipTexts_[i] = std::to_string(state.board.pipCount(color));
        for (auto [label, text] :
             {std::pair{scores_[i], scoreTexts_[i]}, std::pair{pips_[i], pipTexts_[i]}}) {
            if (!label) {
                continue;
            }
            label->setText(platform::QFString::verbatim(text));
        }
    }
    faceViewer(viewer);
}

void BackgammonBoardIndicators::faceViewer(std::optional<BackgammonColor> viewer) {
    for (BackgammonColor color : allColors) {
        const auto i = static_cast<std::size_t>(seatIndex(color));
        for (const auto& label : {scores_[i], pips_[i]}) {
            if (label) {
                label->entity()->setOrientation(lyingFor(readingSide(color, viewer)));
            }
        }
    }
}

} // namespace backgammon

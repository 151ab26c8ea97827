#include "games/backgammon/visuals/BackgammonTableButtons.hpp"

#include "games/backgammon/visuals/BackgammonDieFaces.hpp"
#include "games/backgammon/visuals/BackgammonTableMeasures.hpp"

#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <algorithm>

namespace backgammon {

using namespace measures;

namespace {

// The face of the done button, in the button's space: dice 0.9 of their size, a die's width
// apart, an unplayed one lifted towards the player; the check mark right of the last die.
constexpr float faceDieScale = 0.9f;
constexpr float faceDieSpacing = 0.034924097f;
constexpr float unplayedLift = 0.0044886f;
// Where a die's cross lies from the die: above its top face, where the die lies before it is
// lifted as unplayed.
constexpr glm::vec3 crossOffset{0.0f, 0.014962049f, -unplayedLift};
constexpr float checkGap = 0.039924098f;
constexpr float checkHeight = 0.01f;
// The plate under the face: its top where the dice stand.
constexpr float plateThickness = 0.008f;
constexpr float plateTop = -dieEdge * faceDieScale / 2;

std::shared_ptr<host::Entity> box(const std::string& name, glm::vec3 size, host::Color color) {
    host::SimpleMaterial material;
    material.color = color;
    return host::ModelEntity::make(name,
                                   host::ModelComponent{host::MeshResource::generateBox(size), {material}});
}

// A plate of that width and depth, its top at the dice's feet (pressed: lower and darker); the
// catalogue's plate when there is one (its bottom at its origin).
platform::QFModel plate(const std::shared_ptr<host::Entity>& model, const std::string& name, float width,
                        float depth, float centreX, bool pressed) {
    auto root = host::Entity::make(name);
    std::shared_ptr<host::Entity> slab;
    float thickness = plateThickness;
    if (model) {
        slab = model->clone(true);
        thickness = slab->visualBounds(true, nullptr, false).extents().y;
    } else {
        const host::Color teal =
            pressed ? host::Color{0.07f, 0.28f, 0.3f, 1.0f} : host::Color{0.11f, 0.45f, 0.47f, 1.0f};
        slab = box(name + " Plate", {width, plateThickness, depth}, teal);
        slab->setPosition({0.0f, plateThickness / 2, 0.0f});
    }
    const float drop = pressed && !model ? 0.003f : 0.0f;
    slab->setPosition(slab->position() + glm::vec3(centreX, plateTop - thickness - drop, 0.0f));
    root->addChild(slab);
    return {{}, root};
}

// A green check mark lying on the plate when placed `checkHeight` above the dice's centres.
std::shared_ptr<host::Entity> checkMark(const std::shared_ptr<host::Entity>& model, const std::string& name) {
    auto check = host::Entity::make(name);
    const float y = plateTop - checkHeight + 0.001f;
    if (model) {
        auto made = model->clone(true);
        made->setPosition({0.0f, y, 0.0f});
        check->addChild(made);
        return check;
    }
    const host::Color green{0.3f, 0.85f, 0.35f, 1.0f};
    auto shortBar = box(name + " Short", {0.009f, 0.002f, 0.0035f}, green);
    shortBar->setOrientation(glm::angleAxis(-0.8f, glm::vec3(0, 1, 0)));
    shortBar->setPosition({-0.004f, y, 0.001f});
    auto longBar = box(name + " Long", {0.018f, 0.002f, 0.0035f}, green);
    longBar->setOrientation(glm::angleAxis(0.9f, glm::vec3(0, 1, 0)));
    longBar->setPosition({0.0035f, y, -0.0015f});
    check->addChild(shortBar);
    check->addChild(longBar);
    return check;
}

// The cross over a die (placed just above the top face of an unlifted die, see crossOffset).
std::shared_ptr<host::Entity> cross(const std::shared_ptr<host::Entity>& model, const std::string& name) {
    auto holder = host::Entity::make(name);
    auto made = dieCross(model, dieEdge * faceDieScale, name + " Bars");
    holder->addChild(made);
    return holder;
}

} // namespace

BackgammonDoneButton::BackgammonDoneButton(
    BackgammonColor color, const host::Entity& dieModel, const BackgammonButtonModels& models,
    std::shared_ptr<platform::QFAudioGroup> pressedSound,
    const std::shared_ptr<platform::AnyInputCoordinator>& inputCoordinator, std::function<void()> onClick)
    : color_(color) {
    // Wide enough for four dice and the check; two dice leave its left end bare.
    const float width = 6 * faceDieSpacing;
    const float centreX = faceDieSpacing * 0.25f;
    const std::string name = std::string("Backgammon Done Button ") + std::string(caseName(color));
    button_ = platform::QFGenericButton::make(
        platform::QFString::verbatim(""), plate(models.plate, name, width, 0.048f, centreX, false), {},
        plate(models.pressedPlate, name + " Pressed", width, 0.048f, centreX, true), {},
        std::move(pressedSound), {}, inputCoordinator, std::move(onClick));
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        dice_[i] = dieModel.clone(true);
        dice_[i]->setName(name + " Die " + std::to_string(i));
        crosses_[i] = cross(models.cross, name + " Cross " + std::to_string(i));
        button_->entity()->addChild(dice_[i]);
        button_->entity()->addChild(crosses_[i]);
    }
    check_ = checkMark(models.check, name + " Check");
    button_->entity()->addChild(check_);
    button_->entity()->setEnabled(false);
}

void BackgammonDoneButton::place(const BackgammonGameState& state) {
    const BackgammonDiceRoll roll = state.currentRoll();
    const bool isDouble = roll.isDouble();
    const int count = isDouble ? 4 : 2;
    const int offset = isDouble ? -2 : -1;
    const std::array<int, 4> values{roll.dice1, roll.dice2, roll.dice1, roll.dice2};
    const auto used = state.diceUsedThisTurn();
    const auto usedAny = [&](BackgammonDiceId light, BackgammonDiceId dark) {
        return used.count(light) > 0 || used.count(dark) > 0;
    };
    const std::array<bool, 4> unplayed{
        !usedAny(BackgammonDiceId::light1, BackgammonDiceId::dark1),
        !usedAny(BackgammonDiceId::light2, BackgammonDiceId::dark2),
        isDouble && !usedAny(BackgammonDiceId::light1Double, BackgammonDiceId::dark1Double),
        isDouble && !usedAny(BackgammonDiceId::light2Double, BackgammonDiceId::dark2Double)};
    check_->setPosition({0.0f, checkHeight, 0.0f});
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        const glm::vec3 at{static_cast<float>(static_cast<int>(i) + offset) * faceDieSpacing, 0.0f,
                           unplayed[i] ? unplayedLift : 0.0f};
        dice_[i]->setPosition(at);
        dice_[i]->setScale(glm::vec3(faceDieScale));
        dice_[i]->setOrientation(dieOrientation(values[i]));
        const bool shown = static_cast<int>(i) < count;
        crosses_[i]->setEnabled(shown && unplayed[i]);
        crosses_[i]->setPosition(at + crossOffset);
        dice_[i]->setEnabled(shown);
        if (shown) {
            check_->setPosition({at.x + checkGap, checkHeight, 0.0f});
        }
    }
    button_->entity()->setEnabled(true);
}

void BackgammonDoneButton::hide() {
    button_->entity()->setEnabled(false);
}

int BackgammonDoneButton::diceShown() const {
    return static_cast<int>(
        std::count_if(dice_.begin(), dice_.end(), [](const auto& d) { return d->isEnabled(); }));
}

BackgammonBackToDoublingButton::BackgammonBackToDoublingButton(
    const BackgammonButtonModels& models, std::shared_ptr<platform::QFAudioGroup> pressedSound,
    const std::shared_ptr<platform::AnyInputCoordinator>& inputCoordinator) {
    const std::string name = "Backgammon Back To Doubling Button";
    button_ = platform::QFGenericButton::make(
        platform::QFString::verbatim(""), plate(models.plate, name, 0.05f, 0.048f, 0.0f, false), {},
        plate(models.pressedPlate, name + " Pressed", 0.05f, 0.048f, 0.0f, true), {}, std::move(pressedSound),
        {}, inputCoordinator, [this] { onClick(); });
    auto check = checkMark(models.check, name + " Check");
    check->setPosition({0.0f, checkHeight, 0.0f});
    if (!models.check) {
        check->setScale({1.6f, 1.0f, 1.6f});
    }
    button_->entity()->addChild(check);
    button_->entity()->setEnabled(false);
}

} // namespace backgammon

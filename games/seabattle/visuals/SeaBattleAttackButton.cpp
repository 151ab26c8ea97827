/*
 * Shows the state of one grid cell as one of five models under a common root, with a fire effect
 * on top. During play, refresh follows the target board and starts a splash or fire as the cell
 * changes, while restore sets the matching look at once without effects. A sunk ship needs an
 * extra step: its cells stay in the hit look until showSinking has set the flag that refresh asks
 * for. The fire runs on a countdown that tick must advance.
 */
#include "games/seabattle/visuals/SeaBattleAttackButton.hpp"

#include "games/seabattle/visuals/SeaBattleClones.hpp"
#include "games/seabattle/visuals/SeaBattleEntityComponents.hpp"
#include "games/seabattle/visuals/SeaBattleEffects.hpp"
#include "games/seabattle/visuals/SeaBattleShading.hpp"

#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <string>

namespace seabattle {

SeaBattleAttackButton::SeaBattleAttackButton(const SeaBattleAttackButtonModels& models,
                                             const GridPosition& cell, host::Entity& parent,
                                             const glm::vec3& at, ParticleManager* particles)
    : cell_(cell), particles_(particles) {
    const std::string name =
        "SeaBattle Attack Button - " + std::to_string(cell.x) + "," + std::to_string(cell.y);
    root_ = host::Entity::make(name);
    root_->setPosition(at);
    // The order must match the numeric values of State, since show picks the model by index.
    looks_ = {cloneNamed(models.available, name + " Available"),
              cloneNamed(models.pressed, name + " Pressed"), cloneNamed(models.miss, name + " Miss"),
              cloneNamed(models.hit, name + " Hit"), cloneNamed(models.sunk, name + " Sunk")};
    for (const auto& entity : looks_)
        root_->addChild(entity);
    // Over the tile, tipped a little towards the viewer.
    explosion_ = cloneNamed(models.fire, name + " Fire");
    explosion_->setPosition({0.0f, 0.003f, 0.0f});
    explosion_->setOrientation(glm::quat(0.99875027f, -0.04997917f, 0.0f, 0.0f));
    explosionShaded_ = platform::firstModelEntity(*explosion_);
    root_->addChild(explosion_);
    parent.addChild(root_);
    reset();
}

const SeaBattleAttackButtonComponent& SeaBattleAttackButton::component() const {
    const auto* found = pressable_ ? pressable_->get<SeaBattleAttackButtonComponent>() : nullptr;
    if (!found)
        platform::fatalError("No attack button component on attack button entity");
    return *found;
}

void SeaBattleAttackButton::show(State state) {
    state_ = state;
    for (std::size_t i = 0; i < looks_.size(); ++i)
        looks_[i]->setEnabled(i == static_cast<std::size_t>(state));
}

void SeaBattleAttackButton::reset() {
    show(State::available);
    hasPlayedSunkAnimation = false;
    explosionTimer = 0.0;
    explosion_->setEnabled(false);
}

void SeaBattleAttackButton::burn() {
    // Setting the full duration also restarts a fire that is already burning.
    explosionTimer = explosionDuration;
    explosion_->setEnabled(true);
    // A step of zero uses up no time but sets the size and the first frame, so the fire does not
    // appear with stale shading.
    tick(0.0);
}

void SeaBattleAttackButton::tick(double deltaTime) {
    if (explosionTimer <= 0.0)
        return;
    // A negative step counts as zero, so the countdown cannot grow and the progress stays between
    // 0 and 1.
    explosionTimer -= std::max(0.0, deltaTime);
    if (explosionTimer <= 0.0) {
        explosionTimer = 0.0;
        explosion_->setEnabled(false);
        return;
    }
    // The flip-book's progress over its sheet of 8 by 3 frames, at the fire's size on the tile.
    explosion_->setScale(glm::vec3(0.04f));
    // Progress rises from 0 at the start towards 1; with half the duration left it is 0.5.
    const glm::vec4 value(static_cast<float>(1.0 - explosionTimer / explosionDuration), 8.0f, 3.0f, 0.0f);
    shadeInPlace(explosionShaded_, value);
}

void SeaBattleAttackButton::press() {
    // A press is ignored once the cell shows anything else, so it cannot cover up a result.
    if (state_ == State::available)
        show(State::pressed);
}

void SeaBattleAttackButton::refresh(bool isLocal, bool isSpectator,
                                    const SeaBattleGameBoardNetworked& target) {
    (void)component();
    if (!isLocal && !isSpectator) {
        reset();
        return;
    }
    // Miss and sunk are final here until a reset. A hit is let through because it may still turn
    // into a sunk ship.
    if (!target.isAttacked(cell_) || state_ == State::miss || state_ == State::sunkShip)
        return;
    const auto type = target.shipType(cell_);
    if (!type) {
        show(State::miss);
        if (particles_)
            particles_->spawn<VFXSplash>(root_, root_, glm::vec3(0.0f));
        return;
    }
    // This must come before the test for an existing hit, or a cell already hit could never change
    // to the sunk look.
    if (target.isShipSunk(*type) && hasPlayedSunkAnimation) {
        show(State::sunkShip);
        return;
    }
    // Without this return, repeated refreshes would relight the fire on a cell already shown as
    // hit.
    if (state_ == State::hitPart)
        return;
    burn();
    show(State::hitPart);
}

void SeaBattleAttackButton::restore(bool isLocal, bool isSpectator,
                                    const SeaBattleGameBoardNetworked& target) {
    (void)component();
    reset();
    if ((!isLocal && !isSpectator) || !target.isAttacked(cell_))
        return;
    const auto type = target.shipType(cell_);
    if (!type) {
        show(State::miss);
    } else if (target.isShipSunk(*type)) {
        // Marks the sinking as already seen, so later refreshes agree with the look set here and
        // the animation is not awaited again.
        hasPlayedSunkAnimation = true;
        show(State::sunkShip);
    } else {
        show(State::hitPart);
    }
}

void SeaBattleAttackButton::showSinking(bool isLocal, bool isSpectator,
                                        const SeaBattleGameBoardNetworked& target) {
    // The flag is set before refresh, which would otherwise keep the hit look. For a viewer who is
    // neither local nor a spectator, refresh resets the button, which clears the flag and puts out
    // the fire just lit.
    hasPlayedSunkAnimation = true;
    burn();
    refresh(isLocal, isSpectator, target);
}

} // namespace seabattle

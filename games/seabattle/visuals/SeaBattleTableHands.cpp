// The sea battle table under the player's hands: ships hovered, picked up, dragged (the cells they
// would land on lit), turned and dropped; the radar's cells hovered and fired at; the buttons.
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "games/seabattle/rules/SeaBattleLog.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include "runner/tableservices/HoveredPlace.hpp"

#include <algorithm>

namespace seabattle {

// Works through the fleet with one running count, `lit`, shared by all held ships, so their cells
// fill the highlights from the front without gaps. Each call sets every highlight anew, and
// nothing has to be undone from the last one.
void SeaBattleTablePresentation::showDropPreview() {
    std::size_t lit = 0;
    const auto listener = listener_.lock();
    for (SeaBattleShipType type : allShipTypes) {
        const Ship& ship = nearSide().ship(type);
        // With no listener there is nobody to ask about the board, so no ship lights anything and
        // the loop at the end darkens all the highlights.
        if (!ship.held || !listener)
            continue;
        // Where a drop now would put it, as far as the player's own board lets it lie there.
        const auto orientation = geometry::snappedOrientation(type, ship.hull()->orientation());
        const auto pose = geometry::nearestPose(true, type, orientation, ship.hull()->position());
        if (!pose || !listener->fitsOwnBoard(type, *pose))
            continue;
        for (const GridPosition& cell : shipCells(type, *pose)) {
            // There may be more cells than highlights; the cells beyond the last one stay unlit
            // rather than running past the end.
            if (lit == dropPreview_.size())
                break;
            dropPreview_[lit]->setPosition(geometry::cellCentre(true, cell) + glm::vec3(0.0f, 0.0015f, 0.0f));
            dropPreview_[lit++]->setEnabled(true);
        }
    }
    // Puts out what an earlier call lit and this one did not reach. With no ship held `lit` is
    // still 0, so all of them go dark.
    for (std::size_t i = lit; i < dropPreview_.size(); ++i)
        dropPreview_[i]->setEnabled(false);
}

// SeaBattleTableInput asks this for clicks as well as for hovering, so a change here also changes
// what can be pressed. An entity that is neither a ship nor a cell gives false.
bool SeaBattleTablePresentation::hovers(const host::Entity& entity) const {
    auto listener = listener_.lock();
    if (!listener)
        return false;
    if (shipOf(entity))
        return listener->mayMoveShips();
    const auto cell = cellOf(entity);
    return cell && attackEnabled_ && listener->mayAttack(*cell);
}

void SeaBattleTablePresentation::setHovered(const host::Entity& entity, bool hovered) {
    if (const auto type = shipOf(entity)) {
        Ship& ship = nearSide().ship(*type);
        ship.hovered = hovered;
        placeShipTarget(*type);
        return;
    }
    const auto cell = cellOf(entity);
    if (!cell)
        return;
    // The highlight follows hoveredCell_ as this call leaves it, not the cell of the event. When
    // nothing is hovered it keeps its last place and is only switched off.
    runner::noteHover(hoveredCell_, *cell, hovered);
    if (hoveredCell_)
        cellHighlight_->setPosition(geometry::radarCellCentre(*hoveredCell_) +
                                    glm::vec3(0.0f, 0.0015f, 0.0f));
    cellHighlight_->setEnabled(hoveredCell_.has_value());
}

bool SeaBattleTablePresentation::picksUp(const host::Entity& entity) const {
    auto listener = listener_.lock();
    return listener && shipOf(entity) && listener->mayMoveShips();
}

void SeaBattleTablePresentation::pickedUp(const host::Entity& entity) {
    if (const auto type = shipOf(entity)) {
        Ship& ship = nearSide().ship(*type);
        ship.held = true;
        ship.relayed->setRelays(false);
        // The drag keeps a ship no lower than where it was picked up: it rises clear of the water
        // and the pool's rim first, or it would be carried inside the pool, out of sight.
        glm::vec3 at = ship.hull()->position();
        // The least height is 0.012 + 0.03 = 0.042: a hull picked up at 0.017 is raised to 0.042,
        // one already at 0.05 stays there. x and z are untouched, so it does not jump sideways.
        at.y = std::max(at.y, geometry::poolTop + geometry::carryLift);
        ship.hull()->setPosition(at);
        play(SeaBattleSound::grabShip, *ship.hull());
        // Both ends of a drag, dropped and pickupCancelled, make the matching call with false.
        requestOwnership(*type, true);
    }
}

void SeaBattleTablePresentation::pressed(const host::Entity& entity) {
    auto listener = listener_.lock();
    if (!listener)
        return;
    if (const auto type = shipOf(entity)) {
        // Only a ship that has a pose is turned; a press on one still at its dock ends here
        // without a sound or a call.
        if (nearSide().ship(*type).pose) {
            play(SeaBattleSound::rotateShip, *nearSide().ship(*type).hull());
            listener->shipTurned(*type);
        }
        return;
    }
    const auto cell = cellOf(entity);
    if (!cell) {
        // Only hulls and the radar's cells are listened to.
        logGameError("No attack button of this entity, whaaat");
        return;
    }
    // The hover ends with the press, before the listener hears of the shot, so the hover highlight
    // does not linger on the cell.
    setHovered(entity, false);
    // Asked before attackPressed, because handling the press may change the answer. The listener
    // is told of the press either way; only the button and the aim depend on `fires`.
    const bool fires = attackEnabled_ && listener->mayAttack(*cell);
    listener->attackPressed(*cell);
    if (fires)
        showAttackPressed(*cell);
}

void SeaBattleTablePresentation::showAttackPressed(const GridPosition& cell) {
    auto* button = findAttackButton(cell);
    if (button)
        button->press();
    // The aim is shown even when the cell has no button; it then gets a null look.
    aim_->aim(geometry::radarCellCentre(cell) + glm::vec3(0.0f, 0.0015f, 0.0f),
              button ? button->look(SeaBattleAttackButton::State::pressed) : nullptr);
}

void SeaBattleTablePresentation::dropped(const host::Entity& entity) {
    const auto type = shipOf(entity);
    auto listener = listener_.lock();
    if (!type)
        return;
    Ship& ship = nearSide().ship(*type);
    // Cleared on every path, listener or not: while `held` is set, showDropPreview goes on
    // lighting cells for the ship and showIntroFlight leaves it alone.
    ship.held = false;
    ship.hovered = false;
    requestOwnership(*type, false);
    if (!listener) {
        placeShipTarget(*type);
        return;
    }
    // The same two steps as in showDropPreview, so a drop is rounded to the grid just as the lit
    // cells were. Here fitsOwnBoard is not asked: the listener gets the pose even where the
    // preview stayed dark, and gets none when the ship was let go off the pool.
    const auto orientation = geometry::snappedOrientation(*type, entity.orientation());
    const auto pose = geometry::nearestPose(true, *type, orientation, entity.position());
    play(pose ? SeaBattleSound::dropShipOnGrid : SeaBattleSound::dropShipOnDock, *ship.hull());
    listener->shipDropped(*type, pose);
}

// Unlike a drop, this works out no pose and tells the listener nothing; the ship is just given its
// target again.
void SeaBattleTablePresentation::pickupCancelled(const host::Entity& entity) {
    if (const auto type = shipOf(entity)) {
        Ship& ship = nearSide().ship(*type);
        ship.held = false;
        placeShipTarget(*type);
        requestOwnership(*type, false);
    }
}

void SeaBattleTablePresentation::confirmPressed() {
    if (auto listener = listener_.lock())
        listener->confirmPlacementPressed();
}

void SeaBattleTablePresentation::shufflePressed() {
    if (auto listener = listener_.lock())
        listener->randomPlacementPressed();
}

} // namespace seabattle

/*
 * Builds and updates the scene of one reversi match under the game root: board, score plates,
 * marker, discs and pressable tiles. setUpTiles has to run before discs are placed, and resetBoard
 * takes away what it made. A move puts its disc into its final state at once and queues the
 * movement on the animator; snapDisksToRest forces the resting pose from a board model. Input
 * travels the other way: an entity is resolved to a tile index and handed to a weakly held
 * listener. The widgets, the point of interest and the listening callbacks are optional and tested
 * before use.
 */
#include "games/reversi/visuals/ReversiBoardPresentation.hpp"

#include "games/reversi/visuals/ReversiBoardGeometry.hpp"
#include "games/reversi/visuals/ReversiScoreCircle.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/EntitySteps.hpp"
#include "platform/animation/TransformRigs.hpp"
#include "platform/foundation/EarliestDue.hpp"
#include "runner/tableservices/PieceShadows.hpp"

namespace reversi {

namespace {

// Works on a clone, so the asset's own entity stays unchanged and can serve all 64 squares.
std::shared_ptr<host::Entity> cloneNamed(const std::shared_ptr<host::Entity>& model, std::string name) {
    auto entity = model->clone(true);
    entity->setName(std::move(name));
    return entity;
}

// A quarter turn about x either way, for the plates standing up from the table.
glm::quat quarterTurnX(float sign) {
    // A quaternion holds the cosine and sine of half the angle, w first: for 90 degrees both are
    // those of 45 degrees, 0.7071.
    return glm::quat(0.70710677f, sign * 0.70710677f, 0.0f, 0.0f);
}

platform::Easer linear() {
    return {};
}
platform::Easer easeInOutCubic() {
    return {platform::EasingMode::easeInOut(platform::EasingType::cubic{})};
}

// Plays a sound on the disc without holding the timeline up; nothing without a sound.
void appendSound(platform::MetaRigList& group, const std::shared_ptr<platform::QFAudioGroup>& audio,
                 const std::shared_ptr<host::Entity>& disc) {
    if (audio)
        group.push_back(std::make_shared<platform::PlayAudioFireAndForget>(audio, 0.0, disc));
}

} // namespace

ReversiBoardPresentation::ReversiBoardPresentation(ReversiAssetManifest assets,
                                                   std::shared_ptr<host::Entity> gameRoot,
                                                   bool localPlayerIsWhite, ReversiBoardServices services)
    : assets_(std::move(assets)), gameRoot_(std::move(gameRoot)), services_(std::move(services)) {
    gameRoot_->addChild(cloneNamed(assets_.classicBoard.entity, "Reversi Board"));
    auto shadow = cloneNamed(assets_.boardAO.entity, "Reversi Board AO");
    shadow->setScale(glm::vec3(0.925f));
    gameRoot_->addChild(shadow);
    // Needed before setUpTiles, which casts every disc's shadow onto this plane.
    shadowPlane_ = runner::addShadowPlane(*gameRoot_, "Reversi Shadow Plane", geometry::diskHeight);

    localData_.lastPlacedDiskIndicator = assets_.diskPlacementIndicator.entity->clone(true);
    localData_.lastPlacedDiskIndicator->setScale(glm::vec3(0.5f));
    gameRoot_->addChild(localData_.lastPlacedDiskIndicator);

    scoreRoot_ = host::Entity::make("Reversi Score Root");
    // Half a turn about y carries the whole score row to the other side of the board: a child
    // placed at z 0.265 ends up at z -0.265. The children below therefore use the same positions
    // for either colour.
    if (localPlayerIsWhite)
        scoreRoot_->setOrientation(glm::quat(7.54979e-8f, 0.0f, 1.0f, 0.0f));
    gameRoot_->addChild(scoreRoot_);
    if (services_.widgets) {
        if (auto hint = services_.widgets->hintBoxEntity()) {
            hint->setPosition({0.0f, 0.0f, 0.265f});
            scoreRoot_->addChild(hint);
        }
    }
    const glm::vec3 plateGroups[2] = {{-0.2f, 0.0f, 0.265f}, {0.13f, 0.0f, 0.265f}};
    const char* plateNames[2] = {"Reversi Black Plate", "Reversi White Plate"};
    for (int seat = 0; seat < 2; ++seat) {
        auto group = host::Entity::make(plateNames[seat]);
        group->setPosition(plateGroups[seat]);
        // Tipping the group back by a quarter turn makes its z axis point up, so the z of 0.005
        // given to the tag, count and circle lifts them 5 mm off the table. The plate is turned
        // the opposite way below, which cancels the tilt for it alone.
        group->setOrientation(quarterTurnX(-1.0f));
        auto plate = assets_.scoreplate.entity->clone(true);
        plate->setPosition({0.033f, 0.0f, 0.0f});
        plate->setOrientation(quarterTurnX(1.0f));
        group->addChild(plate);
        if (services_.widgets) {
            if (auto nameTag = services_.widgets->nameTagEntity(seat)) {
                // Beside the plate on the outer side (the plate, 10 cm wide, reaches from 1.7 cm
                // left of the group's origin to 8.3 cm right of it), never under it, and a little
                // above the table.
                nameTag->setPosition({seat == 0 ? -0.037f : 0.103f, 0.0f, 0.005f});
                group->addChild(nameTag);
            }
        }
        // A reference to the member, so the label made here is the one setScores updates later.
        auto& label = seat == 0 ? blackCount_ : whiteCount_;
        label =
            std::make_shared<ReversiScoreLabel>(seat == 0 ? "Reversi Black Count" : "Reversi White Count");
        label->entity()->setPosition({0.065f, 0.0f, 0.005f});
        group->addChild(label->entity());
        if (auto circle = makeScoreCircle(seat == 0 ? 0.0f : 1.0f)) {
            circle->setPosition({0.035f, 0.0f, 0.005f});
            group->addChild(circle);
        }
        scoreRoot_->addChild(group);
    }
    restMarker();
    if (services_.pointOfInterest) {
        // The board's corners, and the far ends of the plates' row with the players' badges
        // (3 cm across, beside the plates' outer ends), which reach past the board's sides: a
        // narrow window frames them too.
        const float plates = localPlayerIsWhite ? -0.265f : 0.265f;
        // The score root's half turn does not apply to these points, so `plates` carries the sign
        // itself.
        services_.pointOfInterest->setPointOfInterest(runner::PointOfInterest(
            {{0.225f, 0.0f, 0.225f},
             {-0.225f, 0.0f, -0.225f},
             {0.255f, 0.0f, plates},
             {-0.26f, 0.0f, plates}},
            runner::PointOfInterest::Priority::game, glm::normalize(glm::vec3(0.0f, 2.0f, 0.9f)), 0.0f,
            runner::PointOfInterest::Perspective::normal,
            runner::PointOfInterest::Focus::point({0.0f, 0.0f, 0.11f})));
    }
}

// MARK: - Tiles and discs

void ReversiBoardPresentation::setUpTiles() {
    // One thin box shape is shared by all 128 tiles, the player's and the opponent's.
    const auto box = host::ShapeResource::generateBox({geometry::tileSize, 0.001f, geometry::tileSize});
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Squares are visited in ascending index order and each list gets one entry per
            // square. Lookups by tile index, and tileIndexOf in reverse, depend on this.
            const int tileIndex = row * 8 + column;
            glm::vec3 position = geometry::squareCentre(tileIndex);
            position.y = geometry::tileHeight;
            // The names give the column as "Row" and the row as "Column", as they always have.
            const std::string square = "Row: " + std::to_string(column) + " - Column: " + std::to_string(row);
            auto tile = cloneNamed(assets_.tile.entity, "Reversi Tile - " + square);
            auto opponentTile = cloneNamed(assets_.tileOpponent.entity, "Reversi Opponent Tile - " + square);
            for (const auto& entity : {tile, opponentTile}) {
                entity->set(host::CollisionComponent{{box}, {}, false});
                entity->setPosition(position);
                entity->setEnabled(false);
                gameRoot_->addChild(entity);
            }
            auto disc = assets_.classicDisk.entity->clone(true);
            // The disc gets no parent yet; it waits disabled until placeAtRest moves it to its
            // square and adds it to the game root.
            disc->setPosition({0.0f, 1.0f, 0.0f});
            disc->setEnabled(false);
            // On the board's playing field, 0.4 m square around the centre.
            runner::castRoundShadow(services_, disc, 0.016f, shadowPlane_, 0.4, 0.4);
            localData_.boardDiskEntities.push_back(disc);
            // Only the local player's tile is registered for input; the opponent's twin is there
            // to be seen.
            if (services_.listen)
                services_.listen(tile);
            localData_.inputListeners.push_back(tile);
            localData_.opponentListeners.push_back(opponentTile);
        }
    }
}

// Shadow effects and input registrations are given up while the lists still hold the entities. The
// lists must end up empty: setUpTiles appends, so leftovers would push the new entries to index 64
// and beyond, and lookups would find the old ones.
void ReversiBoardPresentation::resetBoard() {
    for (const auto& disc : localData_.boardDiskEntities) {
        if (services_.shadows)
            services_.shadows->removeEffects(disc);
        disc->removeFromParent();
    }
    for (const auto& tile : localData_.opponentListeners)
        tile->removeFromParent();
    for (const auto& tile : localData_.inputListeners) {
        if (services_.stopListening)
            services_.stopListening(tile);
        tile->removeFromParent();
    }
    localData_.boardDiskEntities.clear();
    localData_.inputListeners.clear();
    localData_.opponentListeners.clear();
}

// Gives the disc its final face, name and place at once, without animation. A tile outside the
// list, or a call before setUpTiles, makes at() throw std::out_of_range.
void ReversiBoardPresentation::placeAtRest(int seat, int tileIndex) {
    const auto& disc = localData_.boardDiskEntities.at(static_cast<std::size_t>(tileIndex));
    disc->setEnabled(true);
    disc->setOrientation(geometry::faceOf(seat));
    disc->setName(std::string("Reversi Disk - ") + std::string(toString(ownColor(seat))));
    // The disc may already be in the scene from an earlier call for the same square.
    if (!disc->parent())
        gameRoot_->addChild(disc);
    glm::vec3 position = geometry::squareCentre(tileIndex);
    position.y = geometry::diskHeight;
    disc->setPosition(position);
}

// Touches occupied squares only. A disc already showing on a square that is empty in `board`
// stays, so start from freshly set up tiles.
void ReversiBoardPresentation::showPosition(const BoardModel& board) {
    for (int tile = 0; tile < tileCount; ++tile) {
        const TileDiskState state = board.boardState[static_cast<std::size_t>(tile)];
        if (state != TileDiskState::none)
            placeAtRest(state == TileDiskState::white ? 1 : 0, tile);
    }
}

void ReversiBoardPresentation::dropDisk(int seat, int tileIndex, platform::MetaAnimator& animator) {
    placeAtRest(seat, tileIndex);
    const auto& disc = localData_.boardDiskEntities.at(static_cast<std::size_t>(tileIndex));
    // Read after placeAtRest, so this is the resting place on the square. The disc then starts at
    // y 0.1227 and falls back to 0.0227 within 0.25 s.
    const glm::vec3 rest = disc->position();
    disc->setPosition(rest + glm::vec3(0.0f, geometry::dropHeight, 0.0f));
    platform::MetaRigList group{std::make_shared<platform::WithEntity>(
        platform::RigList{
            std::make_shared<platform::LinearTranslation>(geometry::dropSeconds, rest, easeInOutCubic())},
        disc)};
    appendSound(group, assets_.diskPutdownAudio, disc);
    animator.enqueue(std::move(group));
}

void ReversiBoardPresentation::flipDisks(int seat, const std::vector<int>& tiles,
                                         platform::MetaAnimator& animator) {
    for (int tile : tiles) {
        const auto& disc = localData_.boardDiskEntities.at(static_cast<std::size_t>(tile));
        // Taken when the flip is queued, not when it plays, so the disc has to be at rest now. One
        // still lifted by dropDisk would settle 10 cm too high.
        const glm::vec3 rest = disc->position();
        platform::MetaRigList group{std::make_shared<platform::WithEntity>(
            platform::RigList{
                std::make_shared<platform::LinearTranslation>(
                    geometry::flipRiseSeconds, rest + glm::vec3(0.0f, geometry::flipLift, 0.0f), linear()),
                std::make_shared<platform::LinearRotation>(geometry::flipTurnSeconds, geometry::faceOf(seat),
                                                           linear()),
                std::make_shared<platform::LinearTranslation>(geometry::flipRiseSeconds, rest, linear())},
            disc)};
        appendSound(group, assets_.diskFlipAudio, disc);
        animator.enqueue(std::move(group));
    }
}

// Leaves every disc in the pose a finished drop or flip would give it, so `board` must be the
// position after the move. Only the height is corrected, as drops and flips never move a disc
// sideways.
void ReversiBoardPresentation::snapDisksToRest(const BoardModel& board) {
    for (std::size_t tile = 0; tile < localData_.boardDiskEntities.size(); ++tile) {
        const auto& disc = localData_.boardDiskEntities[tile];
        glm::vec3 position = disc->position();
        position.y = geometry::diskHeight;
        disc->setPosition(position);
        const TileDiskState state = board.boardState[tile];
        // A flip stopped halfway can leave the disc between two faces. Discs of empty squares are
        // disabled and keep their orientation.
        if (state != TileDiskState::none)
            disc->setOrientation(geometry::faceOf(state == TileDiskState::white ? 1 : 0));
    }
}

// Only adds to what is enabled; call disableAllTiles first to drop earlier choices. Invalid
// indexes, and calls before setUpTiles, are skipped without an error.
void ReversiBoardPresentation::enableTiles(const std::vector<int>& tiles, bool forLocalPlayer) {
    const auto& listeners = forLocalPlayer ? localData_.inputListeners : localData_.opponentListeners;
    for (int tile : tiles) {
        if (isValidTile(tile) && static_cast<std::size_t>(tile) < listeners.size())
            listeners[static_cast<std::size_t>(tile)]->setEnabled(true);
    }
}

void ReversiBoardPresentation::setTileHovered(const host::Entity& entity, bool hovered) {
    const auto tile = tileIndexOf(entity);
    if (!tile)
        return;
    const auto& listener = localData_.inputListeners[static_cast<std::size_t>(*tile)];
    glm::vec3 position = geometry::squareCentre(*tile);
    // Computed from the square and not from the current position, so repeated calls do not add up:
    // 0.025 hovered, 0.023 otherwise. The scale widens the tile along x and z only.
    position.y = geometry::tileHeight + (hovered ? 0.002f : 0.0f);
    listener->setPosition(position);
    listener->setScale(hovered ? host::Vec3(hoveredTileScale, 1.0f, hoveredTileScale) : host::Vec3(1.0f));
}

void ReversiBoardPresentation::disableAllTiles() {
    for (const auto& tile : localData_.inputListeners) {
        tile->setEnabled(false);
        // Without this, a tile disabled while hovered would still be raised and widened when it is
        // next enabled.
        setTileHovered(*tile, false);
    }
    for (const auto& tile : localData_.opponentListeners)
        tile->setEnabled(false);
}

// MARK: - Marker, plates, hint

void ReversiBoardPresentation::restMarker() {
    // The origin is the corner shared by the four middle squares, at board level and so below the
    // height of a resting disc.
    localData_.lastPlacedDiskIndicator->setPosition({0.0f, 0.0f, 0.0f});
}

void ReversiBoardPresentation::markLastPlaced(int tileIndex) {
    glm::vec3 position = geometry::squareCentre(tileIndex);
    position.y = geometry::diskHeight + geometry::markerExtraHeight;
    localData_.lastPlacedDiskIndicator->setPosition(position);
}

void ReversiBoardPresentation::setScores(int black, int white) {
    localData_.playerScores[0] = black;
    localData_.playerScores[1] = white;
    blackCount_->setCount(black);
    whiteCount_->setCount(white);
}

void ReversiBoardPresentation::setOccupants(const platform::PlayerSlotOccupant& black,
                                            const platform::PlayerSlotOccupant& white) {
    if (services_.widgets)
        services_.widgets->setOccupants(black, white);
}

// The message is stored even while an override is present, but the widget gets shown(), so the
// override stays visible.
void ReversiBoardPresentation::setHintMessage(const platform::QFString& message) {
    localData_.hintBox.message = message;
    if (services_.widgets)
        services_.widgets->setHintMessage(localData_.hintBox.shown());
}

// The flag is kept even when there are no widgets to show the hint.
void ReversiBoardPresentation::showHint() {
    hintShown_ = true;
    if (services_.widgets)
        services_.widgets->showHint();
}

void ReversiBoardPresentation::hideHint() {
    hintShown_ = false;
    if (services_.widgets)
        services_.widgets->hideHint();
}

void ReversiBoardPresentation::tick(double deltaTime) {
    if (services_.shadows)
        services_.shadows->tick(deltaTime);
    if (services_.widgets)
        services_.widgets->tick(deltaTime);
}

// Covers the same two services that tick advances; when neither has anything due, the result stays
// at notDue.
host::FrameDue ReversiBoardPresentation::secondsUntilDue() const {
    return platform::earliestDueOf(host::notDue, services_.shadows, services_.widgets);
}

void ReversiBoardPresentation::tearDown() {
    // Withdraws only the point of interest set by the constructor; discs and tiles are taken away
    // by resetBoard.
    if (services_.pointOfInterest)
        services_.pointOfInterest->removePointOfInterest();
}

// MARK: - Input

std::optional<int> ReversiBoardPresentation::tileIndexOf(const host::Entity& entity) const {
    // Matches by address among the local player's tiles, so an opponent's tile or a disc gives
    // nullopt.
    for (std::size_t i = 0; i < localData_.inputListeners.size(); ++i) {
        if (localData_.inputListeners[i].get() == &entity)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// True only for a local tile whose listener is still alive and accepts it at this moment.
bool ReversiBoardPresentation::hovers(const host::Entity& entity) const {
    const auto tile = tileIndexOf(entity);
    const auto listener = listener_.lock();
    return tile && listener && listener->acceptsTile(*tile);
}

void ReversiBoardPresentation::pressed(const host::Entity& entity) {
    const auto tile = tileIndexOf(entity);
    // The locked pointer keeps the listener alive until tilePressed returns. acceptsTile is not
    // asked here, so the listener itself decides what a press does.
    if (auto listener = listener_.lock(); tile && listener)
        listener->tilePressed(*tile);
}

} // namespace reversi

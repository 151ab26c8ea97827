#include "games/chess/visuals/ChessBoardPresentation.hpp"

#include "games/chess/assets/ChessCollisionDefinitions.hpp"
#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessBoardInput.hpp"
#include "games/chess/visuals/ChessCaptureFight.hpp"
#include "games/chess/visuals/ChessPieceGraveyardComponent.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelComponent.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/foundation/EarliestDue.hpp"
#include "platform/foundation/Logging.hpp"
#include "runner/tableservices/PieceShadows.hpp"

#include <source_location>
#include <string>

namespace chess {

namespace {

using chesswright::BoardLocation;

// The flat tokens seen from above.
constexpr float topDownTokenRadius = 0.021f;

std::shared_ptr<host::Entity> cloneNamed(const std::shared_ptr<host::Entity>& model, std::string name) {
    auto entity = model ? model->clone(true) : host::Entity::make();
    entity->setName(std::move(name));
    return entity;
}

// A broken piece of the table's own make-up, or of a resource it was given: told at fault level,
// and the table goes on without it rather than lose the match.
void logFault(const std::string& message, std::source_location location = std::source_location::current()) {
    platform::logMessage(message, platform::LogCategory::guruMeditation, location);
}

// The top of an entity's own mesh, or 0 without one.
float meshTop(const host::Entity& entity) {
    const auto* model = entity.get<host::ModelComponent>();
    return model && model->mesh ? model->mesh->bounds().max.y : 0.0f;
}

// Every model entity of the subtree takes a box around its mesh to be hit by (one that has a
// collision shape keeps it).
void generateCollisionShapes(host::Entity& entity) {
    for (const auto& model : platform::allModelEntities(entity)) {
        const auto* component = model->model();
        if (!component || !component->mesh || model->has<host::CollisionComponent>())
            continue;
        const host::BoundingBox bounds = component->mesh->bounds();
        model->set(host::CollisionComponent{{host::ShapeResource::generateBox(bounds.max - bounds.min)
                                                 ->offsetBy((bounds.min + bounds.max) / 2.0f)},
                                            {},
                                            false});
    }
}

const char* colorName(ChessPieceColor color) {
    return color == ChessPieceColor::white ? "White" : "Black";
}

} // namespace

std::shared_ptr<ChessBoardPresentation> ChessBoardPresentation::make(const ChessAssetManifest& assets,
                                                                     std::shared_ptr<host::Entity> gameRoot,
                                                                     ChessBoardServices services) {
    std::shared_ptr<ChessBoardPresentation> board(
        new ChessBoardPresentation(assets, std::move(gameRoot), std::move(services)));
    board->pieceInput_ = std::make_shared<ChessPieceInput>(board);
    board->squareInput_ = std::make_shared<ChessSquareInput>(board);
    board->build();
    return board;
}

ChessBoardPresentation::ChessBoardPresentation(const ChessAssetManifest& assets,
                                               std::shared_ptr<host::Entity> gameRoot,
                                               ChessBoardServices services)
    : assets_(assets), gameRoot_(std::move(gameRoot)), services_(std::move(services)),
      remoteDrags_(services_.pickupSynchronizer) {}

void ChessBoardPresentation::build() {
    // The chess root faces the table's +z with its back: it stands half turned on the table.
    chessRoot_ = host::Entity::make("Chess root");
    chessRoot_->look({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, nullptr);
    gameRoot_->addChild(chessRoot_);
    boardEntity_ = host::Entity::make("Board entity");
    chessRoot_->addChild(boardEntity_);
    // The board model turns half round again inside it, so that white's edge of its face lies
    // towards the table's +z.
    board_ = cloneNamed(assets_.board.entity, "Board Model entity");
    board_->setOrientation(host::Quat(7.549790e-08f, 0.0f, 1.0f, 0.0f));
    // The soft shadow lies on the table under the board; the jade and brass board is smaller.
    if (assets_.boardShadow.entity) {
        auto shadow = cloneNamed(assets_.boardShadow.entity, "Chess Board Shadow");
        if (assets_.configuration.cosmeticID == 1)
            shadow->setScale(host::Vec3(0.94f));
        board_->addChild(shadow);
    }
    boardEntity_->addChild(board_);
    // The graveyards are laid out beside the board's mesh; a board file without one is told, and
    // they stand beside the stand-in board's size.
    const auto* boardModel = board_->get<host::ModelComponent>();
    if (!boardModel || !boardModel->mesh)
        logFault("No board.model for graveyard");
    const float half = geometry::boardSize / 2;
    graveyards_.build(*boardEntity_,
                      boardModel && boardModel->mesh
                          ? boardModel->mesh->bounds()
                          : host::BoundingBox{{-half, 0.0f, -half}, {half, geometry::boardTop, half}});
    const float top = meshTop(*board_);
    generateCollisionShapes(*board_);
    if (auto* collision = board_->get<host::CollisionComponent>())
        collision->filter = ChessCollisionDefinitions::boardFilter();
    // Pieces, markers and the move's signs stand in the piece root, on the board's top over a1.
    root_ = host::Entity::make("Piece root");
    root_->setPosition({0.175f, top, -0.175f});
    boardEntity_->addChild(root_);
    offsets_ = std::make_unique<ChessPieceOffsetHandler>(
        root_,
        ChessPieceOffsetHandler::Field{geometry::fieldMinX, geometry::fieldMaxX, geometry::fieldMinZ,
                                       geometry::fieldMaxZ},
        [weak = weak_from_this()](const host::Entity& entity) -> std::optional<host::Transform> {
            auto board = weak.lock();
            return board ? board->restingTransform(entity) : std::nullopt;
        });
    listenTo(board_, platform::InputHandlerType::pressable(squareInput_));
    lastMove_ = std::make_unique<ChessLastMoveMarkers>(
        assets_.lastMoveLine.entity, assets_.lastMoveCircle.entity, *root_, geometry::squareSize);
    moveMark_ =
        std::make_unique<ChessMoveCheckMark>(assets_.checkMark.entity, *root_, assets_.checkClickSound);
    squares_ = std::make_unique<ChessSquareMarkers>(services_.feedback, *root_);
    // Each tile is hit through its marker's looks.
    for (std::size_t i = 0; i < squares_->tiles().size(); ++i)
        listenTo(squares_->tiles()[i], platform::InputHandlerType::pressable(squareInput_),
                 squares_->tileColliders()[i]);
    auto weak = weak_from_this();
    remoteDrags_.listen(
        [weak](const ChessRemoteDrags::Ids& ids) {
            if (auto board = weak.lock())
                board->remoteTaken(ids);
        },
        [weak](const ChessRemoteDrags::Ids& ids, bool cancelled) {
            if (auto board = weak.lock())
                board->remoteReleased(ids, cancelled);
        });
    frameCamera();
}

// The camera looks at the board from the local player's side; the top-down skin from above.
// The frame takes in the turn hint before the board's near edge too, so that a narrow window
// does not cut it off.
void ChessBoardPresentation::frameCamera() {
    if (!services_.pointOfInterest)
        return;
    const bool topDown = assets_.isTopDown();
    const float hintNearEdge = geometry::hintBoxDistance + geometry::hintBoxHalfDepth;
    services_.pointOfInterest->setPointOfInterest(
        runner::PointOfInterest({{0.225f, 0.0f, 0.225f},
                                 {-0.225f, 0.0f, -0.225f},
                                 {0.225f, 0.07f, 0.225f},
                                 {-0.225f, 0.07f, -0.225f},
                                 {geometry::hintBoxHalfWidth, 0.0f, hintNearEdge},
                                 {-geometry::hintBoxHalfWidth, 0.0f, hintNearEdge},
                                 geometry::badgePlace(true) + host::Vec3(geometry::badgeHalfSize),
                                 geometry::badgePlace(false) - host::Vec3(geometry::badgeHalfSize),
                                 geometry::badgeNameOuterEnd(true),
                                 geometry::badgeNameOuterEnd(false)},
                                runner::PointOfInterest::Priority::game,
                                topDown ? glm::normalize(glm::vec3(0.0f, 1.0f, 0.00001f))
                                        : glm::normalize(glm::vec3(0.0f, 2.0f, 1.0f)),
                                0.0f, runner::PointOfInterest::Perspective::normal,
                                topDown ? runner::PointOfInterest::Focus::average()
                                        : runner::PointOfInterest::Focus::point({0.0f, 0.0f, 0.078f})));
}

void ChessBoardPresentation::setLocalColors(bool white, bool black) {
    // The board itself never turns: the table turns so that black's side is the near one when
    // black alone plays here. The flat tokens turn on it whenever black's seat is played here,
    // so that their symbols read the right way up from black's side.
    localWhite_ = white;
    localBlack_ = black;
    if (assets_.isTopDown()) {
        for (auto& [tag, view] : pieces_) {
            if (auto* piece = view.entity->get<ChessPieceComponent>())
                piece->rotationOverride = rotationOverride();
            view.entity->setOrientation(restingOrientation(view.color));
        }
    }
}

std::shared_ptr<host::Entity> ChessBoardPresentation::spawn(ChessPieceColor color, ChessPieceType type,
                                                            int tag, std::optional<BoardLocation> square) {
    auto entity = cloneNamed(assets_.piece(color, type).entity,
                             std::string("Chess Piece ") + colorName(color) + " " +
                                 std::to_string(static_cast<int>(type)) + " #" + std::to_string(tag));
    entity->setOrientation(restingOrientation(color));
    if (square) {
        ChessPieceComponent piece{type,
                                  color,
                                  tag,
                                  assets_.grabSound,
                                  assets_.placeSound(type),
                                  assets_.attackSound(type),
                                  assets_.captureSound(type),
                                  assets_.knockSound,
                                  rotationOverride(),
                                  ChessPieceComponent::State::placed};
        piece.setRestingSquare(*square);
        entity->set(std::move(piece));
        entity->setPosition(geometry::squareCentre(*square));
    }
    // A piece file without any model shows nothing; the match goes on without its look.
    if (!entity->findEntity("StaticModel") && !platform::firstModelEntity(*entity))
        logFault("Couldn't find default model for chess piece entity " + entity->name());
    // Only the resting look shows until a fight.
    ChessCaptureFight::showResting(*entity);
    entity->set(ChessPieceUISystem::componentFor(*entity));
    entity->set(EntityHighlightComponent{});
    // A hovered or selected piece grows a fifth larger in a tenth of a second, and back.
    entity->set(platform::ScalerComponent{0.1, 1.0, 1.2});
    // The flat tokens, seen from above, show their highlight as a halo.
    if (assets_.isTopDown())
        ChessPieceUISystem::addGlow(*entity, topDownTokenRadius);
    root_->addChild(entity);
    return entity;
}

// Only the standing pieces of the sets with a footprint cast a shadow: the flat tokens lie on
// the board and cast none.
void ChessBoardPresentation::castShadow(const std::shared_ptr<host::Entity>& entity, ChessPieceType type) {
    const auto radius = ChessPieceOffsetHandler::footprintRadius(assets_.configuration.cosmeticID, type);
    if (!radius)
        return;
    // The shadow falls on the board's top, the piece root's plane, over a rectangle a little
    // larger than the playing field (files run towards -x), about its centre (-0.175, 0.175).
    runner::castRoundShadow(services_, entity, *radius, root_, -0.425, 0.425, {-0.175f, 0.175f});
}

// Turned pieces: black's face white across the board. Tokens seen from above all lie alike, their
// symbols upright for black's player: turned half a turn on the board whenever black's seat is
// played here.
host::Quat ChessBoardPresentation::restingOrientation(ChessPieceColor color) const {
    return rotationOverride().value_or(ChessPieceComponent::colorOrientation(color));
}

std::optional<host::Quat> ChessBoardPresentation::rotationOverride() const {
    if (!assets_.isTopDown())
        return std::nullopt;
    return ChessPieceComponent::colorOrientation(localBlack_ ? ChessPieceColor::black
                                                             : ChessPieceColor::white);
}

void ChessBoardPresentation::setPieceState(const std::shared_ptr<host::Entity>& entity,
                                           ChessPieceComponent::State state) {
    if (auto* piece = entity ? entity->get<ChessPieceComponent>() : nullptr)
        piece->state = state;
}

host::Vec3 ChessBoardPresentation::reserveGraveyardPlot(ChessPieceColor color) {
    return root_->convertPositionFrom(graveyards_.reserve(color), graveyards_.graveyard(color).get());
}

host::Vec3 ChessBoardPresentation::graveyardPlot(ChessPieceColor color, int index) const {
    return root_->convertPositionFrom(graveyards_.plot(color, index), graveyards_.graveyard(color).get());
}

void ChessBoardPresentation::standAtRestSize(host::Entity& piece) {
    if (auto* scaler = piece.get<platform::ScalerComponent>()) {
        scaler->big = false;
        scaler->t = 0.0;
    }
    piece.setScale({1.0f, 1.0f, 1.0f});
}

void ChessBoardPresentation::listenTo(const std::shared_ptr<host::Entity>& entity,
                                      platform::InputHandlerType type,
                                      const std::shared_ptr<host::Entity>& collisionEntity) {
    if (!services_.inputCoordinator || !listened_.insert(entity.get()).second)
        return;
    if (collisionEntity)
        services_.inputCoordinator->listenWithCollisionEntity(entity, std::move(type), collisionEntity);
    else
        services_.inputCoordinator->listen(entity, std::move(type));
}

void ChessBoardPresentation::listenTo(const std::shared_ptr<host::Entity>& entity,
                                      platform::InputHandlerType type,
                                      const std::vector<std::shared_ptr<host::Entity>>& collisionEntities) {
    if (collisionEntities.empty())
        return listenTo(entity, std::move(type));
    if (!services_.inputCoordinator || !listened_.insert(entity.get()).second)
        return;
    services_.inputCoordinator->listenWithCollisionEntities(entity, std::move(type), collisionEntities);
}

// A piece is hit through its resting look ("StaticModel", else its first model), which takes the
// catalogue's colliders from the piece; a model without any gets a box around its foot.
void ChessBoardPresentation::listenToPiece(const std::shared_ptr<host::Entity>& piece) {
    std::shared_ptr<host::Entity> look = piece->findEntity("StaticModel");
    if (!look)
        look = platform::firstModelEntity(*piece);
    if (!look)
        look = piece;
    if (!piece->has<host::CollisionComponent>() && !look->has<host::CollisionComponent>())
        piece->set(host::CollisionComponent{
            {host::ShapeResource::generateBox({0.04f, 0.06f, 0.04f})->offsetBy({0.0f, 0.03f, 0.0f})},
            {},
            false});
    if (look != piece) {
        if (const auto* collision = piece->get<host::CollisionComponent>()) {
            look->set(*collision);
            piece->remove<host::CollisionComponent>();
        }
    }
    listenTo(piece, platform::InputHandlerType::piece(pieceInput_), look == piece ? nullptr : look);
}

void ChessBoardPresentation::stopListeningTo(const std::shared_ptr<host::Entity>& entity) {
    if (services_.inputCoordinator && listened_.erase(entity.get()) > 0)
        services_.inputCoordinator->stopListening(entity);
}

void ChessBoardPresentation::despawn(const std::shared_ptr<host::Entity>& entity) {
    if (!entity)
        return;
    offsets_->unregisterPiece(*entity);
    stopListeningTo(entity);
    if (services_.shadows)
        services_.shadows->removeEffects(entity);
    entity->removeFromParent();
}

void ChessBoardPresentation::placeAll(const chesswright::Board& board,
                                      const std::vector<CapturedPiece>& captured) {
    resetBoard();
    int arrivals = 0;
    for (const auto& location : chesswright::BoardLocation::all()) {
        const chesswright::Piece* piece = board.pieceAt(location);
        if (piece == nullptr)
            continue;
        // A position from a saved game or a peer: a piece without its name is left off the table.
        if (!piece->tag) {
            logFault("the piece does not have a tag");
            continue;
        }
        PieceView view{
            spawn(toChessPieceColor(piece->color), toChessPieceType(piece->type), *piece->tag, location),
            toChessPieceColor(piece->color), toChessPieceType(piece->type)};
        listenToPiece(view.entity);
        if (auto radius =
                ChessPieceOffsetHandler::footprintRadius(assets_.configuration.cosmeticID, view.type))
            offsets_->registerPiece(view.entity, *radius);
        pieces_[*piece->tag] = view;
        castShadow(view.entity, view.type);
        remoteDrags_.relay(*piece->tag, view.entity);
        dropIn(view, arrivals++);
    }
    refreshRelays();
    // The graveyard pieces of a restored match only lie there: they are never touched again.
    int graveyardTag = -1;
    for (const auto& piece : captured) {
        auto entity = spawn(piece.chessPieceColor, piece.chessPieceType, graveyardTag, std::nullopt);
        const host::Vec3 slot = reserveGraveyardPlot(piece.chessPieceColor);
        entity->setPosition(slot);
        const PieceView view{entity, piece.chessPieceColor, piece.chessPieceType};
        pieces_[graveyardTag--] = view;
        fileIntoGraveyard(view, slot);
    }
}

// A piece shows up above its square in board order, 0.04 s after the one before: it grows to
// full size in 0.2 s while it drops onto its square in 0.6 s, and is heard 0.4 s after it shows.
void ChessBoardPresentation::dropIn(const PieceView& view, int order) {
    constexpr double stagger = 0.04, fall = 0.6, grow = 0.2, heard = 0.4;
    constexpr float height = 0.15f;
    const double delay = stagger * order;
    auto entity = view.entity;
    auto sound = assets_.placeSound(view.type);
    const host::Vec3 rest = entity->position();
    const double duration = delay + fall;
    entity->setEnabled(false);
    setPieceState(entity, ChessPieceComponent::State::animatingIn);
    auto played = std::make_shared<bool>(false);
    animations_.runAlongside(duration, [=](float progress) {
        if (progress >= 1.0f)
            setPieceState(entity, ChessPieceComponent::State::placed);
        const double time = progress * duration - delay;
        if (time < 0.0 && progress < 1.0f)
            return;
        entity->setEnabled(true);
        const float scale = static_cast<float>(std::min(time / grow, 1.0));
        entity->setScale({scale, scale, scale});
        // Ease out: fast at first, gently onto the square.
        const float t = static_cast<float>(std::min(time / fall, 1.0));
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        entity->setPosition({rest.x, rest.y + height * (1.0f - eased), rest.z});
        if (!*played && time >= heard) {
            *played = true;
            play(sound, *entity);
        }
    });
}

void ChessBoardPresentation::resetBoard() {
    remoteDrags_.clear();
    for (auto& [tag, view] : pieces_)
        despawn(view.entity);
    pieces_.clear();
    graveyards_.redraw();
    animations_.clear();
    hint_.setNote(std::nullopt);
    openingHold_ = false;
    castlingKingMoved_ = false;
    grab_.clear();
    awaitingMove_.reset();
    clearTargets();
    lastMove_->hide();
    moveMark_->hide();
    showCheck({});
}

std::shared_ptr<host::Entity> ChessBoardPresentation::pieceEntity(int tag) const {
    auto it = pieces_.find(tag);
    return it == pieces_.end() ? nullptr : it->second.entity;
}

std::shared_ptr<host::Entity> ChessBoardPresentation::findPieceEntity(int tag) const {
    for (const auto& [key, view] : pieces_) {
        if (const auto* piece = view.entity->get<ChessPieceComponent>(); piece && piece->tag == tag)
            return view.entity;
    }
    return nullptr;
}

std::shared_ptr<host::Entity> ChessBoardPresentation::findPieceEntity(ChessPieceType type,
                                                                      ChessPieceColor color) const {
    std::shared_ptr<host::Entity> found;
    for (const auto& [key, view] : pieces_) {
        if (const auto* piece = view.entity->get<ChessPieceComponent>();
            piece && piece->type == type && piece->color == color)
            found = view.entity;
    }
    return found;
}

std::optional<BoardLocation> ChessBoardPresentation::squareOf(int tag) const {
    auto it = pieces_.find(tag);
    return it == pieces_.end() ? std::nullopt : it->second.square();
}

std::optional<int> ChessBoardPresentation::tagOf(const host::Entity& entity) const {
    for (const auto& [tag, view] : pieces_) {
        if (view.entity.get() == &entity && view.square())
            return tag;
    }
    return std::nullopt;
}

std::optional<host::Transform> ChessBoardPresentation::restingTransform(const host::Entity& entity) const {
    if (const auto* graveyard = entity.get<ChessPieceGraveyardComponent>())
        return host::Transform{host::Vec3(static_cast<float>(graveyard->defaultScale)),
                               graveyard->defaultRotation, graveyard->position};
    for (const auto& [tag, view] : pieces_) {
        if (view.entity.get() == &entity && view.square())
            return host::Transform{
                {1.0f, 1.0f, 1.0f}, restingOrientation(view.color), geometry::squareCentre(*view.square())};
    }
    return std::nullopt;
}

void ChessBoardPresentation::requestHighlight(const std::shared_ptr<host::Entity>& entity,
                                              ChessPieceUIComponent::HighlightState state) {
    if (auto* component = entity ? entity->get<ChessPieceUIComponent>() : nullptr)
        component->nextHighlightState = state;
}

void ChessBoardPresentation::markThreatenedKing(const std::vector<BoardLocation>& checkingSquares) {
    // The side in check is the one the checking pieces do not belong to.
    std::optional<ChessPieceColor> inCheck;
    for (const auto& [tag, view] : pieces_) {
        if (!checkingSquares.empty() && view.square() == checkingSquares.front())
            inCheck = view.color == ChessPieceColor::white ? ChessPieceColor::black : ChessPieceColor::white;
    }
    for (const ChessPieceColor color : {ChessPieceColor::white, ChessPieceColor::black}) {
        auto king = findPieceEntity(ChessPieceType::king, color);
        if (auto* component = king ? king->get<ChessPieceUIComponent>() : nullptr)
            component->nextIsThreatened = inCheck == color;
    }
}

void ChessBoardPresentation::refreshRelays() {
    remoteDrags_.refresh([this](int tag) -> std::optional<ChessPieceColor> {
        auto it = pieces_.find(tag);
        if (it == pieces_.end() || !it->second.square())
            return std::nullopt;
        return it->second.color;
    });
}

void ChessBoardPresentation::followRemoteDrags(std::optional<ChessPieceColor> color) {
    remoteDrags_.follow(color);
    refreshRelays();
}

void ChessBoardPresentation::setOccupants(const platform::PlayerSlotOccupant& white,
                                          const platform::PlayerSlotOccupant& black) {
    if (services_.widgets)
        services_.widgets->setOccupants(white, black);
}

void ChessBoardPresentation::setHintMessage(const std::optional<platform::QFString>& header,
                                            const platform::QFString& message) {
    hint_.setTurn(header, message);
    refreshHint();
}

// The hint that asks for a move waits until the opening hold of a new board has passed: a
// click before that would not be taken.
void ChessBoardPresentation::showHint() {
    hintWanted_ = true;
    if (services_.widgets && !openingHold_)
        services_.widgets->showHint();
}

void ChessBoardPresentation::hideHint() {
    hintWanted_ = false;
    if (services_.widgets)
        services_.widgets->hideHint();
}

void ChessBoardPresentation::holdHintForTheOpening(double seconds) {
    openingHold_ = true;
    if (services_.widgets)
        services_.widgets->hideHint();
    queuePause(seconds, std::nullopt);
    animations_.pushAction([this] {
        openingHold_ = false;
        if (hintWanted_)
            showHint();
    });
}

void ChessBoardPresentation::showCheck(const std::vector<BoardLocation>& checkingSquares) {
    squares_->showCheck(checkingSquares);
}

void ChessBoardPresentation::tick(double deltaTime) {
    animations_.tick(deltaTime);
    updateMoveFeedback();
    refreshHint();
    if (auto carried = grab_.pickedUpTag()) {
        if (auto held = pieceEntity(*carried)) {
            offsets_->setGrabbing(held);
            offsets_->offsetNeighbours(*held);
        }
    }
    for (const int tag : remoteDrags_.remotelyCarried()) {
        if (auto carried = pieceEntity(tag)) {
            offsets_->setGrabbing(carried);
            offsets_->offsetNeighbours(*carried);
        }
    }
    offsets_->updateAnimations();
    if (services_.shadows)
        services_.shadows->tick(deltaTime);
    lastMove_->tick(deltaTime);
    moveMark_->tick(deltaTime);
    // The board may still be arriving when the check is known: the king is found each frame.
    markThreatenedKing(squares_->checkingSquares());
    for (const auto& [tag, view] : pieces_) {
        pieceSystem_.update(*view.entity, deltaTime);
        pieceUI_.update(*view.entity);
    }
    if (services_.widgets)
        services_.widgets->tick(deltaTime);
}

host::FrameDue ChessBoardPresentation::secondsUntilDue() const {
    const bool moving = !animations_.isIdle() || offsets_->isReturning() || grab_.pickedUpTag().has_value() ||
                        !remoteDrags_.remotelyCarried().empty();
    return platform::earliestDueOf(host::dueWhile(moving), lastMove_, moveMark_, services_.shadows,
                                   services_.widgets);
}

void ChessBoardPresentation::tearDown() {
    resetBoard();
    remoteDrags_.stopListening();
    for (const auto& tile : squares_->tiles())
        stopListeningTo(tile);
    stopListeningTo(board_);
    if (services_.pointOfInterest)
        services_.pointOfInterest->removePointOfInterest();
    chessRoot_->removeFromParent();
}

void ChessBoardPresentation::playPieceSound(
    host::Entity& piece, std::shared_ptr<platform::QFAudioGroup> ChessPieceComponent::*sound) {
    if (const auto* component = piece.get<ChessPieceComponent>())
        play(component->*sound, piece);
}

void ChessBoardPresentation::play(const std::shared_ptr<platform::QFAudioGroup>& sound,
                                  host::Entity& entity) {
    if (sound)
        platform::playAudio(entity, sound);
}

} // namespace chess

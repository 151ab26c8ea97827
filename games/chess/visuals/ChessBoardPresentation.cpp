#include "games/chess/visuals/ChessBoardPresentation.hpp"

#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessBoardInput.hpp"
#include "games/chess/visuals/ChessCaptureFight.hpp"
#include "games/chess/visuals/ChessPieceGraveyardComponent.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/Overloaded.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

namespace chess {

namespace {

using chesswright::BoardLocation;

constexpr float liftHeight = 0.008f;
// A hovered, selected or held piece stands a fifth larger.
constexpr float liftedScale = 1.2f;
// A queen in the middle of an empty board reaches 27 squares; a king two more by castling.
constexpr int markerCount = 29;
// The flat tokens seen from above.
constexpr float topDownTokenRadius = 0.021f;

void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::chess);
}

// Where an animation of an entity starts: where it is, or its end when that is not a place.
host::Vec3 startOf(const host::Entity& entity, const host::Entity* space, const host::Vec3& end) {
    const host::Vec3 p = entity.position(space);
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) ? p : end;
}

using motion::easeInOutSine;

std::shared_ptr<host::Entity> cloneNamed(const std::shared_ptr<host::Entity>& model, std::string name) {
    auto entity = model ? model->clone(true) : host::Entity::make();
    entity->setName(std::move(name));
    return entity;
}

// A sound of the table from the entity, when the session loaded it.
void play(const std::shared_ptr<platform::QFAudioGroup>& sound, host::Entity& entity) {
    if (sound)
        platform::playAudio(entity, sound);
}

const char* colorName(ChessPieceColor color) {
    return color == ChessPieceColor::white ? "White" : "Black";
}

// A translucent plate on a square, just above the board's surface; hidden until placed.
std::shared_ptr<host::Entity> makeSquarePlate(std::string name, host::Color color, float opacity, float size = 0.92f) {
    host::UnlitMaterial material;
    material.color.tint = color;
    material.blending = host::Blending::transparent(opacity);
    auto marker = host::ModelEntity::make(
        std::move(name), host::ModelComponent{host::MeshResource::generateHorizontalPlane(geometry::squareSize * size,
                                                                                          geometry::squareSize * size),
                                              {material}});
    marker->setEnabled(false);
    return marker;
}

// A warning on a square: a red plate.
std::shared_ptr<host::Entity> makeCheckMarker(int index) {
    return makeSquarePlate("Chess Check Marker " + std::to_string(index), host::Color{0.86f, 0.12f, 0.1f, 1.0f}, 0.6f);
}

// The pause of a new board before anything else, of a castling between its two pieces, and of
// the end of a match before the table is idle (and the win page may open).
constexpr double introSeconds = 2.0;
constexpr double castlingSeconds = 0.7;
constexpr double endSeconds = 3.0;

platform::QFString endText(const ChessEndType& end) {
    using platform::QFString;
    return std::visit(
        platform::overloaded{
            [](const ChessEndType::checkMate&) { return QFString::localized("Chess.Checkmate"); },
            [](const ChessEndType::staleMate&) { return QFString::localized("Chess.Stalemate"); },
            [](const ChessEndType::outOfTime&) { return QFString::localized("Chess.OutOfTime"); },
            // Names the side that gave up.
            [](const ChessEndType::forfeit& forfeit) {
                const char* loser = forfeit.winner == ChessPieceColor::white ? "Multiplayer.Color.Black"
                                                                             : "Multiplayer.Color.White";
                return QFString::localized("Game.Forfeited", {QFString::localized(loser).description()});
            },
        },
        end.value);
}

} // namespace

std::shared_ptr<ChessBoardPresentation> ChessBoardPresentation::make(const ChessAssetManifest& assets,
                                                                     std::shared_ptr<host::Entity> gameRoot,
                                                                     ChessBoardServices services) {
    std::shared_ptr<ChessBoardPresentation> board(new ChessBoardPresentation(assets, std::move(gameRoot), std::move(services)));
    board->pieceInput_ = std::make_shared<ChessPieceInput>(board);
    board->squareInput_ = std::make_shared<ChessSquareInput>(board);
    board->build();
    return board;
}

ChessBoardPresentation::ChessBoardPresentation(const ChessAssetManifest& assets, std::shared_ptr<host::Entity> gameRoot,
                                               ChessBoardServices services)
    : assets_(assets), gameRoot_(std::move(gameRoot)), services_(std::move(services)) {}

void ChessBoardPresentation::build() {
    root_ = host::Entity::make("Chess Root");
    gameRoot_->addChild(root_);
    const float field = geometry::squareSize * 4.0f;
    offsets_ = std::make_unique<ChessPieceOffsetHandler>(
        root_, ChessPieceOffsetHandler::Field{-field, field, -field, field},
        [weak = weak_from_this()](const host::Entity& entity) -> std::optional<host::Transform> {
            auto board = weak.lock();
            return board ? board->restingTransform(entity) : std::nullopt;
        });
    board_ = cloneNamed(assets_.board.entity, "Chess Board");
    board_->set(host::CollisionComponent{
        {host::ShapeResource::generateBox({geometry::boardSize, geometry::boardTop, geometry::boardSize})
             ->offsetBy({0.0f, geometry::boardTop / 2, 0.0f})},
        {},
        true});
    root_->addChild(board_);
    shadowPlane_ = host::Entity::make("Chess Shadow Plane");
    shadowPlane_->setPosition({0.0f, geometry::boardTop, 0.0f});
    root_->addChild(shadowPlane_);
    // The soft shadow lies on the table under the board; the jade and brass board is smaller.
    if (assets_.boardShadow.entity) {
        auto shadow = cloneNamed(assets_.boardShadow.entity, "Chess Board Shadow");
        if (assets_.configuration.cosmeticID == 1)
            shadow->setScale(host::Vec3(0.94f));
        board_->addChild(shadow);
    }
    listenTo(board_, platform::InputHandlerType::pressable(squareInput_));
    const auto markerBox = host::ShapeResource::generateBox({geometry::squareSize, 0.002f, geometry::squareSize});
    for (int i = 0; i < markerCount; ++i) {
        auto marker = cloneNamed(assets_.targetMarker.entity, "Chess Target Marker " + std::to_string(i));
        marker->set(host::CollisionComponent{{markerBox}, {}, false});
        marker->setEnabled(false);
        root_->addChild(marker);
        listenTo(marker, platform::InputHandlerType::pressable(squareInput_));
        targetMarkers_.push_back(marker);
    }
    lastMove_ = std::make_unique<ChessLastMoveMarkers>(assets_.lastMoveLine.entity, assets_.lastMoveCircle.entity,
                                                       *root_, geometry::squareSize);
    moveMark_ = std::make_unique<ChessMoveCheckMark>(assets_.checkMark.entity, *root_, assets_.checkClickSound);
    for (std::size_t i = 0; i < checkMarkers_.size(); ++i) {
        checkMarkers_[i] = makeCheckMarker(static_cast<int>(i));
        root_->addChild(checkMarkers_[i]);
    }
    // The held piece's own square: a grey plate (a drop there puts the piece back); the square it
    // would go to now: a bright frame-filling plate over its lit marker.
    cancelMarker_ = makeSquarePlate("Chess Cancel Marker", host::Color{0.35f, 0.37f, 0.42f, 1.0f}, 0.55f);
    root_->addChild(cancelMarker_);
    hoverMarker_ = makeSquarePlate("Chess Hover Marker", host::Color{1.0f, 0.93f, 0.55f, 1.0f}, 0.5f, 0.98f);
    root_->addChild(hoverMarker_);
    makeGraveyardPlots();
    if (services_.pickupSynchronizer) {
        // Held here alone: the synchroniser holds its listener weakly.
        auto weak = weak_from_this();
        relayListener_ = std::make_shared<ChessRelayListener>(
            [weak](const ChessRelayListener::Ids& ids) {
                if (auto board = weak.lock())
                    board->remoteTaken(ids);
            },
            [weak](const ChessRelayListener::Ids& ids, bool cancelled) {
                if (auto board = weak.lock())
                    board->remoteReleased(ids, cancelled);
            });
        services_.pickupSynchronizer->setListener(relayListener_);
    }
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
    services_.pointOfInterest->setPointOfInterest(runner::PointOfInterest(
        {{0.225f, 0.0f, 0.225f},
         {-0.225f, 0.0f, -0.225f},
         {0.225f, 0.07f, 0.225f},
         {-0.225f, 0.07f, -0.225f},
         {geometry::hintBoxHalfWidth, 0.0f, hintNearEdge},
         {-geometry::hintBoxHalfWidth, 0.0f, hintNearEdge}},
        runner::PointOfInterest::Priority::game,
        topDown ? glm::normalize(glm::vec3(0.0f, 1.0f, 0.00001f)) : glm::normalize(glm::vec3(0.0f, 2.0f, 1.0f)), 0.0f,
        runner::PointOfInterest::Perspective::normal,
        topDown ? runner::PointOfInterest::Focus::average() : runner::PointOfInterest::Focus::point({0.0f, 0.0f, 0.078f})));
}

void ChessBoardPresentation::setLocalColors(bool white, bool black) {
    localWhite_ = white;
    localBlack_ = black;
    // Black alone here: the board turns half a turn so that black's side is nearest.
    const glm::quat halfTurn(0.0f, 0.0f, 1.0f, 0.0f), none(1.0f, 0.0f, 0.0f, 0.0f);
    root_->setOrientation(black && !white ? halfTurn : none);
    if (assets_.isTopDown()) {
        for (auto& [tag, view] : pieces_)
            view.entity->setOrientation(black && !white ? halfTurn : none);
    }
}

// MARK: - Pieces

std::shared_ptr<host::Entity> ChessBoardPresentation::spawn(ChessPieceColor color, ChessPieceType type, int tag) {
    auto entity = cloneNamed(assets_.piece(color, type).entity, std::string("Chess Piece ") + colorName(color) + " " +
                                                                    std::to_string(static_cast<int>(type)) + " #" +
                                                                    std::to_string(tag));
    entity->setOrientation(restingOrientation(color));
    // Only the resting look shows until a fight.
    ChessCaptureFight::showResting(*entity);
    entity->set(ChessPieceUISystem::componentFor(*entity));
    entity->set(EntityHighlightComponent{});
    // The flat tokens, seen from above, show their highlight as a halo.
    if (assets_.isTopDown())
        ChessPieceUISystem::addGlow(*entity, topDownTokenRadius);
    root_->addChild(entity);
    return entity;
}

void ChessBoardPresentation::castShadow(const std::shared_ptr<host::Entity>& entity, ChessPieceType type) {
    if (!services_.shadows)
        return;
    const float radius =
        assets_.isTopDown() ? topDownTokenRadius
                            : ChessPieceOffsetHandler::footprintRadius(assets_.configuration.cosmeticID, type).value_or(0.012f);
    services_.shadows->addEffect(entity, runner::SimpleAmbientOcclusionHandler::Shape::circular(radius),
                                 runner::SimpleAmbientOcclusionHandler::AffectedSurface::rectangularPlane(
                                     shadowPlane_, {0.0f, 0.0f}, 8 * geometry::squareSize, 8 * geometry::squareSize));
}

// Turned pieces: black's face white across the board. Tokens seen from above: every symbol
// stands upright for the player here, also when the board turns for black.
host::Quat ChessBoardPresentation::restingOrientation(ChessPieceColor color) const {
    const bool turned = assets_.isTopDown() ? localBlack_ && !localWhite_ : color == ChessPieceColor::black;
    return turned ? host::Quat(0.0f, 0.0f, 1.0f, 0.0f) : host::Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void ChessBoardPresentation::listenTo(const std::shared_ptr<host::Entity>& entity, platform::InputHandlerType type) {
    if (!services_.inputCoordinator || !listened_.insert(entity.get()).second)
        return;
    services_.inputCoordinator->listen(entity, std::move(type));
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

void ChessBoardPresentation::placeAll(const chesswright::Board& board, const std::vector<CapturedPiece>& captured) {
    resetBoard();
    const auto pieceBox = host::ShapeResource::generateBox({0.04f, 0.06f, 0.04f})->offsetBy({0.0f, 0.03f, 0.0f});
    int arrivals = 0;
    for (const auto& location : chesswright::BoardLocation::all()) {
        const chesswright::Piece* piece = board.pieceAt(location);
        if (piece == nullptr || !piece->tag)
            continue;
        PieceView view{spawn(toChessPieceColor(piece->color), toChessPieceType(piece->type), *piece->tag),
                       toChessPieceColor(piece->color), toChessPieceType(piece->type), location};
        view.entity->setPosition(geometry::squareCentre(location));
        // The catalogue's colliders follow the piece's shape; a model without any gets a box.
        if (!view.entity->has<host::CollisionComponent>())
            view.entity->set(host::CollisionComponent{{pieceBox}, {}, false});
        listenTo(view.entity, platform::InputHandlerType::piece(pieceInput_));
        if (auto radius = ChessPieceOffsetHandler::footprintRadius(assets_.configuration.cosmeticID, view.type))
            offsets_->registerPiece(view.entity, *radius);
        pieces_[*piece->tag] = view;
        castShadow(view.entity, view.type);
        relay(*piece->tag, view.entity);
        dropIn(view, arrivals++);
    }
    refreshRelays();
    // The graveyard pieces of a restored match only lie there: they are never touched again.
    int graveyardTag = -1;
    for (const auto& piece : captured) {
        auto entity = spawn(piece.chessPieceColor, piece.chessPieceType, graveyardTag);
        const host::Vec3 slot = reserveGraveyardSlot(piece.chessPieceColor);
        entity->setPosition(slot);
        const PieceView view{entity, piece.chessPieceColor, piece.chessPieceType, std::nullopt};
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
    auto played = std::make_shared<bool>(false);
    animations_.runAlongside(duration, [=](float progress) {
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
    releaseOwnership();
    for (const auto& [tag, relayed] : relayed_)
        services_.pickupSynchronizer->disableSynchronization(tag);
    relayed_.clear();
    remotelyCarried_.clear();
    for (auto& [tag, view] : pieces_)
        despawn(view.entity);
    pieces_.clear();
    graveyardCount_[0] = graveyardCount_[1] = 0;
    makeGraveyardPlots();
    animations_.clear();
    hoveredMarkerSquare_.reset();
    note_.reset();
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

std::optional<BoardLocation> ChessBoardPresentation::squareOf(int tag) const {
    auto it = pieces_.find(tag);
    return it == pieces_.end() ? std::nullopt : it->second.square;
}

std::optional<int> ChessBoardPresentation::tagOf(const host::Entity& entity) const {
    for (const auto& [tag, view] : pieces_) {
        if (view.entity.get() == &entity && view.square)
            return tag;
    }
    return std::nullopt;
}

// MARK: - Events

void ChessBoardPresentation::populateEvents(ChessGameEventQueue& queue) {
    while (auto event = queue.dequeue())
        show(*event);
}

void ChessBoardPresentation::show(const std::shared_ptr<ChessGameEventProtocol>& event) {
    if (auto state = eventAs<SetState>(event)) {
        placeAll(state->game->board, state->capturedPieces);
        queuePause(introSeconds, std::nullopt);
    } else if (auto won = eventAs<GameWonByPlayer>(event)) {
        queueEnd(won->summary.endType);
    } else if (auto stalemate = eventAs<GameEndedInStaleMate>(event)) {
        queueEnd(stalemate->summary.endType);
    } else if (auto move = eventAs<GameDidMovePiece>(event)) {
        if (!pieces_.count(move->pieceID)) {
            log("the table has no piece " + std::to_string(move->pieceID) + " to move; skipped");
            return;
        }
        // A castling moves the king two files and then its rook, which jumps over the king.
        Path path = Path::slide;
        if (move->pieceType == chesswright::PieceType::knight)
            path = Path::knightHop;
        else if (move->pieceType == chesswright::PieceType::rook && castlingKingMoved_)
            path = Path::jump;
        castlingKingMoved_ =
            move->pieceType == chesswright::PieceType::king && std::abs(move->to.x() - move->from.x()) == 2;
        const ChessPieceColor mover = pieces_[move->pieceID].color;
        // Between the king and its rook the table pauses, and says that this is a castling.
        if (path == Path::jump)
            queuePause(castlingSeconds, platform::QFString::localized("Chess.CastlingText"));
        const bool enPassant = move->isEnPassantCapture.value_or(false);
        if (enPassant)
            queueNote(platform::QFString::localized(mover == ChessPieceColor::black ? "Chess.Hint.EnPassant.Black"
                                                                                   : "Chess.Hint.EnPassant.White"));
        queueMove(move->pieceID, move->to, move->capturePieceID, move->isMakingHumanMove, path);
        if (path == Path::jump || enPassant)
            queueNote(std::nullopt);
        markLastMove(move->from, move->to);
        // A person's move made elsewhere is marked once it has been shown (a castling's rook follows
        // its king unmarked).
        const bool local = mover == ChessPieceColor::white ? localWhite_ : localBlack_;
        if (move->isMakingHumanMove && !local && path != Path::jump) {
            const BoardLocation to = move->to;
            animations_.pushAction([this, to] { moveMark_->show(geometry::squareCentre(to)); });
        }
    } else if (auto invalid = eventAs<GameInvalidMovePiece>(event)) {
        queueReturn(invalid->pieceID);
    } else if (auto snap = eventAs<SnapPiece>(event)) {
        queueReturn(snap->pieceId);
    } else if (auto transform = eventAs<GameDidTransformPiece>(event)) {
        queueTransform(transform->pieceID, transform->newType);
    }
}

void ChessBoardPresentation::queueMove(int tag, BoardLocation to, std::optional<int> captured, bool humanMove, Path path) {
    if (grab_.heldTag() == tag) {
        grab_.clear();
        clearTargets();
        releaseOwnership();
    }
    if (awaitingMove_ == tag)
        awaitingMove_.reset();
    requestHighlight(pieces_[tag].entity, ChessPieceUIComponent::HighlightState::none);
    pieces_[tag].square = to;
    const PieceView view = pieces_[tag];
    auto entity = view.entity;
    // The taken piece no longer answers the mouse from the moment its capture is known.
    const bool takes = captured && *captured != tag && pieces_.count(*captured) && pieces_[*captured].square;
    if (takes) {
        pieces_[*captured].square.reset();
        stopListeningTo(pieces_[*captured].entity);
        // Its capture moves it from now on, and it is never pushed again.
        offsets_->unregisterPiece(*pieces_[*captured].entity);
    }
    refreshRelays();
    auto start = std::make_shared<host::Vec3>();
    auto target = std::make_shared<host::Vec3>();
    auto captureStarted = std::make_shared<bool>(!takes);
    auto fights = std::make_shared<bool>(false);
    const host::Vec3 end = geometry::squareCentre(to);
    animations_.push(
        {[=, this] {
             offsets_->cancelReturn(*entity);
             *start = startOf(*entity, root_.get(), end);
             *target = end;
             entity->setScale({1.0f, 1.0f, 1.0f});
             // A person's piece is set down where it was let go; anyone else's slides over.
             play(humanMove ? assets_.placeSound(view.type) : assets_.slideSound, *entity);
             auto taken = takes ? pieceEntity(*captured) : nullptr;
             if (taken && ChessCaptureFight::canFight(*entity, *taken)) {
                 // A fight: the capturing piece stops short of the square on its way in.
                 *fights = true;
                 *captureStarted = true;
                 const host::Vec3 approach = end - *start;
                 const float distance = glm::length(approach);
                 *target = distance > ChessCaptureFight::stopShortDistance
                               ? end - approach / distance * ChessCaptureFight::stopShortDistance
                               : *start;
             }
             const float distance = glm::length(*target - *start);
             return path == Path::slide ? motion::slideSeconds(distance, humanMove) : motion::jumpSeconds(distance);
         },
         [=, this](float t) {
             const float e = easeInOutSine(t);
             host::Vec3 p = glm::mix(*start, *target, e);
             if (path != Path::slide)
                 p.y += (path == Path::jump ? motion::jumpHeight : motion::knightHopHeight) * std::sin(3.14159265f * e);
             entity->setPosition(p, root_.get());
             if (!*captureStarted && glm::length(glm::vec2(end.x - p.x, end.z - p.z)) <= motion::captureStartDistance) {
                 *captureStarted = true;
                 startCapture(*captured);
             }
         },
         [this] { return animations_.alongsideRunning(); }});
    if (takes)
        queueFight(tag, *captured, to, humanMove, fights);
}

void ChessBoardPresentation::queueFight(int tag, int captured, BoardLocation to, bool humanMove,
                                        std::shared_ptr<bool> fights) {
    const PieceView mover = pieces_[tag], taken = pieces_[captured];
    auto fight = std::make_shared<std::shared_ptr<ChessCaptureFight>>();
    auto slot = std::make_shared<host::Vec3>();
    animations_.push({[=, this] {
                          if (!*fights)
                              return 0.0;
                          *slot = reserveGraveyardSlot(taken.color);
                          *fight = std::make_shared<ChessCaptureFight>(
                              mover.entity, taken.entity, root_.get(), geometry::boardTop,
                              ChessCaptureFight::Sounds{assets_.attackSound(mover.type), assets_.captureSound(taken.type)});
                          (*fight)->advanceTo(0.0);
                          return ChessCaptureFight::durationSeconds;
                      },
                      [fight](float t) {
                          if (*fight)
                              (*fight)->advanceTo(t * ChessCaptureFight::durationSeconds);
                      },
                      nullptr});
    // The capturing piece then takes the square's centre and turns back to stand as at rest.
    auto start = std::make_shared<host::Vec3>();
    auto from = std::make_shared<host::Quat>();
    const host::Vec3 end = geometry::squareCentre(to);
    animations_.push({[=, this] {
                          if (!*fights)
                              return 0.0;
                          *start = startOf(*mover.entity, root_.get(), end);
                          *from = mover.entity->orientation();
                          return motion::slideSeconds(glm::length(end - *start), humanMove);
                      },
                      [=, this](float t) {
                          if (!*fights)
                              return;
                          const float e = easeInOutSine(t);
                          mover.entity->setPosition(glm::mix(*start, end, e), root_.get());
                          mover.entity->setOrientation(glm::slerp(*from, restingOrientation(mover.color), e));
                      },
                      nullptr});
    // The broken piece is filed into its graveyard with its resting look.
    animations_.pushAction([=, this] {
        if (!*fights || !*fight)
            return;
        taken.entity->setPosition(*slot, root_.get());
        taken.entity->setOrientation(restingOrientation(taken.color));
        (*fight)->restoreCaptured();
        fileIntoGraveyard(taken, *slot);
    });
}

host::Vec3 ChessBoardPresentation::reserveGraveyardSlot(ChessPieceColor color) {
    const int index = color == ChessPieceColor::white ? 0 : 1;
    return graveyardPlots_[static_cast<std::size_t>(index)][static_cast<std::size_t>(
        std::min(graveyardCount_[index]++, geometry::graveyardPlotCount - 1))];
}

host::Vec3 ChessBoardPresentation::graveyardPlot(ChessPieceColor color, int index) const {
    const std::size_t side = color == ChessPieceColor::white ? 0 : 1;
    return graveyardPlots_[side][static_cast<std::size_t>(std::clamp(index, 0, geometry::graveyardPlotCount - 1))];
}

// Each board draws its plots anew.
void ChessBoardPresentation::makeGraveyardPlots() {
    std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
    for (std::size_t side = 0; side < 2; ++side) {
        for (int i = 0; i < geometry::graveyardPlotCount; ++i)
            graveyardPlots_[side][static_cast<std::size_t>(i)] =
                geometry::graveyardSlot(side == 0, i, jitter(jitter_), jitter(jitter_));
    }
}

void ChessBoardPresentation::fileIntoGraveyard(const PieceView& view, const host::Vec3& slot) {
    view.entity->set(ChessPieceGraveyardComponent{slot, 1.0, restingOrientation(view.color)});
    if (auto radius = ChessPieceOffsetHandler::footprintRadius(assets_.configuration.cosmeticID, view.type))
        offsets_->registerPiece(view.entity, *radius, false);
}

void ChessBoardPresentation::startCapture(int tag) {
    PieceView& view = pieces_[tag];
    view.square.reset();
    stopListeningTo(view.entity);
    const host::Vec3 end = reserveGraveyardSlot(view.color);
    const PieceView taken = view;
    auto entity = view.entity;
    const host::Vec3 start = startOf(*entity, root_.get(), end);
    play(assets_.captureSound(view.type), *entity);
    // The piece falls into its graveyard with a knock as it lands.
    auto landed = std::make_shared<bool>(false);
    animations_.runAlongside(motion::captureHopSeconds(glm::length(end - start)), [taken, start, end, landed, this](float t) {
        const float e = easeInOutSine(t);
        host::Vec3 p = glm::mix(start, end, e);
        p.y += motion::captureHopHeight * std::sin(3.14159265f * e);
        taken.entity->setPosition(p, root_.get());
        if (t >= 1.0f && !*landed) {
            *landed = true;
            play(assets_.knockSound, *taken.entity);
            fileIntoGraveyard(taken, end);
        }
    });
}

void ChessBoardPresentation::queueReturn(int tag) {
    auto it = pieces_.find(tag);
    if (it == pieces_.end() || !it->second.square)
        return;
    if (grab_.heldTag() == tag) {
        grab_.clear();
        releaseOwnership();
    }
    if (awaitingMove_ == tag)
        awaitingMove_.reset();
    auto entity = it->second.entity;
    auto start = std::make_shared<host::Vec3>();
    const host::Vec3 end = geometry::squareCentre(*it->second.square);
    animations_.push({[entity, start, end, this] {
                          offsets_->cancelReturn(*entity);
                          *start = startOf(*entity, root_.get(), end);
                          entity->setScale({1.0f, 1.0f, 1.0f});
                          return motion::returnSeconds;
                      },
                      [entity, start, end, this](float t) {
                          entity->setPosition(glm::mix(*start, end, easeInOutSine(t)), root_.get());
                      },
                      nullptr});
}

void ChessBoardPresentation::queueTransform(int tag, ChessPieceType type) {
    auto it = pieces_.find(tag);
    if (it == pieces_.end())
        return;
    it->second.type = type;
    animations_.pushAction([this, tag, type] {
                          auto found = pieces_.find(tag);
                          if (found == pieces_.end())
                              return;
                          PieceView& view = found->second;
                          auto replacement = spawn(view.color, type, tag);
                          replacement->setPosition(view.entity->position(root_.get()));
                          if (auto collision = view.entity->get<host::CollisionComponent>();
                              collision && !replacement->has<host::CollisionComponent>())
                              replacement->set(*collision);
                          despawn(view.entity);
                          view.entity = replacement;
                          castShadow(replacement, type);
                          if (auto relayed = relayed_.find(tag); relayed != relayed_.end())
                              relayed->second->setEntity(replacement);
                          if (view.square) {
                              listenTo(replacement, platform::InputHandlerType::piece(pieceInput_));
                              if (auto radius = ChessPieceOffsetHandler::footprintRadius(
                                      assets_.configuration.cosmeticID, type))
                                  offsets_->registerPiece(replacement, *radius);
                          }
                          play(assets_.placePieceSound, *replacement);
                      });
}

void ChessBoardPresentation::markLastMove(BoardLocation from, BoardLocation to) {
    constexpr float lift = 0.0004f;
    lastMove_->show(geometry::squareCentre(from, geometry::boardTop + lift), geometry::squareCentre(to, geometry::boardTop + lift));
}

void ChessBoardPresentation::queuePause(double seconds, std::optional<platform::QFString> note, bool alert) {
    const bool changesNote = note.has_value();
    animations_.push({[this, seconds, note = std::move(note), changesNote, alert] {
                          if (changesNote) {
                              note_ = note;
                              noteIsAlert_ = alert;
                              refreshHint();
                          }
                          return seconds;
                      },
                      [](float) {}, nullptr});
}

void ChessBoardPresentation::queueNote(std::optional<platform::QFString> note, bool alert) {
    animations_.pushAction([this, note = std::move(note), alert] {
        note_ = note;
        noteIsAlert_ = alert;
        refreshHint();
    });
}

void ChessBoardPresentation::queueEnd(const ChessEndType& end) {
    animations_.pushAction([this] {
        // Nothing stays in the player's hand once the match is over.
        if (auto held = grab_.heldTag(); held && pieces_.count(*held)) {
            grab_.clear();
            clearTargets();
            releaseOwnership();
            offsets_->releaseAll(pieces_.at(*held).entity.get());
            lower(*held);
        }
        showHint();
    });
    queuePause(endSeconds, endText(end), true);
}

void ChessBoardPresentation::refreshHint() {
    Hint hint;
    if (note_) {
        hint.message = *note_;
        hint.alert = noteIsAlert_;
    } else {
        hint.header = turnHeader_;
        hint.message = grab_.heldTag() ? platform::QFString::localized("Chess.Hint.PickValidSquare") : turnMessage_;
    }
    if (hint == hintShown_)
        return;
    hintShown_ = hint;
    if (!services_.widgets)
        return;
    if (hint.header)
        services_.widgets->setHintMessage(*hint.header, hint.message);
    else
        services_.widgets->setHintNote(hint.message, hint.alert);
}

// The held piece's square carries the cancel marker; the square it would go to now is lit: the
// one under the carried piece, or the lit marker under the pointer, when the piece may go there,
// else its own square.
void ChessBoardPresentation::updateMoveFeedback() {
    std::optional<BoardLocation> origin;
    if (const auto* selected = std::get_if<ChessGrabState::SelectedPiece>(&grab_.state())) {
        origin = selected->origin;
        grab_.hoveredTile = hoveredMarkerSquare_;
    } else if (const auto* picked = std::get_if<ChessGrabState::PickedUpPiece>(&grab_.state())) {
        origin = picked->origin;
        auto carried = pieceEntity(picked->tag);
        grab_.hoveredTile = carried ? geometry::squareAt(carried->position(root_.get())) : std::nullopt;
    } else {
        grab_.hoveredTile.reset();
    }
    if (grab_.hoveredTile &&
        std::find(targetSquares_.begin(), targetSquares_.end(), *grab_.hoveredTile) == targetSquares_.end())
        grab_.hoveredTile.reset();
    cancelMarker_->setEnabled(origin.has_value());
    hoverMarker_->setEnabled(origin.has_value());
    if (!origin)
        return;
    cancelMarker_->setPosition(geometry::squareCentre(*origin, geometry::boardTop + 0.0006f));
    hoverMarker_->setPosition(geometry::squareCentre(grab_.hoveredTile.value_or(*origin), geometry::boardTop + 0.0012f));
}

void ChessBoardPresentation::markerHovered(const host::Entity& marker, bool hovered) {
    for (std::size_t i = 0; i < targetMarkers_.size() && i < targetSquares_.size(); ++i) {
        if (targetMarkers_[i].get() != &marker)
            continue;
        if (hovered)
            hoveredMarkerSquare_ = targetSquares_[i];
        else if (hoveredMarkerSquare_ == targetSquares_[i])
            hoveredMarkerSquare_.reset();
    }
}

void ChessBoardPresentation::tick(double deltaTime) {
    animations_.tick(deltaTime);
    updateMoveFeedback();
    refreshHint();
    if (auto carried = grab_.pickedUpTag()) {
        if (auto held = pieceEntity(*carried))
            offsets_->offsetNeighbours(*held);
    }
    for (const int tag : remotelyCarried_) {
        if (auto carried = pieceEntity(tag))
            offsets_->offsetNeighbours(*carried);
    }
    offsets_->updateAnimations(deltaTime);
    if (services_.shadows)
        services_.shadows->tick(deltaTime);
    lastMove_->tick(deltaTime);
    moveMark_->tick(deltaTime);
    // The board may still be arriving when the check is known: the king is found each frame.
    markThreatenedKing(checkingSquares_);
    for (const auto& [tag, view] : pieces_)
        pieceUI_.update(*view.entity);
    if (services_.widgets)
        services_.widgets->tick(deltaTime);
}

host::FrameDue ChessBoardPresentation::secondsUntilDue() const {
    const bool moving = !animations_.isIdle() || offsets_->isReturning() || grab_.pickedUpTag().has_value() ||
                        !remotelyCarried_.empty();
    host::FrameDue due = host::earliestDue(host::dueWhile(moving), lastMove_->secondsUntilDue());
    due = host::earliestDue(due, moveMark_->secondsUntilDue());
    if (services_.shadows)
        due = host::earliestDue(due, services_.shadows->secondsUntilDue());
    if (services_.widgets)
        due = host::earliestDue(due, services_.widgets->secondsUntilDue());
    return due;
}

// MARK: - Input

bool ChessBoardPresentation::hovers(const host::Entity& piece) const {
    auto tag = tagOf(piece);
    auto listener = listener_.lock();
    // A piece with no square to go to is not offered at all.
    return tag && listener && isIdle() && !grab_.pickedUpTag() && !awaitingMove_ &&
           listener->canPickUp(*pieces_.at(*tag).square) && !listener->legalTargets(*pieces_.at(*tag).square).empty();
}

void ChessBoardPresentation::hoverChanged(const host::Entity& piece, bool hovered) {
    auto tag = tagOf(piece);
    if (!tag)
        return;
    if (hovered)
        grab_.hoveredPiece = tag;
    else if (grab_.hoveredPiece == tag)
        grab_.hoveredPiece.reset();
    if (grab_.heldTag() == tag)
        return;
    const bool lift = hovered && hovers(piece);
    setLifted(pieces_.at(*tag).entity, lift);
    requestHighlight(pieces_.at(*tag).entity, lift ? ChessPieceUIComponent::HighlightState::hover
                                                   : ChessPieceUIComponent::HighlightState::none);
    if (lift)
        play(assets_.hoverSound, *pieces_.at(*tag).entity);
}

void ChessBoardPresentation::setLifted(const std::shared_ptr<host::Entity>& entity, bool lifted) {
    auto tag = tagOf(*entity);
    if (!tag)
        return;
    host::Vec3 rest = geometry::squareCentre(*pieces_.at(*tag).square);
    if (lifted)
        rest.y += liftHeight;
    offsets_->cancelReturn(*entity);
    entity->setPosition(rest, root_.get());
    const float scale = lifted ? liftedScale : 1.0f;
    entity->setScale({scale, scale, scale});
}

bool ChessBoardPresentation::picksUp(const host::Entity& piece) const {
    return hovers(piece) || (grab_.selectedTag() && tagOf(piece) == grab_.selectedTag());
}

void ChessBoardPresentation::pickedUp(const host::Entity& piece) {
    auto tag = tagOf(piece);
    if (!tag)
        return;
    // A piece selected before is only lowered; one carried before (a second pointer) goes back
    // without playing anything.
    grab_.transition(ChessGrabState::PickedUpPiece{*tag, *pieces_.at(*tag).square},
                     [this](const ChessGrabState::State& previous) {
                         const auto previousTag = heldTagOf(previous);
                         if (!previousTag || !pieces_.count(*previousTag))
                             return;
                         if (std::holds_alternative<ChessGrabState::SelectedPiece>(previous))
                             lower(*previousTag);
                         else
                             pickupCancelled(*pieces_.at(*previousTag).entity);
                     });
    auto entity = pieces_.at(*tag).entity;
    offsets_->cancelReturn(*entity);
    requestHighlight(entity, ChessPieceUIComponent::HighlightState::grabbed);
    lightTargets(*tag);
    play(assets_.grabSound, *entity);
    if (services_.pickupSynchronizer) {
        services_.pickupSynchronizer->requestStartOwnership({*tag});
        ownedTag_ = tag;
    }
}

void ChessBoardPresentation::dropped(const host::Entity& piece) {
    auto tag = tagOf(piece);
    if (!tag)
        return;
    if (grab_.pickedUpTag() != tag) {
        // Taken from the hand meanwhile (the match ended): it goes back onto its square.
        if (!grab_.heldTag() && awaitingMove_ != tag)
            lower(*tag);
        return;
    }
    grab_.moveHeldPieceTo(piece.position(root_.get()), putDownAction());
}

// A cancel (the coordinator's, or a new board while the piece is carried) never plays a move:
// the piece goes back to its square.
void ChessBoardPresentation::pickupCancelled(const host::Entity& piece) {
    auto tag = tagOf(piece);
    if (!tag)
        return;
    if (grab_.pickedUpTag() == tag) {
        grab_.clear();
        releaseOwnership();
    }
    clearTargets();
    offsets_->releaseAll(&piece);
    requestHighlight(pieces_.at(*tag).entity, ChessPieceUIComponent::HighlightState::none);
    queueReturn(*tag);
}

void ChessBoardPresentation::pieceClicked(const host::Entity& piece) {
    auto tag = tagOf(piece);
    if (!tag)
        return;
    const BoardLocation square = *pieces_.at(*tag).square;
    const auto selected = grab_.selectedTag();
    if (selected && selected != tag &&
        std::find(targetSquares_.begin(), targetSquares_.end(), square) != targetSquares_.end()) {
        grab_.moveHeldPieceTo(geometry::squareCentre(square), putDownAction());
        return;
    }
    deselect();
    if (selected == tag || !hovers(piece))
        return;
    grab_.replaceHeldPiece(ChessGrabState::SelectedPiece{*tag, square}, putDownAction(),
                           [this](int held) { return whereItStands(held); });
    setLifted(pieces_.at(*tag).entity, true);
    requestHighlight(pieces_.at(*tag).entity, ChessPieceUIComponent::HighlightState::grabbed);
    lightTargets(*tag);
}

void ChessBoardPresentation::markerClicked(const host::Entity& marker) {
    for (std::size_t i = 0; i < targetMarkers_.size() && i < targetSquares_.size(); ++i) {
        if (targetMarkers_[i].get() == &marker && grab_.selectedTag()) {
            grab_.moveHeldPieceTo(geometry::squareCentre(targetSquares_[i]), putDownAction());
            return;
        }
    }
}

void ChessBoardPresentation::deselect() {
    if (grab_.selectedTag())
        grab_.releaseHeldPiece(putDownAction(), [this](int held) { return whereItStands(held); });
    clearTargets();
}

ChessGrabState::PutDown ChessBoardPresentation::putDownAction() {
    return [this](const ChessGrabState::State& held, const host::Vec3& at) { putDown(held, at); };
}

std::optional<int> ChessBoardPresentation::heldTagOf(const ChessGrabState::State& state) {
    if (const auto* selected = std::get_if<ChessGrabState::SelectedPiece>(&state))
        return selected->tag;
    if (const auto* picked = std::get_if<ChessGrabState::PickedUpPiece>(&state))
        return picked->tag;
    return std::nullopt;
}

host::Vec3 ChessBoardPresentation::whereItStands(int tag) const {
    auto it = pieces_.find(tag);
    return it == pieces_.end() ? host::Vec3(0.0f) : it->second.entity->position(root_.get());
}

// A point on a square the piece may go to plays the move (the piece waits where it is until the
// move comes back); any other point puts it back: a carried piece returns to its square, a
// selected one is lowered onto it.
void ChessBoardPresentation::putDown(const ChessGrabState::State& held, const host::Vec3& at) {
    const auto tag = heldTagOf(held);
    if (!tag || !pieces_.count(*tag) || !pieces_.at(*tag).square)
        return;
    const bool carried = std::holds_alternative<ChessGrabState::PickedUpPiece>(held);
    auto entity = pieces_.at(*tag).entity;
    const BoardLocation from = *pieces_.at(*tag).square;
    clearTargets();
    if (carried)
        offsets_->releaseAll(entity.get());
    const auto over = geometry::squareAt(at);
    auto listener = listener_.lock();
    const auto targets = listener ? listener->legalTargets(from) : std::vector<BoardLocation>{};
    if (over && *over != from && std::find(targets.begin(), targets.end(), *over) != targets.end()) {
        requestHighlight(entity, ChessPieceUIComponent::HighlightState::none);
        awaitingMove_ = tag;
        // The move leaves before the other devices hear that the piece was let go.
        listener->pieceDropped(from, *over, entity->transform(root_.get()));
        releaseOwnership();
        return;
    }
    if (!carried) {
        lower(*tag);
        return;
    }
    requestHighlight(entity, ChessPieceUIComponent::HighlightState::none);
    queueReturn(*tag);
    if (over == from)
        play(assets_.placeSound(pieces_.at(*tag).type), *entity);
    if (listener && over == from)
        listener->pieceReturned(*tag);
    releaseOwnership();
}

void ChessBoardPresentation::lower(int tag) {
    auto it = pieces_.find(tag);
    if (it == pieces_.end() || !it->second.square)
        return;
    setLifted(it->second.entity, false);
    requestHighlight(it->second.entity, ChessPieceUIComponent::HighlightState::none);
}

std::optional<host::Transform> ChessBoardPresentation::restingTransform(const host::Entity& entity) const {
    if (const auto* graveyard = entity.get<ChessPieceGraveyardComponent>())
        return host::Transform{host::Vec3(static_cast<float>(graveyard->defaultScale)), graveyard->defaultRotation,
                               graveyard->position};
    for (const auto& [tag, view] : pieces_) {
        if (view.entity.get() == &entity && view.square)
            return host::Transform{{1.0f, 1.0f, 1.0f}, restingOrientation(view.color), geometry::squareCentre(*view.square)};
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
        if (!checkingSquares.empty() && view.square == checkingSquares.front())
            inCheck = view.color == ChessPieceColor::white ? ChessPieceColor::black : ChessPieceColor::white;
    }
    for (const auto& [tag, view] : pieces_) {
        if (view.type != ChessPieceType::king)
            continue;
        if (auto* component = view.entity->get<ChessPieceUIComponent>())
            component->nextIsThreatened = view.square && inCheck == view.color;
    }
}

void ChessBoardPresentation::lightTargets(int tag) {
    clearTargets();
    auto listener = listener_.lock();
    if (!listener)
        return;
    targetSquares_ = listener->legalTargets(*pieces_.at(tag).square);
    for (std::size_t i = 0; i < targetSquares_.size() && i < targetMarkers_.size(); ++i) {
        targetMarkers_[i]->setPosition(geometry::squareCentre(targetSquares_[i], geometry::boardTop + 0.0008f));
        targetMarkers_[i]->setEnabled(true);
    }
}

void ChessBoardPresentation::clearTargets() {
    targetSquares_.clear();
    hoveredMarkerSquare_.reset();
    for (const auto& marker : targetMarkers_)
        marker->setEnabled(false);
}

std::vector<BoardLocation> ChessBoardPresentation::litSquares() const {
    return targetSquares_;
}

// MARK: - Widgets and teardown

void ChessBoardPresentation::setOccupants(const platform::PlayerSlotOccupant& white, const platform::PlayerSlotOccupant& black) {
    if (services_.widgets)
        services_.widgets->setOccupants(white, black);
}

void ChessBoardPresentation::setHintMessage(const platform::QFString& header, const platform::QFString& message) {
    turnHeader_ = header;
    turnMessage_ = message;
    refreshHint();
}

void ChessBoardPresentation::showHint() {
    if (services_.widgets)
        services_.widgets->showHint();
}

void ChessBoardPresentation::hideHint() {
    if (services_.widgets)
        services_.widgets->hideHint();
}

void ChessBoardPresentation::showCheck(const std::vector<BoardLocation>& checkingSquares) {
    checkingSquares_ = checkingSquares;
    for (std::size_t i = 0; i < checkMarkers_.size(); ++i) {
        const bool shown = i < checkingSquares.size();
        if (shown)
            checkMarkers_[i]->setPosition(geometry::squareCentre(checkingSquares[i], geometry::boardTop + 0.0008f));
        // The warning clicks as it appears.
        if (shown && !checkMarkers_[i]->isEnabled())
            play(assets_.checkClickSound, *checkMarkers_[i]);
        checkMarkers_[i]->setEnabled(shown);
    }
}

// MARK: - Another device's drags

void ChessBoardPresentation::relay(int tag, const std::shared_ptr<host::Entity>& entity) {
    if (!services_.pickupSynchronizer)
        return;
    auto relayed = std::make_shared<ChessRelayedPiece>(entity);
    relayed_[tag] = relayed;
    services_.pickupSynchronizer->enableSynchronization(tag, relayed);
}

void ChessBoardPresentation::followRemoteDrags(std::optional<ChessPieceColor> color) {
    followedColor_ = color;
    refreshRelays();
}

void ChessBoardPresentation::refreshRelays() {
    for (const auto& [tag, relayed] : relayed_) {
        auto it = pieces_.find(tag);
        relayed->setRelays(followedColor_ && it != pieces_.end() && it->second.square &&
                           it->second.color == *followedColor_);
    }
}

bool ChessBoardPresentation::followsRemoteDrags(int tag) const {
    auto it = relayed_.find(tag);
    return it != relayed_.end() && it->second->relays();
}

void ChessBoardPresentation::remoteTaken(const std::vector<std::int64_t>& ids) {
    for (const std::int64_t id : ids) {
        const int tag = static_cast<int>(id);
        if (!followsRemoteDrags(tag))
            continue;
        remotelyCarried_.insert(tag);
        offsets_->cancelReturn(*pieces_.at(tag).entity);
        requestHighlight(pieces_.at(tag).entity, ChessPieceUIComponent::HighlightState::grabbed);
    }
}

// Let go over a square the piece may move to, it waits there for its move (which the other
// device sent); let go anywhere else it glides back to its square. Dropped by a player who left,
// it is put back at once.
void ChessBoardPresentation::remoteReleased(const std::vector<std::int64_t>& ids, bool cancelled) {
    for (const std::int64_t id : ids) {
        const int tag = static_cast<int>(id);
        if (remotelyCarried_.erase(tag) == 0)
            continue;
        auto entity = pieceEntity(tag);
        const auto square = squareOf(tag);
        if (!entity || !square)
            continue;
        offsets_->releaseAll(entity.get());
        requestHighlight(entity, ChessPieceUIComponent::HighlightState::none);
        entity->setScale({1.0f, 1.0f, 1.0f});
        if (cancelled) {
            entity->setPosition(geometry::squareCentre(*square), root_.get());
            continue;
        }
        const auto over = geometry::squareAt(entity->position(root_.get()));
        auto listener = listener_.lock();
        const auto targets = listener ? listener->targetsOfSideToMove(*square) : std::vector<BoardLocation>{};
        if (!over || std::find(targets.begin(), targets.end(), *over) == targets.end())
            queueReturn(tag);
    }
}

void ChessBoardPresentation::releaseOwnership() {
    if (!ownedTag_ || !services_.pickupSynchronizer)
        return;
    services_.pickupSynchronizer->requestStopOwnership({*ownedTag_});
    ownedTag_.reset();
}

void ChessBoardPresentation::tearDown() {
    resetBoard();
    if (services_.pickupSynchronizer)
        services_.pickupSynchronizer->removeListener();
    for (const auto& marker : targetMarkers_)
        stopListeningTo(marker);
    stopListeningTo(board_);
    if (services_.pointOfInterest)
        services_.pointOfInterest->removePointOfInterest();
    root_->removeFromParent();
}

} // namespace chess

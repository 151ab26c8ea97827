#include "games/chess/visuals/ChessBoardPresentation.hpp"

#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessBoardInput.hpp"
#include "games/chess/visuals/ChessCaptureFight.hpp"
#include "games/chess/visuals/ChessPieceGraveyardComponent.hpp"

#include "games/chesswright/Game.hpp"
#include "games/chesswright/Human.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/Overloaded.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

// How the match's events look on the table. They play one after the other: a move slides (a
// person's at 0.2 m/s, a bot's or a remote player's at 0.12 m/s, at most 1.75 s), a knight and
// the rook of a castling jump; as the capturing piece comes near, the captured piece hops off the
// board into its graveyard, and the next event waits for both. When both pieces of a capture
// carry the parts of a fight (the jade and brass set), the capturing piece stops short of the
// square, the two fight (ChessCaptureFight), the capturing piece then takes the square and the
// broken piece is filed into its graveyard. A refused or returned piece glides back in 0.25 s. A
// pawn that reaches its last rank slides there at 0.12 m/s while its new type is asked for, set
// down with the piece sound, and what it takes hops off from the start; once the type is chosen the
// pawn changes its model and the table holds it 1.5 s. A move of a player on another
// device ends with a check mark over its square (ChessMoveCheckMark), which holds the table for
// its 2 s. A new board holds the table for 2 s before anything else
// is shown, a castling pauses 0.7 s between its king and its rook and says so in the hint, an
// en-passant capture is named there while it is shown, and the end of a match stands on the
// table for 3 s with its text before the table is idle.

namespace chess {

namespace {

using chesswright::BoardLocation;

void gameLog(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::chess);
}

// Where an animation of an entity starts: where it is, or its end when that is not a place.
host::Vec3 startOf(const host::Entity& entity, const host::Entity* space, const host::Vec3& end) {
    const host::Vec3 p = entity.position(space);
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) ? p : end;
}

using motion::easeInOutSine;

// The pause of a new board before anything else, of a castling between its two pieces, and of
// the end of a match before the table is idle (and the win page may open).
constexpr double introSeconds = 2.0;
constexpr double castlingSeconds = 0.7;
constexpr double endSeconds = 3.0;
// How long the table holds a promoted pawn's new piece before the next event.
constexpr double transformSeconds = 1.5;

platform::QFString endText(const ChessEndType& end) {
    using platform::QFString;
    return std::visit(platform::overloaded{
                          [](const ChessEndType::checkMate&) { return loc::QFString::Chess::Checkmate(); },
                          [](const ChessEndType::staleMate&) { return loc::QFString::Chess::Stalemate(); },
                          [](const ChessEndType::outOfTime&) { return loc::QFString::Chess::OutOfTime(); },
                          // Names the side that gave up.
                          [](const ChessEndType::forfeit& forfeit) {
                              const auto loser = forfeit.winner == ChessPieceColor::white
                                                     ? loc::QFString::Multiplayer::Color::Black()
                                                     : loc::QFString::Multiplayer::Color::White();
                              return loc::QFString::Game::Forfeited(loser.description());
                          },
                      },
                      end.value);
}

} // namespace

void ChessBoardPresentation::populateEvents(ChessGameEventQueue& queue) {
    while (auto event = queue.dequeue()) {
        if (!show(*event))
            return;
    }
}

bool ChessBoardPresentation::show(const std::shared_ptr<ChessGameEventProtocol>& event) {
    if (!event)
        return true;
    gameLog("next visualiser event in queue: " + std::string(rawValue(event->type())));
    if (auto request = eventAs<PromotedTypeForPawn>(event))
        promotion_.ask(request);
    if (auto choice = eventAs<PromotedTypeForPawnSelect>(event)) {
        // The engine finishes the promotion now: its events follow in this same queue.
        return promotion_.answer(*choice);
    }
    if (auto state = eventAs<SetState>(event)) {
        placeAll(state->game->board, state->capturedPieces);
        queueEventStart(*event);
        holdHintForTheOpening(introSeconds);
    } else if (auto won = eventAs<GameWonByPlayer>(event)) {
        queueEventStart(*event);
        queueEnd(won->summary.endType);
    } else if (auto stalemate = eventAs<GameEndedInStaleMate>(event)) {
        queueEventStart(*event);
        queueEnd(stalemate->summary.endType);
    } else if (auto promotion = eventAs<PromotedTypeForPawn>(event)) {
        queueEventStart(*event);
        queuePromotion(*promotion);
    } else if (auto move = eventAs<GameDidMovePiece>(event)) {
        if (promotedPawn_ == move->pieceID) {
            // The pawn already went there, and took what stood there, while its type was asked for.
            promotedPawn_.reset();
            castlingKingMoved_ = false;
            return true;
        }
        // A move of a piece the table does not have (a damaged position or message) is told and skipped.
        if (!pieces_.count(move->pieceID)) {
            platform::logMessage("there is no chess piece with tag " + std::to_string(move->pieceID),
                                 platform::LogCategory::guruMeditation);
            return true;
        }
        if (!pieces_[move->pieceID].entity->parent()) {
            platform::logMessage("piece dont have a parent", platform::LogCategory::guruMeditation);
            return true;
        }
        queueEventStart(*event);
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
            queuePause(castlingSeconds, loc::QFString::Chess::CastlingText());
        const bool enPassant = move->isEnPassantCapture.value_or(false);
        if (enPassant)
            queueNote(mover == ChessPieceColor::black ? loc::QFString::Chess::Hint::EnPassant::Black()
                                                      : loc::QFString::Chess::Hint::EnPassant::White());
        queueMove(move->pieceID, move->to, move->capturePieceID, move->isMakingHumanMove, path);
        if (path == Path::jump || enPassant)
            queueNote(std::nullopt);
        markLastMove(move->from, move->to);
        // A person's move made elsewhere is marked once it has been shown (a castling's rook follows
        // its king unmarked).
        const bool local = mover == ChessPieceColor::white ? localWhite_ : localBlack_;
        if (move->isMakingHumanMove && !local && path != Path::jump)
            queueMoveCheckMark(move->to);
    } else if (auto invalid = eventAs<GameInvalidMovePiece>(event)) {
        if (!pieces_.count(invalid->pieceID))
            platform::logMessage("ther are no chessPieceEntity", platform::LogCategory::guruMeditation);
        else {
            queueEventStart(*event);
            queueReturn(invalid->pieceID);
        }
    } else if (auto snap = eventAs<SnapPiece>(event)) {
        // A piece let go on its own square is held there at once, wherever the queue stands.
        if (auto piece = findPieceEntity(snap->pieceId))
            setPieceState(piece, ChessPieceComponent::State::unsnapped);
        else
            gameLog("piece with id " + std::to_string(snap->pieceId) + " has been removed from game");
    } else if (auto transform = eventAs<GameDidTransformPiece>(event)) {
        queueEventStart(*event);
        queueTransform(transform->pieceID, transform->newType);
    } else {
        logMismatchedEvent(event);
    }
    return true;
}

// The event's animations start once those of the events before it have played.
void ChessBoardPresentation::queueEventStart(const ChessGameEventProtocol& event) {
    animations_.pushAction(
        [type = std::string(rawValue(event.type()))] { gameLog("Next event in the queue: " + type); });
}

// An event whose kind names a class it is not of is told, and left unplayed.
void ChessBoardPresentation::logMismatchedEvent(const std::shared_ptr<ChessGameEventProtocol>& event) {
    const auto tell = [&](auto* ofClass, const char* text) {
        using Class = std::remove_pointer_t<decltype(ofClass)>;
        if (!eventAs<Class>(event))
            platform::logMessage(text, platform::LogCategory::guruMeditation);
    };
    switch (event->type()) {
    case ChessGameEventEnum::gameInvalidMovePiece:
        return tell(static_cast<GameInvalidMovePiece*>(nullptr), "cannot cast event to GameInvalidMovePiece");
    case ChessGameEventEnum::gameDidTransformPiece:
        return tell(static_cast<GameDidTransformPiece*>(nullptr),
                    "cannot cast event to GameDidTransformPiece");
    case ChessGameEventEnum::gameWonByPlayer:
        return tell(static_cast<GameWonByPlayer*>(nullptr), "cannot cast event to GameWonByPlayer");
    case ChessGameEventEnum::gameEndedInStaleMate:
        return tell(static_cast<GameEndedInStaleMate*>(nullptr), "cannot cast event to GameEndedInStaleMate");
    case ChessGameEventEnum::gameDidChangeCurrentPlayer:
        return tell(static_cast<GameDidChangeCurrentPlayer*>(nullptr),
                    "cannot cast event to GameDidChangeCurrentPlayer");
    case ChessGameEventEnum::setState:
        return tell(static_cast<SetState*>(nullptr), "Can't unwrap chess event to SetState!");
    default:
        return;
    }
}

void ChessBoardPresentation::queuePromotion(const PromotedTypeForPawn& request) {
    auto game = request.player ? request.player->game.lock() : nullptr;
    const chesswright::Piece* pawn = game ? game->board.pieceAt(request.toLocation) : nullptr;
    if (pawn == nullptr || !pawn->tag) {
        platform::logMessage("no pawn piece at promotion location?!?", platform::LogCategory::guruMeditation);
        return;
    }
    const int tag = *pawn->tag;
    auto found = pieces_.find(tag);
    if (found == pieces_.end()) {
        platform::logMessage("Could not find chess piece entity with id " + std::to_string(tag),
                             platform::LogCategory::guruMeditation);
        return;
    }
    if (!found->second.entity->parent()) {
        platform::logMessage("piece dont have a parent", platform::LogCategory::guruMeditation);
        return;
    }
    // A restored position shows the pawn on its last rank already.
    const auto from = found->second.square();
    if (!from || *from == request.toLocation)
        return;
    std::optional<int> captured;
    for (const auto& [other, view] : pieces_) {
        if (view.square() == request.toLocation && view.color != found->second.color)
            captured = other;
    }
    promotedPawn_ = tag;
    castlingKingMoved_ = false;
    queueMove(tag, request.toLocation, captured, false, Path::slide, true);
    markLastMove(*from, request.toLocation);
}

void ChessBoardPresentation::queueMove(int tag, BoardLocation to, std::optional<int> captured, bool humanMove,
                                       Path path, bool promotion) {
    if (grab_.heldTag() == tag) {
        grab_.clear();
        clearTargets();
        remoteDrags_.releaseOwnership();
    }
    if (awaitingMove_ == tag)
        awaitingMove_.reset();
    requestHighlight(pieces_[tag].entity, ChessPieceUIComponent::HighlightState::none);
    if (auto* piece = pieces_[tag].entity->get<ChessPieceComponent>())
        piece->setRestingSquare(to);
    const PieceView view = pieces_[tag];
    auto entity = view.entity;
    // A capture of a piece the table does not have (a damaged position) is told; the move is shown.
    if (captured && *captured != tag && !pieces_.count(*captured))
        platform::logMessage("Could not find chess piece entity with id " + std::to_string(*captured),
                             platform::LogCategory::guruMeditation);
    // The taken piece no longer answers the mouse from the moment its capture is known.
    const bool takes =
        captured && *captured != tag && pieces_.count(*captured) && pieces_[*captured].square();
    if (takes) {
        pieces_[*captured].entity->remove<ChessPieceComponent>();
        stopListeningTo(pieces_[*captured].entity);
        // Its capture moves it from now on, and it is never pushed again.
        offsets_->unregisterPiece(*pieces_[*captured].entity);
    }
    refreshRelays();
    auto start = std::make_shared<host::Vec3>();
    auto target = std::make_shared<host::Vec3>();
    auto captureStarted = std::make_shared<bool>(!takes);
    auto fights = std::make_shared<bool>(false);
    // Where a captured piece that hops off (no fight) lands: its graveyard plot.
    auto hopEnd = std::make_shared<std::optional<host::Vec3>>();
    const host::Vec3 end = geometry::squareCentre(to);
    animations_.push({[=, this] {
                          offsets_->cancelReturn(*entity);
                          *start = startOf(*entity, root_.get(), end);
                          *target = end;
                          standAtRestSize(*entity);
                          // A person's piece is set down where it was let go; anyone else's slides over.
                          // A promoted pawn is set down with the piece sound.
                          play(promotion   ? assets_.placePieceSound
                               : humanMove ? assets_.placeSound(view.type)
                                           : assets_.slideSound,
                               *entity);
                          auto taken = takes ? pieceEntity(*captured) : nullptr;
                          const bool canFight = taken && ChessCaptureFight::canFight(*entity, *taken);
                          if (canFight && promotion) {
                              // A promotion's fight sets off with the pawn, which slides all the way.
                              *captureStarted = true;
                              fightAlongside(view, pieces_[*captured]);
                          } else if (canFight) {
                              // A fight: the capturing piece stops short of the square on its way in.
                              *fights = true;
                              *captureStarted = true;
                              const host::Vec3 approach = end - *start;
                              const float distance = glm::length(approach);
                              *target = distance > ChessCaptureFight::stopShortDistance
                                            ? end - approach / distance * ChessCaptureFight::stopShortDistance
                                            : *start;
                          }
                          // A promotion's capture sets off as the pawn does.
                          if (promotion && !*captureStarted) {
                              *captureStarted = true;
                              *hopEnd = startCapture(*captured);
                          }
                          const float distance = glm::length(*target - *start);
                          return path == Path::slide ? motion::slideSeconds(distance, humanMove)
                                                     : motion::jumpSeconds(distance);
                      },
                      [=, this](float t) {
                          const float e = easeInOutSine(t);
                          host::Vec3 p = glm::mix(*start, *target, e);
                          if (path == Path::jump)
                              p.y += motion::arcLift(e);
                          else if (path == Path::knightHop)
                              p.y += motion::knightHopHeight * std::sin(3.14159265f * e);
                          entity->setPosition(p, root_.get());
                          if (!*captureStarted && glm::length(glm::vec2(end.x - p.x, end.z - p.z)) <=
                                                      motion::captureStartDistance) {
                              *captureStarted = true;
                              *hopEnd = startCapture(*captured);
                          }
                      },
                      [this] {
                          return animations_.alongsideRunning();
                      }});
    if (takes && !promotion)
        queueFight(tag, *captured, to, humanMove, fights);
    // Once the move and the hop have been shown, the hopped piece is filed into its graveyard.
    if (takes)
        animations_.pushAction([=, this, taken = pieces_[*captured]] {
            if (!*hopEnd)
                return;
            taken.entity->setPosition(**hopEnd, root_.get());
            fileIntoGraveyard(taken, **hopEnd);
        });
}

void ChessBoardPresentation::fightAlongside(const PieceView& mover, const PieceView& taken) {
    const host::Vec3 slot = reserveGraveyardPlot(taken.color);
    auto fight = std::make_shared<ChessCaptureFight>(
        mover.entity, taken.entity, root_.get(), 0.0f,
        ChessCaptureFight::Sounds{assets_.attackSound(mover.type), assets_.captureSound(taken.type)},
        services_.shadows);
    auto filed = std::make_shared<bool>(false);
    animations_.runAlongside(ChessCaptureFight::durationSeconds, [=, this](float t) {
        fight->advanceTo(t * ChessCaptureFight::durationSeconds);
        if (t < 1.0f || *filed)
            return;
        // The broken piece is filed into its graveyard with its resting look.
        *filed = true;
        taken.entity->setPosition(slot, root_.get());
        taken.entity->setOrientation(restingOrientation(taken.color));
        fight->restoreCaptured();
        fileIntoGraveyard(taken, slot);
    });
}

void ChessBoardPresentation::queueFight(int tag, int captured, BoardLocation to, bool humanMove,
                                        std::shared_ptr<bool> fights) {
    const PieceView mover = pieces_[tag], taken = pieces_[captured];
    auto fight = std::make_shared<std::shared_ptr<ChessCaptureFight>>();
    auto slot = std::make_shared<host::Vec3>();
    animations_.push(
        {[=, this] {
             if (!*fights)
                 return 0.0;
             *slot = reserveGraveyardPlot(taken.color);
             *fight = std::make_shared<ChessCaptureFight>(
                 mover.entity, taken.entity, root_.get(), 0.0f,
                 ChessCaptureFight::Sounds{assets_.attackSound(mover.type), assets_.captureSound(taken.type)},
                 services_.shadows);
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

void ChessBoardPresentation::fileIntoGraveyard(const PieceView& view, const host::Vec3& slot) {
    // The piece becomes a child of its graveyard, keeping its local turn and size, at its plot.
    const auto& graveyard = graveyards_.graveyard(view.color);
    const host::Vec3 plot = graveyard->convertPositionFrom(slot, root_.get());
    graveyard->addChild(view.entity);
    view.entity->setPosition(plot);
    view.entity->set(ChessPieceGraveyardComponent{plot, 1.0, restingOrientation(view.color)});
    if (auto radius = ChessPieceOffsetHandler::footprintRadius(assets_.configuration.cosmeticID, view.type))
        offsets_->registerPiece(view.entity, *radius, false);
}

host::Vec3 ChessBoardPresentation::startCapture(int tag) {
    PieceView& view = pieces_[tag];
    view.entity->remove<ChessPieceComponent>();
    stopListeningTo(view.entity);
    const host::Vec3 end = reserveGraveyardPlot(view.color);
    const PieceView taken = view;
    auto entity = view.entity;
    const host::Vec3 start = startOf(*entity, root_.get(), end);
    play(assets_.captureSound(view.type), *entity);
    // The piece waits a moment where it stands, then hops, without a sound, onto its plot; it is
    // filed into its graveyard once the move that took it has been shown.
    const double duration = motion::captureHopSeconds(glm::length(end - start));
    animations_.runAlongside(duration, [taken, start, end, duration, this](float t) {
        const double hop = duration - motion::captureHopWait;
        const double time = t * duration - motion::captureHopWait;
        const float s = t >= 1.0f   ? 1.0f
                        : hop > 0.0 ? static_cast<float>(std::clamp(time / hop, 0.0, 1.0))
                                    : 0.0f;
        const float e = motion::easeInOutCubic(s);
        host::Vec3 p = glm::mix(start, end, e);
        p.y += motion::arcLift(e);
        taken.entity->setPosition(p, root_.get());
    });
    return end;
}

void ChessBoardPresentation::queueReturn(int tag) {
    auto it = pieces_.find(tag);
    if (it == pieces_.end() || !it->second.square()) {
        gameLog("piece with id " + std::to_string(tag) + " has been removed from game");
        return;
    }
    if (grab_.heldTag() == tag) {
        grab_.clear();
        remoteDrags_.releaseOwnership();
    }
    if (awaitingMove_ == tag)
        awaitingMove_.reset();
    auto entity = it->second.entity;
    auto start = std::make_shared<host::Vec3>();
    auto from = std::make_shared<host::Quat>();
    const host::Vec3 end = geometry::squareCentre(*it->second.square());
    const host::Quat resting = restingOrientation(it->second.color);
    // It glides from where it was let go back onto its square, turning to stand as at rest.
    animations_.push({[entity, start, from, end, this] {
                          offsets_->cancelReturn(*entity);
                          *start = startOf(*entity, root_.get(), end);
                          *from = entity->orientation();
                          standAtRestSize(*entity);
                          return motion::returnSeconds;
                      },
                      [entity, start, from, end, resting, this](float t) {
                          const float e = ChessPieceOffsetHandler::glideEase(t);
                          entity->setPosition(glm::mix(*start, end, e), root_.get());
                          entity->setOrientation(ChessPieceOffsetHandler::slerpShorter(*from, resting, e));
                      },
                      nullptr});
}

void ChessBoardPresentation::queueTransform(int tag, ChessPieceType type) {
    if (!chessRoot_->findEntity("Board entity")) {
        platform::logMessage("Could not find chess board entity", platform::LogCategory::guruMeditation);
        return;
    }
    auto it = pieces_.find(tag);
    if (it == pieces_.end()) {
        platform::logMessage("there is no old piece", platform::LogCategory::guruMeditation);
        return;
    }
    it->second.type = type;
    // The new piece stands at once; the table then holds it for a moment before anything else.
    animations_.push({[this, tag, type] {
                          auto found = pieces_.find(tag);
                          if (found == pieces_.end())
                              return 0.0;
                          PieceView& view = found->second;
                          auto replacement = spawn(view.color, type, tag, view.square());
                          replacement->setPosition(view.entity->position(root_.get()));
                          despawn(view.entity);
                          view.entity = replacement;
                          castShadow(replacement, type);
                          remoteDrags_.replaceEntity(tag, replacement);
                          if (view.square()) {
                              listenToPiece(replacement);
                              if (auto radius = ChessPieceOffsetHandler::footprintRadius(
                                      assets_.configuration.cosmeticID, type))
                                  offsets_->registerPiece(replacement, *radius);
                          }
                          return transformSeconds;
                      },
                      [](float) {}, nullptr});
}

void ChessBoardPresentation::queueMoveCheckMark(BoardLocation to) {
    // Nothing else is shown while the mark stands over the square; it goes as the step ends.
    animations_.push({[this, to] {
                          // The viewer sits on white's side unless black alone plays here.
                          moveMark_->show(geometry::squareCentre(to), !(localBlack_ && !localWhite_));
                          return ChessMoveCheckMark::shownSeconds;
                      },
                      [this](float t) {
                          if (t >= 1.0f)
                              moveMark_->hide();
                      },
                      nullptr});
}

void ChessBoardPresentation::markLastMove(BoardLocation from, BoardLocation to) {
    constexpr float lift = 0.0004f;
    lastMove_->show(geometry::squareCentre(from, lift), geometry::squareCentre(to, lift));
}

void ChessBoardPresentation::queuePause(double seconds, std::optional<platform::QFString> note, bool alert) {
    const bool changesNote = note.has_value();
    animations_.push({[this, seconds, note = std::move(note), changesNote, alert] {
                          if (changesNote) {
                              hint_.setNote(note, alert);
                              refreshHint();
                          }
                          return seconds;
                      },
                      [](float) {}, nullptr});
}

void ChessBoardPresentation::queueNote(std::optional<platform::QFString> note, bool alert) {
    animations_.pushAction([this, note = std::move(note), alert] {
        hint_.setNote(note, alert);
        refreshHint();
    });
}

void ChessBoardPresentation::queueEnd(const ChessEndType& end) {
    animations_.pushAction([this] {
        // Nothing stays in the player's hand once the match is over.
        if (auto held = grab_.heldTag(); held && pieces_.count(*held)) {
            grab_.clear();
            clearTargets();
            remoteDrags_.releaseOwnership();
            offsets_->releaseAll(pieces_.at(*held).entity.get());
            lower(*held);
        }
        showHint();
    });
    queuePause(endSeconds, endText(end), true);
}

void ChessBoardPresentation::refreshHint() {
    hint_.refresh(grab_.heldTag().has_value(), services_.widgets.get());
}

} // namespace chess

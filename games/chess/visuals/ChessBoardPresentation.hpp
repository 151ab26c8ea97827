#pragma once

#include "games/chess/assets/ChessAssetManifest.hpp"
#include "games/chess/session/ChessPromotionQuestion.hpp"
#include "games/chess/session/ChessTable.hpp"
#include "games/chess/visuals/ChessAnimationQueue.hpp"
#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessGrabState.hpp"
#include "games/chess/visuals/ChessGraveyards.hpp"
#include "games/chess/visuals/ChessLastMoveMarkers.hpp"
#include "games/chess/visuals/ChessMoveCheckMark.hpp"
#include "games/chess/visuals/ChessPieceHighlight.hpp"
#include "games/chess/visuals/ChessPieceComponent.hpp"
#include "games/chess/visuals/ChessPieceOffsetHandler.hpp"
#include "games/chess/visuals/ChessPieceSystem.hpp"
#include "games/chess/visuals/ChessRemoteDrags.hpp"
#include "games/chess/visuals/ChessSquareMarkers.hpp"
#include "games/chess/visuals/ChessTableHint.hpp"
#include "games/chess/visuals/ChessTableWidgets.hpp"

#include "host/scene/Entity.hpp"
#include "platform/foundation/UpdateTicker.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"
#include "runner/tableservices/TableServices.hpp"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

namespace chess {

class ChessPieceInput;
class ChessSquareInput;

// What the table needs of the session around it, all optional. Pieces, square markers and the
// board register at the input coordinator for hover, clicks and drags; a piece in play is known
// to the other devices by its tag; the shadows fall under the pieces in play.
struct ChessBoardServices : runner::TableServices {
    std::shared_ptr<ChessTableWidgets> widgets;
    // The in-game interface's feedback markers, one made for each square.
    std::shared_ptr<platform::AnyFeedbackService> feedback;
};

// Chess on the 3D table: the board and the pieces of the skin under the chess root (white's side
// towards the table's +z; the table turns black's side near when black alone plays here), the
// pieces and the markers in its piece root (ChessBoardGeometry), the graveyards beside the board
// (ChessGraveyards), the plates on the squares (ChessSquareMarkers), the last move's markers, and the turn
// hint (ChessTableHint). The pieces of a new board drop onto their squares one after the other; the match's
// events become animations played one after the other (ChessBoardPresentationEvents.cpp says how each looks).
// A local player hovers, carries or selects a piece that may move; a drop only asks the listener, and the
// piece waits where it was let go until the move comes back (ChessBoardPresentationInput.cpp). A carried
// piece pushes the pieces it passes aside (ChessPieceOffsetHandler). A piece another device's player carries
// follows here (ChessRemoteDrags). A king in check glows as threatened.
class ChessBoardPresentation final : public ChessTable,
                                     public std::enable_shared_from_this<ChessBoardPresentation> {
public:
    static std::shared_ptr<ChessBoardPresentation> make(const ChessAssetManifest& assets,
                                                        std::shared_ptr<host::Entity> gameRoot,
                                                        ChessBoardServices services = {});

    // --- ChessTable
    void setPieceListener(std::weak_ptr<ChessPieceListener> listener) override {
        listener_ = std::move(listener);
    }
    void setLocalColors(bool white, bool black) override;
    void resetBoard() override;
    void populateEvents(ChessGameEventQueue& queue) override;
    bool isIdle() const override { return animations_.isIdle(); }
    void setOccupants(const platform::PlayerSlotOccupant& white,
                      const platform::PlayerSlotOccupant& black) override;
    void setHintMessage(const std::optional<platform::QFString>& header,
                        const platform::QFString& message) override;
    void showHint() override;
    void hideHint() override;
    void showCheck(const std::vector<chesswright::BoardLocation>& checkingSquares) override;
    void followRemoteDrags(std::optional<ChessPieceColor> color) override;
    void tick(double deltaTime) override;
    // Due while a move, a glide, a marker or a carried piece moves, and when its shadows or
    // widgets are.
    host::FrameDue secondsUntilDue() const override;
    void tearDown() override;

    // --- input, from the listeners at the coordinator
    bool hovers(const host::Entity& piece) const;
    void setHovered(const host::Entity& piece, bool hovered);
    bool picksUp(const host::Entity& piece) const;
    void pickedUp(const host::Entity& piece);
    void dropped(const host::Entity& piece);
    void pickupCancelled(const host::Entity& piece);
    // A click on a piece: selects it, deselects it, or takes the piece as a capture target.
    void pressed(const host::Entity& piece);
    // A click on a square's tile (or its marker): a selected piece is put down there, which plays
    // its move on a lit square and lowers it anywhere else. A click on the board deselects.
    void markerClicked(const host::Entity& marker);
    void boardClicked() { deselect(); }
    // The pointer came over (or left) a square marker.
    void markerHovered(const host::Entity& marker, bool hovered) { squares_->markerHovered(marker, hovered); }

    // --- what a test looks at
    // The piece root: the space of every square position (ChessBoardGeometry).
    const std::shared_ptr<host::Entity>& root() const { return root_; }
    std::shared_ptr<host::Entity> pieceEntity(int tag) const;
    // The piece in play whose component carries the tag, or none (a captured piece has none).
    std::shared_ptr<host::Entity> findPieceEntity(int tag) const;
    // The last piece in play of this kind and colour met in board order, or none.
    std::shared_ptr<host::Entity> findPieceEntity(ChessPieceType type, ChessPieceColor color) const;
    std::optional<chesswright::BoardLocation> squareOf(int tag) const;
    // The squares lit for the held or selected piece.
    std::vector<chesswright::BoardLocation> litSquares() const { return squares_->litSquares(); }
    // The markers of the lit squares, in their order; the 64 tiles in board index order.
    std::vector<std::shared_ptr<host::Entity>> markers() const { return squares_->litMarkers(); }
    const std::vector<std::shared_ptr<ChessSelectableTile>>& tiles() const { return squares_->tiles(); }
    // Whether a tile (or its marker) takes the pointer's hover: while it is lit and no piece is carried.
    bool hoversTile(const host::Entity& tile) const {
        return !grab_.pickedUpTag() && squares_->litSquareOf(tile).has_value();
    }
    // The squares whose markers warn of the pieces that give check (two at most: a double check).
    const std::vector<chesswright::BoardLocation>& checkingSquares() const {
        return squares_->checkingSquares();
    }
    std::optional<int> selectedTag() const { return grab_.selectedTag(); }
    // The held piece's own square, whose marker shows cancel (a drop there puts it back), and the
    // square whose marker is hovered as the one it would go to now.
    const std::optional<chesswright::BoardLocation>& cancelSquare() const { return squares_->heldOrigin(); }
    const std::optional<chesswright::BoardLocation>& hoveredMarkerSquare() const {
        return squares_->hoveredMarker();
    }
    // The markers of the 64 squares, in board index order.
    const std::vector<std::shared_ptr<host::Entity>>& tileMarkers() const { return squares_->tileMarkers(); }
    // What the hint box says now: its header (none while hidden) and its message.
    const std::optional<platform::QFString>& hintHeaderShown() const { return hint_.shown().header; }
    const platform::QFString& hintMessageShown() const { return hint_.shown().message; }
    // The place of a colour's n-th captured piece beside the board, in the piece root's space.
    host::Vec3 graveyardPlot(ChessPieceColor color, int index) const;
    const ChessGrabState& grabState() const { return grab_; }
    std::optional<int> tagOf(const host::Entity& entity) const;
    const ChessPieceOffsetHandler& offsets() const { return *offsets_; }
    const ChessLastMoveMarkers& lastMove() const { return *lastMove_; }
    const ChessMoveCheckMark& moveCheckMark() const { return *moveMark_; }
    // Whether the piece follows another device's drags now.
    bool followsRemoteDrags(int tag) const { return remoteDrags_.follows(tag); }
    // The pieces another device's player carries now.
    const std::set<int>& remotelyCarried() const { return remoteDrags_.remotelyCarried(); }

private:
    struct PieceView {
        std::shared_ptr<host::Entity> entity;
        ChessPieceColor color = ChessPieceColor::white;
        ChessPieceType type = ChessPieceType::pawn;
        // The square its ChessPieceComponent rests it on; none once captured (it has given the
        // component up for its graveyard's).
        std::optional<chesswright::BoardLocation> square() const {
            const auto* piece = entity ? entity->get<ChessPieceComponent>() : nullptr;
            return piece ? std::optional(piece->restingSquare()) : std::nullopt;
        }
    };

    ChessBoardPresentation(const ChessAssetManifest& assets, std::shared_ptr<host::Entity> gameRoot,
                           ChessBoardServices services);
    void build();
    void frameCamera();
    // A sound of the table from the entity, when the session loaded it.
    static void play(const std::shared_ptr<platform::QFAudioGroup>& sound, host::Entity& entity);
    // One of the sounds a piece in play carries in its component.
    static void playPieceSound(host::Entity& piece,
                               std::shared_ptr<platform::QFAudioGroup> ChessPieceComponent::*sound);

    // --- the pieces (ChessBoardPresentation.cpp)
    void placeAll(const chesswright::Board& board, const std::vector<CapturedPiece>& captured);
    // A piece resting on `square` carries its ChessPieceComponent; one spawned for a graveyard
    // does not.
    std::shared_ptr<host::Entity> spawn(ChessPieceColor color, ChessPieceType type, int tag,
                                        std::optional<chesswright::BoardLocation> square);
    // The arrival of a piece of a new board: the `order`-th to show up.
    void dropIn(const PieceView& view, int order);
    void despawn(const std::shared_ptr<host::Entity>& entity);
    // A piece on the board casts its soft shadow there.
    void castShadow(const std::shared_ptr<host::Entity>& entity, ChessPieceType type);
    // Registers with the input coordinator once; forgets only what was registered.
    void listenTo(const std::shared_ptr<host::Entity>& entity, platform::InputHandlerType type,
                  const std::shared_ptr<host::Entity>& collisionEntity = nullptr);
    void listenTo(const std::shared_ptr<host::Entity>& entity, platform::InputHandlerType type,
                  const std::vector<std::shared_ptr<host::Entity>>& collisionEntities);
    void stopListeningTo(const std::shared_ptr<host::Entity>& entity);
    // Registers a piece in play, hit through its resting look.
    void listenToPiece(const std::shared_ptr<host::Entity>& piece);
    // How a piece of a colour stands at rest.
    host::Quat restingOrientation(ChessPieceColor color) const;
    // The turn a piece's component holds in place of its colour's: the flat tokens' turn for
    // black's player; none for the turned sets.
    std::optional<host::Quat> rotationOverride() const;
    // The piece's motion state, when it stands on the board.
    static void setPieceState(const std::shared_ptr<host::Entity>& entity, ChessPieceComponent::State state);
    // Where a piece in play rests: on its square's centre, turned as at rest.
    std::optional<host::Transform> restingTransform(const host::Entity& entity) const;
    void requestHighlight(const std::shared_ptr<host::Entity>& entity,
                          ChessPieceUIComponent::HighlightState state);
    // The king of the side in check glows as threatened; every other king does not.
    void markThreatenedKing(const std::vector<chesswright::BoardLocation>& checkingSquares);
    // The pieces of the followed colour still in play take another device's drags.
    void refreshRelays();

    // --- the match's events as animations (ChessBoardPresentationEvents.cpp)
    // False when the rest of the queue must wait (a promotion choice with no question to answer).
    bool show(const std::shared_ptr<ChessGameEventProtocol>& event);
    static void logMismatchedEvent(const std::shared_ptr<ChessGameEventProtocol>& event);
    // Logs the event as its animations begin.
    void queueEventStart(const ChessGameEventProtocol& event);
    enum class Path { slide, knightHop, jump };
    // A promotion's move is always slid, set down with the piece sound, and its capture starts at once.
    void queueMove(int tag, chesswright::BoardLocation to, std::optional<int> captured, bool humanMove,
                   Path path, bool promotion = false);
    // A pawn on its way to its last rank, while its new type is asked for.
    void queuePromotion(const PromotedTypeForPawn& request);
    void queueReturn(int tag);
    void queueTransform(int tag, ChessPieceType type);
    // The check mark over the square of a move made on another device, holding the table while shown.
    void queueMoveCheckMark(chesswright::BoardLocation to);
    // Sets a taken piece hopping off to its graveyard plot, which it returns.
    host::Vec3 startCapture(int tag);
    // Queues the fight of a capture and the capturing piece's last steps onto its square; all
    // wait while `fight` (set by the move, when both pieces have the parts) is empty.
    void queueFight(int tag, int captured, chesswright::BoardLocation to, bool humanMove,
                    std::shared_ptr<bool> fights);
    // The fight of a promotion's capture, played beside the pawn's slide from its start.
    void fightAlongside(const PieceView& mover, const PieceView& taken);
    // A captured piece lies in its graveyard at `slot`: it rests there, and is pushed aside there
    // by a carried piece as pieces in play are.
    void fileIntoGraveyard(const PieceView& view, const host::Vec3& slot);
    void markLastMove(chesswright::BoardLocation from, chesswright::BoardLocation to);
    // The queue waits this long showing `note` in the hint (none: the hint is left as it is).
    void queuePause(double seconds, std::optional<platform::QFString> note, bool alert = false);
    void queueNote(std::optional<platform::QFString> note, bool alert = false);
    // The queue waits this long for a new board's pieces to arrive; the hint box stays away meanwhile.
    void holdHintForTheOpening(double seconds);
    // The end of a match: nothing is held any more, and its text stands for a while.
    void queueEnd(const ChessEndType& end);
    // The hint as the turn, the held piece and the note on the board make it.
    void refreshHint();

    // --- the local player's hands (ChessBoardPresentationInput.cpp)
    // The markers of the held piece's square and of where it would go now.
    void updateMoveFeedback();
    void lightTargets(int tag);
    void clearTargets() { squares_->clear(); }
    void deselect();
    void setLifted(const std::shared_ptr<host::Entity>& entity, bool lifted);
    // The next plot of a colour's graveyard, in the piece root's space.
    host::Vec3 reserveGraveyardPlot(ChessPieceColor color);
    // A piece at its resting size at once, its scaler settled there (a move, a return).
    static void standAtRestSize(host::Entity& piece);
    // Puts a held piece down at a point of the root's space (ChessGrabState's put-down).
    void putDown(const ChessGrabState::State& held, const host::Vec3& at);
    ChessGrabState::PutDown putDownAction();
    static std::optional<int> heldTagOf(const ChessGrabState::State& state);
    host::Vec3 whereItStands(int tag) const;
    // A selected piece set back onto its square.
    void lower(int tag);
    // Another device's player took pieces up, or let them go.
    void remoteTaken(const std::vector<std::int64_t>& ids);
    void remoteReleased(const std::vector<std::int64_t>& ids, bool cancelled);

    const ChessAssetManifest assets_;
    std::shared_ptr<host::Entity> gameRoot_;
    ChessBoardServices services_;
    std::weak_ptr<ChessPieceListener> listener_;
    std::shared_ptr<ChessPieceInput> pieceInput_;
    std::shared_ptr<ChessSquareInput> squareInput_;
    std::unordered_set<const host::Entity*> listened_;

    // "Chess root" (half turned on the game root), its "Board entity", and in that the board
    // model and the piece root `root_`, where pieces, markers and the move's signs stand.
    std::shared_ptr<host::Entity> chessRoot_;
    std::shared_ptr<host::Entity> boardEntity_;
    std::shared_ptr<host::Entity> root_;
    std::shared_ptr<host::Entity> board_;
    std::map<int, PieceView> pieces_;
    ChessGraveyards graveyards_;
    std::unique_ptr<ChessSquareMarkers> squares_;
    std::unique_ptr<ChessLastMoveMarkers> lastMove_;
    std::unique_ptr<ChessMoveCheckMark> moveMark_;
    ChessTableHint hint_;
    bool localWhite_ = true, localBlack_ = false;
    // Whether the match wants the hint box shown, and whether a new board's opening holds it back.
    bool hintWanted_ = false, openingHold_ = false;

    ChessAnimationQueue animations_;
    // The king of a castling has just moved: its rook jumps next.
    bool castlingKingMoved_ = false;
    // The pawn that went to its last rank while its type was asked for: its move is shown already.
    std::optional<int> promotedPawn_;
    ChessPromotionQuestion promotion_;

    ChessGrabState grab_;
    // A piece put down on a square it may go to waits there until its move comes back.
    std::optional<int> awaitingMove_;
    std::unique_ptr<ChessPieceOffsetHandler> offsets_;
    ChessPieceSystem pieceSystem_;
    ChessPieceUISystem pieceUI_;
    ChessRemoteDrags remoteDrags_;
};

} // namespace chess

#pragma once

#include "games/chess/assets/ChessAssetManifest.hpp"
#include "games/chess/session/ChessTable.hpp"
#include "games/chess/visuals/ChessAnimationQueue.hpp"
#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessGrabState.hpp"
#include "games/chess/visuals/ChessLastMoveMarkers.hpp"
#include "games/chess/visuals/ChessMoveCheckMark.hpp"
#include "games/chess/visuals/ChessPieceHighlight.hpp"
#include "games/chess/visuals/ChessPieceOffsetHandler.hpp"
#include "games/chess/visuals/ChessRelayedPiece.hpp"

#include "host/scene/Entity.hpp"
#include "platform/foundation/UpdateTicker.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"
#include "runner/tableservices/TableServices.hpp"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <unordered_set>
#include <vector>

namespace chess {

class ChessPieceInput;
class ChessSquareInput;

// The name plates and the turn hint box; the in-game interface makes them.
class ChessTableWidgets : public platform::Tickable {
public:
    virtual void setOccupants(const platform::PlayerSlotOccupant& white, const platform::PlayerSlotOccupant& black) = 0;
    virtual void setHintMessage(const platform::QFString& header, const platform::QFString& message) = 0;
    // A message without the header: a note while something happens on the board, or (alert) a
    // warning or the end of the match.
    virtual void setHintNote(const platform::QFString& message, bool alert) = 0;
    virtual void showHint() = 0;
    virtual void hideHint() = 0;
};

// What the table needs of the session around it, all optional. Pieces, square markers and the
// board register at the input coordinator for hover, clicks and drags; a piece in play is known
// to the other devices by its tag; the shadows fall under the pieces in play.
struct ChessBoardServices : runner::TableServices {
    std::shared_ptr<ChessTableWidgets> widgets;
};

// Chess on the 3D table: the board and the pieces of the skin under one root (turned half a
// turn when black plays here), the graveyards beside the board, and the markers of the held
// piece's squares and of the last move. The pieces of a new board drop onto their squares one
// after the other. Events become animations played one after the other:
// a move slides (a person's at 0.2 m/s, a bot's or a remote player's at 0.12 m/s, at most
// 1.75 s), a knight and the rook of a castling jump; as the capturing piece comes near, the
// captured piece hops off the board into its graveyard, and the next event waits for both. A
// refused or returned piece glides back in 0.25 s, a promoted pawn changes its model. A move of
// a player on another device ends with a check mark over its square (ChessMoveCheckMark). When
// both pieces of a capture carry the parts of a fight (the jade and brass set), the capturing
// piece stops short of the square, the two fight (ChessCaptureFight), the capturing piece then
// takes the square and the broken piece is filed into its graveyard.
//
// A local player hovers a piece that may move (it lifts and glows), drags it onto a square or
// clicks it and then a lit square; a drop only asks the listener, and the piece waits where it
// was let go until the move comes back. A drop off the board or on an unlit square returns the
// piece. A carried piece pushes the turned pieces it passes aside, and they glide back when it
// is let go (ChessPieceOffsetHandler), also the captured pieces beside the board, which glide back
// to their graveyard places (ChessPieceGraveyardComponent). A king in check glows as threatened.
//
// A piece another device's player carries follows here (through the pick-up synchroniser) and
// pushes its neighbours as a local one does; let go over a square it may reach, it waits there
// for its move, anywhere else it goes back to its square, and it is put back at once when its
// player leaves.
//
// While a piece is held, its square carries a cancel marker and the square it would go to now
// (under the carried piece, or the lit square under the pointer) is lit brighter; the hint then
// asks for a square. A new board holds the table for 2 s before anything else is shown, a
// castling pauses 0.7 s between its king and its rook and says so in the hint, an en-passant
// capture is named there while it is shown, and the end of a match stands on the table for 3 s
// with its text before the table is idle.
class ChessBoardPresentation final : public ChessTable, public std::enable_shared_from_this<ChessBoardPresentation> {
public:
    static std::shared_ptr<ChessBoardPresentation> make(const ChessAssetManifest& assets,
                                                        std::shared_ptr<host::Entity> gameRoot,
                                                        ChessBoardServices services = {});

    // --- ChessTable
    void setPieceListener(std::weak_ptr<ChessPieceListener> listener) override { listener_ = std::move(listener); }
    void setLocalColors(bool white, bool black) override;
    void resetBoard() override;
    void populateEvents(ChessGameEventQueue& queue) override;
    bool isIdle() const override { return animations_.isIdle(); }
    void setOccupants(const platform::PlayerSlotOccupant& white, const platform::PlayerSlotOccupant& black) override;
    void setHintMessage(const platform::QFString& header, const platform::QFString& message) override;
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
    void hoverChanged(const host::Entity& piece, bool hovered);
    bool picksUp(const host::Entity& piece) const;
    void pickedUp(const host::Entity& piece);
    void dropped(const host::Entity& piece);
    void pickupCancelled(const host::Entity& piece);
    // A click on a piece: selects it, deselects it, or takes the piece as a capture target.
    void pieceClicked(const host::Entity& piece);
    // A click on a lit square marker, or on the board (which deselects).
    void markerClicked(const host::Entity& marker);
    void boardClicked() { deselect(); }
    // The pointer came over (or left) a square marker.
    void markerHovered(const host::Entity& marker, bool hovered);

    // --- what a test looks at
    const std::shared_ptr<host::Entity>& root() const { return root_; }
    std::shared_ptr<host::Entity> pieceEntity(int tag) const;
    std::optional<chesswright::BoardLocation> squareOf(int tag) const;
    // The squares lit for the held or selected piece.
    std::vector<chesswright::BoardLocation> litSquares() const;
    const std::vector<std::shared_ptr<host::Entity>>& markers() const { return targetMarkers_; }
    // The warnings on the squares of the pieces that give check (two at most: a double check).
    const std::array<std::shared_ptr<host::Entity>, 2>& checkMarkers() const { return checkMarkers_; }
    std::optional<int> selectedTag() const { return grab_.selectedTag(); }
    // The held piece's own square (a drop there puts it back) and the square lit as the one it
    // would go to now.
    const std::shared_ptr<host::Entity>& cancelMarker() const { return cancelMarker_; }
    const std::shared_ptr<host::Entity>& hoverMarker() const { return hoverMarker_; }
    // What the hint box says now: its header (none while hidden) and its message.
    const std::optional<platform::QFString>& hintHeaderShown() const { return hintShown_.header; }
    const platform::QFString& hintMessageShown() const { return hintShown_.message; }
    // The place of a colour's n-th captured piece beside the board.
    host::Vec3 graveyardPlot(ChessPieceColor color, int index) const;
    const ChessGrabState& grabState() const { return grab_; }
    std::optional<int> tagOf(const host::Entity& entity) const;
    const ChessPieceOffsetHandler& offsets() const { return *offsets_; }
    const ChessLastMoveMarkers& lastMove() const { return *lastMove_; }
    const ChessMoveCheckMark& moveCheckMark() const { return *moveMark_; }
    // Whether the piece follows another device's drags now.
    bool followsRemoteDrags(int tag) const;
    // The pieces another device's player carries now.
    const std::set<int>& remotelyCarried() const { return remotelyCarried_; }

private:
    struct PieceView {
        std::shared_ptr<host::Entity> entity;
        ChessPieceColor color = ChessPieceColor::white;
        ChessPieceType type = ChessPieceType::pawn;
        std::optional<chesswright::BoardLocation> square; // none once captured
    };

    ChessBoardPresentation(const ChessAssetManifest& assets, std::shared_ptr<host::Entity> gameRoot,
                           ChessBoardServices services);
    void build();
    void frameCamera();

    void show(const std::shared_ptr<ChessGameEventProtocol>& event);
    void placeAll(const chesswright::Board& board, const std::vector<CapturedPiece>& captured);
    std::shared_ptr<host::Entity> spawn(ChessPieceColor color, ChessPieceType type, int tag);
    // The arrival of a piece of a new board: the `order`-th to show up.
    void dropIn(const PieceView& view, int order);
    void despawn(const std::shared_ptr<host::Entity>& entity);
    // A piece on the board casts its soft shadow there.
    void castShadow(const std::shared_ptr<host::Entity>& entity, ChessPieceType type);
    // Registers with the input coordinator once; forgets only what was registered.
    void listenTo(const std::shared_ptr<host::Entity>& entity, platform::InputHandlerType type);
    void stopListeningTo(const std::shared_ptr<host::Entity>& entity);
    enum class Path { slide, knightHop, jump };
    void queueMove(int tag, chesswright::BoardLocation to, std::optional<int> captured, bool humanMove, Path path);
    void queueReturn(int tag);
    void queueTransform(int tag, ChessPieceType type);
    // Sends the captured piece off the board to its graveyard beside the running animations.
    void startCapture(int tag);
    // Queues the fight of a capture and the capturing piece's last steps onto its square; all
    // wait while `fight` (set by the move, when both pieces have the parts) is empty.
    void queueFight(int tag, int captured, chesswright::BoardLocation to, bool humanMove,
                    std::shared_ptr<bool> fights);
    // The place of the next piece of a colour in its graveyard.
    host::Vec3 reserveGraveyardSlot(ChessPieceColor color);
    // A captured piece lies in its graveyard at `slot`: it rests there, and is pushed aside there
    // by a carried piece as pieces in play are.
    void fileIntoGraveyard(const PieceView& view, const host::Vec3& slot);
    // How a piece of a colour stands at rest.
    host::Quat restingOrientation(ChessPieceColor color) const;
    void markLastMove(chesswright::BoardLocation from, chesswright::BoardLocation to);
    // The queue waits this long showing `note` in the hint (none: the hint is left as it is).
    void queuePause(double seconds, std::optional<platform::QFString> note, bool alert = false);
    void queueNote(std::optional<platform::QFString> note, bool alert = false);
    // The end of a match: nothing is held any more, and its text stands for a while.
    void queueEnd(const ChessEndType& end);
    // The hint as the turn, the held piece and the note on the board make it.
    void refreshHint();
    // The markers of the held piece's square and of where it would go now.
    void updateMoveFeedback();
    void makeGraveyardPlots();

    // Where a piece in play rests: on its square's centre, turned as at rest.
    std::optional<host::Transform> restingTransform(const host::Entity& entity) const;
    void requestHighlight(const std::shared_ptr<host::Entity>& entity, ChessPieceUIComponent::HighlightState state);
    // The king of the side in check glows as threatened; every other king does not.
    void markThreatenedKing(const std::vector<chesswright::BoardLocation>& checkingSquares);

    void lightTargets(int tag);
    void clearTargets();
    void deselect();
    void setLifted(const std::shared_ptr<host::Entity>& entity, bool lifted);
    // Puts a held piece down at a point of the root's space (ChessGrabState's put-down).
    void putDown(const ChessGrabState::State& held, const host::Vec3& at);
    ChessGrabState::PutDown putDownAction();
    static std::optional<int> heldTagOf(const ChessGrabState::State& state);
    host::Vec3 whereItStands(int tag) const;
    // A selected piece set back onto its square.
    void lower(int tag);

    // Registers a piece in play with the synchroniser.
    void relay(int tag, const std::shared_ptr<host::Entity>& entity);
    // Which pieces take another device's drags: those of the followed colour still in play.
    void refreshRelays();
    void remoteTaken(const std::vector<std::int64_t>& ids);
    void remoteReleased(const std::vector<std::int64_t>& ids, bool cancelled);
    // The piece this device's player carried is let go: the other devices stop following it.
    void releaseOwnership();

    const ChessAssetManifest assets_;
    std::shared_ptr<host::Entity> gameRoot_;
    ChessBoardServices services_;
    std::weak_ptr<ChessPieceListener> listener_;
    std::shared_ptr<ChessPieceInput> pieceInput_;
    std::shared_ptr<ChessSquareInput> squareInput_;

    std::unordered_set<const host::Entity*> listened_;
    std::shared_ptr<host::Entity> root_;
    std::shared_ptr<host::Entity> board_;
    // The plane of the board's playing field, where the pieces' shadows lie.
    std::shared_ptr<host::Entity> shadowPlane_;
    std::map<int, PieceView> pieces_;
    int graveyardCount_[2] = {0, 0};
    std::vector<std::shared_ptr<host::Entity>> targetMarkers_;
    std::vector<chesswright::BoardLocation> targetSquares_;
    std::shared_ptr<host::Entity> cancelMarker_;
    std::shared_ptr<host::Entity> hoverMarker_;
    // The lit square the pointer is over while a piece is selected.
    std::optional<chesswright::BoardLocation> hoveredMarkerSquare_;
    struct Hint {
        std::optional<platform::QFString> header;
        platform::QFString message;
        bool alert = false;
        bool operator==(const Hint&) const = default;
    };
    // The turn's hint as the match gives it, a note of the board over it, and what is shown.
    platform::QFString turnHeader_, turnMessage_;
    std::optional<platform::QFString> note_;
    bool noteIsAlert_ = false;
    Hint hintShown_;
    std::array<std::array<host::Vec3, geometry::graveyardPlotCount>, 2> graveyardPlots_{};
    std::mt19937 jitter_{std::random_device{}()};
    std::unique_ptr<ChessLastMoveMarkers> lastMove_;
    std::unique_ptr<ChessMoveCheckMark> moveMark_;
    std::array<std::shared_ptr<host::Entity>, 2> checkMarkers_;
    std::vector<chesswright::BoardLocation> checkingSquares_;
    ChessGrabState grab_;
    // A piece put down on a square it may go to waits there until its move comes back.
    std::optional<int> awaitingMove_;
    bool localWhite_ = true, localBlack_ = false;

    ChessAnimationQueue animations_;
    std::unique_ptr<ChessPieceOffsetHandler> offsets_;
    ChessPieceUISystem pieceUI_;
    // The king of a castling has just moved: its rook jumps next.
    bool castlingKingMoved_ = false;

    std::map<int, std::shared_ptr<ChessRelayedPiece>> relayed_;
    std::shared_ptr<ChessRelayListener> relayListener_;
    std::optional<ChessPieceColor> followedColor_;
    std::set<int> remotelyCarried_;
    // The piece this device asked to own while its player carries it.
    std::optional<int> ownedTag_;
};

} // namespace chess

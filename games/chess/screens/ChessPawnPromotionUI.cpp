/*
 * Draws the panel on which a player picks the piece a pawn becomes, along with the chess icon and
 * piece pictures it is made of. A press sends an event through the caller's callback, and
 * promotedPieceType() turns such an event into a piece type. Pictures come from the chess bundle
 * when it has them and are otherwise drawn from text symbols on a cream tile. The panel keeps no
 * record of the choice and does not close itself.
 */
#include "games/chess/screens/ChessPawnPromotionUI.hpp"

#include "games/chess/screens/ChessAssets.hpp"

#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/MenuPictureViews.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"
#include "platform/foundation/CaseTexts.hpp"

namespace chess {

using namespace host::ui;

namespace {

// The black symbols read best on the cream tiles.
constexpr auto symbols = platform::caseTexts<ChessPieceType>({{ChessPieceType::pawn, "\u265F"},
                                                              {ChessPieceType::bishop, "\u265D"},
                                                              {ChessPieceType::knight, "\u265E"},
                                                              {ChessPieceType::rook, "\u265C"},
                                                              {ChessPieceType::queen, "\u265B"},
                                                              {ChessPieceType::king, "\u265A"}});

// A type without an entry in the table falls back to the pawn's symbol.
View PieceSymbol(ChessPieceType type) {
    return Text(std::string(symbols.textOf(type).value_or("\u265F")));
}

const host::Rgba tileColor = host::Rgba::hex(0xEFE3C8);
const host::Rgba symbolColor = host::Rgba::hex(0x2B211B);

View NavigationTitle(const platform::QFString& title) {
    return VStack(HorizontalAlignment::center, 10,
                  {ui::textStyle(ui::QFText(title), ui::TextStyle::title).minimumScaleFactor(0.6)});
}

// A piece's picture inside a thin grey rounded border, its upper-case name in the rounded face 75
// points below the picture's centre.
View PromotionButtonLabel(const platform::QFString& pieceName, ChessPieceType type) {
    // The name may shrink to half its size to stay on one line, so a long translation is not
    // wrapped.
    View name =
        ui::textStyle(ui::QFText(pieceName)
                          .offset(0, 75)
                          .font(host::Font::system(16, host::FontWeight::semibold, host::FontDesign::rounded))
                          .textCaseUppercase(),
                      ui::TextStyle::body)
            .lineLimit(1)
            .minimumScaleFactor(0.5)
            .padding(4);
    // The name is overlaid after the clipping; placed before it, it would be cut away, since it
    // lies outside the picture. The picture reaches 55 points below its centre, so the name's
    // centre at 75 is 20 points under the edge.
    return ZStack(Alignment::center(),
                  {ChessPiecePicture(type)
                       .clipShape(RoundedRectangle(8, true))
                       .overlay(RoundedRectangle(8, true).stroke(host::Rgba::hex(0x8E8E93), 1))
                       .overlay(name)});
}

} // namespace

// The switch has no default, so a compiler can warn when a new event is left out.
ChessPieceType promotedPieceType(ChessPawnPromotionEvent event) {
    switch (event) {
    case ChessPawnPromotionEvent::didPressQueen:
        return ChessPieceType::queen;
    case ChessPawnPromotionEvent::didPressRook:
        return ChessPieceType::rook;
    case ChessPawnPromotionEvent::didPressBishop:
        return ChessPieceType::bishop;
    case ChessPawnPromotionEvent::didPressKnight:
        return ChessPieceType::knight;
    }
    // Reached only by a value outside the enumerators; a queen is the answer then.
    return ChessPieceType::queen;
}

View ChessIcon(double size) {
    // The bitmap is tested first because a picture missing from the bundle would be drawn as
    // nothing.
    if (ChessAssets::menu.icon().bitmap())
        return ui::gameIcon(ChessAssets::menu, size);
    return ZStack(Alignment::center(), {Circle().fill(tileColor), PieceSymbol(ChessPieceType::knight)
                                                                      .font(host::Font::system(size * 0.66))
                                                                      .foregroundColor(symbolColor)})
        .frame(size, size);
}

// The bundle's picture of a piece a pawn may become; the piece's symbol on a cream tile when the
// bundle lacks it (and for a pawn or a king, which no button offers).
View ChessPiecePicture(ChessPieceType type) {
    // Two things can be missing: the type may have no promotion picture, or the bundle may lack
    // the bitmap. The && keeps the optional from being read when it is empty.
    if (const auto picture = ChessAssets::promotionPicture(type); picture && picture->bitmap())
        return picture->image().resizable().scaledToFit().frame(110, 110);
    // Same 110 by 110 frame as the picture, so the panel's layout does not depend on which of the
    // two is drawn.
    return ZStack(Alignment::center(),
                  {Rectangle().fill(tileColor),
                   PieceSymbol(type).font(host::Font::system(64)).foregroundColor(symbolColor)})
        .frame(110, 110);
}

View ChessPawnPromotionUI(std::function<void(ChessPawnPromotionEvent)> send) {
    struct Choice {
        platform::QFString name;
        ChessPieceType type;
        ChessPawnPromotionEvent event;
        const char* id;
    };
    // Each row ties name, piece and event together, so the order on screen is free of the order of
    // the enum. The piece only selects the picture; what a press sends is the event, so the two
    // must agree in each row.
    static const Choice choices[] = {
        {loc::QFString::Chess::Pieces::Bishop(), ChessPieceType::bishop,
         ChessPawnPromotionEvent::didPressBishop, "chess.promote.bishop"},
        {loc::QFString::Chess::Pieces::Knight(), ChessPieceType::knight,
         ChessPawnPromotionEvent::didPressKnight, "chess.promote.knight"},
        {loc::QFString::Chess::Pieces::Rook(), ChessPieceType::rook, ChessPawnPromotionEvent::didPressRook,
         "chess.promote.rook"},
        {loc::QFString::Chess::Pieces::Queen(), ChessPieceType::queen, ChessPawnPromotionEvent::didPressQueen,
         "chess.promote.queen"},
    };
    std::vector<View> buttons;
    for (const auto& choice : choices) {
        // The event is copied out so that the press handler holds a plain value.
        const auto event = choice.event;
        buttons.push_back(buttonStyle(Button(PromotionButtonLabel(choice.name, choice.type),
                                             [send, event] {
                                                 // With an empty callback the buttons are still
                                                 // drawn, but a press does nothing.
                                                 if (send)
                                                     send(event);
                                             }),
                                      plainButtonStyle)
                              .accessibilityIdentifier(choice.id));
    }
    // The bottom padding of 40 leaves room for the names, which hang below the pictures.
    View content =
        VStack(HorizontalAlignment::center,
               {NavigationTitle(loc::QFString::Chess::PromotePawnTitleText()),
                VStack(HorizontalAlignment::center, {HStack(VerticalAlignment::center, std::move(buttons))})
                    .padding(Edge::bottom, 40)})
            .padding(10);
    // No dismiss action is passed to the panel, unlike on the statistics page: the pawn must
    // become something before play goes on.
    return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(ui::BottomPanel(ChessIcon(), content)))
        .accessibilityIdentifier("chess.promotion");
}

} // namespace chess

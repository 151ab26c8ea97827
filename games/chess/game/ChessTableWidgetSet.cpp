#include "games/chess/game/ChessTableWidgetSet.hpp"

#include "games/chess/visuals/ChessBoardGeometry.hpp"

namespace {
// The hint box's plate is cream: its messages are dark brown like every hint box's, not the
// light grey meant for text on a dark plate.
platform::QFLabelStyle messageStyle() {
    return platform::QFLabelStyle::semiboldDarkBrown18();
}
// An alert ("Checkmate!", "White gave up") in a deep red, dark enough to read on the cream plate
// as the brown messages do; salmon on it could hardly be seen.
platform::QFLabelStyle alertStyle() {
    auto style = messageStyle();
    style.colors = {host::Rgba::hex(0x9E1B12)};
    return style;
}
} // namespace

namespace chess {

namespace {

bool isLocal(const platform::PlayerSlotOccupant& occupant) {
    return std::holds_alternative<platform::PlayerSlotOccupant::LocalPlayer>(occupant.value);
}

} // namespace

ChessTableWidgetSet::ChessTableWidgetSet(const platform::InGameWidgets& widgets,
                                         const std::shared_ptr<host::Entity>& gameRoot) {
    hint_ = widgets.makeHintBox(platform::QFString::localized("Turn.YourTurn"), platform::QFString::empty());
    // The box's own root grows and shrinks as it shows and hides; its place holds where it
    // stands (just beyond the near edge of the board, kept in view by the board's camera
    // framing) and how large it is drawn.
    hintPlace_ = host::Entity::make("ChessHintBox");
    hintPlace_->setPosition({0.0f, 0.0f, geometry::hintBoxDistance});
    hintPlace_->setScale(host::Vec3(geometry::hintBoxScale));
    hintPlace_->addChild(hint_->entity());
    gameRoot->addChild(hintPlace_);
    hint_->hide(true);
}

ChessTableWidgetSet::~ChessTableWidgetSet() {
    hint_->cleanUp();
    hintPlace_->removeFromParent();
}

void ChessTableWidgetSet::setOccupants(const platform::PlayerSlotOccupant& white,
                                       const platform::PlayerSlotOccupant& black) {
    hasLocalSeat_ = isLocal(white) || isLocal(black);
    if (!hasLocalSeat_)
        hint_->hide();
}

void ChessTableWidgetSet::setHintMessage(const platform::QFString& header,
                                         const platform::QFString& message) {
    hint_->setHeaderText(header, platform::QFLabelStyle::plainLightMedium12());
    hint_->showHeader();
    hint_->setStyledMessage(message, messageStyle());
}

void ChessTableWidgetSet::setHintNote(const platform::QFString& message, bool alert) {
    hint_->hideHeader();
    if (alert)
        hint_->setStyledMessage(message, alertStyle());
    else
        hint_->setStyledMessage(message, messageStyle());
}

void ChessTableWidgetSet::showHint() {
    if (hasLocalSeat_)
        hint_->show();
}

void ChessTableWidgetSet::hideHint() {
    hint_->hide();
}

void ChessTableWidgetSet::tick(double deltaTime) {
    hint_->updateLayout(deltaTime);
}

} // namespace chess

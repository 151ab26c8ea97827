#include "games/hearts/visuals/HeartsMessageBox.hpp"

#include "games/cards/FrenchCardSize.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"

#include <string>

namespace hearts {

namespace {

namespace place = placeholders;

constexpr float cardLength = cards::FrenchCardSize::dimensions.z;

// How far from the table's centre, towards the seat, each kind of message lies.
float distanceFor(const platform::QFString& message) {
    if (message.key == "Hearts.Hint.PlayCard") {
        return place::trickDistance + 0.95f * cardLength;
    }
    if (message.key == "Hearts.ShootMoonText") {
        return place::trickDistance + 0.075f * cardLength;
    }
    // The pass hints (and waiting for the others) lie between the centre and the pass, just
    // clear of it: as near the player as they can, so that they read as large as the call to
    // play beyond the trick.
    return place::tradeDistance - 1.05f * cardLength;
}

platform::HintBoxIcon iconFor(const platform::QFString& message) {
    if (message.key == "Hearts.Hint.TradeLeft") {
        return platform::HintBoxIcon::arrowLeft;
    }
    if (message.key == "Hearts.Hint.TradeRight") {
        return platform::HintBoxIcon::arrowRight;
    }
    if (message.key == "Hearts.Hint.TradeOver") {
        return platform::HintBoxIcon::arrowUp;
    }
    return platform::HintBoxIcon::none;
}

} // namespace

HeartsMessageBox::HeartsMessageBox(std::int64_t seat, const platform::InGameWidgets& widgets)
    : seat_(seat), hintBox_(widgets.makeHintBox(platform::QFString::localized("Turn.YourTurn"),
                                                platform::QFString::empty())),
      entity_(hintBox_->entity()) {
    // "YOUR TURN" over the box reads from the seat only larger than the plate's own size.
    hintBox_->setHeaderGrowth(platform::QFHintBox::readableHeaderGrowth);
    entity_->setName("HeartsMessageBox-" + std::to_string(seat));
    entity_->setPosition(place::seatPoint(seat, {0.0f, 0.001f, distanceFor(message_)}));
    entity_->setOrientation(place::seatRotation(seat));
    hintBox_->hide(true);
}

void HeartsMessageBox::show(const platform::QFString& message) {
    if (message == message_) {
        return;
    }
    message_ = message;
    if (message.key.empty()) {
        hintBox_->hide();
        return;
    }
    entity_->setPosition(place::seatPoint(seat_, {0.0f, 0.001f, distanceFor(message)}));
    const platform::HintBoxIcon icon = iconFor(message);
    if (icon == platform::HintBoxIcon::none) {
        hintBox_->setMessage(message);
    } else {
        hintBox_->setMessageWithIcon(message, icon);
    }
    if (message.key == "Hearts.Hint.WaitingForOthers" || message.key == "Hearts.ShootMoonText") {
        hintBox_->hideHeader();
    } else {
        hintBox_->showHeader();
    }
    hintBox_->show();
}

} // namespace hearts

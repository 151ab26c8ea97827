#include "games/hearts/visuals/HeartsMessageBox.hpp"

#include "games/cards/FrenchCardSize.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"

#include "host/scene/ModelEntity.hpp"
#include "localizations/QFStringKeys.hpp"
#include "host/scene/ShadeBaseColors.hpp"
#include "localizations/QFStringKeys.hpp"

#include <string>

namespace hearts {

namespace {

namespace place = placeholders;

constexpr float cardLength = cards::FrenchCardSize::dimensions.z;

// How far from the table's centre, towards the seat, each kind of message lies.
float distanceFor(const platform::QFString& message) {
    if (message.key == loc::QFString::Hearts::Hint::PlayCard().key) {
        return place::trickDistance + 0.95f * cardLength;
    }
    if (message.key == loc::QFString::Hearts::ShootMoonText({}).key) {
        return place::trickDistance + 0.075f * cardLength;
    }
    // The pass hints (and waiting for the others) lie just before the table's centre on the
    // seat's side, 2.7 card lengths in from the hand.
    return place::handDistance - 2.7f * cardLength;
}

platform::HintBoxIcon iconFor(const platform::QFString& message) {
    if (message.key == loc::QFString::Hearts::Hint::TradeLeft().key) {
        return platform::HintBoxIcon::arrowLeft;
    }
    if (message.key == loc::QFString::Hearts::Hint::TradeRight().key) {
        return platform::HintBoxIcon::arrowRight;
    }
    if (message.key == loc::QFString::Hearts::Hint::TradeOver().key) {
        return platform::HintBoxIcon::arrowUp;
    }
    return platform::HintBoxIcon::none;
}

// The message reads as light heavy letters on a dark plate. Lit by the table, the kit's dark
// letters on its cream plate blurred into it: a typical stroke stood at 3.3 to 4.6 : 1 from the
// seat, where the light letters of the dark header read at 8 : 1 and more.
platform::QFLabelStyle messageStyle() {
    return platform::QFLabelStyle::make(
        {platform::QFTextColors::offWhite()}, platform::QFLabelCasing::notAltered,
        platform::QFFontType(platform::QFFontType::Role::sfProRounded_Heavy_NormalSize), 18, 0, std::nullopt,
        std::nullopt, std::nullopt, platform::QFLabelMaterial{platform::QFLabelMaterial::unlit{}});
}

// The header row the box keeps in a narrow window, where the table is framed whole and smaller.
// At the table's least (11) the longer pass messages, shrunk to fit the plate, stood 10 points
// tall at 640 x 800; the call to play, short, reads at the least, and its box, next to the score
// wheel, grows no further over it.
float leastHeaderPointsFor(const platform::QFString& message) {
    return message.key == loc::QFString::Hearts::Hint::PlayCard().key ||
                   message.key == loc::QFString::Hearts::ShootMoonText({}).key
               ? 0.0f
               : 13.0f;
}

// The share of its own colour the message plate keeps: about the header plate's dark brown.
constexpr float messagePlateShade = 0.1f;

} // namespace

HeartsMessageBox::HeartsMessageBox(std::int64_t seat, const platform::InGameWidgets& widgets)
    : seat_(seat),
      hintBox_(widgets.makeHintBox(loc::QFString::Turn::YourTurn(), platform::QFString::empty())),
      entity_(hintBox_->entity()) {
    // "YOUR TURN" over the box reads from the seat only larger than the plate's own size.
    hintBox_->setHeaderGrowth(platform::QFHintBox::readableHeaderGrowth);
    // Later messages, with an arrow or without, keep the label's style.
    hintBox_->setStyledMessage(platform::QFString::empty(), messageStyle());
    if (const auto box = std::dynamic_pointer_cast<platform::QFHintBox>(hintBox_)) {
        host::shadeBaseColors(*box->messageBox(), messagePlateShade);
    }
    entity_->setName("HeartsMessageBox-" + std::to_string(seat));
    entity_->set(platform::HintBoxLeastHeaderPoints{});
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
    entity_->set(platform::HintBoxLeastHeaderPoints{leastHeaderPointsFor(message)});
    const platform::HintBoxIcon icon = iconFor(message);
    if (icon == platform::HintBoxIcon::none) {
        hintBox_->setMessage(message);
    } else {
        hintBox_->setMessageWithIcon(message, icon);
    }
    if (message.key == loc::QFString::Hearts::Hint::WaitingForOthers().key ||
        message.key == loc::QFString::Hearts::ShootMoonText({}).key) {
        hintBox_->hideHeader();
    } else {
        hintBox_->showHeader();
    }
    hintBox_->show();
}

} // namespace hearts

#include "games/yacht/game/YachtTurnHintBox.hpp"

#include "host/scene/ShadeBaseColors.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/widgets3d/QFHintBox.hpp"

namespace yacht {

namespace {

// Lit by the table, the kit's dark letters on its cream plate blurred into it (a typical stroke
// at 3 to 3.4 : 1 in English); light heavy letters on the darkened plate read as the header does.
// A row of 21 mm keeps a short message 11 pixels tall in the narrowest window, where the box has
// grown as far as a box may.
platform::QFLabelStyle messageStyle() {
    return platform::QFLabelStyle::make(
        {platform::QFTextColors::offWhite()}, platform::QFLabelCasing::notAltered,
        platform::QFFontType(platform::QFFontType::Role::sfProRounded_Heavy_NormalSize), 21, 0, std::nullopt,
        std::nullopt, std::nullopt, platform::QFLabelMaterial{platform::QFLabelMaterial::unlit{}});
}

// The share of its own colour the message plate keeps: about the header plate's dark brown.
constexpr float messagePlateShade = 0.1f;

} // namespace

std::shared_ptr<platform::AnyHintBox> makeTurnHintBox(const platform::InGameWidgets& widgets) {
    auto box = widgets.makeHintBox(loc::QFString::Turn::YourTurn(), platform::QFString::empty());
    // "YOUR TURN" over the box reads from the seat only larger than the plate's own size.
    box->setHeaderGrowth(platform::QFHintBox::readableHeaderGrowth);
    // Every later message keeps the label's style.
    box->setStyledMessage(platform::QFString::empty(), messageStyle());
    if (const auto hint = std::dynamic_pointer_cast<platform::QFHintBox>(box))
        host::shadeBaseColors(*hint->messageBox(), messagePlateShade);
    box->hide(true);
    return box;
}

} // namespace yacht

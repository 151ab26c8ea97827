/*
 * Builds the views of a match's end screen: the framed header, the moving badge behind the content
 * and the closing buttons. A MatchOutcome reaches the screen through WinScreenHeader, which takes
 * its icon as a function so that a win and a draw share one layout, and winScreenTitle supplies
 * the text. The badge keeps its motion in component state that starts to animate when its images
 * appear. The restart and home buttons both go through winScreenButton.
 */
#include "uicomponents/WinScreen.hpp"

#include "host/ui/Animation.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/Color.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"

#include <numbers>

namespace ui {

using namespace host::ui;
using host::Rgba;

// Each branch copies its alternative and the icon function captures that copy, so the function
// does not depend on this MatchOutcome staying alive. With win ruled out, the variant can only
// hold draw, which is why std::get needs no check.
View MatchOutcome::header() const {
    if (const auto* w = std::get_if<win>(&value)) {
        auto outcome = *w;
        return ZStack({WinScreenHeader(outcome.winMsg, [outcome] {
            return PlayerIconFrame(outcome.winColor, outcome.winIcon).body().scaleEffect(1.3);
        })});
    }
    auto outcome = std::get<draw>(value);
    return ZStack(
        {WinScreenHeader(outcome.winMsg, [outcome] { return View(outcome.drawIcon.resizable()); })});
}

std::string winScreenTitle(const std::string& winMsg) {
    // The message with its mark is looked up as the format "%@!" in the default table, so a
    // language may place or write the mark its own way; without an entry the mark follows.
    static constexpr std::string_view messageFormat = "%@!";
    // Three cases fall through to the plain form at the end: no localizer installed, no entry for
    // the format, and an entry that cannot be filled. "Red wins" then becomes "Red wins!".
    if (const auto localizer = platform::installedQFStringLocalizer()) {
        if (const auto entry = localizer->localizedText(messageFormat)) {
            if (auto shown = platform::QFStringFormat::format(
                    *entry, {winMsg}, [&](std::int64_t n) { return localizer->formatInteger(n); }))
                return *shown;
        }
    }
    return winMsg + "!";
}

// The icon function is called once, while the header is built. The empty 50-point column at the
// right matches the icon's column, so the message is centred in the whole frame and not in the
// space beside the icon.
View WinScreenHeader(const std::string& winMsg, std::function<View()> icon) {
    FrameBounds bounds;
    bounds.maxHeight = 62;
    return HStack(VerticalAlignment::center,
                  {ZStack({icon()}).frame(50, std::nullopt), Spacer(0),
                   textStyle(Text(winScreenTitle(winMsg)).lineLimit(1).minimumScaleFactor(0.45),
                             TextStyle::title),
                   Spacer(0), Spacer(0).frame(50, std::nullopt)})
        .padding(5)
        .frame(bounds)
        .background(RoundedRectangle(15, true).stroke(rgba(Color::QFSwatches::tan()), 1.5));
}

View WinScreenAnimation() {
    return Component("WinScreenAnimation", [](Context& ctx) {
        auto animatedOffsetValue = ctx.state(0.0);
        auto degreeOffset = ctx.state(0.0);
        // The state holds degrees and is converted to radians here. Going from 0 to 720 is two
        // full turns, at a constant rate because the animation is linear.
        View ring =
            UIAssets::Winscreen::winscreen1Ring.image()
                .rotationEffect(*degreeOffset * std::numbers::pi / 180)
                .onAppear([degreeOffset] {
                    withAnimation(Animation::linear(128).repeatForever(true), [&] { degreeOffset.set(720); });
                });
        // As the state runs between 0 and 40, the diamond's offset runs between -690 and -650,
        // before the badge is scaled.
        View diamond = UIAssets::Winscreen::winscreen3Diamond.image()
                           .offset(0, *animatedOffsetValue - 690)
                           .onAppear([animatedOffsetValue] {
                               withAnimation(Animation::easeInOut(3).repeatForever(true),
                                             [&] { animatedOffsetValue.set(40); });
                           });
        // The order of modifiers matters: offsets inside the stack are scaled by 0.4, so the
        // crown's -508 becomes about -203, while the final 155 comes after the scaling and stays
        // whole. The zero frame keeps the images' size out of the layout.
        View badge = ZStack({UIAssets::Winscreen::winscreen0Back.image(), ring,
                             UIAssets::Winscreen::winscreen2Circle.image(), diamond,
                             UIAssets::Winscreen::winscreen4Crown.image().offset(0, -508)})
                         .scaleEffect(0.4)
                         .frame(0, 0)
                         .offset(0, 155);
        // Zero minimums with no maximum let this frame take whatever space is offered, and the top
        // alignment makes the 155 count from its upper edge.
        FrameBounds everywhere = unboundedFrame(Alignment::top());
        everywhere.minWidth = 0;
        everywhere.minHeight = 0;
        return badge.frame(everywhere).allowsHitTesting(false);
    });
}

host::ui::View winScreenButton(const platform::QFString& title, EmberwickButtonStyle::Style style,
                               const ImageAsset& icon, std::function<void()> action,
                               const std::string& identifier) {
    using namespace host::ui;
    // Resizable, the icon keeps to its slot: at its own 50 points it stood over the gap to a
    // long title ("BACK TO THE GAMES" touched it).
    return buttonStyle(Button(QFText(title), std::move(action)),
                       EmberwickButtonStyle(style, View(icon.image().resizable()), std::nullopt,
                                            EmberwickButtonStyle::Weight::thin))
        .accessibilityIdentifier(identifier);
}

host::ui::View winScreenRestartButton(std::function<void()> action, const std::string& page) {
    // The label comes from the pause menu's strings, so editing it there changes this button too.
    return winScreenButton(loc::QFString::Menu::Pause::RestartButtonLabel(),
                           EmberwickButtonStyle::Style::secondary, UIAssets::RoundButtons::reset,
                           std::move(action), page + ".restart");
}

host::ui::View winScreenHomeButton(std::function<void()> action, const std::string& page) {
    return winScreenButton(loc::QFString::Menu::Pause::BackToHome(), EmberwickButtonStyle::Style::destructive,
                           UIAssets::RoundButtons::home, std::move(action), page + ".home");
}

} // namespace ui

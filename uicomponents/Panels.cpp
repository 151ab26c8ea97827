/*
 * Builds the cards, sheets and border lines that frame other content. Callers hand over a finished
 * view and get it back with text style, colours and background applied; the modal dialog puts the
 * basic card over a dimming layer, and the forfeit question is a bottom sheet with two buttons. No
 * state is held here: the callbacks go straight to the buttons, so taking a panel away is up to
 * them.
 */
#include "uicomponents/Panels.hpp"

#include "host/ui/Image.hpp"
#include "host/ui/Transition.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Color.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"

namespace ui {

using namespace host::ui;
using host::Rgba;

View ClearPanel(View content, std::function<void()> didPressClose) {
    FrameBounds bounds;
    bounds.maxWidth = 700;
    bounds.minHeight = 200;
    View panel = buttonStyle(
        textStyle(VStack(HorizontalAlignment::center, {std::move(content)}).padding(20), TextStyle::body)
            .foregroundColor(rgba(Color::QFSwatches::cream())),
        EmberwickButtonStyle::secondary());
    panel = toggleStyle(panel, emberwickToggleStyle)
                .background(RoundedRectangle(20, true).fill(panelGlow()))
                .frame(bounds);
    // An empty callback means no button at all. The overlay is added after the frame, so the
    // button takes no room from the content and does not count towards the 700 width.
    if (didPressClose) {
        panel = panel.overlay(RoundButton(RoundButtonIcon::back, std::move(didPressClose)).offset(-20, 0),
                              Alignment::topLeading());
    }
    return panel;
}

View Panel(View content, std::function<void()> didPressClose) {
    // Listed first, the black layer lies under the card, and it alone ignores the safe area. It
    // has no tap action, so a press beside the card does not call `didPressClose`.
    return ZStack({Rectangle().fill(Rgba::black(0.7f)).ignoresSafeArea().transition(Transition::opacity()),
                   ClearPanel(std::move(content), std::move(didPressClose))});
}

View BottomPanel(View titleIcon, View content, std::function<void()> didPressDismiss, bool fitsContent) {
    View block = textStyle(std::move(content), TextStyle::body)
                     .multilineTextAlignment(host::TextAlignment::center)
                     .foregroundColor(rgba(Color::QFSwatches::cream()))
                     .padding(12);
    // The title gives way on a narrow window (the line art keeps its own width and spills over
    // the spacers) so that the sheet never grows wider than the window.
    FrameBounds titleBounds = maximumWidthFrame(250);
    titleBounds.minWidth = 0;
    View title = ZStack({UIAssets::Icons::lines.image()
                             .resizable()
                             .aspectRatio(std::nullopt, ContentMode::fill)
                             .offset(0, -5),
                         titleIcon.scaledToFit().scaleEffect(0.95)})
                     .frame(std::nullopt, 40)
                     .frame(titleBounds)
                     .offset(0, -10);
    std::vector<View> header;
    if (didPressDismiss) {
        View chevron =
            Image::symbol("chevron.down")
                .padding()
                .font(host::Font::system(16, host::FontWeight::semibold, host::FontDesign::rounded))
                .foregroundColor(Rgba::white())
                .frame(80, std::nullopt)
                .contentShape(Rectangle());
        header.push_back(buttonStyle(Button(chevron, std::move(didPressDismiss)), plainButtonStyle)
                             .accessibilityIdentifier("bottomPanel.dismiss"));
    }
    header.push_back(Spacer());
    header.push_back(title);
    header.push_back(Spacer());
    // Four entries mean that a chevron was added: chevron, spacer, title, spacer. The strut
    // mirrors its width of 80, which keeps the title centred; without a chevron the three entries
    // are symmetric already.
    if (header.size() == 4) {
        // A strut only as wide as the chevron: with a free height the lone spacer would take all
        // the height offered and push the content down out of the sheet.
        header.push_back(Spacer(0).frame(80, 0));
    }
    View panel =
        ZStack({VStack(HorizontalAlignment::center, {HStack(VerticalAlignment::center, header), block})})
            .padding(Edge::bottom, 35)
            .frame(maximumWidthFrame(700));
    // The width stays flexible while the height is fixed to what the content asks for. It has to
    // come before the background, which takes its size from the panel.
    if (fitsContent)
        panel = panel.fixedSize(false, true);
    panel = panel.background(RoundedTopRectangle(30).fill(panelGlow()).ignoresSafeArea());
    return VStack(HorizontalAlignment::center, {Spacer(), panel})
        .transition(Transition::move(Edge::bottom).combined(Transition::opacity()));
}

// No dismiss callback is passed on, so the sheet has no chevron and offers just the two buttons.
// The cancel label is the settings' Revert string, so rewording that one changes this button too.
View ForfeitPanel(View titleImage, std::function<void()> confirm, std::function<void()> cancel) {
    const auto forfeit = loc::QFString::Menu::Pause::ForfeitButtonLabel();
    const auto ask = loc::QFString::Menu::InGame::ForfeitAskConfirmation();
    const auto cancelLabel = loc::QFString::Menu::Settings::VirtualEnvironment::Revert();
    View cancelButton =
        buttonStyle(Button(QFText(cancelLabel).lineLimit(0).minimumScaleFactor(0.7), std::move(cancel)),
                    EmberwickButtonStyle::secondary())
            .accessibilityIdentifier("forfeitPanel.cancel");
    View confirmButton =
        buttonStyle(Button(QFText(forfeit).lineLimit(0).minimumScaleFactor(0.7), std::move(confirm)),
                    EmberwickButtonStyle::destructive())
            .accessibilityIdentifier("forfeitPanel.confirm");
    View content = VStack(HorizontalAlignment::center, 20,
                          {textStyle(QFText(forfeit), TextStyle::title), QFText(ask),
                           HStack(VerticalAlignment::center, {cancelButton, confirmButton})});
    return BottomPanel(std::move(titleImage), content);
}

// An open path of two points encloses no area, so a fill would show nothing. For a frame at y 10
// with height 40 the line lies at y 50, and half of the stroke's width falls outside the frame.
Shape BottomBorderShape() {
    return CustomShape("BottomBorderShape", [](const Rect& r) {
        host::Path path;
        path.moveTo({r.x, r.y + r.height}).lineTo({r.x + r.width, r.y + r.height});
        return path;
    });
}

Shape TopBorderShape() {
    return CustomShape("TopBorderShape", [](const Rect& r) {
        host::Path path;
        path.moveTo({r.x, r.y}).lineTo({r.x + r.width, r.y});
        return path;
    });
}

// Ignoring the safe area applies to the backdrop alone, so the blur can reach the window's edges
// while `view` keeps its layout.
View glassBackground(const View& view) {
    return view.background(
        Rectangle().fill(Rgba::white(0.05f)).backdropBlur(20, Rectangle()).ignoresSafeArea());
}

} // namespace ui

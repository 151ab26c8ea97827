/*
 * Builds a player's name plate, a lobby row that sets a seat button beside that plate, and a
 * menu's fading cover picture. The functions share no state: each composes a new view from its
 * arguments, and the lobby row calls the plate function and adds a tap to its result. Modifiers
 * work from the inside out, so a padding, background or frame applies to what the calls before it
 * have produced.
 */
#include "uicomponents/PlayerBadge.hpp"

#include "host/async/Spawn.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Controls.hpp"
#include "uicomponents/PlayerIconFrame.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/Theme.hpp"

namespace ui {

using namespace host::ui;
using host::Rgba;

View PlayerBadge(const platform::QFString& name, Rgba color, Image img) {
    View title = QFText(name)
                     .lineLimit(1)
                     .foregroundColor(Rgba::white())
                     .font(host::Font::system(24, host::FontWeight::medium, host::FontDesign::rounded))
                     .textCaseUppercase()
                     .padding(Edges::horizontal(), 5)
                     .padding(Edge::trailing, 12)
                     .maxWidth();
    // The ring is drawn in light greys and then multiplied by the player's colour, which keeps its
    // sheen: a channel of 1 gives 0.85 at the ends and 0.95 in the middle. The multiply comes
    // before the overlay is attached, so the dark fill is not tinted.
    View plate = RoundedRectangle(12)
                     .fill(RadialGradientStyle{host::evenStops({Rgba{0.173f, 0.173f, 0.173f, 1},
                                                                Rgba{0.0941f, 0.0549f, 0.0157f, 1}}),
                                               UnitPoint::center(), 0, 50})
                     .overlay(RoundedRectangle(8)
                                  .stroke(LinearGradientStyle{host::evenStops({Rgba{0.85f, 0.85f, 0.85f, 1},
                                                                               Rgba{0.95f, 0.95f, 0.95f, 1},
                                                                               Rgba{0.85f, 0.85f, 0.85f, 1}}),
                                                              UnitPoint::leading(), UnitPoint::trailing()},
                                          4)
                                  .colorMultiply(color)
                                  .padding(6))
                     .padding(Edges::vertical(), 4)
                     .shadow(Rgba::black(), 6, 1, 4);
    // The avatar is the square of the plate's height. Held at that size it yields the rest of
    // the width to the name whatever the name's length: left to share the width with a short
    // name, it took half the plate and the name's half shrank to the name.
    constexpr double height = 70;
    View avatar = PlayerIconFrame::initDefault(color, std::move(img)).body().frame(height, height);
    return HStack(VerticalAlignment::center, 0, {avatar, title})
        .background(plate)
        .frame(std::nullopt, height)
        .shadow(Rgba::black(0.33f), 4)
        .accessibilityIdentifier("playerBadge");
}

View PlayerBadgeSeat(const platform::QFString& name, Rgba color, Image img,
                     std::function<host::Task<void>()> action) {
    View badge = PlayerBadge(name, color, std::move(img)).onTapGesture([action] { host::spawn(action); });
    // The label is switched off, so the face alone is laid out, and the negative padding makes its
    // 50 points count as 34 in the row.
    View seat = buttonStyle(AsyncButton(loc::QFString::UI::Seat(), action),
                            EmberwickRoundButtonStyle{RoundButtonIcon::seat, false})
                    .padding(-8);
    Shape box = RoundedRectangle(12);
    // The padding follows the frame, so the box is 70 + 2 * 8 = 86 points high. The outline is
    // attached before the fill and therefore lies in front of it, 6 points inside its edge.
    return HStack(VerticalAlignment::center, 0, {badge, Spacer(), seat, Spacer()})
        .frame(std::nullopt, 70, Alignment::leading())
        .padding(8)
        .background(box.stroke(RadialGradientStyle{host::evenStops({Rgba{0.5f, 0.5f, 0.5f, 1},
                                                                    Rgba{0.3f, 0.3f, 0.3f, 1}}),
                                                   UnitPoint::center(), 1, 100},
                               1)
                        .shadow(Rgba::black(), 2, 0, 2)
                        .padding(6))
        .background(box.fill(Rgba{37.0f / 255, 40.0f / 255, 41.0f / 255, 1}).shadow(Rgba::black(), 2, 2, 4));
}

View CoverImage(Image image) {
    FrameBounds bounds;
    bounds.maxWidth = infinity;
    bounds.minHeight = 50;
    // The picture is a background of an empty spacer, so its own size never affects the layout. It
    // fills from the top, the clip cuts off what overflows, and the mask starts to fade at 0.82:
    // at 200 points high, from 164 down.
    return Spacer(0)
        .frame(bounds)
        .background(image.resizable().scaledToFill(), Alignment::top())
        .layoutPriority(-1)
        .clipShape(Rectangle(), false)
        .mask(LinearGradientView(
            {{{Rgba::white(), 0.82}, {Rgba::clear(), 1.0}}, UnitPoint::top(), UnitPoint::bottom()}));
}

} // namespace ui

#include "uicomponents/GameBox.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/UIAssets.hpp"

namespace ui {
namespace {

using namespace host::ui;

const host::Rgba darkBrown = host::Rgba::hex(0x321C01);

// The print slants like italics: its top stays, its bottom moves left.
const host::AffineTransform printShear{1, 0, -0.1875, 1, 0, 0};

// `print` laid on the front face of a box `w` x `h`: slanted, and kept off the face's edges and
// off the art's side of a wide box.
View onFrontFace(View print, double w, double h, GameBoxSize size) {
    const bool half = size == GameBoxSize::half;
    return print.transformEffect(printShear)
        .padding(EdgeInsets{0, w * (half ? 0.16 : 0.091), h * 0.15, w * (half ? 0.075 : 0.4)})
        .frame(w, h);
}

// The printed label the subtitle stands on: the lower half of the front face, darkened so that
// the light print reads on the lightest box (ivory on the word puzzle's yellow read at 2:1).
View subtitleLabel(GameBoxSize size) {
    return GeometryReader([size](const GeometryProxy& proxy) {
        const double w = proxy.size.width;
        const double h = proxy.size.height;
        View label = RoundedRectangle(8, true).fill(darkBrown.withAlpha(0.55f));
        return onFrontFace(
            VStack(HorizontalAlignment::center, 0, {Spacer(0).frame(std::nullopt, h * 0.5), label}), w, h,
            size);
    });
}

} // namespace

double gameBoxAspectRatio(GameBoxSize size) {
    return size == GameBoxSize::half ? 1.35 : 2.9;
}

View GameBox(const platform::QFString& title, const platform::QFString& subtitle, View icon, View gameBox,
             GameBoxSize size) {
    View print = GeometryReader([=](const GeometryProxy& proxy) {
        const double w = proxy.size.width;
        const double h = proxy.size.height;
        // The game's emblem stands on the kit's golden lines.
        View emblem =
            ZStack({UIAssets::Icons::lines.image().resizable().scaledToFit().shadow(darkBrown, 2, 0, 2),
                    icon.scaledToFit().shadow(darkBrown, 2, 0, 2)});
        View titleText = textStyle(Text(title.description())
                                       .font(host::Font::system(h * 0.14, host::FontWeight::medium,
                                                                host::FontDesign::rounded)),
                                   TextStyle::boxTitle)
                             .minimumScaleFactor(0.6);
        View upper = VStack(HorizontalAlignment::center, 0, {emblem, titleText})
                         .padding(Edges::vertical(), 16)
                         .padding(Edges::horizontal(), 8)
                         .frame(std::nullopt, h * 0.5)
                         .frame(unboundedFrame())
                         .accessibilityIdentifier("gameBox.upper");
        View lower = textStyle(Text(subtitle.description())
                                   .textCaseUppercase(false)
                                   .font(host::Font::system(h * 0.1, host::FontWeight::medium,
                                                            host::FontDesign::rounded)),
                               TextStyle::boxDescription)
                         .minimumScaleFactor(0.6)
                         .padding(8)
                         .frame(unboundedFrame());
        return onFrontFace(
            VStack(HorizontalAlignment::center, 0, {upper, lower}).accessibilityIdentifier("gameBox.print"),
            w, h, size);
    });
    // The print is never mirrored: a right-to-left language keeps the box's own layout.
    return gameBox.scaledToFit().overlay(print).transformEnvironment([](EnvironmentValues& environment) {
        environment.layoutDirection = host::WritingDirection::leftToRight;
    });
}

View DrawnGameBoxArt(host::Rgba light, host::Rgba dark, GameBoxSize size, View decoration) {
    const double corner = size == GameBoxSize::half ? 14 : 16;
    View body = RoundedRectangle(corner, true)
                    .fill(LinearGradientStyle{
                        {{light, 0}, {dark, 1}}, UnitPoint::topLeading(), UnitPoint::bottomTrailing()});
    // The lid: a lighter band along the top edge, and the seam below it.
    View lid = VStack(HorizontalAlignment::center, 0,
                      {Rectangle().fill(host::Rgba::white(0.16f)).frame(std::nullopt, 10),
                       Rectangle().fill(host::Rgba::black(0.18f)).frame(std::nullopt, 2), Spacer(0)});
    View rim = RoundedRectangle(corner, true).strokeBorder(host::Rgba::white(0.22f), 1.5);
    View art = decoration.isEmpty() || size == GameBoxSize::half
                   ? EmptyView()
                   : HStack({Spacer(), decoration.opacity(0.28).padding(Edge::trailing, 36)});
    // Like a picture, the drawn art has a size of its own, which gives its proportions to a box
    // that fits it into the space offered.
    FrameBounds pictureSize;
    pictureSize.idealHeight = 200;
    pictureSize.idealWidth = 200 * gameBoxAspectRatio(size);
    return ZStack({body, art, subtitleLabel(size), lid.clipShape(RoundedRectangle(corner, true)), rim})
        .frame(pictureSize)
        .aspectRatio(gameBoxAspectRatio(size), ContentMode::fit)
        .shadow(host::Rgba::black(0.35f), 8, 0, 5);
}

} // namespace ui

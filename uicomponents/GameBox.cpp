#include "uicomponents/GameBox.hpp"

#include "host/graphics/TextLayout.hpp"
#include "host/text/Locale.hpp"
#include "host/text/TextTransforms.hpp"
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

// The size of print `shown` as its block lays it out: print that needs more lines than the
// block's `height` holds at `width` shrinks, to 0.6 of its size at the least, until it fits.
double fittedPrintSize(const std::string& shown, double size, double width, double height) {
    host::TextLayoutOptions options;
    options.wrapWidth = width;
    options.alignment = host::TextAlignment::center;
    for (double scale = 1; scale > 0.6; scale -= 0.05) {
        host::TextAttributes attributes;
        attributes.font =
            host::Font::system(size * scale, host::FontWeight::medium, host::FontDesign::rounded);
        const host::TextLayout layout(host::AttributedText::plain(shown, attributes), options);
        if (layout.size().height <= height && !layout.splitsWords())
            return size * scale;
    }
    return size * 0.6;
}

} // namespace

double gameBoxAspectRatio(GameBoxSize size) {
    return size == GameBoxSize::half ? 2.0 / 3.0 : 4.0 / 3.0;
}

double gameBoxSideMargin(GameBoxSize size) {
    // About 13 points on a half tile of the game list (207.5 wide), 11 on a wide one (400).
    return size == GameBoxSize::half ? 20.0 / 310 : 18.0 / 616;
}

View GameBox(const platform::QFString& title, const platform::QFString& subtitle, View icon, View gameBox,
             GameBoxSize size) {
    View print = GeometryReader([=](const GeometryProxy& proxy) {
        const double w = proxy.size.width;
        const double h = proxy.size.height;
        // The game's emblem stands on the kit's golden lines.
        View emblem =
            ZStack({UIAssets::Icons::lines.image().resizable().scaledToFit().shadow(darkBrown, 2, 0, 2),
                    icon.scaledToFit().shadow(darkBrown, 2, 0, 2).accessibilityIdentifier("gameBox.icon")})
                .accessibilityIdentifier("gameBox.emblem");
        const bool half = size == GameBoxSize::half;
        const double printWidth = w * (1 - (half ? 0.16 + 0.075 : 0.091 + 0.4)) - 16;
        // The upper block offers the title half of its height inside its padding, the emblem
        // taking the rest; the lower block holds the subtitle in what the face leaves below it.
        const double titleSize =
            fittedPrintSize(host::uppercased(title.description(), host::Locale::current()), h * 0.14,
                            printWidth, (h * 0.5 - 32) / 2);
        const double subtitleSize =
            fittedPrintSize(subtitle.description(), h * 0.1, printWidth, h * 0.35 - 16);
        View titleText = textStyle(Text(title.description())
                                       .font(host::Font::system(titleSize, host::FontWeight::medium,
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
                                   .font(host::Font::system(subtitleSize, host::FontWeight::medium,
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
    View box = ZStack({body, art, lid.clipShape(RoundedRectangle(corner, true)), rim})
                   .shadow(host::Rgba::black(0.35f), 8, 0, 5);
    // The box stands in its picture with clear sides; the subtitle's label is laid out on the
    // whole picture, as the print is.
    View picture = GeometryReader([box, size](const GeometryProxy& proxy) {
        const double margin = proxy.size.width * gameBoxSideMargin(size);
        return box.padding(Edges::horizontal(), margin);
    });
    // Like a picture, the drawn art has a size of its own, which gives its proportions to a box
    // that fits it into the space offered.
    FrameBounds pictureSize;
    pictureSize.idealHeight = 300;
    pictureSize.idealWidth = 300 * gameBoxAspectRatio(size);
    // The label is printed on the box: the slanted print's foot runs out past the box's side, the
    // label stops at it.
    Shape boxOutline = CustomShape("DrawnGameBoxOutline", [size, corner](const Rect& r) {
        const double margin = r.width * gameBoxSideMargin(size);
        return host::Path::roundedRect({r.x + margin, r.y, r.width - 2 * margin, r.height}, corner, true);
    });
    return ZStack({picture, subtitleLabel(size).clipShape(boxOutline)})
        .frame(pictureSize)
        .aspectRatio(gameBoxAspectRatio(size), ContentMode::fit);
}

} // namespace ui

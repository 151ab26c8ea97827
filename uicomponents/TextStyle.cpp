/*
 * Turns a named text style into a chain of view modifiers: font, colour, case, spacing and shadow.
 * textStyle checks the thread, then picks the chain by a switch; the title and box styles go
 * through GradientTextModifier, and three headings share one helper that differs only in size. The
 * functions here keep no state of their own, so a style is applied afresh on each call.
 */
#include "uicomponents/TextStyle.hpp"

#include "host/async/MainLoop.hpp"
#include "host/graphics/Font.hpp"
#include "platform/foundation/FatalError.hpp"
#include "uicomponents/Color.hpp"
#include "uicomponents/FontRegistration.hpp"
#include "uicomponents/Theme.hpp"

#include <string>
#include <string_view>

namespace ui {
namespace {

using host::Font;
using host::FontDesign;
using host::FontWeight;
using host::Rgba;
using host::ui::View;
using S = Color::QFSwatches;

Font rounded(double size, FontWeight weight) {
    return Font::system(size, weight, FontDesign::rounded);
}

// The fields in order: colours, size 34, then a black shadow of radius 2, moved 0 across and 3
// down. The gradient styles share these numbers, so a change here alters all three.
GradientTextModifier gradient(std::vector<Rgba> colors) {
    return {std::move(colors), 34, rgba(S::black()), 2, 0, 3};
}

// The capitals with kerning and a soft black shadow of the headings.
View heading(const View& view, double size) {
    return view.foregroundColor(Rgba::white())
        .font(rounded(size, FontWeight::regular))
        .textCaseUppercase()
        .kerning(5)
        .shadow(Rgba::black(0.7f), 2, 0, 2);
}

// Text styles are read where the view framework evaluates views: on the main loop's thread only.
void checkOnMainThread(std::string_view what) {
    // With no main loop there is no thread to compare with, and the check passes. With one, a call
    // from another thread ends in a fatal error.
    const host::MainLoop* loop = host::MainLoop::currentOrNull();
    if (loop != nullptr && !loop->isLoopThread())
        platform::fatalError(std::string(what) + " must run on the main thread");
}

} // namespace

View GradientTextModifier::body(const View& content) const {
    checkOnMainThread("GradientTextModifier.body");
    // The colours are spread from the top of the content to its bottom, so their order in the list
    // is their order on screen.
    host::ui::LinearGradientStyle paint{host::evenStops(colors), host::ui::UnitPoint::top(),
                                        host::ui::UnitPoint::bottom()};
    return content.foregroundStyle(paint)
        .textCaseUppercase()
        .font(rounded(size, FontWeight::medium))
        .multilineTextAlignment(host::TextAlignment::center)
        .shadow(shadowColor, shadowRadius, shadowX, shadowY);
}

View textStyle(const View& view, TextStyle style) {
    checkOnMainThread("View.textStyle");
    const Rgba white = Rgba::white();
    const Rgba cream = rgba(S::cream());
    const Rgba darkBrown = rgba(S::darkBrown());
    switch (style) {
    case TextStyle::title:
        // The repeated wheat keeps the upper part in one tone before the paint brightens to white
        // and then darkens to orange.
        return gradient({rgba(S::wheat()), rgba(S::wheat()), rgba(S::wheat()), rgba(S::white()),
                         rgba(S::lightWheat()), rgba(S::apricot()), rgba(S::orange())})
            .body(view)
            .kerning(2);
    // The same tone at both ends with white between gives a bright band across the middle.
    case TextStyle::boxTitle:
        return gradient({rgba(S::lightWheat()), rgba(S::white()), rgba(S::lightWheat())}).body(view);
    case TextStyle::boxDescription:
        // A single colour leaves nothing to blend, so the text is plain ivory. The shadow below is
        // a second one, added to the black one from gradient(): unblurred and 0.3 down, a thin
        // dark brown edge.
        return gradient({rgba(S::ivory())})
            .body(view)
            .fontWeight(FontWeight::light)
            .shadow(darkBrown, 0, 0, 0.3);
    case TextStyle::subtitle:
        return heading(view, 20);
    case TextStyle::body:
        return view.font(rounded(18, FontWeight::semibold)).foregroundColor(white);
    case TextStyle::bodyLight:
        return view.font(rounded(19, FontWeight::light)).foregroundColor(white).shadow(darkBrown, 1, 0, 1);
    // Uses the plain system font, not the rounded design of the styles around it.
    case TextStyle::back:
        return view.font(Font::system(16, FontWeight::thin))
            .textCaseUppercase()
            .foregroundColor(white)
            .shadow(darkBrown, 1, 0, 1);
    case TextStyle::caption:
        return view.font(rounded(20, FontWeight::medium))
            .foregroundColor(white)
            .shadow(Rgba::black(), 1, 0, 1);
    case TextStyle::tableCell:
        return view.font(Font::named(FontRegister::notoSansMedium(), 21)).foregroundColor(cream);
    case TextStyle::tableLabel:
        return view.font(Font::named(FontRegister::notoSansMedium(), 23)).foregroundColor(cream);
    case TextStyle::h1:
        return heading(view, 26);
    // Despite the names, h2 and h3 don't go through heading(): a change there reaches subtitle, h1
    // and loading only.
    case TextStyle::h2:
        return view.font(Font::named(FontRegister::notoSansMedium(), 22)).foregroundColor(white);
    case TextStyle::h3:
        return view.font(Font::named(FontRegister::notoSansMedium(), 20)).foregroundColor(white).underline();
    case TextStyle::loading:
        return heading(view, 30);
    case TextStyle::statsTitle:
        return view.font(Font::system(24)).kerning(4).textCaseUppercase().foregroundColor(white);
    case TextStyle::statsSubtitle:
        return view.font(Font::named(FontRegister::notoSerifBold(), 22))
            .kerning(2)
            .foregroundColor(cream)
            .textCaseUppercase();
    // Differs from scoreLabel only in size, 26 against 50; keep the two chains in step.
    case TextStyle::scoreTitle:
        return view.font(Font::named(FontRegister::notoSerifMedium(), 26))
            .kerning(2)
            .foregroundColor(cream)
            .textCaseUppercase();
    case TextStyle::scoreLabel:
        return view.font(Font::named(FontRegister::notoSerifMedium(), 50))
            .kerning(2)
            .foregroundColor(cream)
            .textCaseUppercase();
    }
    // Reached only by a value that is none of the enumerators; the view then comes back unstyled.
    // Without a default case, compilers can warn when a new style isn't handled.
    return view;
}

} // namespace ui

#include "uicomponents/menus/MenuLook.hpp"

#include "uicomponents/Pickers.hpp"

#include "host/graphics/FontRegistry.hpp"
#include "host/graphics/TextLayout.hpp"
#include "host/text/TextTransforms.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/TextStyle.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui::menulook {

using namespace host::ui;

namespace {
FrameBounds bounds(std::optional<double> minWidth, std::optional<double> maxWidth,
                   std::optional<double> minHeight = std::nullopt) {
    FrameBounds b;
    b.minWidth = minWidth;
    b.maxWidth = maxWidth;
    b.minHeight = minHeight;
    return b;
}
} // namespace

host::Rgba cardColor() {
    return host::Rgba::hex(0x504138);
}
host::Rgba cream() {
    return host::Rgba::hex(0xF5ECDA);
}
host::Rgba darkBrown() {
    return host::Rgba::hex(0x321C01);
}
host::Rgba paleYellow() {
    return host::Rgba::hex(0xEEE7AF);
}
host::Rgba darkGold() {
    return host::Rgba::hex(0xCAA34F);
}

View Heading(const std::string& text) {
    return textStyle(Text(text).multilineTextAlignment(host::TextAlignment::center), TextStyle::h1);
}

View Subtitle(const std::string& text) {
    return textStyle(Text(text).multilineTextAlignment(host::TextAlignment::center), TextStyle::subtitle);
}

View BodyText(const std::string& text) {
    return textStyle(Text(text).multilineTextAlignment(host::TextAlignment::center), TextStyle::bodyLight);
}

namespace {
View wideButton(const std::string& title, std::function<void()> action, EmberwickButtonStyle style,
                const std::string& identifier) {
    View button =
        buttonStyle(Button(title, std::move(action)), std::move(style)).frame(bounds(std::nullopt, 420));
    return identifier.empty() ? button : button.accessibilityIdentifier(identifier);
}

EmberwickButtonStyle::Style kitStyle(MenuButtonRole role) {
    switch (role) {
    case MenuButtonRole::primary:
        return EmberwickButtonStyle::Style::primary;
    case MenuButtonRole::secondary:
        return EmberwickButtonStyle::Style::secondary;
    case MenuButtonRole::destructive:
        return EmberwickButtonStyle::Style::destructive;
    }
    return EmberwickButtonStyle::Style::primary;
}
} // namespace

View MenuButton(const std::string& title, std::function<void()> action, MenuButtonRole role,
                const std::string& identifier) {
    return wideButton(title, std::move(action), EmberwickButtonStyle(kitStyle(role)), identifier);
}

View MenuButton(const std::string& title, std::function<void()> action, host::Rgba color,
                const std::string& identifier) {
    return wideButton(title, std::move(action), EmberwickButtonStyle::initColor(color), identifier);
}

View MenuButton(const std::string& title, std::function<void()> action, EmberwickButtonStyle style,
                const std::string& identifier) {
    return wideButton(title, std::move(action), std::move(style), identifier);
}

View MenuButton(const std::string& title, std::function<void()> action, bool primary,
                const std::string& identifier) {
    return MenuButton(title, std::move(action), primary ? MenuButtonRole::primary : MenuButtonRole::secondary,
                      identifier);
}

View RoundIconButton(const std::string& symbol, std::function<void()> action, const std::string& identifier) {
    ButtonStyle style = [](const ButtonConfiguration& c) {
        return c.label.foregroundColor(darkBrown())
            .frame(36, 36)
            .background(Circle().fill(c.isPressed ? darkGold() : paleYellow()));
    };
    View button =
        buttonStyle(Button(Image::symbol(symbol).font(host::Font::system(18)), std::move(action)), style);
    return identifier.empty() ? button : button.accessibilityIdentifier(identifier);
}

View MenuCard(const std::string& title, View content, std::function<void()> onClose,
              std::function<void()> onBack) {
    std::vector<View> bar;
    if (onBack)
        bar.push_back(RoundIconButton("chevron.left", onBack, "menu.back"));
    else
        bar.push_back(Color(host::Rgba::clear()).frame(36, 36));
    bar.push_back(Spacer());
    bar.push_back(Heading(title).lineLimit(1).minimumScaleFactor(0.5));
    bar.push_back(Spacer());
    if (onClose)
        bar.push_back(RoundIconButton("xmark", onClose, "menu.close"));
    else
        bar.push_back(Color(host::Rgba::clear()).frame(36, 36));
    auto escape = onBack ? onBack : onClose;
    return VStack(HorizontalAlignment::center, 16,
                  {
                      HStack(VerticalAlignment::center, 8, std::move(bar)),
                      Divider(),
                      std::move(content).maxHeight(Alignment::top()),
                  })
        .padding(24)
        .frame(bounds(std::nullopt, 700, 200))
        .background(RoundedRectangle(28, true).fill(cardColor()))
        .shadow(host::Rgba::black(0.4f), 18, 0, 8)
        .padding(24)
        .onExitCommand(escape ? escape : [] {});
}

namespace {

// The picker's body text size.
constexpr double segmentTitleSize = 17;
// The capitals' height, in points, below which a title no longer reads where it is drawn (eleven
// pixels in a window of one pixel a point), with half a point for the edges' rounding.
constexpr double legibleCapitalHeight = 11.5;

// A face a segment's title may take, with its capitals' height per point of size.
struct TitleFace {
    host::FontFace face;
    double capitalHeight;
};

// The system font first; then the kit's sans ever narrower, for a word that cannot stand legibly
// in its area in the system font ("SCHWER" in 50 points).
const std::vector<TitleFace>& titleFaces() {
    static const std::vector<TitleFace> faces = [] {
        std::vector<TitleFace> installed{{host::Font::system(segmentTitleSize).face, 0.727}};
        for (const char* family : {"Noto Sans SemiCondensed SemiBold", "Noto Sans Condensed SemiBold",
                                   "Noto Sans ExtraCondensed SemiBold"}) {
            const host::FontFace face{family, 600, false};
            if (host::FontRegistry::isInstalled(face))
                installed.push_back({face, 0.714});
        }
        return installed;
    }();
    return faces;
}

// The largest size, up to the picker's own, at which every title fits `width` in capitals.
double fittingSize(const std::vector<std::string>& titles, const host::FontFace& face, double width) {
    double size = segmentTitleSize;
    for (const std::string& title : titles) {
        const host::TextAttributes attributes{host::Font{face, segmentTitleSize}};
        const double natural =
            host::TextLayout(
                host::AttributedText::plain(host::uppercased(title, host::Locale::current()), attributes))
                .naturalWidth();
        if (natural > width)
            size = std::min(size, std::floor(segmentTitleSize * width / natural * 2) / 2);
    }
    return size;
}

// The one font of every segment's title: the first face in which every title fits
// `segmentWidth` in capitals at a size that reads, at the largest such size up to the picker's
// own. Each shrunk to fit on its own, a long word ("SCHWER") was drawn smaller than its
// neighbours ("LEICHT"); all shrunk together in the system font, the German titles stood 8
// pixels tall.
host::Font sharedTitleFont(const std::vector<std::string>& titles, std::optional<double> segmentWidth) {
    if (!segmentWidth)
        return host::Font::system(segmentTitleSize);
    host::Font font = host::Font::system(segmentTitleSize);
    for (const TitleFace& candidate : titleFaces()) {
        font = host::Font{candidate.face, fittingSize(titles, candidate.face, *segmentWidth)};
        if (font.size * candidate.capitalHeight >= legibleCapitalHeight)
            break;
    }
    return font;
}

} // namespace

View SegmentedPicker(const std::vector<std::string>& titles, Binding<int> selection, bool disabled,
                     const std::string& identifier, int shownWhenUnset, std::optional<double> segmentWidth) {
    std::vector<int> indices(titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i)
        indices[i] = static_cast<int>(i);
    // The kit's picker, so the selection glides; each segment keeps its own identifier. A choice
    // never made shows `shownWhenUnset` without storing it: only a tap stores.
    View picker = ui::SegmentedPicker<int>(
        Binding<int>::custom(
            [selection, shownWhenUnset] {
                const int current = selection.get();
                return current >= 0 ? current : shownWhenUnset;
            },
            [selection](int i) {
                if (selection.get() != i)
                    selection.set(i);
            }),
        indices,
        [titles, identifier, segmentWidth, font = sharedTitleFont(titles, segmentWidth)](const int& i) {
            View title =
                Text(titles[static_cast<std::size_t>(i)]).font(font).lineLimit(1).minimumScaleFactor(0.6);
            title = segmentWidth ? title.frame(*segmentWidth, std::nullopt)
                                 : title.padding(Edges(Edge::leading) | Edge::trailing, 6);
            return title.accessibilityIdentifier(identifier + "." + std::to_string(i));
        });
    return picker.disabled(disabled).opacity(disabled ? 0.5 : 1.0).accessibilityIdentifier(identifier);
}

} // namespace ui::menulook

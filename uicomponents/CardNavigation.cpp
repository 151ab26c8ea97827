#include "uicomponents/CardNavigation.hpp"

#include "host/ui/Animation.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/AdaptiveLayout.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/UIAssets.hpp"

#include <algorithm>

namespace ui {

using namespace host::ui;
using host::Rgba;

namespace {

const Rgba titleShadow{50.0f / 255, 28.0f / 255, 1.0f / 255, 1};

View barButton(const std::string& symbol, std::function<void()> action, const std::string& identifier) {
    View label = Image::symbol(symbol)
                     .font(host::Font::system(20, host::FontWeight::light, host::FontDesign::rounded))
                     .foregroundColor(Rgba::white())
                     .frame(44, 44)
                     .contentShape(Rectangle());
    return buttonStyle(Button(label, std::move(action)), plainButtonStyle)
        .accessibilityIdentifier(identifier);
}

} // namespace

std::vector<Rgba> cardGradient(Rgba color) {
    std::vector<Rgba> colors;
    for (float grey : {1.0f, 0.64f, 0.58f, 0.33f}) {
        colors.push_back({std::min(1.0f, color.r * grey), std::min(1.0f, color.g * grey),
                          std::min(1.0f, color.b * grey), color.a});
    }
    return colors;
}

View CardNavigationTitle(const std::string& title, View titleImage) {
    // The lines fill their frame and would claim its whole width: in a narrow window the
    // emblem takes only what the card offers, so that the card stays inside the window.
    FrameBounds emblemWidth = maximumWidthFrame(200);
    emblemWidth.minWidth = 0;
    View emblem = ZStack({UIAssets::Icons::lines.image()
                              .resizable()
                              .aspectRatio(std::nullopt, ContentMode::fill)
                              .shadow(titleShadow, 2, 0, 4),
                          titleImage.scaledToFit().shadow(titleShadow, 2, 0, 4)})
                      .frame(std::nullopt, 40)
                      .frame(emblemWidth)
                      .offset(0, -10);
    return VStack(HorizontalAlignment::center,
                  {HStack(VerticalAlignment::center, 20, {emblem}),
                   textStyle(Text(title).lineLimit(1).minimumScaleFactor(0.6), TextStyle::title)});
}

View cardPage(View page, Rgba color) {
    // A page taller than the card scrolls: left as it was, it made the card taller than a small
    // window, and the card's top with its close cross stood above the window.
    View decorated = textStyle(scrollIfNecessary(page).frame(unboundedFrame()), TextStyle::body)
                         .foregroundColor(Rgba{245.0f / 255, 236.0f / 255, 218.0f / 255, 1});
    decorated = buttonStyle(decorated, EmberwickButtonStyle::initColor(color));
    return toggleStyle(decorated, emberwickToggleStyle);
}

View CardNavigationChrome(const std::string& title, View titleImage, Rgba color, View pages, bool canGoBack,
                          std::function<void()> back, std::function<void()> dismiss) {
    Shape card = CustomShape("CardNavigationCard", [](const Rect& r) {
        // Rounded top corners (16), square bottom ones.
        host::Path path = host::Path::roundedRect(r, 16);
        path.addRect({r.x, r.y + r.height / 2, r.width, r.height / 2});
        return path;
    });
    View background = card.fill(
        LinearGradientStyle{host::evenStops(cardGradient(color)), UnitPoint::top(), UnitPoint::bottom()});
    View bar =
        HStack(VerticalAlignment::top,
               {canGoBack ? barButton("chevron.backward", back, "menu.back") : Spacer(0).frame(44, 44),
                Spacer(), canGoBack ? Spacer(0).frame(44, 44) : barButton("xmark", dismiss, "menu.close")})
            .padding(Edges::horizontal(), 12)
            .padding(Edge::top, 8);
    // 85 points from each side keep the title clear of the bar buttons. A narrow window leaves
    // the title too little room between them (a card 288 points wide cut "SEESCHLACHT" even at its
    // least size), so there it keeps only the buttons' own 56.
    View titleView = Component("CardNavigationTitleRow", [title, titleImage](Context& context) {
        const bool narrow = context.environment().horizontalSizeClass != SizeClass::regular;
        return CardNavigationTitle(title, titleImage)
            .frame(std::nullopt, 90)
            .padding(Edges::horizontal(), narrow ? 56 : 85);
    });
    // Escape leaves a page (the page stack takes it first) and, on the root page, closes the card.
    return ZStack(Alignment::top(),
                  {background, pages.padding(Edge::top, 110).clipShape(card), titleView, bar})
        .padding(Edge::top, 20)
        .onExitCommand(canGoBack ? back : dismiss)
        .accessibilityIdentifier("cardNavigation");
}

View cardNavigationFrame(View card) {
    FrameBounds bounds;
    bounds.maxWidth = 600;
    bounds.maxHeight = 720;
    return card.frame(bounds).padding();
}

namespace detail {

View cardNavigationStack(std::vector<std::string> ids, std::function<void(std::size_t)> truncate, View root,
                         std::function<View(std::size_t)> page) {
    auto path = Binding<std::vector<std::string>>::custom(
        [ids] { return ids; }, [truncate](const std::vector<std::string>& now) { truncate(now.size()); });
    return NavigationStack(path, std::move(root), [page](const std::string& id) {
        return page(static_cast<std::size_t>(std::stoul(id)));
    });
}

} // namespace detail
} // namespace ui

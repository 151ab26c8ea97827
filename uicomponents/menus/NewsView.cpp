/*
 * Shows the unseen news one article at a time, with a button that steps forward and, on the last
 * article, marks them all as shown and continues. NewsView takes the list once and keeps only an
 * index as state; each build derives the article and the button from that index. The private body
 * function lays out an article's picture and its paragraphs through ParagraphView, under a fixed
 * header.
 */
#include "uicomponents/menus/NewsView.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/AsyncFileImage.hpp"
#include "uicomponents/menus/MenuLook.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"

#include <algorithm>
#include <limits>

namespace ui {

using namespace host::ui;
using namespace menulook;

namespace {

View body(const platform::NewsRegistry& registry, const platform::NewsArticle& article) {
    std::vector<View> paragraphs;
    // Ids count from 0 within one article and repeat in the next; the scroll view's own id tells
    // the articles apart.
    for (std::size_t i = 0; i < article.paragraphs.size(); ++i)
        paragraphs.push_back(ParagraphView(article.paragraphs[i]).id("paragraph." + std::to_string(i)));
    // The picture fills its width by its own proportions, at most 700 wide, reaching 20 points past
    // the body's margins; read off the main loop, a progress indicator holds its place until it
    // is there (and stays when it is missing or unreadable).
    View picture = AsyncFileImage(registry.titleImageURL(article.titleImgPath), [](Image image) {
        return View(image.resizable()
                        .scaledToFill()
                        .frame(maximumWidthFrame(700))
                        .padding(Edges::horizontal(), -20)
                        .accessibilityIdentifier("news.picture"));
    });
    // The fixed vertical size lets the text wrap at the given width and keep its full height
    // instead of being cut. The 20-point sides are the margins that the picture's -20 padding
    // cancels.
    return VStack(HorizontalAlignment::center, 15,
                  {
                      std::move(picture),
                      VStack(HorizontalAlignment::leading, 20, std::move(paragraphs)).fixedSize(false, true),
                  })
        .padding(Edges(Edge::leading) | Edge::trailing, 20);
}

// The lines behind the product's emblem, 200 by 80 and 15 points up, in a band at most 70 tall.
View header() {
    auto shadowed = [](View view) {
        return view.shadow(darkBrown(), 2, 0, 4);
    };
    // The band takes the full width but counts for at most 70 points of height, less than the 80
    // the emblem is drawn in, so the emblem reaches past it.
    FrameBounds band;
    band.maxWidth = std::numeric_limits<double>::infinity();
    band.maxHeight = 70;
    return ZStack({shadowed(UIAssets::Icons::lines.image().resizable().scaledToFill()),
                   shadowed(UIAssets::Icons::playden.image().resizable().scaledToFit())})
        .frame(200, 80)
        .offset(0, -15)
        .frame(band)
        .accessibilityIdentifier("news.header");
}

} // namespace

View ParagraphView(const platform::Paragraph& paragraph) {
    std::vector<View> rows;
    // An empty title adds no row, so no blank line or spacing is left above the items.
    if (!paragraph.title.empty())
        rows.push_back(textStyle(Text(paragraph.title), TextStyle::h2));
    // Top alignment keeps the bullet beside the first line when an item wraps.
    for (std::size_t i = 0; i < paragraph.textItems.size(); ++i) {
        rows.push_back(
            textStyle(
                HStack(VerticalAlignment::top,
                       {
                           Text("\u2022"),
                           Text(paragraph.textItems[i]).multilineTextAlignment(host::TextAlignment::leading),
                       }),
                TextStyle::bodyLight)
                .padding(Edges(Edge::leading), 10)
                .id("item." + std::to_string(i)));
    }
    // Taking the full width with leading alignment keeps a short paragraph at the left edge.
    return VStack(HorizontalAlignment::leading, 5, std::move(rows)).maxWidth(Alignment::leading());
}

View NewsView(std::shared_ptr<const platform::NewsRegistry> registry, std::function<void()> onContinue) {
    // Read outside the component's build, so the page's own rebuilds step through the same list,
    // and the articles marked at the end are exactly the ones offered.
    auto articles = std::make_shared<const std::vector<platform::NewsArticle>>(registry->unseenNews());
    return Component("NewsView", [registry, articles, onContinue](Context& ctx) {
        auto index = ctx.state(0);
        // The size is cast before 1 is taken away, since an unsigned 0 would wrap round. Three
        // articles give 2; none gives -1, raised to 0.
        const int last = std::max(0, static_cast<int>(articles->size()) - 1);
        // The stored index is limited again on each build, so one beyond the list still picks its
        // last article: 2 with a single article gives 0.
        const int current = std::clamp(*index, 0, last);
        // With three articles, 0 and 1 show the next button and 2 the continue button. With one
        // article or none, continue shows at once.
        View button = current < last ? MenuButton(
                                           tr(loc::QFString::Menu::NextButtonLabel()),
                                           [index, last] {
                                               // The index is read at the tap, and the minimum
                                               // keeps quick repeated taps from going past the last
                                               // article.
                                               withAnimation(Animation::standard(),
                                                             [&] { index.set(std::min(*index + 1, last)); });
                                           },
                                           true, "news.next")
                                     : MenuButton(
                                           tr(loc::QFString::Menu::InGame::SpatialInfo::ContinueButton()),
                                           [registry, articles, onContinue] {
                                               // Marked before the callback runs, so the news is
                                               // already recorded as shown when onContinue moves
                                               // on. The whole list is marked here at once;
                                               // stepping with the next button records nothing.
                                               registry->markAsShown(*articles);
                                               if (onContinue)
                                                   onContinue();
                                           },
                                           true, "news.continue");
        std::vector<View> column;
        // Without news the title and article are left out, and the header and continue button
        // remain.
        if (!articles->empty()) {
            const auto& article = (*articles)[static_cast<std::size_t>(current)];
            column.push_back(Subtitle(article.title).accessibilityIdentifier("news.title"));
            // The id changes with the article, so the next one counts as a new view: it enters
            // from the trailing side while the old one leaves towards the leading side.
            column.push_back((ScrollView(body(*registry, article), Axis::vertical, true)
                                  .id("article." + std::to_string(current))
                                  .transition(Transition::asymmetric(
                                      Transition::move(Edge::trailing).combined(Transition::opacity()),
                                      Transition::move(Edge::leading).combined(Transition::opacity())))));
        }
        // Takes up the spare height, which keeps the button at the bottom under a short article.
        column.push_back(Spacer());
        column.push_back(button.padding(Edges(Edge::leading) | Edge::trailing, 20));
        // The order of the modifiers matters: the bottom 30 points come before the background and
        // lie within the panel, while the top 20 come after it and lie outside.
        return VStack(HorizontalAlignment::center, 0,
                      {header(), VStack(HorizontalAlignment::center, 15, std::move(column))})
            .frame(unboundedFrame(Alignment::top()))
            .foregroundColor(cream())
            .padding(Edges(Edge::bottom), 30)
            .background(RoundedRectangle(20, true).fill(panelGlow()).ignoresSafeArea())
            .padding(Edges(Edge::top), 20);
    });
}

} // namespace ui

#include "uicomponents/menus/NewsView.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/MenuLook.hpp"

#include "host/graphics/ImageSurface.hpp"
#include "host/scene/TextureResource.hpp"

#include <algorithm>

namespace ui {

using namespace host::ui;
using namespace menulook;

namespace {

std::optional<host::ImageSurface> loadTitleImage(const platform::NewsRegistry& registry,
                                                 const std::string& name) {
    auto url = registry.titleImageURL(name);
    if (!url)
        return std::nullopt;
    auto texture = host::TextureResource::load(url->string(), host::TextureSemantic::color);
    if (!texture)
        return std::nullopt;
    return host::ImageSurface::fromRgba(texture->bitmap());
}

View body(const platform::NewsRegistry& registry, const platform::NewsArticle& article) {
    std::vector<View> paragraphs;
    for (std::size_t i = 0; i < article.paragraphs.size(); ++i)
        paragraphs.push_back(ParagraphView(article.paragraphs[i]).id("paragraph." + std::to_string(i)));
    auto image = loadTitleImage(registry, article.titleImgPath);
    View picture = image ? View(Image::bitmap(std::move(*image))
                                    .resizable()
                                    .scaledToFill()
                                    .frame(maximumWidthFrame(700))
                                    .frame(std::nullopt, 180)
                                    .clipped()
                                    .cornerRadius(12))
                         : ProgressView();
    return VStack(HorizontalAlignment::center, 15,
                  {
                      std::move(picture),
                      VStack(HorizontalAlignment::leading, 20, std::move(paragraphs)),
                  })
        .padding(Edges(Edge::leading) | Edge::trailing, 20);
}

} // namespace

View ParagraphView(const platform::Paragraph& paragraph) {
    std::vector<View> rows;
    if (!paragraph.title.empty())
        rows.push_back(Text(paragraph.title)
                           .font(host::Font::system(18, host::FontWeight::semibold))
                           .foregroundColor(cream()));
    for (std::size_t i = 0; i < paragraph.textItems.size(); ++i) {
        rows.push_back(HStack(VerticalAlignment::top, 8,
                              {
                                  Text("\u2022").foregroundColor(cream()),
                                  Text(paragraph.textItems[i])
                                      .font(host::Font::system(16, host::FontWeight::light))
                                      .foregroundColor(cream())
                                      .multilineTextAlignment(host::TextAlignment::leading),
                              })
                           .padding(Edges(Edge::leading), 10)
                           .id("item." + std::to_string(i)));
    }
    return VStack(HorizontalAlignment::leading, 5, std::move(rows)).maxWidth(Alignment::leading());
}

View NewsView(std::shared_ptr<const platform::NewsRegistry> registry, std::function<void()> onContinue) {
    auto articles = std::make_shared<const std::vector<platform::NewsArticle>>(registry->unseenNews());
    return Component("NewsView", [registry, articles, onContinue](Context& ctx) {
        auto index = ctx.state(0);
        const int last = std::max(0, static_cast<int>(articles->size()) - 1);
        const int current = std::clamp(*index, 0, last);
        View button = current < last ? MenuButton(
                                           tr(loc::QFString::Menu::NextButtonLabel()),
                                           [index, last] {
                                               withAnimation(Animation::easeInOut(0.35),
                                                             [&] { index.set(std::min(*index + 1, last)); });
                                           },
                                           true, "news.next")
                                     : MenuButton(
                                           tr(loc::QFString::Menu::InGame::SpatialInfo::ContinueButton()),
                                           [registry, articles, onContinue] {
                                               registry->markAsShown(*articles);
                                               if (onContinue)
                                                   onContinue();
                                           },
                                           true, "news.continue");
        std::vector<View> column;
        if (!articles->empty()) {
            const auto& article = (*articles)[static_cast<std::size_t>(current)];
            column.push_back(Subtitle(article.title).accessibilityIdentifier("news.title"));
            column.push_back((body(*registry, article)
                                  .id("article." + std::to_string(current))
                                  .transition(Transition::asymmetric(
                                      Transition::move(Edge::trailing).combined(Transition::opacity()),
                                      Transition::move(Edge::leading).combined(Transition::opacity())))));
        }
        column.push_back(Spacer());
        column.push_back(button.padding(Edges(Edge::leading) | Edge::trailing, 20));
        View header =
            ZStack({
                       Text("PLAYDEN")
                           .font(host::Font::named("NotoSerif-Black", 40))
                           .foregroundStyle(LinearGradientStyle{host::evenStops({paleYellow(), darkGold()})})
                           .shadow(darkBrown(), 2, 0, 4),
                   })
                .frame(std::nullopt, 70);
        return VStack(HorizontalAlignment::center, 0,
                      {header, VStack(HorizontalAlignment::center, 15, std::move(column))})
            .padding(Edges(Edge::bottom), 30)
            .frame(maximumWidthFrame(760, Alignment::top()))
            .background(RoundedRectangle(20, true).fill(RadialGradientStyle{
                host::evenStops({host::Rgba::hex(0x8A6A3C), cardColor()}), UnitPoint::top(), 0, 700}))
            .padding(Edges(Edge::top), 20);
    });
}

} // namespace ui

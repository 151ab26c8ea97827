/*
 * Builds the in-game menu, a card navigation over a stack of pages, and the bar with the button
 * that asks for it. The menu's only state is that stack: an empty one shows the root page, the
 * buttons push onto it, and a build function turns the top entry into a view. Quitting, dismissing
 * and the opening of the rules are reported through the callbacks in the content, which may be
 * left unset.
 */
#include "uicomponents/menus/InGameOptionsMenu.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/CardNavigation.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/menus/MenuLook.hpp"

#include "platform/ingame/AppLanguage.hpp"

namespace ui {

using namespace host::ui;
using namespace menulook;
using Path = InGameOptionsMenuPath;

View InGameOptionsMenu(InGameOptionsMenuContent content) {
    // The content is moved once into a shared immutable object. The component and its button
    // presses hold the pointer, so the callbacks stay valid after this function returns and are
    // not copied for each press.
    auto shared = std::make_shared<const InGameOptionsMenuContent>(std::move(content));
    return Component(
               "InGameOptionsMenu",
               [shared](Context& ctx) {
                   const auto& c = *shared;
                   auto path = ctx.state(std::vector<Path>{});
                   // The handler has nothing to store: the titles below go through tr each time
                   // the menu is built, so they take the language current at that moment.
                   ctx.onReceive(platform::AppLanguage::changes(), [](const std::string&) {});
                   // Appends a page by copying the stack, extending the copy and setting it as a
                   // whole inside the animation, so the change of page is animated. From the root,
                   // the application menu and then an options page give a stack of two, and going
                   // back from there leads to the options list.
                   auto push = [path](Path next) {
                       auto stack = *path;
                       stack.push_back(next);
                       withAnimation(navigationSpring(), [&] { path.set(stack); });
                   };
                   auto icon = [](const ImageAsset& asset) {
                       return std::optional<View>(asset.image().resizable());
                   };
                   View root = VStack(HorizontalAlignment::center, 10,
                                      {
                                          MenuButton(
                                              tr(loc::QFString::Rules::HowToPlayText()),
                                              [shared, push] {
                                                  // The callback runs before the page is pushed. It is
                                                  // optional, and the rules page opens with or without
                                                  // it.
                                                  if (shared->didOpenHowToPlay)
                                                      shared->didOpenHowToPlay();
                                                  // The audio value is only a filler, since the
                                                  // options field is read for the options kind alone.
                                                  // The application menu's entry below uses the same
                                                  // filler.
                                                  push(Path{Path::Kind::howToPlay, OptionsPath::audio});
                                              },
                                              EmberwickButtonStyle(EmberwickButtonStyle::Style::primary,
                                                                   icon(UIAssets::RoundButtons::rules)),
                                              "ingame.howToPlay"),
                                          Rectangle()
                                              .fill(host::Rgba::white(0.4f))
                                              .frame(std::nullopt, 2)
                                              .padding(Edges(Edge::leading) | Edge::trailing, 16),
                                          c.buttons ? c.buttons() : EmptyView(),
                                          Spacer(),
                                          MenuButton(
                                              tr(loc::QFString::Menu::AppMenu()),
                                              [push] {
                                                  push(Path{Path::Kind::appMenu, OptionsPath::audio});
                                              },
                                              EmberwickButtonStyle(EmberwickButtonStyle::Style::secondary,
                                                                   icon(UIAssets::RoundButtons::menu)),
                                              "ingame.appMenu"),
                                          MenuButton(
                                              tr(loc::QFString::Menu::Pause::BackToHome()),
                                              [shared] {
                                                  if (shared->didPressQuit)
                                                      shared->didPressQuit();
                                              },
                                              EmberwickButtonStyle(EmberwickButtonStyle::Style::destructive,
                                                                   icon(UIAssets::RoundButtons::home)),
                                              "ingame.home"),
                                      })
                                   .padding();
                   const OptionsServices services = c.services;
                   const auto howToPlay = c.howToPlay;
                   // Captures copies of what it needs, so it does not depend on the local
                   // reference to the content.
                   auto build = [root, services, howToPlay, push](const std::optional<Path>& page) -> View {
                       // No page means that the stack is empty, which is the menu's first page.
                       if (!page)
                           return root;
                       switch (page->kind) {
                       case Path::Kind::howToPlay:
                           // A game without a rules page gets an empty card here instead of a call
                           // through an empty function, which would throw.
                           return howToPlay ? howToPlay() : EmptyView();
                       case Path::Kind::appMenu:
                           // The options list knows nothing of this stack; it calls back with the
                           // chosen page, which is wrapped and pushed as the third kind.
                           return OptionsListView(services, [push](OptionsPath p) {
                               push(Path{Path::Kind::options, p});
                           });
                       case Path::Kind::options:
                           return OptionsPathView(page->options, services);
                       }
                       return EmptyView();
                   };
                   // Checks the callback when it is called, so a menu built without one ignores
                   // the request to close.
                   auto dismiss = [shared] {
                       if (shared->didPressDismiss)
                           shared->didPressDismiss();
                   };
                   return cardNavigationFrame(CardNavigation<Path>(c.title, c.titleImage, cardColor(),
                                                                   path.binding(), build, dismiss));
               })
        .transition(Transition::move(Edge::bottom).combined(Transition::opacity()));
}

View InGameOptionsButton(std::function<void()> didPressOptions) {
    return buttonStyle(Button(Text(tr(loc::QFString::Menu::More())), std::move(didPressOptions)),
                       EmberwickRoundButtonStyle{RoundButtonIcon::more, true, inGameBarLabelSize})
        .accessibilityIdentifier("ingame.more");
}

View InGameBar(View gameButtons, std::function<void()> didPressOptions) {
    // The spacer pushes the game's buttons to the left and the options button to the right. The
    // height is fixed before the background is added, so the gradient, from clear to black at 0.55
    // opacity, covers all 90 points. maxHeight comes last: it lets the bar take the full height
    // and sit at its bottom without stretching the gradient.
    return HStack(VerticalAlignment::center, 16,
                  {
                      std::move(gameButtons),
                      Spacer(),
                      InGameOptionsButton(std::move(didPressOptions)),
                  })
        .padding(Edges(Edge::leading) | Edge::trailing, 24)
        .frame(std::nullopt, 90)
        .background(LinearGradientStyle{host::evenStops({host::Rgba::black(0.0f), host::Rgba::black(0.55f)})})
        .maxHeight(Alignment::bottom());
}

} // namespace ui

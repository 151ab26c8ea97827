#include "uicomponents/menus/InGameOptionsMenu.hpp"

#include "uicomponents/RoundButton.hpp"
#include "uicomponents/menus/MenuLook.hpp"

#include "platform/ingame/AppLanguage.hpp"

namespace ui {

using namespace host::ui;
using namespace menulook;
using Path = InGameOptionsMenuPath;

View InGameOptionsMenu(InGameOptionsMenuContent content) {
    auto shared = std::make_shared<const InGameOptionsMenuContent>(std::move(content));
    return Component("InGameOptionsMenu", [shared](Context& ctx) {
               const auto& c = *shared;
               auto path = ctx.state(std::vector<Path>{});
               ctx.onReceive(platform::AppLanguage::changes(), [](const std::string&) {});
               auto push = [path](Path next) {
                   auto stack = *path;
                   stack.push_back(next);
                   withAnimation(Animation::easeInOut(0.25), [&] { path.set(stack); });
               };
               std::function<void()> pop;
               if (!(*path).empty()) {
                   pop = [path] {
                       auto stack = *path;
                       if (!stack.empty()) stack.pop_back();
                       withAnimation(Animation::easeInOut(0.25), [&] { path.set(stack); });
                   };
               }
               View page = EmptyView();
               if ((*path).empty()) {
                   page = VStack(HorizontalAlignment::center, 10, {
                              MenuButton(tr("Rules.HowToPlayText"), [shared, push] {
                                  if (shared->didOpenHowToPlay) shared->didOpenHowToPlay();
                                  push(Path{Path::Kind::howToPlay, OptionsPath::audio});
                              }, true, "ingame.howToPlay"),
                              Rectangle().fill(host::Rgba::white(0.4f)).frame(std::nullopt, 2).padding(Edges(Edge::leading) | Edge::trailing, 16),
                              c.buttons ? c.buttons() : EmptyView(),
                              Spacer(),
                              MenuButton(tr("Menu.AppMenu"), [push] { push(Path{Path::Kind::appMenu, OptionsPath::audio}); }, false, "ingame.appMenu"),
                              MenuButton(tr("Menu.Pause.BackToHome"), [shared] { if (shared->didPressQuit) shared->didPressQuit(); }, false, "ingame.home"),
                          })
                              .padding()
                              .id("root");
               } else {
                   const Path top = (*path).back();
                   switch (top.kind) {
                   case Path::Kind::howToPlay: page = (c.howToPlay ? c.howToPlay() : EmptyView()).id("howToPlay"); break;
                   case Path::Kind::appMenu:
                       page = OptionsListView(c.services, [push](OptionsPath p) { push(Path{Path::Kind::options, p}); }).id("appMenu");
                       break;
                   case Path::Kind::options: page = OptionsPathView(top.options, c.services).id("options"); break;
                   }
               }
               return MenuCard(tr(c.title), page.transition(Transition::opacity()), c.didPressDismiss, pop);
           })
        .transition(Transition::move(Edge::bottom).combined(Transition::opacity()));
}

View InGameOptionsButton(std::function<void()> didPressOptions) {
    return buttonStyle(Button(Text(tr("Menu.More")), std::move(didPressOptions)),
                       EmberwickRoundButtonStyle{RoundButtonIcon::more, true, inGameBarLabelSize})
        .accessibilityIdentifier("ingame.more");
}

View InGameBar(View gameButtons, std::function<void()> didPressOptions) {
    return HStack(VerticalAlignment::center, 16, {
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

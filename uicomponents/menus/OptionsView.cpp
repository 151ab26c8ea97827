#include "uicomponents/menus/OptionsView.hpp"

#include "uicomponents/menus/MenuLook.hpp"
#include "uicomponents/menus/OptionsPages.hpp"

#include "platform/foundation/Logging.hpp"
#include "platform/ingame/AppLanguage.hpp"

#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace ui {

using namespace host::ui;
using namespace menulook;

const char* titleKey(OptionsPath path) {
    switch (path) {
    case OptionsPath::environment: return "Menu.Settings.VirtualEnvironmentButtonLabel";
    case OptionsPath::audio: return "Menu.Settings.AudioButtonLabel";
    case OptionsPath::notifications: return "Menu.Settings.NotificationsButtonLabel";
    case OptionsPath::language: return "Menu.Settings.Language";
    case OptionsPath::analytics: return "Menu.Settings.AnalyticsButtonLabel";
    case OptionsPath::credits: return "Menu.Settings.Credits.Title";
    }
    return "Menu.AppMenu";
}

bool openExternalURL(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        platform::loggerFor(platform::LogCategory::ui).error("refused to open an address that is not http(s)");
        return false;
    }
    pid_t pid = 0;
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        platform::loggerFor(platform::LogCategory::ui).error("xdg-open could not be started");
        return false;
    }
    // The opener forks off the browser and returns; reap it so that it leaves no zombie.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

OptionsServices withDefaults(OptionsServices services) {
    if (!services.openURL) services.openURL = [](const std::string& url) { openExternalURL(url); };
    if (services.communityURL.empty())
        if (const char* v = std::getenv("PLAYDEN_COMMUNITY_URL")) services.communityURL = v;
    if (services.surveyURL.empty())
        if (const char* v = std::getenv("PLAYDEN_SURVEY_URL")) services.surveyURL = v;
    if (!services.settings) services.settings = platform::AppSettings::shared();
    return services;
}

View OptionView(const std::string& title, View content) {
    return VStack(HorizontalAlignment::center, 20, {Subtitle(title), std::move(content), Spacer(0)}).padding();
}

View OptionsListView(OptionsServices services, std::function<void(OptionsPath)> navigate) {
    services = withDefaults(std::move(services));
    std::vector<View> rows;
    auto entry = [&](OptionsPath path, const char* identifier) {
        rows.push_back(MenuButton(tr(titleKey(path)), [navigate, path] { navigate(path); }, true, identifier));
    };
    entry(OptionsPath::audio, "options.audio");
    entry(OptionsPath::notifications, "options.notifications");
    // A desktop has no per-application language page: the entry opens our own.
    entry(OptionsPath::language, "options.language");
    entry(OptionsPath::analytics, "options.analytics");
    entry(OptionsPath::credits, "options.credits");
    rows.push_back(Subtitle(tr("Menu.ConnectWithUs")).padding(Edges(Edge::top), 20).padding(Edges(Edge::bottom), 10));
    std::vector<View> links;
    auto open = services.openURL;
    if (!services.communityURL.empty())
        links.push_back(MenuButton(tr("Menu.Groups"), [open, url = services.communityURL] { open(url); }, false, "options.community"));
    if (!services.surveyURL.empty())
        links.push_back(MenuButton(tr("Menu.WriteUs"), [open, url = services.surveyURL] { open(url); }, false, "options.survey"));
    rows.push_back(HStack(VerticalAlignment::center, 50, std::move(links)));
    return ScrollView(VStack(HorizontalAlignment::center, 12, std::move(rows)).padding(Edges(Edge::leading) | Edge::trailing, 25));
}

View OptionsPathView(OptionsPath path, OptionsServices services) {
    services = withDefaults(std::move(services));
    switch (path) {
    case OptionsPath::environment: return EnvironmentOptions();
    case OptionsPath::audio: return OptionView(tr(titleKey(path)), AudioOptions(services.audioEngine));
    case OptionsPath::notifications: return OptionView(tr(titleKey(path)), NotificationsOptions());
    case OptionsPath::language: return OptionView(tr(titleKey(path)), LanguageOptions(services.settings));
    case OptionsPath::analytics:
        return OptionView(tr(titleKey(path)), AnalyticsOptions(services.settings, services.gameService));
    case OptionsPath::credits: return OptionView(tr(titleKey(path)), CreditsView());
    }
    return EmptyView();
}

View OptionsView(OptionsServices services, std::function<void()> back) {
    return Component("OptionsView", [services, back](Context& ctx) {
        auto stack = ctx.state(std::vector<OptionsPath>{});
        // A change of language rebuilds the screen in the new language.
        ctx.onReceive(platform::AppLanguage::changes(), [](const std::string&) {});
        auto push = [stack](OptionsPath path) {
            auto next = *stack;
            next.push_back(path);
            withAnimation(Animation::easeInOut(0.25), [&] { stack.set(next); });
        };
        std::function<void()> pop;
        if (!(*stack).empty()) {
            pop = [stack] {
                auto next = *stack;
                if (!next.empty()) next.pop_back();
                withAnimation(Animation::easeInOut(0.25), [&] { stack.set(next); });
            };
        }
        View page = (*stack).empty() ? OptionsListView(services, push).id("root")
                                     : OptionsPathView((*stack).back(), services).id("page." + std::to_string(static_cast<int>((*stack).back())));
        return MenuCard(tr("Menu.AppMenu"), page.transition(Transition::opacity()), back, pop);
    });
}

} // namespace ui

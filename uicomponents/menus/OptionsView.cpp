/*
 * Builds the options card: a root list of entries and web links, and one page for each path pushed
 * from it. OptionsView holds the navigation stack and hands the card a builder that turns the
 * current path, or its absence, into a view. The list and the path pages both pass their services
 * through withDefaults before reading them, so a caller may leave fields empty. Link addresses are
 * checked when the list is built, and the default opener tests the scheme again before it starts a
 * process.
 */
#include "uicomponents/menus/OptionsView.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/MenuLook.hpp"
#include "uicomponents/menus/OptionsPages.hpp"
#include "uicomponents/AdaptiveLayout.hpp"
#include "uicomponents/CardNavigation.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/UIAssets.hpp"

#include "platform/foundation/Logging.hpp"
#include "platform/ingame/AppLanguage.hpp"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program. Passing it to the spawn gives the child this
// process's environment, including the PATH and desktop session variables the opener relies on.
extern char** environ;

namespace ui {

using namespace host::ui;
using namespace menulook;

// The switch has no default, so a compiler can warn when a new path lacks a title. The return
// after it serves values outside the enumerators and gives the same title as the root card.
platform::QFString titleOf(OptionsPath path) {
    namespace Settings = loc::QFString::Menu::Settings;
    switch (path) {
    case OptionsPath::environment:
        return Settings::VirtualEnvironmentButtonLabel();
    case OptionsPath::audio:
        return Settings::AudioButtonLabel();
    case OptionsPath::notifications:
        return Settings::NotificationsButtonLabel();
    case OptionsPath::language:
        return Settings::Language();
    case OptionsPath::analytics:
        return Settings::AnalyticsButtonLabel();
    case OptionsPath::credits:
        return Settings::Credits::Title();
    }
    return loc::QFString::Menu::AppMenu();
}

bool openExternalURL(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        platform::loggerFor(platform::LogCategory::ui)
            .error("refused to open an address that is not http(s)");
        return false;
    }
    pid_t pid = 0;
    char program[] = "xdg-open";
    // argv takes pointers to mutable characters, so the address is copied into a local string that
    // lives until the spawn call has returned.
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    // posix_spawnp searches PATH and returns an error number directly, with zero for success. A
    // true result from this function therefore means the opener was started, not that a page
    // appeared.
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        platform::loggerFor(platform::LogCategory::ui).error("xdg-open could not be started");
        return false;
    }
    // The opener forks off the browser and returns; reap it so that it leaves no zombie.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

platform::AppSettings::Key<std::string> communityURLSetting() {
    return {"communityURL", "https://playden.org/community"};
}
platform::AppSettings::Key<std::string> surveyURLSetting() {
    return {"surveyURL", "https://playden.org/feedback"};
}

// Fills only what is absent, so running it twice keeps the first result. Settings must be filled
// before the addresses, because the address lookup reads through them.
OptionsServices withDefaults(OptionsServices services) {
    if (!services.openURL)
        services.openURL = [](const std::string& url) {
            openExternalURL(url);
        };
    if (!services.settings)
        services.settings = platform::AppSettings::shared();
    // The environment overrides the stored setting, which falls back to the maker's pages.
    auto address = [&](const char* variable, const platform::AppSettings::Key<std::string>& setting) {
        // A variable that is set but empty still wins over the setting. The resulting empty
        // address fails isWebAddress, so that link disappears.
        if (const char* v = std::getenv(variable))
            return std::string(v);
        return services.settings->value(setting);
    };
    if (!services.communityURL)
        services.communityURL = address("PLAYDEN_COMMUNITY_URL", communityURLSetting());
    if (!services.surveyURL)
        services.surveyURL = address("PLAYDEN_SURVEY_URL", surveyURLSetting());
    return services;
}

bool isWebAddress(const std::string& url) {
    const auto rest = [&](std::string_view scheme) -> std::optional<std::string_view> {
        if (url.rfind(scheme, 0) != 0)
            return std::nullopt;
        return std::string_view(url).substr(scheme.size());
    };
    auto host = rest("https://");
    if (!host)
        host = rest("http://");
    if (!host || host->empty() || host->front() == '/')
        return false;
    for (char c : *host)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '<' || c == '>' || c == '\\')
            return false;
    return true;
}

View OptionView(const std::string& title, View content) {
    return VStack(HorizontalAlignment::center, 20, {Subtitle(title), std::move(content), Spacer(0)})
        .padding();
}

View OptionsListView(OptionsServices services, std::function<void(OptionsPath)> navigate) {
    services = withDefaults(std::move(services));
    std::vector<View> rows;
    auto entry = [&](OptionsPath path, const char* identifier) {
        // The button keeps its own copies of navigate and path, since it is pressed long after
        // this function has returned.
        rows.push_back(MenuButton(
            tr(titleOf(path)), [navigate, path] { navigate(path); }, true, identifier));
    };
    entry(OptionsPath::audio, "options.audio");
    entry(OptionsPath::notifications, "options.notifications");
    // A desktop has no per-application language page: the entry opens our own.
    entry(OptionsPath::language, "options.language");
    entry(OptionsPath::analytics, "options.analytics");
    entry(OptionsPath::credits, "options.credits");
    std::vector<View> links;
    auto open = services.openURL;
    // A round picture button with its title under it; an address that does not parse leaves its
    // link out, and without links the heading goes too.
    auto link = [&](const std::string& url, const platform::QFString& title, RoundButtonIcon icon,
                    const char* identifier) {
        if (!isWebAddress(url))
            return;
        links.push_back(buttonStyle(Button(Text(tr(title)), [open, url] { open(url); }),
                                    EmberwickRoundButtonStyle{icon, true})
                            .accessibilityIdentifier(identifier));
    };
    // Both optionals hold a value after withDefaults, which makes these dereferences valid.
    link(*services.communityURL, loc::QFString::Menu::Groups(), RoundButtonIcon::facebook,
         "options.community");
    link(*services.surveyURL, loc::QFString::Menu::WriteUs(), RoundButtonIcon::mail, "options.survey");
    // Has to follow both link calls, as only then is it known whether a link survived the check.
    if (!links.empty()) {
        rows.push_back(Subtitle(tr(loc::QFString::Menu::ConnectWithUs()))
                           .padding(Edges(Edge::top), 20)
                           .padding(Edges(Edge::bottom), 10)
                           .accessibilityIdentifier("options.connect"));
        rows.push_back(HStack(VerticalAlignment::center, 50, std::move(links)));
    }
    return scrollIfNecessary(VStack(HorizontalAlignment::center, std::move(rows))
                                 .padding(Edges(Edge::leading) | Edge::trailing, 25));
}

View OptionsPathView(OptionsPath path, OptionsServices services) {
    // The analytics page dereferences settings while building and the language page when a choice
    // is made, so a null pointer has to be replaced first. The audio engine and game service may
    // stay null; their pages handle that.
    services = withDefaults(std::move(services));
    switch (path) {
    case OptionsPath::environment:
        return EnvironmentOptions();
    case OptionsPath::audio:
        return OptionView(tr(titleOf(path)), AudioOptions(services.audioEngine));
    case OptionsPath::notifications:
        return OptionView(tr(titleOf(path)), NotificationsOptions());
    case OptionsPath::language:
        return OptionView(tr(titleOf(path)), LanguageOptions(services.settings));
    case OptionsPath::analytics:
        return OptionView(tr(titleOf(path)), AnalyticsOptions(services.settings, services.gameService));
    case OptionsPath::credits:
        return OptionView(tr(titleOf(path)), CreditsView());
    }
    return EmptyView();
}

host::Rgba optionsCardColor() {
    // The float divisors matter: integer division would turn each channel into 0. Here 80 / 255
    // gives about 0.314.
    return host::Rgba{80.0f / 255.0f, 65.0f / 255.0f, 56.0f / 255.0f, 1.0f};
}

View OptionsView(OptionsServices services, std::function<void()> back) {
    return Component("OptionsView", [services, back](Context& ctx) {
        // The stack is kept as a state object of the component, so a rebuild, such as after a
        // language change, doesn't start again at the root list.
        auto navigation = ctx.stateObject<StackNavigation<OptionsPath>>(
            [] { return std::make_shared<StackNavigation<OptionsPath>>(); });
        ctx.observe(navigation);
        // A change of language rebuilds the screen in the new language.
        ctx.onReceive(platform::AppLanguage::changes(), [](const std::string&) {});
        auto push = [navigation](OptionsPath path) {
            navigation->push(path);
        };
        // No path means the root list, whose entries push onto the same stack. The services are
        // captured as given, so defaults are worked out anew for each page built.
        auto buildPage = [services, push](const std::optional<OptionsPath>& path) -> View {
            return path ? OptionsPathView(*path, services) : OptionsListView(services, push);
        };
        return cardNavigationFrame(CardNavigation<OptionsPath>(
            loc::QFString::Menu::AppMenu(), UIAssets::Icons::hamburger.image().resizable().scaledToFit(),
            optionsCardColor(), StackNavigation<OptionsPath>::binding(navigation), buildPage, back));
    });
}

} // namespace ui

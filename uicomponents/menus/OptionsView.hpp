#pragma once

#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/foundation/AppSettings.hpp"

#include "host/gameservice/GameService.hpp"
#include "host/ui/UI.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class GameKitViewManager;
} // namespace platform

namespace ui {

enum class OptionsPath { environment, audio, notifications, language, analytics, credits };

// What the options pages read and change. Missing services leave their page without controls.
struct OptionsServices {
    std::shared_ptr<platform::AudioEnginePlayer> audioEngine;
    std::shared_ptr<platform::AppSettings> settings = platform::AppSettings::shared();
    std::shared_ptr<host::GameService> gameService;
    // The game service's screens; a match's options menu asks for their access point.
    std::shared_ptr<platform::GameKitViewManager> gameServiceViews;
    // Opens a web address outside the application (default: the desktop's opener).
    std::function<void(const std::string&)> openURL;
    // Addresses of the community page and the feedback survey; absent: PLAYDEN_COMMUNITY_URL and
    // PLAYDEN_SURVEY_URL, else the settings "communityURL" and "surveyURL" (which default to the
    // maker's pages). A link whose address is not a web address is left out.
    std::optional<std::string> communityURL;
    std::optional<std::string> surveyURL;
};

// The whole options screen on one card navigation, headed by the menu emblem in the card's
// colour: the root list and one page per entry. `back` runs when the player closes the card.
// The app's main menu shows this.
host::ui::View OptionsView(OptionsServices services, std::function<void()> back);
// The root list: audio, notifications, language, analytics, credits, then the links.
host::ui::View OptionsListView(OptionsServices services, std::function<void(OptionsPath)> navigate);
// The page of one path (environment without the titled frame).
host::ui::View OptionsPathView(OptionsPath path, OptionsServices services);
// A page frame: the title above the content, content at the top.
host::ui::View OptionView(const std::string& title, host::ui::View content);

// The colour of the options card: sRGB 80, 65, 56.
host::Rgba optionsCardColor();
// The localized key of a path's title.
const char* titleKey(OptionsPath path);
// The settings holding the two link addresses, with the maker's pages as defaults.
platform::AppSettings::Key<std::string> communityURLSetting();
platform::AppSettings::Key<std::string> surveyURLSetting();
// The services with the defaults filled in (the link addresses, the desktop opener).
OptionsServices withDefaults(OptionsServices services);
// Whether an address is an http(s) address with a host and no blanks: links show only these.
bool isWebAddress(const std::string& url);
// Opens an http(s) address with xdg-open (arguments, never a shell); other addresses are refused.
bool openExternalURL(const std::string& url);

} // namespace ui

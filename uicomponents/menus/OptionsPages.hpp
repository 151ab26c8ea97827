#pragma once

#include "uicomponents/menus/OptionsView.hpp"

namespace ui {

// Sound effects and music volumes; each change applies and persists at once.
host::ui::View AudioOptions(std::shared_ptr<platform::AudioEnginePlayer> audioEngine);
// What the virtual environment is; no controls.
host::ui::View EnvironmentOptions();
// Notifications: the desktop posts them without asking, so the page says they are on.
host::ui::View NotificationsOptions();
// English or German, switched at once and remembered.
host::ui::View LanguageOptions(std::shared_ptr<platform::AppSettings> settings);
// Consent to usage analytics. Only a signed-in adult may choose: off until answered, and a change
// stored at once; everybody else sees it off and locked, whatever is stored.
host::ui::View AnalyticsOptions(std::shared_ptr<platform::AppSettings> settings,
                                std::shared_ptr<host::GameService> gameService);
host::ui::View CreditsView();

// What the analytics page shows, and whether it may be changed.
struct AnalyticsChoice {
    bool consented = false; // what the picker shows
    bool canChoose = false; // signed in to the game service and not underage
};
AnalyticsChoice analyticsChoice(const platform::AppSettings& settings, const host::GameService* gameService);

} // namespace ui

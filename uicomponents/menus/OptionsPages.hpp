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
// Consent to usage analytics. Only a signed-in adult may choose; the page always shows what is
// in effect (with nothing chosen yet nothing is shared: "off") and stores the first explicit
// choice, "off" included.
host::ui::View AnalyticsOptions(std::shared_ptr<platform::AppSettings> settings,
                                std::shared_ptr<host::GameService> gameService);
host::ui::View CreditsView();

// What the analytics page shows: -1 nothing chosen, 0 off, 1 on; and whether it may be changed.
struct AnalyticsChoice {
    int selection = -1;
    bool canChoose = false;
};
AnalyticsChoice analyticsChoice(const platform::AppSettings& settings, const host::GameService* gameService);

} // namespace ui

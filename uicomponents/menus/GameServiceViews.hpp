#pragma once

#include "platform/foundation/AppSettings.hpp"
#include "platform/ingame/GameKitViewManager.hpp"

#include "host/ui/UI.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ui {

// The content with the game service's screen over it while the manager presents one; the
// content takes no input meanwhile.
host::ui::View gameKitOverlay(host::ui::View content, std::shared_ptr<platform::GameKitViewManager> manager);
// The screen of one presented item: sign in, one leaderboard or the list of leaderboards.
host::ui::View GameServiceScreen(std::shared_ptr<platform::GameKitViewManager> manager,
                                 platform::PresentingItem item);
// The small badge of the signed-in player, at the corner the manager placed it in; pressing it
// opens the leaderboards. Shown only while the last screen that asked for it wants it visible.
host::ui::View GameServiceAccessPoint(std::shared_ptr<platform::GameKitViewManager> manager);
// Asks for the access point while the view is on screen.
host::ui::View gameKitAccessPoint(host::ui::View view, std::shared_ptr<platform::GameKitViewManager> manager,
                                  bool visible);

// A player's name as the game service keeps it; a player who gave none is shown under the
// default name, in the reader's language.
std::string gameServicePlayerName(const std::string& alias);

// The first-run question whether usage data may be shared: the explanation and the two
// answers. The answer is stored (and the question not asked again); `onDone` runs after it.
host::ui::View AnalyticsConsentView(std::shared_ptr<platform::AppSettings> settings,
                                    std::function<void()> onDone);

} // namespace ui

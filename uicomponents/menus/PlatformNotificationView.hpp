#pragma once

#include "platform/ingame/PlatformNotificationController.hpp"

#include "host/ui/UI.hpp"

#include <memory>

namespace ui {

// How far above its resting top edge a drag of the banner must be let go to dismiss it, in points.
inline constexpr double bannerDismissDistance = 70;

// The join/leave banner at the top of a match while the controller shows a notification. Swiped
// up (let go more than `bannerDismissDistance` above its top), it is dismissed; a tap leaves it.
host::ui::View PlatformNotificationView(std::shared_ptr<platform::PlatformNotificationController> controller);

} // namespace ui

#pragma once

#include "platform/ingame/PlatformNotificationController.hpp"

#include "host/ui/UI.hpp"

#include <memory>

namespace ui {

// The join/leave banner at the top of a match while the controller shows a notification; a tap
// dismisses it.
host::ui::View PlatformNotificationView(std::shared_ptr<platform::PlatformNotificationController> controller);

} // namespace ui

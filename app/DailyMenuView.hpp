#pragma once

#include "app/MainMenuView.hpp"
#include "host/json/Date.hpp"

#include <string>

namespace app {

// The daily challenges card: how long today lasts, whether today's word puzzle and Klondike
// deal are done, one button each that starts them, and the leaderboards.
host::ui::View DailyMenuView(const MainMenuContext& context);

// The countdown text: from `now` to the next day's start, in hours, minutes and seconds.
std::string dailyTimeLeftText(host::Date now);

} // namespace app

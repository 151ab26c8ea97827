#pragma once

#include "app/StartupSequence.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "host/ui/View.hpp"

#include <functional>
#include <memory>

namespace app {

// The window's root: the intro, the maker's logo, the black splash while the statistics
// database opens, then the game view built over the opened database.
host::ui::View ContentView(std::shared_ptr<StartupSequence> sequence,
                           std::shared_ptr<host::KeyValueStore> defaults,
                           std::function<host::ui::View(const platform::AppDatabase&)> gameView);

// The intro: a title sequence drawn by the interface (no video files exist). Until one has
// played to its end ("firstTimePlaying" true, the default) it cannot be skipped; afterwards a
// click ends it. It ends by itself after `introDurationSeconds` in every case.
host::ui::View IntroTitleView(std::shared_ptr<host::KeyValueStore> defaults,
                              std::function<void()> onFinished);
inline constexpr double introDurationSeconds = 3.2;

// The maker's logo: fades in over 0.25 s, stays, fades out from 1.75 s and is done at 2.1 s; a
// click while it shows fades it out at once.
host::ui::View IntroLogoView(std::function<void()> onFinished);

// Black, and done the moment it is shown.
host::ui::View SplashScreenView(std::function<void()> onFinished);

} // namespace app

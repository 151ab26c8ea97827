#pragma once

#include "platform/foundation/QFString.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// What the stores have to tell the player, each once a run and in the player's words: a file
// found damaged and set aside (what it held is not read any more), a write at start that did not
// land, a saved game that could not be read and was mended from what the statistics hold. The
// stores note them from any thread; the game list tells them.
enum class StoreNotice {
    statisticsSetAside,
    gameServiceSetAside,
    configurationSetAside,
    startWriteFailed,
    savedPuzzleRebuilt,
};

void noteStoreNotice(StoreNotice notice);
// The notices noted and not yet told, in the order above; each is told from then on.
std::vector<StoreNotice> takeStoreNotices();
// Runs after each notice noted from now on, on the thread that noted it; replaces the one before
// (null for none).
void onStoreNotice(std::function<void()> listener);
// Forgets what was noted and told, as at the start of a run (tests).
void forgetStoreNotices();
// The notice's line.
QFString storeNoticeText(StoreNotice notice);

} // namespace platform

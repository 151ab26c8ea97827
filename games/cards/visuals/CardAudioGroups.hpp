#pragma once

#include "platform/assets/QFAudioGroupAsset.hpp"

namespace cards {

// The sound groups the card games share, over the card catalogue's sounds ("Card/Audio") and
// the shared audio catalogue's hover and tray sounds. Each is made once, at first use, from any
// thread; a game lists the ones it plays in its session's asset load.
namespace CardAudioGroups {
const platform::QFAudioGroupAsset& hover();
const platform::QFAudioGroupAsset& grab();
const platform::QFAudioGroupAsset& place();
const platform::QFAudioGroupAsset& flip();
const platform::QFAudioGroupAsset& shuffleStart();
const platform::QFAudioGroupAsset& shuffleStop();
const platform::QFAudioGroupAsset& shuffleTwoStart();
const platform::QFAudioGroupAsset& shuffleTwoStop();
const platform::QFAudioGroupAsset& collect();
// The one shuffle at the start of a game: a single file.
const platform::QFAudioGroupAsset& shuffleStartGame();
const platform::QFAudioGroupAsset& trayAppear();
const platform::QFAudioGroupAsset& trayDisappear();
const platform::QFAudioGroupAsset& scoreAfterCollect();
} // namespace CardAudioGroups

} // namespace cards

#pragma once

#include "platform/assets/QFAudioGroupAsset.hpp"

namespace hearts {

// Hearts' own sound groups, over its catalogue's "Hearts/Audio" files: the heart that breaks in
// the middle of the table, and the moon trophy coming and going. Each is made once, at first
// use, from any thread.
namespace HeartsAudioGroups {
const platform::QFAudioGroupAsset& heartBreak();
const platform::QFAudioGroupAsset& shootTheMoonAppear();
const platform::QFAudioGroupAsset& shootTheMoonDisappear();
} // namespace HeartsAudioGroups

} // namespace hearts

#pragma once

#include "platform/assets/QFAudioGroupAsset.hpp"

namespace yacht {

// Yacht's own sound groups: the score sheet's pencil, its pick-up and put-down, and one jingle
// per notable roll. Each is made once, at first use, from any thread.
namespace YachtAudioGroups {
const platform::QFAudioGroupAsset& scoresheetMarkScore();
const platform::QFAudioGroupAsset& scoresheetPickUp();
const platform::QFAudioGroupAsset& scoresheetPutDown();
const platform::QFAudioGroupAsset& resultYacht();
const platform::QFAudioGroupAsset& resultFourOfAKind();
const platform::QFAudioGroupAsset& resultFullHouse();
const platform::QFAudioGroupAsset& resultLittleStraight();
const platform::QFAudioGroupAsset& resultBigStraight();
} // namespace YachtAudioGroups

} // namespace yacht

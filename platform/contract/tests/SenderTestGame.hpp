#pragma once

// Just enough of a game type for a game's sender and its envelope (see RecordingNetwork.hpp):
// the update and creation kinds, and the configuration the lobby's kinds name.

#include "platform/contract/AiConfiguration.hpp"

namespace platform::testgame {

template <typename Update, typename Creation, typename Configuration> struct SenderTestGame {
    using UpdateGameDataType = Update;
    using GameCreationDataType = Creation;
    using ConfigurationType = Configuration;
    using AiConfigurationType = EmberwickAIConfiguration;
};

} // namespace platform::testgame

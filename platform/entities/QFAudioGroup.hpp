#pragma once

#include "platform/entities/AudioEngineAudio.hpp"
#include "platform/foundation/PersistedVolumes.hpp"

#include <cstddef>
#include <memory>

namespace platform {

// A loaded sound group: which sound to play next and how to tune it. Tuning values come from
// the group's definition: gains in decibels, speeds as factors.
class QFAudioGroup {
public:
    virtual ~QFAudioGroup() = default;
    // Equal for the groups of one file within one run.
    virtual std::size_t id() const = 0;
    // How long the sound rings on after its end, in seconds.
    virtual float reverbTailInSec() const = 0;
    // A single-file group always answers its one sound; a playlist advances its random order.
    virtual std::shared_ptr<AudioEngineAudio> nextAudio() = 0;
    virtual bool shouldLoop() const = 0;
    virtual double gain() const = 0;
    virtual double randomGainRange() const = 0;
    virtual double speed() const = 0;
    virtual double randomSpeedRange() const = 0;
    virtual double randomSpeedMidPercent() const = 0;
    // The mixer it plays on: music or sound effects.
    virtual QFAudioGroupCategory category() const = 0;
};

} // namespace platform

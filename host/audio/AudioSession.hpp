#pragma once

#include "host/reactive/PassthroughSubject.hpp"

#include <memory>

namespace host {

// What the system's sound session tells of other programs: whether one plays sound that ours
// should give way to (background music, say, which the user chose over the game's), and each
// time that may have changed. The change is only a nudge: the hint is read anew.
class AudioSession {
public:
    virtual ~AudioSession() = default;
    virtual bool secondaryAudioShouldBeSilencedHint() const = 0;
    const PassthroughSubject<Void>& silenceSecondaryAudioHintChanged() const { return changed_; }

protected:
    void hintChanged() const { changed_.send(); }

private:
    PassthroughSubject<Void> changed_;
};

// The desktop: the sound server mixes every program's sound and tells no program to give way,
// so the hint is always false and never changes.
class DesktopAudioSession final : public AudioSession {
public:
    bool secondaryAudioShouldBeSilencedHint() const override { return false; }
};

// For tests: the hint is what the test sets, and setting it nudges the listeners.
class ScriptedAudioSession final : public AudioSession {
public:
    bool secondaryAudioShouldBeSilencedHint() const override { return hint_; }
    void setHint(bool hint) {
        hint_ = hint;
        hintChanged();
    }

private:
    bool hint_ = false;
};

// The process's one session; a test may put a scripted one in its place.
std::shared_ptr<AudioSession> sharedAudioSession();
void setSharedAudioSession(std::shared_ptr<AudioSession> session);

} // namespace host

#pragma once

#include "host/reactive/PassthroughSubject.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// One interruption notice of the system's sound session (another program took the sound
// device). Its two values are as the notice carries them: either may be missing.
struct AudioInterruption {
    static constexpr std::uint64_t began = 1;
    static constexpr std::uint64_t ended = 0;
    static constexpr std::uint64_t shouldResumeBit = 1; // in `options` of an ended interruption

    std::optional<std::uint64_t> type;
    std::optional<std::uint64_t> options;
};

// What the system's sound session tells of other programs: whether one plays sound that ours
// should give way to (background music, say, which the user chose over the game's), and each
// time that may have changed. The change is only a nudge: the hint is read anew.
class AudioSession {
public:
    virtual ~AudioSession() = default;
    virtual bool secondaryAudioShouldBeSilencedHint() const = 0;
    const PassthroughSubject<Void>& silenceSecondaryAudioHintChanged() const { return changed_; }

    // Our sound as ambient, mixed with other programs' sound. Answers the refusal's text, if any.
    virtual std::optional<std::string> setCategoryAmbientMixingWithOthers() = 0;
    // Takes the sound device for our sound, or gives it back. Answers the refusal's text, if any.
    virtual std::optional<std::string> setActive(bool active) = 0;
    // Interruptions as they begin and end; sent from any thread.
    const PassthroughSubject<AudioInterruption>& interruptions() const { return interruptions_; }

protected:
    void hintChanged() const { changed_.send(); }
    void interrupted(const AudioInterruption& notice) const { interruptions_.send(notice); }

private:
    PassthroughSubject<Void> changed_;
    PassthroughSubject<AudioInterruption> interruptions_;
};

// The desktop: the sound server mixes every program's sound and tells no program to give way,
// so the hint is always false and never changes, the category and activation have nothing to
// refuse, and nothing interrupts.
class DesktopAudioSession final : public AudioSession {
public:
    bool secondaryAudioShouldBeSilencedHint() const override { return false; }
    std::optional<std::string> setCategoryAmbientMixingWithOthers() override { return std::nullopt; }
    std::optional<std::string> setActive(bool) override { return std::nullopt; }
};

// For tests: the hint is what the test sets, and setting it nudges the listeners; the steps
// asked of the session are recorded ("ambient mixing", "activate", "deactivate") and each can
// be refused; interruptions come when the test sends them.
class ScriptedAudioSession final : public AudioSession {
public:
    bool secondaryAudioShouldBeSilencedHint() const override { return hint_; }
    void setHint(bool hint) {
        hint_ = hint;
        hintChanged();
    }

    std::optional<std::string> setCategoryAmbientMixingWithOthers() override {
        steps.push_back("ambient mixing");
        return categoryRefusal;
    }
    std::optional<std::string> setActive(bool active) override {
        steps.push_back(active ? "activate" : "deactivate");
        return activationRefusal;
    }
    void interrupt(const AudioInterruption& notice) const { interrupted(notice); }

    std::vector<std::string> steps;
    std::optional<std::string> categoryRefusal;
    std::optional<std::string> activationRefusal;

private:
    bool hint_ = false;
};

// The process's one session; a test may put a scripted one in its place.
std::shared_ptr<AudioSession> sharedAudioSession();
void setSharedAudioSession(std::shared_ptr<AudioSession> session);

} // namespace host

#pragma once

#include "host/async/MainLoop.hpp"
#include "host/json/Base64.hpp"
#include "platform/foundation/AppSettings.hpp"
#include "platform/foundation/Debouncer.hpp"

#include "host/json/Coding.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The audio player's two sound categories.
enum class QFAudioGroupCategory { music, sfx };

// {"music": {}} or {"sfx": {}}. Decoding counts only those two keys: none or both is a type
// mismatch "Invalid number of keys found, expected one."; the value under the key must be an
// object, whose contents are not read.
void encodeCoded(host::Encoder& encoder, QFAudioGroupCategory category);
void decodeCoded(const host::Decoder& decoder, QFAudioGroupCategory& category);

// The stored volumes of the audio categories, kept under the "volumes" setting as
// [{"music":{}},0.5,{"sfx":{}},0.25]: each category (a one-key object) followed by its volume.
// A burst of changes is written once, one second after the last one.
class PersistedVolumes {
public:
    PersistedVolumes(std::shared_ptr<AppSettings> settings, host::MainLoop& mainQueue,
                     std::map<QFAudioGroupCategory, float> initial = {});

    // Records the category's volume as given and schedules one write of the whole table (the
    // player keeps its volumes in 0...1). A value that is not finite cannot be written; it is
    // kept in the table and no write is scheduled while it is.
    void setVolume(QFAudioGroupCategory category, float volume);

    const std::map<QFAudioGroupCategory, float>& volumes() const { return volumes_; }
    // The volume of a category without an entry.
    float defaultVolume = 1.0f;
    // The table's volume for the category, or the default.
    float volume(QFAudioGroupCategory category) const;

    // The stored form; nothing when a volume is not finite.
    static std::optional<std::string> encode(const std::map<QFAudioGroupCategory, float>& volumes);
    // Reads the stored form as it was written. Empty or malformed data, an array of odd length
    // or a pair it does not understand gives an empty table.
    static std::map<QFAudioGroupCategory, float> decode(const host::Bytes& stored);

private:
    std::shared_ptr<AppSettings> settings_;
    std::map<QFAudioGroupCategory, float> volumes_;
    std::shared_ptr<Debouncer> debouncer_;
};

// An audio mixer's output, as the audio engine provides it.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // Linear gain: 0 silent, 1 unchanged.
    virtual void setOutputVolume(float volume) = 0;
};

// The player's volume and mute per category, driving the two mixers and persisting volumes.
// A stored volume outside 0...1 starts clamped. Mutes are never stored: every start is unmuted. Used from the
// player's queue only.
class AudioVolumes {
public:
    AudioVolumes(std::shared_ptr<AudioMixer> musicMixer, std::shared_ptr<AudioMixer> soundMixer,
                 PersistedVolumes persistedVolumes);

    float musicVolume() const { return musicVolume_; }
    float soundEffectsVolume() const { return soundEffectsVolume_; }
    bool musicMuted() const { return musicMuted_; }
    bool soundEffectsMuted() const { return soundEffectsMuted_; }

    // Assigning a volume always applies it to the mixer and schedules a write, even unchanged.
    void setMusicVolume(float volume);
    void setSoundEffectsVolume(float volume);
    // Assigning a mute applies only the output rule; nothing is stored.
    void setMusicMuted(bool muted);
    void setSoundEffectsMuted(bool muted);

    void applyMusicVolume();
    void applySoundEffectsVolume();
    // Both mixers by the output rule, without storing (at creation and after an interruption).
    void applyOutputVolumes();

    const PersistedVolumes& persistedVolumes() const { return persistedVolumes_; }

private:
    std::shared_ptr<AudioMixer> musicMixer_;
    std::shared_ptr<AudioMixer> soundMixer_;
    PersistedVolumes persistedVolumes_;
    float musicVolume_;
    float soundEffectsVolume_;
    bool musicMuted_ = false;
    bool soundEffectsMuted_ = false;
};

} // namespace platform

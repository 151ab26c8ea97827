/*
 * Keeps the music and sound effect volumes, applies them to two mixers and stores them as JSON in
 * the settings. A volume change in AudioVolumes reaches the mixer at once, then goes to
 * PersistedVolumes, which updates its map and leaves the write to a debouncer. Muting touches the
 * mixer alone, so the stored volume survives it. encode() and decode() must agree on one format, a
 * flat array alternating category and number.
 */
#include "platform/foundation/PersistedVolumes.hpp"

#include "host/json/CaseCoding.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr std::array<QFAudioGroupCategory, 2> categories = {QFAudioGroupCategory::music,
                                                            QFAudioGroupCategory::sfx};
// Runs parallel to categories: the name at an index belongs to the case at that index, so both
// arrays must change together. categoryName() and categoryFrom() spell the same two names.
constexpr std::array<std::string_view, 2> categoryNames = {"music", "sfx"};

const char* categoryName(QFAudioGroupCategory category) {
    return category == QFAudioGroupCategory::music ? "music" : "sfx";
}

std::optional<QFAudioGroupCategory> categoryFrom(const nlohmann::json& coded) {
    if (!coded.is_object()) {
        return std::nullopt;
    }
    const bool music = coded.contains("music");
    const bool sfx = coded.contains("sfx");
    // Equal flags mean that neither name is present or both are, so the category is undecided.
    // Other keys in the object are ignored.
    if (music == sfx) {
        return std::nullopt;
    }
    return music ? QFAudioGroupCategory::music : QFAudioGroupCategory::sfx;
}

} // namespace

void encodeCoded(host::Encoder& encoder, QFAudioGroupCategory category) {
    host::encodeCaseEnum(encoder, category, categories, categoryNames);
}

void decodeCoded(const host::Decoder& decoder, QFAudioGroupCategory& category) {
    category = host::decodeCaseEnum(decoder, categories, categoryNames, "QFAudioGroupCategory");
}

// The 1.0 is in seconds: a slider dragged through many values leads to one write, a second after
// the last change.
PersistedVolumes::PersistedVolumes(std::shared_ptr<AppSettings> settings, host::MainLoop& mainQueue,
                                   std::map<QFAudioGroupCategory, float> initial)
    : settings_(std::move(settings)), volumes_(std::move(initial)),
      debouncer_(Debouncer::create(mainQueue, 1.0)) {}

float PersistedVolumes::volume(QFAudioGroupCategory category) const {
    const auto found = volumes_.find(category);
    return found == volumes_.end() ? defaultVolume : found->second;
}

void PersistedVolumes::setVolume(QFAudioGroupCategory category, float volume) {
    volumes_[category] = volume;
    auto encoded = encode(volumes_);
    if (!encoded) {
        return;
    }
    // Both categories share one debouncer, so a sound effects change cancels a pending music
    // write. Nothing is lost, because the bytes hold the whole map and not just the changed entry.
    // The settings and bytes are captured by value, so the work does not refer back to this
    // object.
    debouncer_->debounce([settings = settings_, bytes = host::Bytes(encoded->begin(), encoded->end())] {
        settings->set(bytes, AppSettings::volumes());
    });
}

std::optional<std::string> PersistedVolumes::encode(const std::map<QFAudioGroupCategory, float>& volumes) {
    auto table = nlohmann::json::array();
    for (const auto& [category, volume] : volumes) {
        // JSON has no infinity or NaN; dump() would write null, which decode() refuses, taking the
        // other category's volume down with it.
        if (!std::isfinite(volume)) {
            return std::nullopt;
        }
        // Music alone at 0.5 becomes [{"music":{}},0.5].
        table.push_back(nlohmann::json{{categoryName(category), nlohmann::json::object()}});
        table.push_back(volume);
    }
    return table.dump();
}

std::map<QFAudioGroupCategory, float> PersistedVolumes::decode(const host::Bytes& stored) {
    const auto table = nlohmann::json::parse(stored.begin(), stored.end(), nullptr, false);
    if (table.is_discarded() || !table.is_array() || table.size() % 2 != 0) {
        return {};
    }
    // The record is read whole or not at all: one pair it does not understand and both
    // categories fall back to the default. Values are kept as stored; the player brings them
    // into its range.
    std::map<QFAudioGroupCategory, float> volumes;
    for (std::size_t n = 0; n + 1 < table.size(); n += 2) {
        const auto category = categoryFrom(table[n]);
        if (!category || !table[n + 1].is_number()) {
            return {};
        }
        const auto volume = table[n + 1].get<float>();
        if (!std::isfinite(volume)) {
            return {};
        }
        // If a category occurs twice, the later pair wins.
        volumes[*category] = volume;
    }
    return volumes;
}

// The two volumes are initialized from persistedVolumes_, so that member must stay declared before
// them. The clamp affects only the values used here; a stored 1.5 plays as 1.0 and is not
// rewritten at startup.
AudioVolumes::AudioVolumes(std::shared_ptr<AudioMixer> musicMixer, std::shared_ptr<AudioMixer> soundMixer,
                           PersistedVolumes persistedVolumes)
    : musicMixer_(std::move(musicMixer)), soundMixer_(std::move(soundMixer)),
      persistedVolumes_(std::move(persistedVolumes)),
      musicVolume_(std::clamp(persistedVolumes_.volume(QFAudioGroupCategory::music), 0.0f, 1.0f)),
      soundEffectsVolume_(std::clamp(persistedVolumes_.volume(QFAudioGroupCategory::sfx), 0.0f, 1.0f)) {
    applyOutputVolumes();
}

void AudioVolumes::setMusicVolume(float volume) {
    musicVolume_ = volume;
    applyMusicVolume();
}

void AudioVolumes::setSoundEffectsVolume(float volume) {
    soundEffectsVolume_ = volume;
    applySoundEffectsVolume();
}

void AudioVolumes::setMusicMuted(bool muted) {
    musicMuted_ = muted;
    // The volume itself is kept: muting at 0.4 sends 0, and unmuting sends 0.4 again.
    musicMixer_->setOutputVolume(musicMuted_ ? 0.0f : musicVolume_);
}

void AudioVolumes::setSoundEffectsMuted(bool muted) {
    soundEffectsMuted_ = muted;
    soundMixer_->setOutputVolume(soundEffectsMuted_ ? 0.0f : soundEffectsVolume_);
}

void AudioVolumes::applyMusicVolume() {
    // A change made while muted stays silent but is still stored; going from 0.4 to 0.7 is heard
    // on unmuting.
    musicMixer_->setOutputVolume(musicMuted_ ? 0.0f : musicVolume_);
    persistedVolumes_.setVolume(QFAudioGroupCategory::music, musicVolume_);
}

void AudioVolumes::applySoundEffectsVolume() {
    soundMixer_->setOutputVolume(soundEffectsMuted_ ? 0.0f : soundEffectsVolume_);
    persistedVolumes_.setVolume(QFAudioGroupCategory::sfx, soundEffectsVolume_);
}

// Leaves persistence out, unlike the two methods above, so construction schedules no write.
void AudioVolumes::applyOutputVolumes() {
    musicMixer_->setOutputVolume(musicMuted_ ? 0.0f : musicVolume_);
    soundMixer_->setOutputVolume(soundEffectsMuted_ ? 0.0f : soundEffectsVolume_);
}

} // namespace platform

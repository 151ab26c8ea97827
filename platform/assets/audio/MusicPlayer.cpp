#include "platform/assets/audio/MusicPlayer.hpp"

#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/assets/audio/QFLoadedAudioGroups.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/CaseTable.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include "host/async/Async.hpp"

#include <array>

namespace platform {
namespace {

// The group's tuning on one piece: gain lowered by a draw from its random range, then speed. A
// range that cannot be drawn from is told and counts as none, as for any sound group.
void tune(AudioEngineAudio& piece, const QFAudioGroupDefinition& d) {
    PsuedoRandomNumberGenerator generator;
    const double gainRange = detail::drawableRange(d.randomGainRange(), "gain");
    const double speedRange = detail::drawableRange(d.randomSpeedRange(), "speed");
    piece.gain = d.gain() - randomClosedUnitDouble(generator) * gainRange;
    piece.applyGain();
    piece.speed =
        d.speed() - speedRange * d.randomSpeedMidPercent() + randomClosedUnitDouble(generator) * speedRange;
    piece.applySpeed();
}

host::Task<void> runMusic(std::shared_ptr<AudioEnginePlayer> engine, QFAudioGroupDefinition definition) {
    const std::size_t count = definition.audioFileCount();
    // Nothing to play: end rather than cycle through nothing without ever waiting.
    if (count == 0)
        co_return;
    // A piece that cannot be read is a missing resource, not a fault of the program: it is told
    // once and the music plays without it (or not at all when no piece could be read).
    std::vector<std::shared_ptr<AudioEngineSound>> pieces;
    for (std::size_t i = 0; i < count; ++i) {
        try {
            pieces.push_back(co_await engine->loadAudio(definition.audioFile(static_cast<std::ptrdiff_t>(i)),
                                                        QFAudioGroupCategory::music));
        } catch (const QFAssetLoadError& error) {
            loggerFor(LogCategory::music)
                .error("failed to load music assets: " + error.localizedDescription());
        }
    }
    if (pieces.empty())
        co_return;
    while (!host::isCancelled()) {
        auto cycle = pieces;
        PsuedoRandomNumberGenerator generator;
        shuffle(generator, cycle);
        while (!cycle.empty()) {
            auto piece = std::move(cycle.back());
            cycle.pop_back();
            if (host::isCancelled())
                break;
            tune(*piece, definition);
            co_await host::trySleepFor(1.0); // cut short by a cancellation, the piece still starts
            co_await piece->play(1.0);
        }
    }
}

} // namespace

std::string_view toString(MusicType type) {
    constexpr CaseTable<MusicType, std::string_view, 5> names{
        {"ingameMain", "ingameDuringMatch", "menu", "seabattleDuringMatch", "seabattleMain"}};
    return names[type];
}

const QFAudioGroupAsset& MusicPlayer::group(MusicType type) {
    switch (type) {
    case MusicType::ingameMain:
    case MusicType::ingameDuringMatch:
        return QFAudioGroupAsset::inGameMusic();
    case MusicType::menu:
        return QFAudioGroupAsset::menuMusic();
    case MusicType::seabattleDuringMatch:
        return QFAudioGroupAsset::seaBattleDuringMatchMusic();
    case MusicType::seabattleMain:
        return QFAudioGroupAsset::seaBattleMainMusic();
    }
    return QFAudioGroupAsset::menuMusic();
}

MusicPlayer::MusicPlayer(std::shared_ptr<AudioEnginePlayer> audioEngine,
                         std::shared_ptr<host::AudioSession> session)
    : audioEngine_(std::move(audioEngine)), session_(std::move(session)) {
    if (!session_ || !audioEngine_)
        return;
    audioEngine_->setMusicMuted(session_->secondaryAudioShouldBeSilencedHint());
    // The nudge may come from any thread: the hint is read anew on the main loop, while the
    // player lives.
    std::weak_ptr<AudioEnginePlayer> engine = audioEngine_;
    std::weak_ptr<host::AudioSession> hintSource = session_;
    host::MainLoop* loop = host::MainLoop::currentOrNull();
    const auto follow = [engine, hintSource] {
        auto player = engine.lock();
        auto session = hintSource.lock();
        if (!player || !session)
            return;
        const bool silence = session->secondaryAudioShouldBeSilencedHint();
        logMessage(std::string("got silence hint to silence music: ") + (silence ? "true" : "false"),
                   LogCategory::music);
        player->setMusicMuted(silence);
    };
    muteDetection_ = session_->silenceSecondaryAudioHintChanged().sink([loop, follow](const host::Void&) {
        if (loop)
            loop->post(follow);
        else
            follow();
    });
}

MusicPlayer::~MusicPlayer() {
    if (musicPlayingTask_.isValid())
        musicPlayingTask_.cancel();
}

void MusicPlayer::play(MusicType type) {
    logMessage("play music: " + std::string(toString(type)), LogCategory::music);
    play(group(type).groupDefinition);
}

void MusicPlayer::play(const QFAudioGroupDefinition& definition) {
    if (musicPlayingTask_.isValid() && !musicPlayingTask_.isCancelled())
        musicPlayingTask_.cancel();
    musicPlayingTask_ =
        host::spawn([engine = audioEngine_, definition] { return runMusic(engine, definition); });
}

void MusicPlayer::stop() {
    logMessage("stop music", LogCategory::music);
    if (musicPlayingTask_.isValid() && !musicPlayingTask_.isCancelled())
        musicPlayingTask_.cancel();
}

} // namespace platform

#pragma once

#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"

#include "host/async/Spawn.hpp"
#include "host/audio/AudioSession.hpp"
#include "host/reactive/Cancellable.hpp"

#include <memory>
#include <string_view>

namespace platform {

// The kinds of background music, each the pieces of one platform sound group.
enum class MusicType { ingameMain, ingameDuringMatch, menu, seabattleDuringMatch, seabattleMain };
std::string_view toString(MusicType type);

// Plays one kind of music at a time on the music mixer: an endless shuffled sequence of the
// group's pieces, each after a second of silence. The music is muted while the sound session
// hints that another program's sound should be heard instead. Main loop only.
class MusicPlayer {
public:
    explicit MusicPlayer(std::shared_ptr<AudioEnginePlayer> audioEngine,
                         std::shared_ptr<host::AudioSession> session = host::sharedAudioSession());
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Replaces whatever plays (its piece fades out over a second) by this music, started over.
    void play(MusicType type);
    // The same with the pieces of any music group. A group without files plays nothing.
    void play(const QFAudioGroupDefinition& group);
    // Ends the music; the sounding piece fades out over a second.
    void stop();
    // True while a music loop runs (loading, pausing or playing).
    bool isPlaying() const { return musicPlayingTask_.isValid() && !musicPlayingTask_.isFinished(); }

    static const QFAudioGroupAsset& group(MusicType type);

private:
    std::shared_ptr<AudioEnginePlayer> audioEngine_;
    host::TaskHandle<void> musicPlayingTask_;
    std::shared_ptr<host::AudioSession> session_;
    // Follows the session's silence hint for as long as this player lives.
    host::AnyCancellable muteDetection_;
};

} // namespace platform

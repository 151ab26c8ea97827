/*
 * Holds one process-wide session, made on first use, behind a getter and a setter.
 */
#include "host/audio/AudioSession.hpp"

namespace host {

namespace {

std::shared_ptr<AudioSession>& shared() {
    static std::shared_ptr<AudioSession> session = std::make_shared<DesktopAudioSession>();
    return session;
}

} // namespace

std::shared_ptr<AudioSession> sharedAudioSession() {
    return shared();
}

void setSharedAudioSession(std::shared_ptr<AudioSession> session) {
    // Null puts a fresh desktop session in place, so callers keep getting one.
    shared() = session ? std::move(session) : std::make_shared<DesktopAudioSession>();
}

} // namespace host

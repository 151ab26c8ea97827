#pragma once

#include "platform/assets/QFAudioGroupDefinition.hpp"

#include "host/json/UUID.hpp"

namespace platform {

// A sound group's catalogue entry: its definition under an identity drawn when it is made.
// Copies of one asset are equal; two assets made from equal definitions are different keys.
struct QFAudioGroupAsset {
    QFAudioGroupDefinition groupDefinition;
    host::UUID id;

    explicit QFAudioGroupAsset(QFAudioGroupDefinition definition)
        : groupDefinition(std::move(definition)), id(host::UUID::random()) {}

    bool operator==(const QFAudioGroupAsset& other) const { return id == other.id; }

    // The platform's shared sound groups over the audio catalogue's files
    // (QFPlatformAudioGroups.cpp). Each is made once, at first use, from any thread.
    static const QFAudioGroupAsset& uiClick();
    static const QFAudioGroupAsset& grab();
    static const QFAudioGroupAsset& uiHover();
    static const QFAudioGroupAsset& placingPieceSoft();
    static const QFAudioGroupAsset& placeDiskPiece();
    static const QFAudioGroupAsset& flipDiskPiece();
    static const QFAudioGroupAsset& chimes();
    static const QFAudioGroupAsset& positive();
    static const QFAudioGroupAsset& negative();
    static const QFAudioGroupAsset& hoverPiece();
    static const QFAudioGroupAsset& oneDieThrow();
    static const QFAudioGroupAsset& twoDiceThrow();
    static const QFAudioGroupAsset& threeDiceThrow();
    static const QFAudioGroupAsset& fourDiceThrow();
    static const QFAudioGroupAsset& fiveDiceThrow();
    static const QFAudioGroupAsset& dieLock();
    static const QFAudioGroupAsset& dieUnlock();
    static const QFAudioGroupAsset& respawnDie();
    static const QFAudioGroupAsset& arrangeDice();
    static const QFAudioGroupAsset& diceMovePhysics();
    static const QFAudioGroupAsset& placingPiece();
    static const QFAudioGroupAsset& inGameMusic();
    static const QFAudioGroupAsset& seaBattleMainMusic();
    static const QFAudioGroupAsset& seaBattleDuringMatchMusic();
    static const QFAudioGroupAsset& menuMusic();
};

} // namespace platform

template <> struct std::hash<platform::QFAudioGroupAsset> {
    std::size_t operator()(const platform::QFAudioGroupAsset& a) const noexcept {
        return std::hash<host::UUID>{}(a.id);
    }
};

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
};

} // namespace platform

template <> struct std::hash<platform::QFAudioGroupAsset> {
    std::size_t operator()(const platform::QFAudioGroupAsset& a) const noexcept { return std::hash<host::UUID>{}(a.id); }
};

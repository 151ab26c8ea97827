#pragma once

#include <functional>
#include <string>

namespace platform {

// Assets that are nothing but the location of one file. The URL is a complete file URL,
// compared as text: two spellings of one path are two assets.
struct QFMeshAsset {
    std::string url;
    bool operator==(const QFMeshAsset&) const = default;
};

// `essential` marks a picture that carries what the player must see to play (the faces of a
// deck of cards): when it cannot be read, what wears it fails to load instead of wearing a
// plain stand-in. It is how the picture is asked for, not which file it is: two asks of one
// URL are one asset.
struct QFTextureAsset {
    std::string url;
    bool essential = false;
    bool operator==(const QFTextureAsset& other) const { return url == other.url; }
};

struct QFAudioAsset {
    std::string url;
    bool operator==(const QFAudioAsset&) const = default;
};

} // namespace platform

template <> struct std::hash<platform::QFMeshAsset> {
    std::size_t operator()(const platform::QFMeshAsset& a) const noexcept {
        return std::hash<std::string>{}(a.url);
    }
};
template <> struct std::hash<platform::QFTextureAsset> {
    std::size_t operator()(const platform::QFTextureAsset& a) const noexcept {
        return std::hash<std::string>{}(a.url);
    }
};
template <> struct std::hash<platform::QFAudioAsset> {
    std::size_t operator()(const platform::QFAudioAsset& a) const noexcept {
        return std::hash<std::string>{}(a.url);
    }
};

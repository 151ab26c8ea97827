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

struct QFTextureAsset {
    std::string url;
    bool operator==(const QFTextureAsset&) const = default;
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

#pragma once

#include "host/storage/ResourceBundle.hpp"

#include <functional>
#include <string>

namespace platform {

// A sky box: an environment resource (image-based lighting and sky) named inside a catalogue's
// resource bundle, e.g. "VirtualEnvironmentsSkybox/SimpleLibrary/LibraryIBL". No URL is formed;
// the loader asks the bundle for the environment of that name.
struct QFSkyboxAsset {
    host::ResourceBundle bundle;
    std::string name;
    // Equal when bundle and name are; the hash feeds the name only.
    bool operator==(const QFSkyboxAsset&) const = default;
};

} // namespace platform

template <> struct std::hash<platform::QFSkyboxAsset> {
    std::size_t operator()(const platform::QFSkyboxAsset& a) const noexcept {
        return std::hash<std::string>{}(a.name);
    }
};

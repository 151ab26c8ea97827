/*
 * Keeps GLSL sources in maps by function name, with what is known of each function under the same
 * name, and raises the revision at every registration, even of unchanged text.
 */
#include "host/render/ShaderLibrary.hpp"

namespace host {

void ShaderLibrary::registerSurface(std::string name, std::string source, bool stillWithoutCustom) {
    if (stillWithoutCustom)
        stillWithoutCustom_.insert(name);
    else
        stillWithoutCustom_.erase(name);
    // Comes after the set is updated, because it moves the name away.
    surfaces_[std::move(name)] = std::move(source);
    ++revision_;
}

void ShaderLibrary::registerGeometry(std::string name, std::string source,
                                     std::optional<GeometryReach> reach) {
    if (reach) {
        reaches_[name] = *reach;
    } else {
        // Without this, the reach of a replaced function would be applied to its successor.
        reaches_.erase(name);
    }
    geometries_[std::move(name)] = std::move(source);
    ++revision_;
}

// The pointer leads into the map: registering the same name again changes the text behind it,
// while other names leave it valid.
const std::string* ShaderLibrary::surface(const std::string& name) const {
    auto it = surfaces_.find(name);
    return it != surfaces_.end() ? &it->second : nullptr;
}

bool ShaderLibrary::isStillWithoutCustom(const std::string& surfaceName) const {
    return stillWithoutCustom_.contains(surfaceName);
}

const std::string* ShaderLibrary::geometry(const std::string& name) const {
    auto it = geometries_.find(name);
    return it != geometries_.end() ? &it->second : nullptr;
}

const GeometryReach* ShaderLibrary::geometryReach(const std::string& name) const {
    auto it = reaches_.find(name);
    return it != reaches_.end() ? &it->second : nullptr;
}

// Names come sorted, as the map holds them, not in order of registration.
std::vector<std::string> ShaderLibrary::surfaceNames() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : surfaces_)
        names.push_back(name);
    return names;
}

std::vector<std::string> ShaderLibrary::geometryNames() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : geometries_)
        names.push_back(name);
    return names;
}

} // namespace host

#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace host {

// How far a geometry function may move a vertex from where the mesh has it, in the model's
// own units: `distance` plus, for each lane of the material's custom value, its size times
// `perCustomLane`. What the renderer knows of it decides how much of the screen a part that
// moves its vertices may cover; a function registered without one may cover any pixel.
struct GeometryReach {
    float distance = 0.0f;
    std::array<float, 4> perCustomLane{};
};

// The GLSL functions custom materials name (CustomMaterial::surfaceShader and
// ::geometryModifier), registered by those names.
//
// A surface source defines `void customSurface(inout Surface s, SurfaceInput i)`; a geometry
// source defines `void customGeometry(inout GeometryInput g)` (see ShaderSources.hpp for the
// structures and the uniforms they may read). Sources may define helper functions beside them.
// `withBuiltIns()` holds a program for every name the catalogues use.
class ShaderLibrary {
public:
    ShaderLibrary() = default;
    static ShaderLibrary withBuiltIns();

    // Replaces any source registered under the name. `stillWithoutCustom`: whatever the
    // function does with the time it does only through the material's custom value, so a
    // material whose custom value is all 0 does not change with time (a glow that pulses only
    // while it is lit).
    void registerSurface(std::string name, std::string source, bool stillWithoutCustom = false);
    void registerGeometry(std::string name, std::string source,
                          std::optional<GeometryReach> reach = std::nullopt);

    // Null when nothing is registered under the name.
    const std::string* surface(const std::string& name) const;
    const std::string* geometry(const std::string& name) const;
    // Null when the function was registered without a reach (or not at all).
    const GeometryReach* geometryReach(const std::string& name) const;
    bool isStillWithoutCustom(const std::string& surfaceName) const;
    std::vector<std::string> surfaceNames() const;
    std::vector<std::string> geometryNames() const;
    // Counts registrations, so that a renderer knows when to rebuild its programs.
    unsigned revision() const { return revision_; }

private:
    std::map<std::string, std::string> surfaces_;
    std::map<std::string, std::string> geometries_;
    std::map<std::string, GeometryReach> reaches_;
    std::set<std::string> stillWithoutCustom_;
    unsigned revision_ = 0;
};

} // namespace host

#pragma once

#include <map>
#include <string>
#include <vector>

namespace host {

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

    // Replaces any source registered under the name.
    void registerSurface(std::string name, std::string source);
    void registerGeometry(std::string name, std::string source);

    // Null when nothing is registered under the name.
    const std::string* surface(const std::string& name) const;
    const std::string* geometry(const std::string& name) const;
    std::vector<std::string> surfaceNames() const;
    std::vector<std::string> geometryNames() const;
    // Counts registrations, so that a renderer knows when to rebuild its programs.
    unsigned revision() const { return revision_; }

private:
    std::map<std::string, std::string> surfaces_;
    std::map<std::string, std::string> geometries_;
    unsigned revision_ = 0;
};

} // namespace host

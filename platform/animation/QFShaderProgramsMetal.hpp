#pragma once

#include "platform/assets/types/QFShaderAsset.hpp"

#include "host/scene/Material.hpp"

#include <set>
#include <string>
#include <variant>

namespace platform {

// Which shader functions draw each effect. The functions are named entries of the renderer's
// shader library; here they are data.
class QFShaderProgramsMetal {
public:
    struct Program {
        struct surfaceOnly {
            std::string surfaceShaderFunction;
            host::LightingModel lightingModel;
        };
        struct geometryOnly {
            std::string geometryModifierFunction;
            host::LightingModel lightingModel;
        };
        struct both {
            std::string surfaceShaderFunction;
            std::string geometryModifierFunction;
            host::LightingModel lightingModel;
        };
        std::variant<surfaceOnly, geometryOnly, both> value;
    };

    static Program program(QFShaderAsset shader);
};

// The functions a shader library holds. Looking up one it lacks is a broken build.
class ShaderLibrary {
public:
    explicit ShaderLibrary(std::set<std::string> functionNames) : functionNames_(std::move(functionNames)) {}
    // The application's library: every function the program table names.
    static ShaderLibrary applicationDefault();
    bool contains(const std::string& name) const { return functionNames_.contains(name); }

private:
    std::set<std::string> functionNames_;
};

} // namespace platform

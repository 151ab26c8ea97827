#include "host/render/ShaderLibrary.hpp"
#include "platform/animation/QFShaderProgramsMetal.hpp"

#include <gtest/gtest.h>

namespace tools {
namespace {

// Every function the material factory's program table names has a GLSL program in the
// renderer, so no catalogue material is drawn as a plain stand-in.
TEST(ShaderCoverage, EveryFunctionOfTheProgramTableIsBuiltIntoTheRenderer) {
    const host::ShaderLibrary library = host::ShaderLibrary::withBuiltIns();
    for (platform::QFShaderAsset shader : platform::allShaderAssets()) {
        std::visit(
            [&](const auto& p) {
                if constexpr (requires { p.surfaceShaderFunction; }) {
                    EXPECT_NE(library.surface(p.surfaceShaderFunction), nullptr) << p.surfaceShaderFunction;
                }
                if constexpr (requires { p.geometryModifierFunction; }) {
                    EXPECT_NE(library.geometry(p.geometryModifierFunction), nullptr)
                        << p.geometryModifierFunction;
                }
            },
            platform::QFShaderProgramsMetal::program(shader).value);
    }
}

} // namespace
} // namespace tools

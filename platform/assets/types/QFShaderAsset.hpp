#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

// The custom surface shader effects, in declaration order. The programs behind each case are
// chosen by the material factory.
enum class QFShaderAsset {
    WinScreenThreads,
    FresnelGlowSurfaceShader,
    FresnelGlowPulsate,
    FresnelGlowPulsateDice,
    PulsateDoubleCube,
    ScrollingEmissive,
    ScrollingEmissivePBR,
    planeVisualiser,
    pulsatingEmissive,
    cosEmissive,
    brighterUnlit,
    debugResolution,
    cardSurface,
    cardTraySurface,
    seaSurface,
    seaBattleGrid,
    seaRipples,
    rhombDissolve,
    rhombDissolveTransparent,
    dissolveLibrary,
    smoke,
    explosion,
    menuPanelGlow,
    boat,
    nameTagBorder,
    playerTurnCircle,
    radialSwap,
    seaBattleBoardProps,
    seaBattleBoardSoil,
    FlipBook,
};

inline constexpr std::size_t qfShaderAssetCount = 30;

// Every case in declaration order.
const std::array<QFShaderAsset, qfShaderAssetCount>& allShaderAssets();

// The case name, capitalisation as declared.
std::string_view toString(QFShaderAsset shader);

} // namespace platform

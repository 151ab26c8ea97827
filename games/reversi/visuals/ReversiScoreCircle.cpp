/*
 * Computes a soft-edged circle of one grey pixel by pixel and hangs it on a small upright plane.
 * The pixels go into an RGBA bitmap, the bitmap becomes a texture, and the texture becomes the
 * colour of the returned entity's material. The soft edge lives in the alpha channel alone, so the
 * material has to blend for it to show.
 */
#include "games/reversi/visuals/ReversiScoreCircle.hpp"

#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <cmath>

namespace reversi {

std::shared_ptr<host::TextureResource> makeScoreCircleTexture(float grey) {
    constexpr int size = 880;
    constexpr double centre = 440.0, radius = 440.0, solidUntil = 0.9090909;
    host::RgbaBitmap bitmap{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    const auto level = static_cast<std::uint8_t>(std::lround(std::clamp(grey, 0.0f, 1.0f) * 255.0f));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double r = std::hypot(x + 0.5 - centre, y + 0.5 - centre) / radius;
            // Full alpha holds up to 400 of the 440 pixels of radius, then falls in a straight
            // line: at 420 pixels r is about 0.955 and alpha about 0.5. In the corners r is above
            // 1, and the max keeps alpha from going negative before the cast to a byte.
            const double alpha =
                r <= solidUntil ? 1.0 : std::max(0.0, 1.0 - (r - solidUntil) / (1.0 - solidUntil));
            std::uint8_t* p =
                &bitmap.pixels[(static_cast<std::size_t>(y) * size + static_cast<std::size_t>(x)) * 4];
            p[0] = p[1] = p[2] = level;
            p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0));
        }
    }
    return host::TextureResource::make(std::move(bitmap));
}

std::shared_ptr<host::Entity> makeScoreCircle(float grey) {
    auto texture = makeScoreCircleTexture(grey);
    if (!texture) {
        platform::logGameMessage("[ERROR REVERSI] - Could not create score circle image",
                                 platform::SessionType::reversi);
        return nullptr;
    }
    host::UnlitMaterial material;
    material.color.texture = host::MaterialTexture{std::move(texture)};
    material.blending = host::Blending::transparent(1.0f);
    // A grey of exactly 0.5 takes the white name.
    auto circle = host::ModelEntity::make(
        grey < 0.5f ? "Reversi Black Circle" : "Reversi White Circle",
        host::ModelComponent{host::MeshResource::generateHorizontalPlane(0.025f, 0.025f), {material}});
    // The plane lies in x-z; a quarter turn stands it in x-y, facing +z.
    circle->setOrientation(glm::quat(0.70710677f, 0.70710677f, 0.0f, 0.0f));
    return circle;
}

} // namespace reversi

#pragma once

#include "host/scene/TextureResource.hpp"
#include "host/scene/Entity.hpp"
#include "host/scene/Material.hpp"
#include "host/scene/Scene.hpp"
#include "host/scene/SceneBackground.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>

namespace platform {

// Pictures of a game's table for tests: a plain table top under the game's root, a camera
// framing it, and a dark backdrop. Asserted by regions and colours, never by exact bytes.
struct TablePicture {
    struct Look {
        // The table top: a box this wide and deep, its top face at height 0.
        float width = 1.6f, depth = 1.2f;
        host::Color tableColor{0.42f, 0.27f, 0.16f, 1.0f};
        float tableRoughness = 0.7f;
    };

    std::shared_ptr<host::Scene> scene = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> anchor = host::Entity::make("anchor");
    // Where the game's presentation goes.
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<host::Entity> camera;
    host::SceneBackground background = backdrop();

    explicit TablePicture(const Look& look);
    TablePicture() : TablePicture(Look{}) {}

    // Points the camera at `focus` from `distance` along `direction`.
    void aim(glm::vec3 focus, glm::vec3 direction, float distance, glm::vec3 up = {0.0f, 1.0f, 0.0f});

    // Renders 1280 x 720; see `takePicture`.
    std::optional<host::RgbaBitmap> take(const std::string& name) const;

    // The dark backdrop of every table picture.
    static host::SceneBackground backdrop();
    // A wooden (or felt) table top to put under a game's root.
    static std::shared_ptr<host::Entity> makeTableTop(const Look& look);
};

// Renders the scene off-screen and writes it as `<name>.png` into the folder PLAYDEN_PICTURES
// names (if set). Nothing when no off-screen renderer is available.
std::optional<host::RgbaBitmap> takePicture(const host::Scene& scene, const host::Entity& camera,
                                            const host::SceneBackground& background, const std::string& name,
                                            int widthPx = 1280, int heightPx = 720);

} // namespace platform

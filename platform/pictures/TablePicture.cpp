/*
 * Sets up a small scene around a game's table and renders it off-screen. The constructor hangs the
 * game's root, the table top and the camera under one anchor but does not place the camera, so aim
 * comes before take. take hands the scene to takePicture, which also works for scenes built
 * elsewhere.
 */
#include "platform/pictures/TablePicture.hpp"

#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"

#include <cstdlib>
#include <filesystem>

namespace platform {

TablePicture::TablePicture(const Look& look) : camera(host::PerspectiveCamera::makeEntity()) {
    scene->addAnchor(anchor);
    anchor->addChild(gameRoot);
    anchor->addChild(makeTableTop(look));
    anchor->addChild(camera);
}

void TablePicture::aim(glm::vec3 focus, glm::vec3 direction, float distance, glm::vec3 up) {
    // Only the heading of `direction` counts, not its length: focus (0, 0, 0), direction (0, 0, 5)
    // and distance 2 put the camera at (0, 0, 2). A zero direction has no heading and must not be
    // passed.
    camera->look(focus, focus + glm::normalize(direction) * distance, up, nullptr);
}

std::optional<host::RgbaBitmap> TablePicture::take(const std::string& name) const {
    return takePicture(*scene, *camera, background, name);
}

host::SceneBackground TablePicture::backdrop() {
    host::SceneBackground background;
    background.kind = host::SceneBackground::SolidColor{{0.16f, 0.18f, 0.22f, 1.0f}};
    return background;
}

std::shared_ptr<host::Entity> TablePicture::makeTableTop(const Look& look) {
    host::PhysicallyBasedMaterial top;
    top.baseColor.tint = look.tableColor;
    top.roughness = {look.tableRoughness, std::nullopt};
    auto table = host::ModelEntity::make(
        "table", {host::MeshResource::generateBox({look.width, 0.04f, look.depth}), {top}});
    // The box is 0.04 high and centred on its origin, so lowering it by half that makes it span
    // -0.04 to 0.
    table->setPosition({0.0f, -0.02f, 0.0f});
    return table;
}

std::optional<host::RgbaBitmap> takePicture(const host::Scene& scene, const host::Entity& camera,
                                            const host::SceneBackground& background, const std::string& name,
                                            int widthPx, int heightPx) {
    std::string error;
    auto pictures = host::OffscreenPicture::create(&error);
    if (!pictures)
        return std::nullopt;
    host::RgbaBitmap image = pictures->render(scene, camera, background, widthPx, heightPx);
    if (const char* folder = std::getenv("PLAYDEN_PICTURES")) {
        // An existing folder is fine, but one that cannot be created throws.
        std::filesystem::create_directories(folder);
        host::writePng(image, std::string(folder) + "/" + name + ".png");
    }
    return image;
}

} // namespace platform

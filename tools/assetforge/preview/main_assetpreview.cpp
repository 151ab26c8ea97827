// A picture of the shared stand-ins as a player would see them: the library dome, the basic
// table, a board shadow and a few interface pieces, lit by the library's environment.
//
//   assetpreview out.png [--size 1280x800] [--close]
//
// Materials are made here straight from the catalogue definitions (textures by channel), a
// small stand-in for the asset loader, so that the forge's output can be looked at on its own.
#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "core3dassets/VirtualEnvironmentsSkybox3DAssetsSmall/VirtualEnvironmentsSkybox3DAssetsSmall.hpp"
#include "core3dassets/VirtualTables3DAssetsSmall/VirtualTables3DAssetsSmall.hpp"

#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/storage/ResourceURL.hpp"

#include <glm/gtc/quaternion.hpp>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

using Channel = platform::QFMaterialTextureChannel;

// Returns the texture for an asset and a semantic, loading it on first request. The semantic is
// part of the key, so one URL asked for as color and as raw gives two separate entries, each
// loaded in its own way. The static map keeps a reference to every loaded texture until the
// program ends.
std::shared_ptr<host::TextureResource> texture(const platform::QFTextureAsset& asset,
                                               host::TextureSemantic semantic) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<host::TextureResource>> cache;
    auto& slot = cache[{asset.url, static_cast<int>(semantic)}];
    // The lookup has already inserted an empty pointer for a new key. A load that yields null
    // leaves the slot empty, so the next request for that key tries again.
    if (!slot)
        slot = host::TextureResource::load(host::resourceFilePath(asset.url).string(), semantic);
    return slot;
}

// Gives nullopt both when the definition has no such channel and when its texture fails to load.
// Callers therefore treat an unreadable map as an absent one and carry on without it.
std::optional<host::MaterialTexture> channel(const platform::QFMaterialDefinition& d, Channel c,
                                             host::TextureSemantic s) {
    auto it = d.textures.find(c);
    if (it == d.textures.end())
        return std::nullopt;
    if (auto t = texture(it->second, s))
        return host::MaterialTexture{t};
    return std::nullopt;
}

// Picks the material by the definition's type: occlusion takes no textures at all, unlit takes
// base color and opacity, and every other type is built as physically based.
host::Material materialOf(const platform::QFMaterialAsset& asset) {
    using S = host::TextureSemantic;
    const auto& d = asset.materialDefinition;
    const auto opacity = channel(d, Channel::opacity, S::raw);
    if (std::holds_alternative<platform::QFMaterialType::occlusion>(d.type.value))
        return host::OcclusionMaterial{};
    if (std::holds_alternative<platform::QFMaterialType::unlit>(d.type.value)) {
        host::UnlitMaterial m;
        m.color.texture = channel(d, Channel::baseColor, S::color);
        if (opacity)
            m.blending = host::Blending::transparent(1.0f, opacity);
        return m;
    }
    host::PhysicallyBasedMaterial m;
    m.baseColor.texture = channel(d, Channel::baseColor, S::color);
    // The 1.0 factor is set only together with a map. Without one, the material keeps its own
    // default value; roughness below works the same way.
    if (auto t = channel(d, Channel::metallic, S::raw))
        m.metallic = {1.0f, t};
    if (auto t = channel(d, Channel::roughness, S::raw))
        m.roughness = {1.0f, t};
    m.normal.texture = channel(d, Channel::normal, S::normal);
    // White is set only when there is a map, so a material without an emissive channel keeps its
    // default emissive color.
    if (auto t = channel(d, Channel::emissive, S::color)) {
        m.emissiveColor.color = host::Color::white();
        m.emissiveColor.texture = t;
    }
    if (opacity)
        m.blending = host::Blending::transparent(1.0f, opacity);
    return m;
}

// The model flattened, with the catalogue's materials in its slots.
std::shared_ptr<host::ModelEntity> place(host::Entity& parent, const platform::QFModelAsset& asset,
                                         host::Vec3 position, host::Quat rotation = host::Quat(1, 0, 0, 0),
                                         float scale = 1.0f) {
    // A model that cannot be loaded is reported and skipped: nothing is added to the parent and
    // null is returned. The calls in main ignore the result, so the picture is still made from the
    // remaining models.
    auto loaded = host::loadModel(host::resourceFilePath(asset.modelDefinition.meshName.url).string());
    if (!loaded) {
        std::fprintf(stderr, "assetpreview: %s\n", loaded.error.c_str());
        return nullptr;
    }
    auto entity = host::flattenModel(*loaded.entity);
    std::vector<host::Material> materials;
    // The position in materialNames is the slot in the model, so the order must be kept. The
    // finished list replaces the materials that came with the loaded file.
    for (const auto& m : asset.modelDefinition.materialNames)
        materials.push_back(materialOf(m));
    entity->model()->materials = materials;
    entity->setPosition(position);
    entity->setOrientation(rotation);
    entity->setScale(host::Vec3(scale));
    parent.addChild(entity);
    return entity;
}

} // namespace

// Exit codes: 0 for a written picture, 1 when the renderer or the PNG fails, 2 for bad arguments.
// If several output names are given, the last one wins.
int main(int argc, char** argv) {
    std::string out;
    int width = 1280, height = 800;
    bool close = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            // Both numbers must parse and lie in 1 to 8192: 1280x800 passes, 0x800 and 9000x800
            // end the program.
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0 ||
                width > 8192 || height > 8192)
                return 2;
        } else if (std::strcmp(argv[i], "--close") == 0) {
            close = true;
        } else {
            out = argv[i];
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: assetpreview out.png [--size WxH] [--close]\n");
        return 2;
    }
    using namespace assets3d;
    auto scene = std::make_shared<host::Scene>();
    auto root = host::Entity::make("root");
    scene->addAnchor(root);
    place(*root,
          VirtualEnvironmentsSkybox3DAssetsSmall::
              virtualEnvironmentsSkyboxSimpleLibraryUnlitLibrarySkyboxDomeModel(),
          {0, 0, 0});
    place(*root, VirtualTables3DAssetsSmall::virtualTablesBasicBasicVirtualTableModelModel(), {0, 0, 0});
    place(*root, AO3DAssetsSmall::aoaoaoChessBoardModel(), {0, 0, 0});
    // A quarter turn back about x takes +z to +y and +y to -z, so a piece modelled facing +z lies
    // face up with its top edge away from the camera.
    const host::Quat flat = glm::angleAxis(-glm::half_pi<float>(), host::Vec3(1, 0, 0));
    // 0.9 rad is about 52 degrees, so a +z face ends up pointing at roughly (0, 0.78, 0.62), up
    // and towards the camera.
    const host::Quat tilted = glm::angleAxis(-0.9f, host::Vec3(1, 0, 0));
    place(*root, UI3DAssetsSmall::uiButtonNeutralDefaultButtonRectlongModel(), {-0.09f, 0.02f, 0.3f}, tilted);
    place(*root, UI3DAssetsSmall::uiButtonNegativeHoveredButtonRectlongModel(), {0.06f, 0.02f, 0.3f}, tilted);
    place(*root, UI3DAssetsSmall::uiButtonNeutralDefaultUIRoundButtonPlayModel(), {0.18f, 0.006f, 0.3f},
          flat);
    place(*root, UI3DAssetsSmall::uiButtonNegativeDefaultUIRoundButtonCloseModel(), {0.24f, 0.006f, 0.3f},
          flat);
    place(*root, UI3DAssetsSmall::uiButtonPressedUIRoundButtonShuffleModel(), {0.30f, 0.006f, 0.3f}, flat);
    // Shares position and rotation with the play button above, so move the two together.
    place(*root, AO3DAssetsSmall::aoaoaoRoundButtonModel(), {0.18f, 0.006f, 0.3f}, flat);
    place(*root, UI3DAssetsSmall::uiNameTagIconPlateBlueNameTagIconModel(), {-0.3f, 0.004f, -0.1f}, flat,
          1.5f);
    // The rim repeats its plate's position, rotation and scale; change one and the other must
    // follow.
    place(*root, UI3DAssetsSmall::uiNameTagIconRimNameTagIconRimModel(), {-0.3f, 0.004f, -0.1f}, flat, 1.5f);
    place(*root, UI3DAssetsSmall::uiNameTagIconPlateAIRedNameTagIconModel(), {0.3f, 0.004f, -0.1f}, flat,
          1.5f);
    place(*root, UI3DAssetsSmall::uiNameTagIconRimNameTagIconRimModel(), {0.3f, 0.004f, -0.1f}, flat, 1.5f);
    place(*root, UI3DAssetsSmall::uiFeedbackBaseModel(), {-0.1f, 0.0f, 0.05f});
    place(*root, UI3DAssetsSmall::uiOpponentsLastMovecirclecircleModel(), {0.1f, 0.0f, 0.05f});
    place(*root, UI3DAssetsSmall::uiCheckmarkCheckmarkModel(), {0.0f, 0.0f, -0.1f}, host::Quat(1, 0, 0, 0),
          2.0f);
    // The opposite turn to flat: +y goes to +z, and +z goes to -y.
    place(*root, UI3DAssetsSmall::uiHintBoxHintBoxModel(), {0.0f, 0.0f, 0.15f},
          glm::angleAxis(glm::half_pi<float>(), host::Vec3(1, 0, 0)));
    place(*root, UI3DAssetsSmall::uiScoreWedgeCustomRoundFourPlayersModel(), {0.0f, 0.004f, -0.22f}, flat);

    auto camera = host::PerspectiveCamera::makeEntity("camera");
    root->addChild(camera);
    // Both views aim at (0, 0, 0.05). The close one stands about 0.83 units from that point, the
    // default one about 1.9.
    const host::Vec3 from = close ? host::Vec3(0, 0.45f, 0.75f) : host::Vec3(0, 1.1f, 1.6f);
    camera->look({0, 0, 0.05f}, from, {0, 1, 0}, nullptr);

    const auto skybox = VirtualEnvironmentsSkybox3DAssetsSmall::libraryIBL();
    auto light = host::TextureResource::load(
        host::environmentFilePath(skybox.bundle.path(), skybox.name).string(), host::TextureSemantic::color);
    host::SceneBackground background;
    background.kind = host::SceneBackground::Dome{};
    background.lighting = host::EnvironmentResource::make(skybox.name, light);

    std::string error;
    auto pictures = host::OffscreenPicture::create(&error);
    if (!pictures) {
        std::fprintf(stderr, "assetpreview: no off-screen renderer: %s\n", error.c_str());
        return 1;
    }
    scene->update(0.0);
    const auto image = pictures->render(*scene, *camera, background, width, height);
    if (!host::writePng(image, out, &error)) {
        std::fprintf(stderr, "assetpreview: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

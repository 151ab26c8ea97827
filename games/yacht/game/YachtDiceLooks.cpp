/*
 * Turns a dice theme into a model, two textures and two surface numbers, and those into materials.
 * `of` picks the catalogue's entries and marks the pictures as essential; nothing is loaded for
 * the materials until `unlockedMaterial` or `lockedMaterial` is called. Both go through one
 * helper, so the free and the held look differ in base colour, glow and sheen but share normal
 * map, metallic and roughness.
 */
#include "games/yacht/game/YachtDiceLooks.hpp"

#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"

#include "platform/assets/EssentialFaces.hpp"
#include "platform/assets/loader/CatalogueTexture.hpp"

#include <utility>

namespace yacht {

namespace {

namespace Catalogue = Yacht3DAssetsSmall;

host::MaterialTexture texture(const platform::QFTextureAsset& asset, host::TextureSemantic semantic) {
    return {platform::loadCatalogueTexture(asset, semantic)};
}

// The normal map is fixed here rather than passed in, so a theme can change colour and surface but
// not relief.
host::PhysicallyBasedMaterial look(const platform::QFTextureAsset& baseColor, float metallic,
                                   float roughness) {
    host::PhysicallyBasedMaterial material;
    material.baseColor.texture = texture(baseColor, host::TextureSemantic::color);
    material.metallic.scale = metallic;
    material.roughness.scale = roughness;
    material.normal.texture = texture(Catalogue::diceNormalTexture(), host::TextureSemantic::normal);
    return material;
}

// The looks of a theme as the catalogue names them.
YachtDiceLooks cataloguedLooks(platform::DiceTheme theme) {
    // Classic leaves the switch for the return below it, which also serves a value outside the
    // listed themes. Each result is filled by position: model, free texture, locked texture,
    // metallic, roughness. Gold, for example, gives metallic 0.6 and roughness 0.3, and borrows
    // the classic locked texture.
    switch (theme) {
    case platform::DiceTheme::woodGold:
        return {Catalogue::yachtDiceWoodGoldUnlockedDiceWoodGoldModel(),
                Catalogue::diceWoodGoldBaseColorTexture(), Catalogue::diceWoodGoldLockedBaseColorTexture(),
                0.0f, 0.55f};
    case platform::DiceTheme::gold:
        return {Catalogue::yachtDiceClassicUnlockedDiceModel(), Catalogue::diceGoldBaseColorTexture(),
                Catalogue::diceLockedBaseColorTexture(), 0.6f, 0.3f};
    case platform::DiceTheme::red:
        return {Catalogue::yachtDiceClassicUnlockedDiceModel(), Catalogue::diceRedBaseColorTexture(),
                Catalogue::diceRedLockedBaseColorTexture(), 0.0f, 0.35f};
    case platform::DiceTheme::classic:
        break;
    }
    return {Catalogue::yachtDiceClassicUnlockedDiceModel(), Catalogue::diceBaseColorTexture(),
            Catalogue::diceLockedBaseColorTexture(), 0.0f, 0.4f};
}

} // namespace

// Dice with plain faces could not be read, free or held: their pictures are asked for as
// essential, so that an unreadable one keeps the game from opening, named.
YachtDiceLooks YachtDiceLooks::of(platform::DiceTheme theme) {
    YachtDiceLooks looks = cataloguedLooks(theme);
    looks.model = platform::withEssentialFaces(std::move(looks.model));
    // The flags travel with the texture assets into the loader, so they must be set before a
    // material is asked for.
    looks.unlocked.essential = true;
    looks.locked.essential = true;
    return looks;
}

host::Material YachtDiceLooks::unlockedMaterial() const {
    return look(unlocked, metallic, roughness);
}

host::Material YachtDiceLooks::lockedMaterial() const {
    auto material = look(locked, metallic, roughness);
    // Glow and sheen are added after the shared look is built; adding them in the helper would
    // light the free dice too.
    material.emissiveColor.color = host::Color{0.22f, 0.16f, 0.02f, 1.0f};
    material.sheen = host::BaseColorParameter{host::Color{1.0f, 0.85f, 0.4f, 1.0f}, std::nullopt};
    return material;
}

} // namespace yacht

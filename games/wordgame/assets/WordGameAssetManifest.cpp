/*
 * Turns loaded typewriter and meter models into a manifest by finding nodes by name and reading
 * their placements. fromModels does the work with the small helpers, which throw
 * WordGameAssetError at the first missing model, node or locator, so a caller gets a complete set
 * of these or none.
 */
#include "games/wordgame/assets/WordGameAssetManifest.hpp"

namespace wordgame {

namespace {

std::shared_ptr<host::Entity> childNamed(const host::Entity& parent, const std::string& name) {
    // Looks at direct children only, and the first of several with the same name wins. This keeps
    // equal names in other groups, such as the two key layouts, apart.
    for (const auto& child : parent.children()) {
        if (child->name() == name)
            return child;
    }
    throw WordGameAssetError("Did not find required entity " + name + ".");
}

std::shared_ptr<host::Entity> descendantNamed(host::Entity& parent, const std::string& name) {
    if (auto found = parent.findEntity(name))
        return found;
    throw WordGameAssetError("Did not find required entity " + name + ".");
}

// The placement in the model's own space.
host::Transform worldTransform(const host::Entity& entity) {
    // Measured against the topmost ancestor, so the models must not hang in a larger scene yet, or
    // the placements would be relative to that scene.
    return entity.transform(&entity.root());
}

host::Transform locatorTransform(const host::Entity& entity) {
    if (entity.children().empty())
        throw WordGameAssetError(
            "Did not find locator transform in child. Does this entity follow that structure?");
    return worldTransform(*entity.children().front());
}

// A model the loaded group should hold; `what` names it for the log beside the error.
std::shared_ptr<host::Entity> required(const std::shared_ptr<host::Entity>& model, const char* what) {
    if (!model)
        throw WordGameAssetError(std::string("Inconsistency when loading asset klump (") + what + ")");
    return model;
}

} // namespace

WordGameAssetManifest WordGameAssetManifest::fromModels(const Models& models,
                                                        const Configuration& configuration) {
    WordGameAssetManifest manifest;
    auto root = descendantNamed(*required(models.typewriter, "typewriter"), "RootNode");
    manifest.typewriter = childNamed(*root, "Typewriter");
    // Any setup other than keySetup9 takes the seven-key layout, so a further setup would need its
    // own case here.
    const auto layout =
        childNamed(*root, configuration.keySetup == KeySetup::keySetup9 ? "Locators9" : "Locators7");
    for (const auto& child : layout->children()) {
        // The layout node also holds "Center", "Enter", "Shuffle" and "Delete", which are read by
        // name below; the prefix keeps them out of the normal keys.
        if (child->name().starts_with("Key_"))
            manifest.normalKeyLocators.push_back(locatorTransform(*child));
    }
    manifest.mustUseKeyLocators = {locatorTransform(*childNamed(*layout, "Center"))};
    manifest.submitButtonLocator = locatorTransform(*childNamed(*layout, "Enter"));
    manifest.shuffleButtonLocator = locatorTransform(*childNamed(*layout, "Shuffle"));
    manifest.deleteButtonLocator = locatorTransform(*childNamed(*layout, "Delete"));
    manifest.paperLocator = locatorTransform(*childNamed(*childNamed(*root, "LocatorsPaper"), "Paper_0"));
    // The two locators read here carry the placement on the node itself, so they skip the step to
    // the first child that the keys and the paper need.
    manifest.meterTextLocator = worldTransform(*childNamed(*root, "LocatorLevelText"));
    manifest.popupBoxLocator = worldTransform(*childNamed(*root, "LocatorTypewriterPopupBox"));
    // Has to come before the loop, which searches this model. The level placements are in the
    // meter's space, not the typewriter's.
    manifest.meter = required(models.meter, "meter");
    for (const auto& level : descendantNamed(*manifest.meter, "LocatorMeter")->children())
        manifest.meterLevelLocators.push_back(worldTransform(*level));
    // The manifest shares these entities with the models passed in and copies none of them, so a
    // change to one shows in both. The sound groups are not set here and stay null.
    manifest.typewriterShadow = required(models.typewriterShadow, "typewriter shadow");
    manifest.key = required(models.key, "key");
    manifest.mustUseKey = required(models.mustUseKey, "centre key");
    manifest.paper = required(models.paper, "paper");
    manifest.shuffleButton = required(models.shuffleButton, "shuffle key");
    manifest.submitButton = required(models.submitButton, "enter key");
    manifest.deleteButton = required(models.deleteButton, "delete key");
    manifest.hintButton = required(models.hintButton, "hint key");
    manifest.popupBox = required(models.popupBox, "pop-up box");
    manifest.starParticle = required(models.starParticle, "stars");
    manifest.levelCircle = required(models.levelCircle, "level circle");
    manifest.configuration = configuration;
    return manifest;
}

} // namespace wordgame

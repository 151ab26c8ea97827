#pragma once

#include "platform/widgets3d/BasicUiAssets.hpp"
#include "platform/widgets3d/QFLabel.hpp"
#include "runner/SceneViewHost.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/TextureResource.hpp"

#include <memory>
#include <optional>
#include <string>

namespace runner::legibility {

// The player's language for as long as it lives: the localized tables of `code` installed, and
// the default ones again after.
struct ScopedLanguage {
    explicit ScopedLanguage(const char* code);
    ~ScopedLanguage();
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

// A scene view that does nothing of its own each frame: the test steps the game's parts itself.
struct BareSceneView final : SceneViewHost {
    void onFrame(double) override {}
};

// A game's window in a test, one pixel a point: a table top with the game's root on it, seen by
// a camera that frames what the game's presentation asks to be framed. A game's window type
// derives from it and builds its board and widgets on `gameRoot`.
struct TableWindow {
    BareSceneView view;
    std::shared_ptr<PointOfInterestController> pointsOfInterest;
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");

    TableWindow(float width, float height);

    // What the game's presentation frames the camera through.
    std::shared_ptr<GamePointOfInterestController> pointOfInterest(platform::SessionType session) const;
    // The window as drawn under the table's light, written as `<name>.png` where the test
    // pictures go; nothing where no off-screen renderer is available.
    std::optional<host::RgbaBitmap> picture(const std::string& name) const;

private:
    int width_, height_;
};

// The interface models the game's table widgets load: the hint box and its header, and with
// `badges`, the name tags' rim and the player's and the bot's plates.
std::shared_ptr<platform::BasicUiAssets> tableWidgetAssets(bool badges);

// The plane of a label that is drawn with the tallest text: the one a player reads. Nothing
// when the label shows no text plane.
const host::Entity* shownPlane(const platform::QFLabel& label);

} // namespace runner::legibility

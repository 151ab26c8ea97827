/*
 * Sets up a game's table for legibility tests and picks out the text to measure on it. A
 * TableWindow hangs the table top and the game's root under one anchor of its scene view; a test
 * fills that root, steps the view, then takes the picture. The plane found by shownPlane goes with
 * that picture and the view's camera to measureDrawnText.
 */
#include "runner/legibility/TableWindow.hpp"

#include "runner/legibility/DrawnText.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/QFString.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "platform/pictures/CatalogueModelRequest.hpp"
#include "platform/pictures/TablePicture.hpp"

#include <cstdlib>

namespace runner::legibility {

ScopedLanguage::ScopedLanguage(const char* code) {
    ::setenv("PLAYDEN_LOCALE", code, 1);
    loc::installLocalizations();
}

// Clears the variable outright instead of putting back an earlier value, so scopes don't nest:
// when an inner one ends, the outer one's language goes too.
ScopedLanguage::~ScopedLanguage() {
    ::unsetenv("PLAYDEN_LOCALE");
    platform::installQFStringLocalizer(nullptr);
}

TableWindow::TableWindow(float width, float height)
    : pointsOfInterest(std::make_shared<PointOfInterestController>(platform::UiRoot::make())),
      width_(static_cast<int>(width)), height_(static_cast<int>(height)) {
    // Scale 1 keeps one pixel to a point, matching the size picture() draws at.
    view.setViewSize(width, height, 1.0f);
    pointsOfInterest->setDelegate(view.cameraController());
    view.rootAnchor()->addChild(platform::TablePicture::makeTableTop({}));
    view.rootAnchor()->addChild(gameRoot);
}

std::shared_ptr<GamePointOfInterestController>
TableWindow::pointOfInterest(platform::SessionType session) const {
    return std::make_shared<GamePointOfInterestController>(pointsOfInterest, session);
}

std::optional<host::RgbaBitmap> TableWindow::picture(const std::string& name) const {
    // A copy: the table's light goes into the picture alone, and the view keeps its own
    // background.
    host::SceneBackground background = view.background();
    background.lighting = tableLighting();
    return platform::takePicture(*view.scene(), *view.camera(), background, name, width_, height_);
}

std::shared_ptr<platform::BasicUiAssets> tableWidgetAssets(bool badges) {
    namespace U = assets3d::UI3DAssetsSmall;
    auto assets = std::make_shared<platform::BasicUiAssets>();
    const platform::CatalogueModelRequest request;
    request.modelWithHierarchy(assets->hintBoxModel, U::uiHintBoxHintBoxModel());
    request.modelFlattened(assets->hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel());
    if (badges) {
        request.modelFlattened(assets->nameTagIconRimNameTagIconRimModel,
                               U::uiNameTagIconRimNameTagIconRimModel());
        request.modelFlattened(assets->nameTagIconPlateSinglePlayerNameTagIconModel,
                               U::uiNameTagIconPlateSinglePlayerNameTagIconModel());
        request.modelFlattened(assets->nameTagIconPlateAIRedNameTagIconModel,
                               U::uiNameTagIconPlateAIRedNameTagIconModel());
    }
    return assets;
}

const host::Entity* shownPlane(const platform::QFLabel& label) {
    const host::Entity* found = nullptr;
    float tallest = 0;
    for (const auto& child : label.entity()->children()) {
        if (!child->isEnabled() || child->name() != "TextPlane" || !child->isModelEntity())
            continue;
        const auto& model = static_cast<const host::ModelEntity&>(*child);
        // Mesh height times the plane's own scale: 0.02 at scale 0.5 counts as 0.01 and loses to
        // 0.015 at scale 1. Siblings share their parents' scale, so it can be left out.
        const float tall = model.model()->mesh->bounds().extents().y * child->scale().y;
        // On a tie the earlier child stays; a plane without height is never picked.
        if (tall > tallest)
            tallest = tall, found = child.get();
    }
    return found;
}

} // namespace runner::legibility

#pragma once

// A manifest's models loaded straight from the catalogue's stand-in files, for tests and pictures
// of a table: it answers the same asks as a session's asset request (runner::SessionAssetRequest),
// so a game names its assets once for both.

#include "platform/assets/QFModel.hpp"
#include "platform/pictures/CatalogueModels.hpp"

namespace platform {

// Each model is loaded at once, whole (a flattened model keeps its tree too). Sounds are not
// loaded: their fields stay null, and a table without sounds plays silently.
struct CatalogueModelRequest {
    void modelWithHierarchy(QFModel& field, const QFModelAsset& asset) const {
        field = {asset.modelDefinition, loadCatalogueModel(asset)};
    }
    void modelFlattened(QFModel& field, const QFModelAsset& asset) const { modelWithHierarchy(field, asset); }
    template <typename Field, typename Asset> void audioGroup(Field&, const Asset&) const {}
};

} // namespace platform

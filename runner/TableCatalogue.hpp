#pragma once

#include "core3dassets/VirtualEnvironmentsSkybox3DAssetsSmall/VirtualEnvironmentsSkybox3DAssetsSmall.hpp"
#include "core3dassets/VirtualTables3DAssetsSmall/VirtualTables3DAssetsSmall.hpp"
#include "platform/assets/types/QFMaterialDefinition.hpp"

namespace runner {

// The shared catalogue entries the table and its surroundings load.
struct TableCatalogue {
    // The functions return references, so each catalogue entry must outlive its use by the caller.
    static const platform::QFModelAsset& basicTableModel() {
        return assets3d::VirtualTables3DAssetsSmall::virtualTablesBasicBasicVirtualTableModelModel();
    }
    static const platform::QFMaterialAsset& basicTableMaterial() {
        return assets3d::VirtualTables3DAssetsSmall::virtualTablesBasicBasicMaterial();
    }
    static const platform::QFModelAsset& seaBattleTableModel() {
        return assets3d::VirtualTables3DAssetsSmall::virtualTablesSeaBattleTableTableModel();
    }
    static const platform::QFMaterialAsset& seaBattleTableMaterial() {
        return assets3d::VirtualTables3DAssetsSmall::virtualTablesSeaBattleTableMaterial();
    }
    static const platform::QFModelAsset& seaBattleHolesTableModel() {
        return assets3d::VirtualTables3DAssetsSmall::virtualTablesSeaBattleHolesTableHolesModel();
    }
    static const platform::QFMaterialAsset& seaBattleHolesTableMaterial() {
        return assets3d::VirtualTables3DAssetsSmall::virtualTablesSeaBattleHolesTableMaterial();
    }
    static const platform::QFModelAsset& seaBattleOccluderModel() {
        return assets3d::VirtualTables3DAssetsSmall::
            virtualTablesSeaBattleHolesOccluderGameBoardOccluderLargeModel();
    }
    // The material the table dissolves in and out with.
    static const platform::QFMaterialAsset& virtualTableDissolve() {
        // Taken from the platform's material type, not from the table assets as the other
        // materials are.
        return platform::QFMaterialAsset::virtualTableDissolve();
    }

    static const platform::QFModelAsset& librarySkyDome() {
        return assets3d::VirtualEnvironmentsSkybox3DAssetsSmall::
            virtualEnvironmentsSkyboxSimpleLibraryUnlitLibrarySkyboxDomeModel();
    }
    static const platform::QFSkyboxAsset& libraryLighting() {
        return assets3d::VirtualEnvironmentsSkybox3DAssetsSmall::libraryIBL();
    }
};

} // namespace runner

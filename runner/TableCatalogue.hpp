#pragma once

#include "platform/assets/QFModelAsset.hpp"

#include <string>

namespace runner {

// The shared catalogue entries the table and the surroundings load, by their catalogue names.
// (The generated shared catalogues carry the same names; a load resolves them by name.)
struct TableCatalogue {
    static platform::QFModelAsset model(std::string name) { return platform::QFModelAsset{std::move(name), {}}; }
    static platform::QFMaterialAsset material(std::string name) {
        return platform::QFMaterialAsset{std::move(name), {}};
    }

    static platform::QFModelAsset basicTableModel() {
        return model("VirtualTablesBasic/VirtualTablesBasicBasicVirtualTableModelModel");
    }
    static platform::QFMaterialAsset basicTableMaterial() {
        return material("VirtualTablesBasic/VirtualTablesBasicBasic_Material");
    }
    static platform::QFModelAsset seaBattleTableModel() {
        return model("VirtualTablesSeaBattle/VirtualTablesSeaBattleTableTableModel");
    }
    static platform::QFMaterialAsset seaBattleTableMaterial() {
        return material("VirtualTablesSeaBattle/VirtualTablesSeaBattleTable_Material");
    }
    static platform::QFModelAsset seaBattleHolesTableModel() {
        return model("VirtualTablesSeaBattleHoles/VirtualTablesSeaBattleHolesTableHolesModel");
    }
    static platform::QFMaterialAsset seaBattleHolesTableMaterial() {
        return material("VirtualTablesSeaBattleHoles/VirtualTablesSeaBattleHolesTable_Material");
    }
    static platform::QFModelAsset seaBattleOccluderModel() {
        return model("VirtualTablesSeaBattleHoles/VirtualTablesSeaBattleHolesOccluderGameBoardOccluderLargeModel");
    }
    // The material the table dissolves in and out with (custom shader rhombDissolveTransparent).
    static platform::QFMaterialAsset virtualTableDissolve() { return material("Custom.VirtualTableDissolve"); }

    static platform::QFModelAsset librarySkyDome() {
        return model("VirtualEnvironmentsSkyboxSimpleLibrary/"
                     "VirtualEnvironmentsSkyboxSimpleLibraryUnlitLibrarySkyboxDomeModel");
    }
    static std::string libraryLighting() { return "VirtualEnvironmentsSkybox/SimpleLibrary/LibraryIBL"; }
};

} // namespace runner

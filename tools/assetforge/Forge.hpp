#pragma once

#include "tools/assetforge/AssetList.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tools::assetforge {

// The bytes of one stand-in file, made by the entry's generator ("make", or the kind's default).
// Throws AssetListError for an unknown generator.
std::vector<std::uint8_t> makeFile(const FileEntry& entry);
// The environment picture of a sky box: an equirectangular PNG.
std::vector<std::uint8_t> makeSkybox(const SkyboxEntry& entry);

struct ForgeReport {
    int written = 0;   // files created or changed
    int unchanged = 0; // files already holding the same bytes
    int removed = 0;   // files of the bundle that the list no longer names
};

// Writes a catalogue's bundle under `resources`: every file at <bundle>/<folder>/<file>.<disk
// extension>, every sky box at <bundle>/<name>.png. Files are rewritten only when their bytes
// change; stray files in the bundle are removed. (The catalogue's C++ is written by the build, from
// the same list: CatalogueSource.hpp.)
ForgeReport forgeCatalogue(const Catalogue& catalogue, const std::filesystem::path& resources);

} // namespace tools::assetforge

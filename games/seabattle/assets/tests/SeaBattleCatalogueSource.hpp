#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the sea battle's asset list says its generated catalogue holds, read from the list
// itself so that the tests compare the catalogue with its source instead of with a copy.
namespace seabattle::catalogue_source {

struct FileEntry {
    std::string path; // folder and file name, without the extension
};

struct MaterialEntry {
    std::string name;
    std::optional<std::string> entityName;
    std::string kind; // the material type, or the custom shader's name
    std::vector<std::pair<std::string, std::string>> textures; // channel, texture path
};

struct ModelEntry {
    std::string name;
    std::string mesh; // mesh path
    std::vector<std::string> materials; // material names, in order
};

struct ListedCatalogue {
    std::vector<FileEntry> textures;
    std::vector<FileEntry> meshes;
    std::vector<FileEntry> sounds;
    std::vector<MaterialEntry> materials;
    std::vector<ModelEntry> models;
};

// The list under the source tree (PLAYDEN_SOURCE_DIR, as CTest sets it).
std::filesystem::path listPath();
ListedCatalogue readList(const std::filesystem::path& list);

} // namespace seabattle::catalogue_source

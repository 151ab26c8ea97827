#pragma once

#include "host/json/Base64.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A folder of read-only resources. Bundles are looked up by name under $PLAYDEN_RESOURCES,
// then under the repository's resources/ folder; a bundle "X" is the folder "X" or "X.bundle".
// A missing bundle or resource is an empty optional, never a crash. Names are plain relative
// names: absolute paths and ".." components are refused, so no lookup leaves the bundle.
class ResourceBundle {
public:
    explicit ResourceBundle(std::filesystem::path root) : root_(std::move(root)) {}

    // The folders searched for bundles, in order.
    static std::vector<std::filesystem::path> searchRoots();
    // The first search root: the application's own resources.
    static ResourceBundle main();
    static std::optional<ResourceBundle> named(std::string_view name);

    const std::filesystem::path& path() const { return root_; }

    // The file "<name>.<extension>" (or "<name>" without extension), optionally in a subfolder.
    std::optional<std::filesystem::path> url(std::string_view name, std::string_view extension = {},
                                             std::string_view subdirectory = {}) const;
    std::optional<Bytes> data(std::string_view name, std::string_view extension = {},
                              std::string_view subdirectory = {}) const;
    std::optional<std::string> text(std::string_view name, std::string_view extension = {},
                                    std::string_view subdirectory = {}) const;
    // Every file of a subfolder with the extension (all files for an empty one), sorted by name.
    std::vector<std::filesystem::path> urls(std::string_view extension,
                                            std::string_view subdirectory = {}) const;

    // The bundle's information dictionary (Info.json at its root); an empty object when there
    // is none or it is not a JSON object.
    nlohmann::json infoDictionary() const;

    // True for a relative path without "..", "." or empty components.
    static bool isSafeRelativeName(std::string_view name);

    friend bool operator==(const ResourceBundle&, const ResourceBundle&) = default;

private:
    std::filesystem::path root_;
};

} // namespace host

/*
 * Finds catalogue bundles by name, keeps them in a process-wide map behind a mutex, and spells out
 * file URLs below them. Building a file URL goes through the bundle lookup and then the resource
 * URL, and each of these ends in a fatal error if the folder cannot be found.
 */
#include "platform/assets/QFCatalogueBundle.hpp"

#include "platform/foundation/FatalError.hpp"

#include <map>
#include <memory>
#include <mutex>

namespace platform {

const host::ResourceBundle& catalogueBundle(std::string_view bundleName) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<host::ResourceBundle>, std::less<>> found;
    // Held through lookup and insertion, so two threads asking for a new name cannot both add it.
    const std::lock_guard lock(mutex);
    const auto it = found.find(bundleName);
    // With an error code, a failed check counts as "not a directory" instead of throwing.
    std::error_code error;
    if (it != found.end() && std::filesystem::is_directory(it->second->path(), error))
        return *it->second;
    // Not found yet, or its folder is gone (a test's resources replaced): looked up again.
    auto bundle = host::ResourceBundle::named(std::string(bundleName) + ".bundle");
    if (!bundle)
        fatalError("unable to find bundle named " + std::string(bundleName));
    // Assigning into the existing object keeps its address, which earlier callers may still hold
    // by reference.
    if (it != found.end()) {
        *it->second = std::move(*bundle);
        return *it->second;
    }
    return *found.emplace(std::string(bundleName), std::make_unique<host::ResourceBundle>(std::move(*bundle)))
                .first->second;
}

std::string catalogueResourceURL(const host::ResourceBundle& bundle) {
    std::error_code error;
    if (!std::filesystem::is_directory(bundle.path(), error)) {
        // "<Package>_<Module>.bundle": the message names the catalogue's module.
        std::string module = bundle.path().stem().string();
        // "UI3DAssets_UI3DAssetsSmall" becomes "UI3DAssetsSmall"; a name without an underscore
        // stays whole.
        if (const auto underscore = module.find('_'); underscore != std::string::npos)
            module.erase(0, underscore + 1);
        fatalError("failed to get bundle resource url for " + module);
    }
    return "file://" + std::filesystem::absolute(bundle.path()).lexically_normal().string();
}

std::string catalogueFileURL(std::string_view bundleName, std::string_view folder, std::string_view fileName,
                             std::string_view extension) {
    std::string url = catalogueResourceURL(catalogueBundle(bundleName));
    if (url.empty() || url.back() != '/')
        url += '/';
    url += folder;
    // An empty folder adds no second slash. Folder "Audio", file "grab_01" and extension "m4a" end
    // the URL in "/Audio/grab_01.m4a".
    if (url.back() != '/')
        url += '/';
    url += fileName;
    url += '.';
    url += extension;
    return url;
}

} // namespace platform

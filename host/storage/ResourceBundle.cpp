/*
 * Finds read-only resource files below a root folder and loads them. The roots come from the
 * environment or the build, and the first folder that exists wins. Names are checked component by
 * component before they are joined to a root, so a name cannot climb out with "..". url() turns a
 * name into a path, text() reads that path, and data() and infoDictionary() build on text();
 * nothing read is cached.
 */
#include "host/storage/ResourceBundle.hpp"

#include "host/log/Log.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>

namespace host {
namespace {

const Logger& resourceLog() {
    static const Logger logger("com.playden.host", "resources");
    return logger;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, which data() relies on.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        resourceLog().error("cannot read resource " + path.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

} // namespace

bool ResourceBundle::isSafeRelativeName(std::string_view name) {
    // A leading slash would replace the root when the paths are joined, and a zero byte would cut
    // the name short in system calls.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound includes the size itself so that a trailing slash is seen: in "a/" the second
    // component starts at 2, equal to the size, is empty and is refused. For "images/logo" the
    // last start is 12, past the size of 11, and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const auto component = name.substr(start, end - start);
        if (component.empty() || component == "." || component == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The order is the precedence. The variables are read at each call, and an empty one counts as
// unset. The first names the resource folder itself; the other two name a folder that contains
// "resources".
std::vector<std::filesystem::path> ResourceBundle::searchRoots() {
    std::vector<std::filesystem::path> roots;
    if (const char* resources = std::getenv("PLAYDEN_RESOURCES"); resources && *resources) {
        roots.emplace_back(resources);
    }
    if (const char* source = std::getenv("PLAYDEN_SOURCE_DIR"); source && *source) {
        roots.push_back(std::filesystem::path(source) / "resources");
    }
#ifdef PLAYDEN_REPOSITORY_DIR
    roots.push_back(std::filesystem::path(PLAYDEN_REPOSITORY_DIR) / "resources");
#endif
    return roots;
}

ResourceBundle ResourceBundle::main() {
    const auto roots = searchRoots();
    std::error_code error;
    for (const auto& root : roots) {
        if (std::filesystem::is_directory(root, error)) {
            return ResourceBundle(root);
        }
    }
    // No root exists, yet a bundle is still returned: its lookups find nothing, and the first root
    // shows up in messages as the place that was expected.
    return ResourceBundle(roots.empty() ? std::filesystem::path("resources") : roots.front());
}

std::optional<ResourceBundle> ResourceBundle::named(std::string_view name) {
    if (!isSafeRelativeName(name)) {
        resourceLog().error("refusing the bundle name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    std::error_code error;
    for (const auto& root : searchRoots()) {
        // Both spellings are tried in one root before the next root is searched, so
        // "Levels.bundle" in the first root wins over "Levels" in the second.
        for (const auto& candidate : {root / std::string(name), root / (std::string(name) + ".bundle")}) {
            if (std::filesystem::is_directory(candidate, error)) {
                return ResourceBundle(candidate);
            }
        }
    }
    resourceLog().error("no resource bundle named \"" + std::string(name) + "\"");
    return std::nullopt;
}

std::optional<std::filesystem::path> ResourceBundle::url(std::string_view name, std::string_view extension,
                                                         std::string_view subdirectory) const {
    std::string fileName(name);
    if (!extension.empty()) {
        // The extension may come with or without its dot: "icon" with "png" or ".png" gives
        // "icon.png".
        fileName += extension.front() == '.' ? std::string(extension) : "." + std::string(extension);
    }
    // The check runs on the joined name, so a ".." component brought in by the extension is
    // refused too.
    if (!isSafeRelativeName(fileName) || (!subdirectory.empty() && !isSafeRelativeName(subdirectory))) {
        resourceLog().error("refusing the resource name \"" + fileName + "\"");
        return std::nullopt;
    }
    auto path = subdirectory.empty() ? root_ / fileName : root_ / std::string(subdirectory) / fileName;
    std::error_code error;
    // An absent file is an ordinary answer and is not logged, unlike a refused name.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return path;
}

std::optional<Bytes> ResourceBundle::data(std::string_view name, std::string_view extension,
                                          std::string_view subdirectory) const {
    const auto contents = text(name, extension, subdirectory);
    if (!contents) {
        return std::nullopt;
    }
    return Bytes(contents->begin(), contents->end());
}

std::optional<std::string> ResourceBundle::text(std::string_view name, std::string_view extension,
                                                std::string_view subdirectory) const {
    const auto path = url(name, extension, subdirectory);
    if (!path) {
        return std::nullopt;
    }
    return readFile(*path);
}

// Lists one folder without descending into subfolders. A refused or absent subdirectory gives an
// empty list.
std::vector<std::filesystem::path> ResourceBundle::urls(std::string_view extension,
                                                        std::string_view subdirectory) const {
    std::vector<std::filesystem::path> result;
    if (!subdirectory.empty() && !isSafeRelativeName(subdirectory)) {
        return result;
    }
    const auto folder = subdirectory.empty() ? root_ : root_ / std::string(subdirectory);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return result;
    }
    std::string suffix;
    if (!extension.empty()) {
        suffix = extension.front() == '.' ? std::string(extension) : "." + std::string(extension);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // Only the last suffix of a file name is compared: "a.tar.gz" is found under "gz", not
        // under "tar.gz".
        if (entry.is_regular_file() && (suffix.empty() || entry.path().extension() == suffix)) {
            result.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(result.begin(), result.end());
    return result;
}

namespace {

// Logs a fault of a file once per run: the file is read again each time it is asked for.
void logOnce(const std::filesystem::path& file, const std::string& message) {
    static std::mutex mutex;
    static std::set<std::filesystem::path> logged;
    std::lock_guard lock(mutex);
    // insert() reports true only for a path not yet in the set. The path alone is the key, so a
    // different fault of the same file later in the run stays silent.
    if (logged.insert(file).second)
        resourceLog().error(message);
}

} // namespace

// The answer is an object in each case, empty on a fault, so callers can look up keys without
// first checking its kind.
nlohmann::json ResourceBundle::infoDictionary() const {
    const auto file = root_ / "Info.json";
    const auto contents = text("Info", "json");
    if (!contents) {
        logOnce(file,
                "the information dictionary " + file.string() + " is missing; the bundle has no version");
        return nlohmann::json::object();
    }
    auto parsed = nlohmann::json::parse(*contents, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        logOnce(file, "the information dictionary " + file.string() +
                          " is not a JSON object; the bundle has no version");
        return nlohmann::json::object();
    }
    return parsed;
}

} // namespace host

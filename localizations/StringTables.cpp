/*
 * Finds the languages a bundle folder offers and serves texts from their JSON files. A lookup goes
 * from text to table, which under the mutex returns the kept map or reads the file. The map is
 * const once shared, so text can search it after the lock is released. Listing languages goes to
 * the disk on each call and uses neither lock nor cache.
 */
#include "localizations/StringTables.hpp"

#include "host/log/Log.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace loc {

namespace {

const host::Logger& log() {
    static const host::Logger logger("com.playden.app", "localization");
    return logger;
}

const std::string tableFileName = "Localizable.json";

// The name becomes part of a path in table, so separators and dots are kept out: "pt-BR" passes,
// "../en" does not.
bool isLanguageName(std::string_view name) {
    return !name.empty() && name.size() <= 16 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

std::unordered_map<std::string, std::string> readTable(const std::filesystem::path& file) {
    std::unordered_map<std::string, std::string> table;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log().error("no string table at " + file.string());
        return table;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, which fails the object
    // check below.
    nlohmann::json json = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (!json.is_object()) {
        log().error("string table " + file.string() + " is not a JSON object; using none of it");
        return table;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            table.emplace(key, value.get<std::string>());
        else
            log().error("string table " + file.string() + ": the value of " + key + " is not a text");
    }
    return table;
}

} // namespace

StringTables::StringTables(std::filesystem::path bundleFolder) : folder_(std::move(bundleFolder)) {}

std::vector<std::string> StringTables::languages() const {
    std::vector<std::string> result;
    std::error_code error;
    // A folder that cannot be opened sets error and yields no entries, so the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const auto& path = entry.path();
        if (path.extension() == ".lproj" && std::filesystem::is_regular_file(path / tableFileName, error))
            result.push_back(path.stem().string());
    }
    std::sort(result.begin(), result.end());
    return result;
}

// Only an exact match counts: "pt-BR" with just a "pt" table gives "en", even when "en" has no
// table either.
std::string StringTables::languageFor(std::string_view preferredLanguage) const {
    auto available = languages();
    if (std::find(available.begin(), available.end(), preferredLanguage) != available.end())
        return std::string(preferredLanguage);
    return std::string(developmentLanguage);
}

std::shared_ptr<const std::unordered_map<std::string, std::string>>
StringTables::table(std::string_view language) const {
    std::lock_guard lock(mutex_);
    if (auto found = tables_.find(language); found != tables_.end())
        return found->second;
    std::unordered_map<std::string, std::string> entries;
    if (isLanguageName(language))
        entries = readTable(folder_ / (std::string(language) + ".lproj") / tableFileName);
    else
        log().error("refused the language name " + std::string(language));
    auto shared = std::make_shared<const std::unordered_map<std::string, std::string>>(std::move(entries));
    // Empty results are kept too, so a missing file is logged once per language and not seen if it
    // is added later.
    tables_.emplace(std::string(language), shared);
    return shared;
}

std::optional<std::string> StringTables::text(std::string_view language, std::string_view key) const {
    auto entries = table(language);
    if (auto found = entries->find(std::string(key)); found != entries->end())
        return found->second;
    return std::nullopt;
}

} // namespace loc

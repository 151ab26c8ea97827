#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace loc {

// The localized string tables of one bundle: one table per language, in the file
// "<language>.lproj/Localizable.json", a JSON object from key to text. A table is read at its
// first use and kept. A missing or malformed table is logged and reads as empty; a value that is
// not a text is logged and left out.
class StringTables {
public:
    // The language used when the user's language has no table.
    static constexpr std::string_view developmentLanguage = "en";

    explicit StringTables(std::filesystem::path bundleFolder);

    // The languages that have a table, sorted.
    std::vector<std::string> languages() const;
    // The user's language when it has a table, else the development language.
    std::string languageFor(std::string_view preferredLanguage) const;

    // The text of a key in a language's table.
    std::optional<std::string> text(std::string_view language, std::string_view key) const;
    // A whole table, read on demand (tests and checks).
    std::shared_ptr<const std::unordered_map<std::string, std::string>>
    table(std::string_view language) const;

private:
    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::shared_ptr<const std::unordered_map<std::string, std::string>>,
                     std::less<>>
        tables_;
};

} // namespace loc

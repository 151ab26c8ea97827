#pragma once

#include "platform/foundation/AppSettings.hpp"

#include "host/storage/ResourceBundle.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Paragraph {
    std::string title; // empty: no heading
    std::vector<std::string> textItems;
    bool operator==(const Paragraph&) const = default;
};

// One news article, read from a JSON file of the engine's resource bundle.
struct NewsArticle {
    std::string id;
    std::string titleImgPath; // base name of a JPEG under "ArticleImages"
    std::string title;
    std::vector<Paragraph> paragraphs;
    bool operator==(const NewsArticle&) const = default;
};

// The news articles that ship with the application and which of them the player has seen
// (the ids under "shownNews"). Files are outside input: a file that does not decode, or whose
// image name is not a plain base name, is logged and skipped. Main loop only.
class NewsRegistry {
public:
    static constexpr const char* bundleName = "Platform_Platform";

    // Loads the bundle's articles; on the very first session every article counts as seen.
    explicit NewsRegistry(
        std::shared_ptr<AppSettings> settings = AppSettings::shared(),
        std::optional<host::ResourceBundle> bundle = host::ResourceBundle::named(bundleName));

    // Every JSON file at the top level of the bundle, sorted by file name.
    static std::vector<NewsArticle> loadNews(const std::optional<host::ResourceBundle>& bundle);
    // One article from a file's text; nothing (and a log line) when it is not a valid article.
    static std::optional<NewsArticle> decodeArticle(std::string_view json, const std::string& fileName);

    const std::vector<NewsArticle>& loadedNews() const { return loadedNews_; }
    bool hasUnseenNews() const;
    std::vector<NewsArticle> unseenNews() const;
    std::optional<std::filesystem::path> titleImageURL(const std::string& titleImgPath) const;
    void markAsShown(const std::vector<NewsArticle>& articles) const;

private:
    std::shared_ptr<AppSettings> settings_;
    std::optional<host::ResourceBundle> bundle_;
    std::vector<NewsArticle> loadedNews_;
};

} // namespace platform

/*
 * Reads news articles from the JSON files of a resource bundle and compares their ids with the
 * list of shown ids kept in the settings. Loading happens once, during construction: loadNews
 * passes the text of each file to decodeArticle and keeps what decodes. Afterwards the article
 * list stays fixed, and only the stored ids change what counts as unseen. Title images are looked
 * up by name on request, with the name checked again at that point.
 */
#include "platform/ingame/NewsRegistry.hpp"

#include "platform/foundation/Logging.hpp"

#include "host/json/CodableMacros.hpp"
#include "host/json/Json.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

namespace platform {

HOST_CODABLE(Paragraph, title, textItems)
HOST_CODABLE(NewsArticle, id, titleImgPath, title, paragraphs)

namespace {

void debug(const std::string& message) {
    writeDebugLog(message, loggerFor(LogCategory::ui));
}

// A base name only: a path or a parent reference would reach outside the image folder.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// What an article may name as its title image: a plain name, or nothing (an empty name, which
// finds no image and shows the page's placeholder).
bool isAcceptedImageName(const std::string& name) {
    return name.empty() || isPlainName(name);
}

} // namespace

// Exceptions from decoding end here as an empty result, so one malformed file costs only its own
// article and the loop in loadNews goes on.
std::optional<NewsArticle> NewsRegistry::decodeArticle(std::string_view json, const std::string& fileName) {
    try {
        auto article = host::decodeJson<NewsArticle>(json);
        if (!isAcceptedImageName(article.titleImgPath)) {
            debug("Error processing file " + fileName + ": the title image \"" + article.titleImgPath +
                  "\" is not a plain name");
            return std::nullopt;
        }
        return article;
    } catch (const std::exception& error) {
        debug(std::string("Error processing file ") + error.what());
        return std::nullopt;
    }
}

std::vector<NewsArticle> NewsRegistry::loadNews(const std::optional<host::ResourceBundle>& bundle) {
    // No bundle, or one whose folder is not there, lists nothing at all.
    std::error_code error;
    // The error_code overload makes a failed directory check return false instead of throwing.
    if (!bundle || !std::filesystem::is_directory(bundle->path(), error)) {
        debug("Dit not find any json objects");
        return {};
    }
    auto files = bundle->urls("json");
    // Sorting fixes the article order, which loadedNews and unseenNews both keep.
    std::sort(files.begin(), files.end());
    debug("Found " + std::to_string(files.size()) + " potential news files");
    std::vector<NewsArticle> result;
    for (const auto& file : files) {
        auto text = bundle->text(file.stem().string(), "json");
        if (!text) {
            debug("Error processing file " + file.string() + ": cannot be read");
            continue;
        }
        if (auto article = decodeArticle(*text, file.filename().string()))
            result.push_back(std::move(*article));
    }
    debug("Successfully decoded " + std::to_string(result.size()) + " news articles.");
    return result;
}

// loadNews reads the member bundle_, since the parameter has been moved from by then; bundle_ must
// therefore stay declared before loadedNews_.
NewsRegistry::NewsRegistry(std::shared_ptr<AppSettings> settings, std::optional<host::ResourceBundle> bundle)
    : settings_(std::move(settings)), bundle_(std::move(bundle)), loadedNews_(loadNews(bundle_)) {
    if (settings_->value(AppSettings::firstSessionEver()))
        markAsShown(loadedNews_);
}

bool NewsRegistry::hasUnseenNews() const {
    return !unseenNews().empty();
}

// The settings are read on every call, so a markAsShown takes effect at the next query without
// reloading articles.
std::vector<NewsArticle> NewsRegistry::unseenNews() const {
    const auto shown = settings_->value(AppSettings::shownNews());
    std::vector<NewsArticle> result;
    for (const auto& article : loadedNews_)
        if (std::find(shown.begin(), shown.end(), article.id) == shown.end())
            result.push_back(article);
    return result;
}

std::optional<std::filesystem::path> NewsRegistry::titleImageURL(const std::string& titleImgPath) const {
    if (!bundle_ || !isPlainName(titleImgPath))
        return std::nullopt;
    return bundle_->url(titleImgPath, "jpg", "ArticleImages");
}

void NewsRegistry::markAsShown(const std::vector<NewsArticle>& articles) const {
    auto shown = settings_->value(AppSettings::shownNews());
    for (const auto& article : articles)
        shown.push_back(article.id);
    // The set drops repeated ids and sorts them: stored "b" plus articles "b" and "a" is saved as
    // "a", "b". Ids stored earlier stay, even when no loaded article has them.
    std::set<std::string> unique(shown.begin(), shown.end());
    settings_->set(std::vector<std::string>(unique.begin(), unique.end()), AppSettings::shownNews());
}

} // namespace platform

/*
 * Turns the text of a link into a typed request or into nothing. The text is first split into
 * decoded query items, which both kinds of request then search by name. The resume request is
 * tried before the join request, so a link that satisfies both resumes. One table of short names
 * serves both directions, from name to game and back. Nothing here keeps state between calls.
 */
#include "app/DeepLink.hpp"

#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace app {
namespace {

std::string lowercased(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A malformed escape is kept as typed rather than refusing the whole link.
std::string percentDecoded(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a "%" among the last two characters is copied
        // as it is. "%2F" gives 2 * 16 + 15 = 47, a slash.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                result.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        result.push_back(text[i]);
    }
    return result;
}

// Null means the name is absent; a pointer to an empty optional means it came without "=". The
// first of duplicate names wins. The pointer goes into `items` and lives no longer than it.
const std::optional<std::string>* findItem(const std::vector<QueryItem>& items, const std::string& name) {
    for (const auto& item : items) {
        if (item.name == name)
            return &item.value;
    }
    return nullptr;
}

// Names must be lowercase, since the wanted name is lowercased before it is compared. The size
// must match the entries: a spare one would hold a null name.
constexpr std::array<std::pair<GameId, const char*>, 9> linkNames = {{
    {GameId::klondike, "klondike"},
    {GameId::chess, "chess"},
    {GameId::wordGame, "wordgame"},
    {GameId::hearts, "hearts"},
    {GameId::reversi, "reversi"},
    {GameId::checkers, "checkers"},
    {GameId::backgammon, "backgammon"},
    {GameId::seaBattle, "seabattle"},
    {GameId::yacht, "yacht"},
}};

} // namespace

std::optional<std::vector<QueryItem>> linkQueryItems(const std::string& url) {
    const auto schemeEnd = url.find(':');
    if (schemeEnd == std::string::npos || schemeEnd == 0)
        return std::nullopt;
    const auto queryStart = url.find('?');
    std::vector<QueryItem> items;
    if (queryStart == std::string::npos)
        return items;
    std::string query = url.substr(queryStart + 1);
    if (const auto fragment = query.find('#'); fragment != std::string::npos)
        query.resize(fragment);
    std::size_t start = 0;
    // An empty last part still runs once; without another "&", `end` is the size and the next
    // start passes it, ending the loop.
    while (start <= query.size()) {
        const auto end = std::min(query.find('&', start), query.size());
        const std::string part = query.substr(start, end - start);
        if (!part.empty()) {
            const auto equals = part.find('=');
            if (equals == std::string::npos) {
                items.push_back({percentDecoded(part), std::nullopt});
            } else {
                // Decoding comes after splitting, so "a=1%262" stays one item with the value
                // "1&2". Only the first "=" separates.
                items.push_back(
                    {percentDecoded(part.substr(0, equals)), percentDecoded(part.substr(equals + 1))});
            }
        }
        start = end + 1;
    }
    return items;
}

std::optional<std::string> resumeWordGameLanguage(const std::string& url) {
    const auto items = linkQueryItems(url);
    if (!items || items->empty())
        return std::nullopt;
    const auto* target = findItem(*items, "target");
    if (!target || !*target || lowercased(**target) != "resumewordgame")
        return std::nullopt;
    const auto* language = findItem(*items, "language");
    if (!language)
        return std::nullopt;
    // A bare "language" gives nothing here, while "language=" gives an empty string.
    return *language;
}

std::optional<GameId> gameFromLinkName(const std::string& name) {
    const auto wanted = lowercased(name);
    for (const auto& [game, text] : linkNames) {
        if (wanted == text)
            return game;
    }
    return std::nullopt;
}

std::string linkName(GameId game) {
    for (const auto& [id, text] : linkNames) {
        if (id == game)
            return text;
    }
    return {};
}

std::optional<DeepLink> readDeepLink(const std::string& url) {
    if (auto language = resumeWordGameLanguage(url))
        return DeepLink{DeepLink::ResumeWordGame{*language}};
    if (const auto items = linkQueryItems(url)) {
        const auto* game = findItem(*items, "game");
        const auto* code = findItem(*items, "code");
        const auto pathStart = url.find("://");
        // Scheme and host are told apart without regard to case.
        const std::string rest = pathStart == std::string::npos ? "" : lowercased(url.substr(pathStart + 3));
        // Only the lowercased copy is tested; the code comes from the query items and keeps its
        // case.
        if (rest.rfind("join", 0) == 0 && game && *game && code && *code) {
            if (auto id = gameFromLinkName(**game))
                return DeepLink{DeepLink::JoinSession{*id, **code}};
        }
    }
    platform::makeLogger("app").info("this link asks for nothing Playden knows; it is ignored");
    return std::nullopt;
}

} // namespace app

#pragma once

#include "app/GameList.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// The query items of a link, in order, percent-decoded ("+" stays a plus). Nothing when the
// text is not a link with a scheme.
struct QueryItem {
    std::string name;
    std::optional<std::string> value;
};
std::optional<std::vector<QueryItem>> linkQueryItems(const std::string& url);

// The language of the word game's resume link ("...?target=resumewordgame&language=de"): the
// target is compared without case, the scheme, host and path are not looked at.
std::optional<std::string> resumeWordGameLanguage(const std::string& url);

// What a link opened from outside asks of the application.
struct DeepLink {
    // Open the word game's daily puzzle in a language.
    struct ResumeWordGame {
        std::string language;
    };
    // Join a friend's session of a game with the code they gave ("playden://join?game=reversi&code=...").
    struct JoinSession {
        GameId game;
        std::string code;
    };
    std::variant<ResumeWordGame, JoinSession> action;
};

// Reads a link; nothing (and a log line) for one the application does not understand.
std::optional<DeepLink> readDeepLink(const std::string& url);

// The game a link names by its short name ("reversi", "seabattle"...).
std::optional<GameId> gameFromLinkName(const std::string& name);
std::string linkName(GameId game);

} // namespace app

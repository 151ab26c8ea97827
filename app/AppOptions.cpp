/*
 * Turns the command line into an AppOptions value, a request for help or a usage error, and
 * supplies the texts that go with them. Parsing is one pass from left to right that returns at the
 * first problem, so no partly filled options escape. It has no side effects: the link of
 * --link-stdin is only noted as a flag, and readLinkLine fetches it in a separate call.
 */
#include "app/AppOptions.hpp"

#include "host/log/Log.hpp"

#include <cctype>
#include <charconv>
#include <istream>
#include <string_view>

namespace app {
namespace {

// The smallest window in which the menus still lay out.
constexpr int minimumWindowSide = 320;

// Reads one side of the window size, or gives nothing if it is not a whole number within the
// limits, both ends included.
std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "800px" stops at the p and is refused, as are an
    // empty side and a number too large for int.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    if (value < minimumWindowSide || value > maximumWindowSide)
        return std::nullopt;
    return value;
}

bool isSupportedLocale(const std::string& locale) {
    for (const char* supported : supportedLocales) {
        if (locale == supported)
            return true;
    }
    return false;
}

// A scheme is told apart without regard to case: "PLAYDEN://" is the same link.
bool looksLikeUrl(const std::string& argument) {
    // Compared in lower case below, so this constant must stay in lower case.
    constexpr std::string_view scheme = "playden:";
    if (argument.size() < scheme.size())
        return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        // The cast matters because tolower is undefined for negative values, which a plain char
        // holding a non-ASCII byte can have.
        if (std::tolower(static_cast<unsigned char>(argument[i])) != scheme[i])
            return false;
    }
    return true;
}

} // namespace

std::string homeRefusalText(const std::string& cause, bool heldByAnother, bool homeGiven) {
    // With a cause of "X", held by another and no --home, the result is "X; close it first, or
    // start this one with --home DIR". The message box splits its text at "; ", so that separator
    // also decides where its sentences break.
    std::string text = cause + (heldByAnother ? "; close it first" : "");
    text += homeGiven ? ", or give --home another folder" : ", or start this one with --home DIR";
    return text;
}

// The default size and the languages are written out here by hand; keep them in step with
// AppOptions and supportedLocales.
std::string usageText() {
    return "usage: playden [options] [playden://link]\n"
           "\n"
           "  --home DIR         where settings, statistics and saved games live\n"
           "                     (default: $PLAYDEN_HOME, else $XDG_DATA_HOME/playden)\n"
           "  --locale en|de     the interface language\n"
           "  --window WxH       the window size in points (default 1280x800)\n"
           "  --fullscreen       start in full screen\n"
           "  --screenshot FILE  write a PNG of the first settled frame after the intro and exit\n"
           "                     (drawn off-screen: no window opens)\n"
           "  --skip-intro       go straight to the game list\n"
           "  --link-stdin       read the link from the first line of standard input, so that\n"
           "                     a join link's code does not show in the process list\n"
           "  --frame-stats      log every few seconds the frames drawn, their time and the\n"
           "                     processor time they took\n"
           "  --help             show this text\n"
           "\n"
           "A playden:// link is handled as an opened link, for example\n"
           "  playden://launch?target=resumewordgame&language=de\n";
}

// Consumes one line only. Ended input and a line that is no link both give nothing, so the caller
// cannot tell them apart.
std::optional<std::string> readLinkLine(std::istream& input) {
    std::string line;
    if (!std::getline(input, line))
        return std::nullopt;
    // getline removes just the newline, so a line ending in CR LF still carries its carriage
    // return. Leading spaces stay, and make the line fail the scheme test.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    if (!looksLikeUrl(line))
        return std::nullopt;
    return line;
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The value after an option; an empty or missing one is no value.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                return std::nullopt;
            // Advancing i here makes the loop skip the value, so it is not read again as an
            // option.
            return arguments[++i];
        };

        // Help wins over whatever follows it, but an error in an earlier argument has already
        // returned.
        if (argument == "--help" || argument == "-h")
            return HelpRequested{};
        if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--skip-intro") {
            options.skipIntro = true;
        } else if (argument == "--frame-stats") {
            options.frameStatistics = true;
        } else if (argument == "--home") {
            auto dir = value();
            if (!dir)
                return UsageError{"--home needs a folder"};
            options.home = *dir;
        } else if (argument == "--locale") {
            auto locale = value();
            if (!locale)
                return UsageError{"--locale needs a language: en or de"};
            if (!isSupportedLocale(*locale))
                return UsageError{"unsupported locale '" + host::shownInMessage(*locale) + "': use en or de"};
            options.locale = *locale;
        } else if (argument == "--window") {
            auto size = value();
            if (!size)
                return UsageError{"--window needs a size such as 1280x800"};
            // For "1280x800" the x is at index 4, giving "1280" and "800". Only the first x
            // splits, so "1280x800x2" leaves "800x2", which parseSide refuses; a capital X does
            // not count as a separator.
            auto x = size->find('x');
            auto width =
                x == std::string::npos ? std::nullopt : parseSide(std::string_view(*size).substr(0, x));
            auto height =
                x == std::string::npos ? std::nullopt : parseSide(std::string_view(*size).substr(x + 1));
            if (!width || !height) {
                return UsageError{"bad window size '" + host::shownInMessage(*size) +
                                  "': use WxH with sides from " + std::to_string(minimumWindowSide) + " to " +
                                  std::to_string(maximumWindowSide)};
            }
            options.windowWidth = *width;
            options.windowHeight = *height;
        } else if (argument == "--screenshot") {
            auto file = value();
            if (!file)
                return UsageError{"--screenshot needs a file name"};
            options.screenshotPath = *file;
        } else if (argument == "--link-stdin") {
            // Together with the check in the link branch below, this refuses a link and
            // --link-stdin in either order. Repeating --link-stdin is accepted, as it only sets
            // the flag again.
            if (options.openedUrl)
                return UsageError{"only one link can be opened at a time"};
            options.linkFromStandardInput = true;
        } else if (looksLikeUrl(argument)) {
            if (options.openedUrl || options.linkFromStandardInput)
                return UsageError{"only one link can be opened at a time"};
            options.openedUrl = argument;
        } else {
            return UsageError{"unknown option '" + host::shownInMessage(argument) + "' (see --help)"};
        }
    }
    return options;
}

} // namespace app

#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// What the command line asks of one run of the application.
struct AppOptions {
    std::optional<std::string> home;   // --home DIR: where settings, statistics and saves live
    std::optional<std::string> locale; // --locale en|de
    int windowWidth = 1280;            // --window WxH, in points
    int windowHeight = 800;
    bool fullscreen = false;              // --fullscreen
    std::optional<std::string> openedUrl; // a playden:// link, handled as an opened link
    bool linkFromStandardInput = false;   // --link-stdin: the link comes as a line on standard input
    std::optional<std::string>
        screenshotPath;           // --screenshot FILE: picture of the first settled frame, then exit
    bool skipIntro = false;       // --skip-intro
    bool frameStatistics = false; // --frame-stats: a line about the frames every few seconds
    bool operator==(const AppOptions&) const = default;
};

// The link of `--link-stdin`: the first line of `input`, when it is a playden: link.
std::optional<std::string> readLinkLine(std::istream& input);

// The run should print the usage text and end successfully.
struct HelpRequested {};

// The command line could not be understood; `message` says why, for the user.
struct UsageError {
    std::string message;
};

using ParsedCommandLine = std::variant<AppOptions, HelpRequested, UsageError>;

// Reads the arguments after the program name. Unknown options and bad values are usage errors,
// never silently ignored.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What the program says when it cannot take its data folder: the cause (from the folder's lock)
// and what the person can do. The advice fits the command line: without --home it names the
// option, with --home it asks for another folder.
std::string homeRefusalText(const std::string& cause, bool heldByAnother, bool homeGiven);

// The text --help prints.
std::string usageText();

// The largest side --window takes, in points: the long side of the largest displays sold (8K).
// A larger window shows nothing more, yet its frames take gigabytes.
inline constexpr int maximumWindowSide = 7680;

// The locales the interface is translated into.
inline constexpr const char* supportedLocales[] = {"en", "de"};

} // namespace app

/*
 * Turns a category or a game into a logger and writes text to it. Callers enter through
 * logMessage, logGameMessage or logBotMessage, which find the logger and pass the text to
 * writeDebugLog; guruMeditation goes to logFault instead, which writes at fault level with the
 * source position. Loggers sit in static tables filled under std::call_once, so concurrent first
 * uses build them once, and the references handed out stay valid because filled slots do not
 * change.
 */
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/FaultLog.hpp"

#include "platform/foundation/CaseTexts.hpp"

#include <mutex>
#include <vector>

namespace platform {
namespace {

// Indexed by the enum's numeric value, so the order must match LogCategory exactly: dice is 18 and
// categoryNames[18] is "dice". Swapping two entries still compiles but makes toString and
// logCategoryFromString answer with the wrong case.
constexpr std::array<std::string_view, logCategoryCount> categoryNames = {
    "guruMeditation",
    "spam",
    "deinit",
    "destroy",
    "assetLoader",
    "assetManifestCache",
    "thermalMonitor",
    "network",
    "gamekitAchievements",
    "arbitrator",
    "participationManager",
    "gameRegistry",
    "virtualEnvironment",
    "playerSlots",
    "performance",
    "telemetry",
    "timeoutDetector",
    "botExecutor",
    "dice",
    "pickupSynchronizer",
    "ui",
    "gameBoxes",
    "stateMachine",
    "lobby",
    "input",
    "sessionCache",
    "music",
    "leaderboards",
    "statistics",
    "appDatabase",
};

// The prefix counts only on the first call for a given flag, so flag, table and prefix must stay
// together as a set. Slot n belongs to allSessionTypes[n], the order gameLogger relies on. The
// table does not grow after that call, which keeps pointers into it valid.
const std::vector<host::Logger>& gameLoggers(std::string_view prefix, std::once_flag& once,
                                             std::vector<host::Logger>& table) {
    std::call_once(once, [&] {
        for (const SessionType type : allSessionTypes) {
            table.push_back(makeLogger(std::string(prefix) + std::string(toString(type))));
        }
    });
    return table;
}

// Gives null for a game that is not in allSessionTypes; the callers then write nothing.
const host::Logger* gameLogger(SessionType game, bool bot) {
    // Never destroyed: worker jobs still finishing while the program exits log through them.
    static std::once_flag gameOnce;
    static std::once_flag botOnce;
    static auto& gameTable = *new std::vector<host::Logger>;
    static auto& botTable = *new std::vector<host::Logger>;
    const auto& table = bot ? gameLoggers("bot_", botOnce, botTable) : gameLoggers("", gameOnce, gameTable);
    for (std::size_t n = 0; n < allSessionTypes.size(); ++n) {
        if (allSessionTypes[n] == game) {
            return &table[n];
        }
    }
    return nullptr;
}

} // namespace

std::string_view toString(LogCategory category) {
    const auto index = static_cast<std::size_t>(category);
    return index < categoryNames.size() ? categoryNames[index] : "unknown";
}

std::optional<LogCategory> logCategoryFromString(std::string_view text) {
    for (std::size_t n = 0; n < categoryNames.size(); ++n) {
        if (categoryNames[n] == text) {
            return static_cast<LogCategory>(n);
        }
    }
    return std::nullopt;
}

std::string_view loggerCategoryText(LogCategory category) {
    // Three loggers keep names of their own; the others are named as their category.
    constexpr auto ownNames = caseTexts<LogCategory>({{LogCategory::thermalMonitor, "thermal"},
                                                      {LogCategory::gamekitAchievements, "gameKit"},
                                                      {LogCategory::playerSlots, "playerslots"}});
    // For example, gamekitAchievements gives "gameKit", a text logCategoryFromString does not
    // accept, while network has no entry here and falls back to "network".
    return ownNames.textOf(category).value_or(toString(category));
}

host::Logger makeLogger(std::string categoryText) {
    return host::Logger(std::string(bundleIdentifier), std::move(categoryText));
}

void writeDebugLog(std::string_view message, const host::Logger& logger) {
    if (logger.isEnabled(host::LogLevel::debug)) {
        logger.debug(message);
    }
}

const host::Logger& loggerFor(LogCategory category) {
    // Each category's logger is made on first use; the array's slots are filled once each.
    // The loggers are never destroyed: worker jobs still finishing while the program exits (a
    // statistics write, a save) log through them after static destruction has begun.
    static std::array<std::once_flag, logCategoryCount> once;
    static auto& loggers = *new std::array<std::optional<host::Logger>, logCategoryCount>;
    // The remainder keeps the index inside both arrays whatever number the enum value holds.
    const auto index = static_cast<std::size_t>(category) % logCategoryCount;
    std::call_once(once[index],
                   [&] { loggers[index].emplace(makeLogger(std::string(loggerCategoryText(category)))); });
    return *loggers[index];
}

void logMessage(std::string_view message, LogCategory category, std::source_location location) {
    const host::Logger& logger = loggerFor(category);
    switch (category) {
    case LogCategory::guruMeditation:
        logFault(message, location.function_name(), location);
        return;
    case LogCategory::deinit:
        writeDebugLog(std::string("\u267B\uFE0F ") + std::string(message), logger);
        return;
    case LogCategory::destroy:
        writeDebugLog(std::string("\U0001F5D1\uFE0F ") + std::string(message), logger);
        return;
    default:
        writeDebugLog(message, logger);
        return;
    }
}

void logFault(std::string_view message, std::string_view function, std::source_location location) {
    const host::Logger& logger = loggerFor(LogCategory::guruMeditation);
    // Checked before the entry is built, so a disabled fault level costs no string work.
    if (!logger.isEnabled(host::LogLevel::fault)) {
        return;
    }
    std::string entry = location.file_name();
    entry += '(';
    entry += std::to_string(location.line());
    entry += "):";
    entry += function;
    entry += ": ";
    entry += message;
    entry += '\n';
    logger.fault(entry);
}

void logGameMessage(std::string_view message, SessionType game, std::source_location) {
    if (const host::Logger* logger = gameLogger(game, false)) {
        writeDebugLog(message, *logger);
    }
}

void logGameMessage(std::string_view message, SessionType game, std::string_view,
                    std::source_location location) {
    logGameMessage(message, game, location);
}

void logBotMessage(std::string_view message, GameBotExecutorLogCategory category, std::source_location) {
    if (const host::Logger* logger = gameLogger(category.game, true)) {
        writeDebugLog(message, *logger);
    }
}

} // namespace platform

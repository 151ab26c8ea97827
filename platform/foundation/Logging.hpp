#pragma once

#include "host/log/Log.hpp"
#include "platform/foundation/SessionType.hpp"

#include <array>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace platform {

// The application's bundle identifier: the subsystem text of every logger.
inline constexpr std::string_view bundleIdentifier = "com.playden.app";

// The fixed log categories. Each has its own logger, made on first use.
enum class LogCategory {
    guruMeditation,
    spam,
    deinit,
    destroy,
    assetLoader,
    assetManifestCache,
    thermalMonitor,
    network,
    gamekitAchievements,
    arbitrator,
    participationManager,
    gameRegistry,
    virtualEnvironment,
    playerSlots,
    performance,
    telemetry,
    timeoutDetector,
    botExecutor,
    dice,
    pickupSynchronizer,
    ui,
    gameBoxes,
    stateMachine,
    lobby,
    input,
    sessionCache,
    music,
    leaderboards,
    statistics,
    appDatabase,
};

inline constexpr std::size_t logCategoryCount = 30;

// The case name; the text form of a category.
std::string_view toString(LogCategory category);
// The case whose name is the text; logger category texts ("thermal") are not case names.
std::optional<LogCategory> logCategoryFromString(std::string_view text);
// The category text of the category's logger: the case name except "thermal", "gameKit" and
// "playerslots".
std::string_view loggerCategoryText(LogCategory category);

// The bot log of one game.
struct GameBotExecutorLogCategory {
    SessionType game;
    static GameBotExecutorLogCategory botExecutor(SessionType game) { return {game}; }
};

// A logger with the bundle identifier as subsystem.
host::Logger makeLogger(std::string categoryText);

// Writes the message at debug level when the logger records debug entries.
void writeDebugLog(std::string_view message, const host::Logger& logger);

// The category's logger, made once and kept for the life of the process.
const host::Logger& loggerFor(LogCategory category);

// Writes to the category's logger. guruMeditation writes a fault entry
// "<file>(<line>):<function>: <message>\n"; deinit and destroy prefix "♻️ " and "🗑️ ";
// every other category writes the message alone at debug level.
void logMessage(std::string_view message, LogCategory category,
                std::source_location location = std::source_location::current());

// Writes the message at debug level to the game's own logger (category text: the case name).
void logGameMessage(std::string_view message, SessionType game,
                    std::source_location location = std::source_location::current());
// The same, for a caller that names the function it logs for (the name its readers know it by);
// like the file and line, the name is not part of the written text.
void logGameMessage(std::string_view message, SessionType game, std::string_view function,
                    std::source_location location = std::source_location::current());

// Writes the message at debug level to the game's bot logger ("bot_" and the case name).
void logBotMessage(std::string_view message, GameBotExecutorLogCategory category,
                   std::source_location location = std::source_location::current());

} // namespace platform

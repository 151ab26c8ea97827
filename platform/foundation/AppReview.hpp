#pragma once

#include "host/json/Date.hpp"
#include "platform/foundation/AppSettings.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace platform {

// The platform's store-review prompt.
class StoreReviewController {
public:
    virtual ~StoreReviewController() = default;
    // Asks for the prompt in the application's foreground window. False when there is no window
    // to ask in (nothing was requested). Whether the prompt shows is the platform's decision.
    virtual bool requestReview() = 0;
};

// A controller for tests and headless runs: counts the requests it was given.
class RecordingStoreReviewController final : public StoreReviewController {
public:
    bool requestReview() override {
        if (!hasWindow) {
            return false;
        }
        ++requestCount;
        return true;
    }
    bool hasWindow = true;
    int requestCount = 0;
};

// The desktop's stand-in for the store's review sheet: there is no store to rate the program in,
// so a request is written to the log (ui category, info level). The application installs it
// once its window is open; before that there is no window to ask in.
class LoggedStoreReviewController final : public StoreReviewController {
public:
    bool requestReview() override;
};

// Asks at most once per installation for a rating, and only after a game marked the moment.
struct AppReview {
    // Safe from any thread: the flag is atomic and visible at once.
    static void markReviewDue();
    static bool isReviewDue();
    // Clears the in-memory flag (as at process start).
    static void resetReviewDue();

    // Main thread. Requests a review when one is due and none was requested on this device
    // before (stored time not above the machine epsilon), then stores the time. Without a
    // window nothing is stored, so a later call can still ask. Never clears the flag.
    static void requestIfDue(AppSettings& settings, StoreReviewController& controller,
                             host::Date now = host::Date::now());
    // The same over the installed settings and controller; with none installed there is no
    // window to ask in, so nothing is requested.
    static void requestIfDue();
    // Main thread, at start-up: what the argument-less request uses (a null controller clears it).
    static void install(std::shared_ptr<StoreReviewController> controller,
                        std::shared_ptr<AppSettings> settings);
};

// The application's marketing version and build number from the main bundle's information
// dictionary; nothing when missing or not a text. Read on every call.
struct AppVersion {
    static std::optional<std::string> shortVersion();
    static std::optional<std::string> buildNumber();
    static std::optional<std::string> shortVersion(const nlohmann::json& infoDictionary);
    static std::optional<std::string> buildNumber(const nlohmann::json& infoDictionary);
};

} // namespace platform

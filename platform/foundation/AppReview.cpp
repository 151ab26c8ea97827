/*
 * Turns an in-memory mark that a rating is due into a store request, and reads the version texts
 * from the bundle's information dictionary. A request passes three gates in order: the mark, the
 * stored time of an earlier request, and the controller's answer. Only after the last is the time
 * written, which closes the second gate for later calls.
 */
#include "platform/foundation/AppReview.hpp"

#include "host/storage/ResourceBundle.hpp"
#include "platform/foundation/Logging.hpp"

#include <atomic>
#include <limits>

namespace platform {
namespace {

std::atomic<bool>& reviewDue() {
    static std::atomic<bool> flag{false};
    return flag;
}

struct InstalledReview {
    std::shared_ptr<StoreReviewController> controller;
    std::shared_ptr<AppSettings> settings;
};

// No lock guards this pair, unlike the atomic flag, so installing and requesting must stay on one
// thread.
InstalledReview& installed() {
    static InstalledReview review;
    return review;
}

std::optional<std::string> textEntry(const nlohmann::json& infoDictionary, const char* key) {
    if (!infoDictionary.is_object()) {
        return std::nullopt;
    }
    const auto found = infoDictionary.find(key);
    // A number counts as missing: 42 gives nothing, "42" gives the text.
    if (found == infoDictionary.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace

// The release store pairs with the acquire load in isReviewDue, so a thread that sees the mark
// also sees what was written before it.
void AppReview::markReviewDue() {
    reviewDue().store(true, std::memory_order_release);
}

bool AppReview::isReviewDue() {
    return reviewDue().load(std::memory_order_acquire);
}

void AppReview::resetReviewDue() {
    reviewDue().store(false, std::memory_order_release);
}

void AppReview::requestIfDue(AppSettings& settings, StoreReviewController& controller, host::Date now) {
    if (!isReviewDue()) {
        return;
    }
    if (settings.value(AppSettings::latestAskForAppReview()) > std::numeric_limits<double>::epsilon()) {
        return;
    }
    if (!controller.requestReview()) {
        return;
    }
    settings.set(now.timeIntervalSince1970(), AppSettings::latestAskForAppReview());
}

void AppReview::requestIfDue() {
    // The copy keeps both objects alive through the request, even if install replaces the pair
    // meanwhile.
    const InstalledReview review = installed();
    if (!review.controller || !review.settings) {
        return;
    }
    requestIfDue(*review.settings, *review.controller);
}

void AppReview::install(std::shared_ptr<StoreReviewController> controller,
                        std::shared_ptr<AppSettings> settings) {
    installed() = {std::move(controller), std::move(settings)};
}

bool LoggedStoreReviewController::requestReview() {
    loggerFor(LogCategory::ui)
        .info("Asked for a rating of Playden; this desktop has no store to show the sheet");
    // True counts as requested, so requestIfDue stores the time and later calls stop there.
    return true;
}

std::optional<std::string> AppVersion::shortVersion(const nlohmann::json& infoDictionary) {
    return textEntry(infoDictionary, "CFBundleShortVersionString");
}

std::optional<std::string> AppVersion::buildNumber(const nlohmann::json& infoDictionary) {
    return textEntry(infoDictionary, "CFBundleVersion");
}

std::optional<std::string> AppVersion::shortVersion() {
    return shortVersion(host::ResourceBundle::main().infoDictionary());
}

std::optional<std::string> AppVersion::buildNumber() {
    return buildNumber(host::ResourceBundle::main().infoDictionary());
}

} // namespace platform

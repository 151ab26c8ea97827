/*
 * Keeps the pending reminders as one JSON array under a single key of a key-value file. The class
 * holds no copy of the list: each change reads it through `pendingRequests`, alters it and writes
 * it back whole with `store`. Entries that cannot be read are skipped on reading, so the next
 * write drops them. The authorization lives only in the object, and `add` does not check it;
 * `HintReminders::schedule` asks for it first.
 */
#include "games/wordgame/screens/LocalNotificationCenter.hpp"

#include "host/storage/AppPaths.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <cmath>

namespace wordgame {
namespace {

constexpr const char* pendingKey = "pending";

void log(const std::string& message) {
    platform::logGameMessage("[WORDGAME] - " + message, platform::SessionType::wordGame);
}

// A stored request, or nothing for an entry that is not one (the file may have been edited).
std::optional<LocalNotificationRequest> requestFrom(const nlohmann::json& entry) {
    if (!entry.is_object())
        return std::nullopt;
    // A missing key and a value that is not a string count the same, so one odd optional field
    // does not cost the whole entry.
    const auto text = [&](const char* key) -> std::optional<std::string> {
        auto found = entry.find(key);
        if (found == entry.end() || !found->is_string())
            return std::nullopt;
        return found->get<std::string>();
    };
    auto identifier = text("identifier");
    auto fire = entry.find("fireDate");
    // These two fields are required: removal goes by the identifier, and `takeDue` by the time.
    if (!identifier || identifier->empty() || fire == entry.end() || !fire->is_number())
        return std::nullopt;
    const double seconds = fire->get<double>();
    // A NaN time would compare false with everything and so never come due.
    if (!std::isfinite(seconds))
        return std::nullopt;
    return LocalNotificationRequest{*identifier, text("title").value_or(""), text("body").value_or(""),
                                    text("url"), host::Date{seconds}};
}

// The counterpart of `requestFrom`: keys and the time's unit must stay the same in both, or stored
// reminders are lost on reading.
nlohmann::json entryOf(const LocalNotificationRequest& request) {
    nlohmann::json entry{{"identifier", request.identifier},
                         {"title", request.title},
                         {"body", request.body},
                         {"fireDate", request.fireDate.timeIntervalSinceReferenceDate}};
    if (request.url)
        entry["url"] = *request.url;
    return entry;
}

} // namespace

LocalNotificationCenter::LocalNotificationCenter(std::filesystem::path file,
                                                 NotificationAuthorization authorization)
    : file_(std::make_unique<host::KeyValueStore>(std::move(file))), authorization_(authorization) {}

// Defined here because the header only declares `KeyValueStore`, and the `unique_ptr` needs the
// complete type to delete it.
LocalNotificationCenter::~LocalNotificationCenter() = default;

// Each call makes a new center over the same file, so a changed authorization does not carry over
// between them.
std::shared_ptr<LocalNotificationCenter> LocalNotificationCenter::standard() {
    return std::make_shared<LocalNotificationCenter>(host::AppPaths::playdenHome() / "notifications.json");
}

bool LocalNotificationCenter::requestAuthorization() {
    if (authorization_ == NotificationAuthorization::denied)
        return false;
    authorization_ = NotificationAuthorization::authorized;
    return true;
}

std::vector<LocalNotificationRequest> LocalNotificationCenter::pendingRequests() const {
    std::vector<LocalNotificationRequest> requests;
    const auto stored = file_->object(pendingKey);
    // A file without the key is the normal empty case and is not logged.
    if (!stored)
        return requests;
    if (!stored->is_array()) {
        log("the pending reminders are not a list; none is read");
        return requests;
    }
    for (const auto& entry : *stored) {
        if (auto request = requestFrom(entry))
            requests.push_back(std::move(*request));
        else
            log("a pending reminder that cannot be read is skipped");
    }
    return requests;
}

bool LocalNotificationCenter::add(LocalNotificationRequest request) {
    auto requests = pendingRequests();
    const bool taken = std::any_of(requests.begin(), requests.end(),
                                   [&](const auto& r) { return r.identifier == request.identifier; });
    // Identifiers must be unique because removal takes out every request that bears a given one.
    // The check comes before the move below, which empties the request.
    if (request.identifier.empty() || taken) {
        log("a reminder without a new identifier is not added");
        return false;
    }
    requests.push_back(std::move(request));
    store(requests);
    return true;
}

void LocalNotificationCenter::removePendingRequests(const std::vector<std::string>& identifiers) {
    auto requests = pendingRequests();
    // Identifiers that match nothing are ignored; the list is written back all the same.
    std::erase_if(requests, [&](const auto& r) {
        return std::find(identifiers.begin(), identifiers.end(), r.identifier) != identifiers.end();
    });
    store(requests);
}

std::vector<LocalNotificationRequest> LocalNotificationCenter::takeDue(host::Date now) {
    auto requests = pendingRequests();
    std::vector<LocalNotificationRequest> due;
    std::vector<LocalNotificationRequest> waiting;
    // A reminder due exactly now counts as due: with `now` at 100, times 90 and 100 are taken and
    // 110 keeps waiting.
    for (auto& request : requests)
        (request.fireDate.timeIntervalSince(now) <= 0 ? due : waiting).push_back(std::move(request));
    // With nothing due the file is left untouched, so frequent calls cost no write.
    if (due.empty())
        return due;
    // The due ones leave the stored list before they are returned, so a later call does not hand
    // them out again.
    store(waiting);
    // Stable, so reminders with equal times keep their stored order.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.fireDate.timeIntervalSince(b.fireDate) < 0;
    });
    return due;
}

void LocalNotificationCenter::store(const std::vector<LocalNotificationRequest>& requests) {
    // Made an array from the start: a default JSON value is null, and an empty list would then not
    // be stored as the array `pendingRequests` expects.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& request : requests)
        list.push_back(entryOf(request));
    file_->setObject(pendingKey, std::move(list));
}

} // namespace wordgame

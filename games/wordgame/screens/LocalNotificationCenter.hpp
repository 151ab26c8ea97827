#pragma once

#include "host/json/Date.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class KeyValueStore;
}

namespace wordgame {

// One reminder waiting for its time: shown as a notice in the application once it is due.
struct LocalNotificationRequest {
    std::string identifier;
    std::string title;
    std::string body;
    // The "url" entry of the request's user info; how the word game finds its own request.
    std::optional<std::string> url;
    host::Date fireDate;
    friend bool operator==(const LocalNotificationRequest&, const LocalNotificationRequest&) = default;
};

enum class NotificationAuthorization { notDetermined, denied, authorized };

// The desktop's stand-in for a phone's local notifications: pending reminders kept in a JSON
// file, so they outlive the match and the application. There is no system service behind it:
// a reminder becomes an in-app notice when the application is running at or after its time
// (`takeDue`). The desktop asks no permission, so authorization is granted unless a test sets
// otherwise. A damaged file is logged and read as empty. Main loop only.
class LocalNotificationCenter {
public:
    explicit LocalNotificationCenter(std::filesystem::path file, NotificationAuthorization authorization =
                                                                     NotificationAuthorization::authorized);
    ~LocalNotificationCenter();

    // "$PLAYDEN_HOME/notifications.json".
    static std::shared_ptr<LocalNotificationCenter> standard();

    NotificationAuthorization authorizationStatus() const { return authorization_; }
    // Grants unless denied earlier; true when granted.
    bool requestAuthorization();

    std::vector<LocalNotificationRequest> pendingRequests() const;
    // False (and logged) for a request without an identifier or one whose identifier is taken.
    bool add(LocalNotificationRequest request);
    void removePendingRequests(const std::vector<std::string>& identifiers);
    // Removes the requests whose time is at or before `now` and returns them, earliest first.
    std::vector<LocalNotificationRequest> takeDue(host::Date now);

private:
    void store(const std::vector<LocalNotificationRequest>& requests);

    std::unique_ptr<host::KeyValueStore> file_;
    NotificationAuthorization authorization_;
};

} // namespace wordgame

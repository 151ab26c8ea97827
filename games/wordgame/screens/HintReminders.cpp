/*
 * Picks what the hint button offers and adds or removes the matching reminder in the notification
 * center. It keeps no state of its own: a reminder is recognised only by its link, so `state`,
 * `schedule` and `cancel` all build that link through `resumeLink`. Each `schedule` call adds a
 * separate reminder, even if one is already pending for the language, and `cancel` then removes
 * them all.
 */
#include "games/wordgame/screens/HintReminders.hpp"

#include "host/json/UUID.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/CaseTexts.hpp"
#include "platform/foundation/QFString.hpp"

#include <algorithm>

namespace wordgame {

platform::QFString HintReminders::label(HintButtonState state) {
    switch (state) {
    case HintButtonState::enableNotifications:
        return loc::QFString::WordGame::Hint::EnableNotificationsButton();
    case HintButtonState::notifyMe:
        return loc::QFString::Menu::NotifyMe();
    case HintButtonState::cancelNotification:
        return loc::QFString::Menu::CancelNotification();
    case HintButtonState::useHint:
        break;
    }
    // Standing after the switch, this also gives a text to a value outside the enumeration;
    // `labelKey` falls back to the same one.
    return loc::QFString::Menu::UseHint();
}

const char* HintReminders::labelKey(HintButtonState state) {
    // Every text is a literal, so the view's data ends in a null.
    static constexpr auto keys = platform::caseTexts<HintButtonState>(
        {{HintButtonState::enableNotifications, "WordGame.Hint.EnableNotificationsButton"},
         {HintButtonState::notifyMe, "Menu.NotifyMe"},
         {HintButtonState::cancelNotification, "Menu.CancelNotification"},
         {HintButtonState::useHint, "Menu.UseHint"}});
    return keys.textOf(state).value_or("Menu.UseHint").data();
}

std::string HintReminders::resumeLink(Language language) {
    return "playden://launch?target=resumewordgame&language=" + std::string(languageCode(language));
}

bool HintReminders::matchesResumeLink(const LocalNotificationRequest& request, const std::string& link) {
    return request.url && *request.url == link;
}

HintButtonState HintReminders::state(const LocalNotificationCenter& center, host::Date now,
                                     host::Date nextHintTime, Language language) {
    // Tested before the permission, so an unlocked hint can be used even when reminders are
    // denied.
    if (now.timeIntervalSince(nextHintTime) > 0)
        return HintButtonState::useHint;
    // Only a denial stops here: `notDetermined` goes on to `notifyMe`, because `schedule` asks for
    // the permission itself.
    if (center.authorizationStatus() == NotificationAuthorization::denied)
        return HintButtonState::enableNotifications;
    const auto link = resumeLink(language);
    const auto pending = center.pendingRequests();
    const bool waiting = std::any_of(pending.begin(), pending.end(),
                                     [&](const auto& request) { return matchesResumeLink(request, link); });
    return waiting ? HintButtonState::cancelNotification : HintButtonState::notifyMe;
}

bool HintReminders::schedule(LocalNotificationCenter& center, host::Date now, host::Date nextHintTime,
                             Language language) {
    // Checked before the permission, so a time that has come asks the player nothing.
    if (nextHintTime.timeIntervalSince(now) <= 0)
        return false;
    if (!center.requestAuthorization())
        return false;
    LocalNotificationRequest request;
    // `add` refuses an identifier already in the list, so each reminder gets a fresh one.
    request.identifier = host::UUID::random().uuidString();
    request.title = "Playden | " + loc::QFString::Games::WordGameTitle().description();
    request.body = loc::QFString::WordGame::Notification::Message().description();
    // Without this link neither `state` nor `cancel` would find the reminder again.
    request.url = resumeLink(language);
    request.fireDate = nextHintTime;
    return center.add(std::move(request));
}

void HintReminders::cancel(LocalNotificationCenter& center, Language language) {
    const auto link = resumeLink(language);
    // Gathered first and removed in one call, so the list is written once however many match.
    std::vector<std::string> identifiers;
    for (const auto& request : center.pendingRequests()) {
        if (matchesResumeLink(request, link))
            identifiers.push_back(request.identifier);
    }
    center.removePendingRequests(identifiers);
}

} // namespace wordgame

#pragma once

// What the hint panel's button does about the next hint: use it when it has unlocked, else
// set up (or take back) a reminder for its unlock time. Reminders are the word game's local
// notifications; they become in-app notices when due (see WordGameHintNotices).

#include "games/wordgame/rules/Language.hpp"
#include "games/wordgame/screens/LocalNotificationCenter.hpp"

#include "platform/foundation/QFString.hpp"

#include <string>

namespace wordgame {

enum class HintButtonState { enableNotifications, notifyMe, cancelNotification, useHint };

struct HintReminders {
    // What each face says: "WordGame.Hint.EnableNotificationsButton", "Menu.NotifyMe",
    // "Menu.CancelNotification", "Menu.UseHint".
    static platform::QFString label(HintButtonState state);
    // The name of each face's text, which names its button for the pointer and in tests.
    static const char* labelKey(HintButtonState state);
    // "playden://launch?target=resumewordgame&language=" and the language's code: the link the
    // application routes to that language's daily puzzle, and what marks a language's reminder.
    static std::string resumeLink(Language language);
    // True when the request's "url" is exactly the link.
    static bool matchesResumeLink(const LocalNotificationRequest& request, const std::string& link);

    // The face for the next hint: `useHint` once `now` is past its time (at the time itself it
    // is still locked), `enableNotifications` when reminders are denied, else `cancelNotification`
    // when the language has a pending reminder and `notifyMe` when it has none.
    static HintButtonState state(const LocalNotificationCenter& center, host::Date now,
                                 host::Date nextHintTime, Language language);
    // Asks for permission, then adds one reminder at `nextHintTime`, titled "Playden | " and the
    // game's title. Only while the hint lies ahead: a time already passed adds nothing (the face
    // then turns to `useHint`). True when a reminder was added.
    static bool schedule(LocalNotificationCenter& center, host::Date now, host::Date nextHintTime,
                         Language language);
    // Removes every pending reminder of the language, leaving other languages' alone.
    static void cancel(LocalNotificationCenter& center, Language language);
};

} // namespace wordgame

/*
 * Writes an analytics event as one flat object. encodeCoded opens the container, finds the
 * alternative the variant holds, and writes the event type followed by that alternative's own
 * fields. encodeCounts adds the progress numbers that the hint, word and notification events
 * share, so their keys are spelled in one place.
 */
#include "games/wordgame/rules/WordgameIngameAnalyticsEvent.hpp"

namespace wordgame {

namespace {

void encodeCounts(host::KeyedEncodingContainer& object, std::int64_t hints, std::int64_t found,
                  std::int64_t total) {
    object.encode("ingame_wordgame_hints_used", hints);
    object.encode("ingame_wordgame_words_found", found);
    object.encode("ingame_wordgame_words_total", total);
}

std::string_view panelName(PanelType panel) {
    // The last panel leaves the switch instead of returning inside it, so there is a return on
    // every path; a value outside the enum would also be reported as yesterdaystats.
    switch (panel) {
    case PanelType::hint:
        return "hint";
    case PanelType::leaderboard:
        return "leaderboard";
    case PanelType::weeklyStats:
        return "weeklystats";
    case PanelType::yesterdayStats:
        break;
    }
    return "yesterdaystats";
}

} // namespace

void encodeCoded(host::Encoder& encoder, const WordgameIngameAnalyticsEvent& event) {
    using E = WordgameIngameAnalyticsEvent;
    auto object = encoder.keyed();
    // The branches are tested one by one, so the compiler does not point out an alternative that
    // has none: a new event type needs its own branch here, or no field is written for it.
    if (const auto* e = std::get_if<E::useHints>(&event.value)) {
        object.encode("ingame_event_type", "wordgame_use_hints");
        encodeCounts(object, e->numberOfHintsUsed, e->wordsFound, e->totalWords);
    } else if (const auto* e = std::get_if<E::foundWord>(&event.value)) {
        object.encode("ingame_event_type", "wordgame_found_word");
        object.encode("ingame_wordgame_word_found", e->word);
        encodeCounts(object, e->numberOfHintsUsed, e->wordsFound, e->totalWords);
    } else if (const auto* e = std::get_if<E::updateStreak>(&event.value)) {
        object.encode("ingame_event_type", "wordgame_update_streak");
        object.encode("ingame_wordgame_current_streak", e->currentStreak);
        object.encode("ingame_wordgame_longest_streak", e->totalStreak);
    } else if (const auto* e = std::get_if<E::setHintNotification>(&event.value)) {
        object.encode("ingame_event_type", "wordgame_set_hint_notification");
        object.encode("ingame_wordgame_hints_notification_enabled", e->value);
        encodeCounts(object, e->numberOfHintsUsed, e->wordsFound, e->totalWords);
    } else if (const auto* e = std::get_if<E::openPanel>(&event.value)) {
        object.encode("ingame_event_type", "wordgame_open_panel");
        object.encode("ingame_wordgame_panel_name", panelName(e->_0));
    }
}

} // namespace wordgame

/*
 * Builds styled text for the summary screens by appending pieces to one Text, so a whole line can
 * still be wrapped, spaced or upper-cased as a unit by its caller. A word list sends each found
 * word through markedWord and then markedText.
 */
#include "games/wordgame/screens/WordGameSummaryViews.hpp"

#include "games/wordgame/screens/WordGameScreenServices.hpp"

#include "platform/analytics/DailyLeaderboardHelpers.hpp"

namespace wordgame {

using host::ui::Text;

namespace {

host::Font courierBold(double size) {
    return host::Font::named("Courier New Bold", size);
}

} // namespace

Text markedText(const std::vector<MarkedRun>& runs, double size, bool underlineMarked) {
    Text text("");
    for (const auto& run : runs) {
        Text part = Text(run.text).font(courierBold(size));
        if (run.mustUse)
            part = part.foregroundColor(mustUseColor()).underline(underlineMarked);
        text = text + part;
    }
    return text;
}

Text wordList(const std::vector<std::string>& words, const std::vector<std::string>& mustUse, double size,
              const std::vector<bool>& missed) {
    Text text("");
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text = text + Text(", ").font(courierBold(size));
        // `missed` runs parallel to `words` but may be shorter: a word past its end counts as
        // found. A missed word takes one colour throughout, so its must-use letters are not
        // marked.
        if (i < missed.size() && missed[i])
            text = text + Text(words[i]).font(courierBold(size)).foregroundColor(missedWordColor());
        else
            text = text + markedText(WordGameSummaryText::markedWord(words[i], mustUse), size);
    }
    return text;
}

std::string puzzleDateText(std::int64_t dayNumber) {
    return platform::DailyLeaderboardHelpers::longDateText(
               platform::DailyLeaderboardHelpers::dayStart(dayNumber))
        .description();
}

} // namespace wordgame

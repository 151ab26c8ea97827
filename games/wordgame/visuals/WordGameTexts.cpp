#include "games/wordgame/visuals/WordGameTexts.hpp"

#include "games/wordgame/stats/WordGameWeeklyStatistics.hpp"
#include "localizations/QFStringKeys.hpp"

#include <string>

namespace wordgame {

namespace {

using platform::QFFontType;
using platform::QFLabelCasing;
using platform::QFLabelStyle;
using Role = platform::QFFontType::Role;

} // namespace

QFLabelStyle WordGameTexts::wordGameKeyLetter() {
    return QFLabelStyle::make({host::Rgba::hex(0x5E6071)}, QFLabelCasing::uppercased,
                              QFFontType(Role::sfProRounded_Semibold_ExtraLargeSize), 28.0f, 2.917f,
                              std::nullopt, std::nullopt, platform::Rect{6, 0});
}

QFLabelStyle WordGameTexts::wordGameKeyButton() {
    return QFLabelStyle::make({platform::QFTextColors::darkGold()}, QFLabelCasing::uppercased,
                              QFFontType(Role::sfProRounded_Semibold_NormalSize), 18.0f, 1.875f);
}

QFLabelStyle WordGameTexts::wordGameKeyButtonDisabled() {
    return QFLabelStyle::make({platform::QFTextColors::lavenderGray()}, QFLabelCasing::uppercased,
                              QFFontType(Role::sfProRounded_Semibold_NormalSize), 18.0f, 2.917f);
}

QFLabelStyle WordGameTexts::panel() {
    // Light on the pop-up box, which takes the typewriter body's dark green: dark or gold text
    // on it could hardly be read.
    // Written large enough that a long reason takes two lines, each 11 window pixels high and more.
    return QFLabelStyle::make({platform::QFTextColors::offWhite()}, QFLabelCasing::notAltered,
                              QFFontType(Role::sfProRounded_Semibold_NormalSize), 26.0f, 0.3f);
}

QFLabelStyle WordGameTexts::meterText() {
    // The plate stands steep and in the body's shade: the text is large, heavy and nearly black.
    return QFLabelStyle::make({host::Rgba::hex(0x0E0E10)}, QFLabelCasing::notAltered,
                              QFFontType(Role::sfProRounded_Heavy_NormalSize), 24.0f, 0.3f);
}

platform::QFLabel::Options WordGameTexts::within(float width, float height) {
    platform::QFLabel::Options options;
    options.maxWidth = width;
    options.maxHeight = height;
    return options;
}

platform::QFString WordGameTexts::levelName(wordgamecore::LevelType level) {
    // One table of level names for the paper, the statistics and the summaries.
    return wordgame::levelName(level);
}

platform::QFString WordGameTexts::rejection(wordgamecore::InvalidWordReason reason) {
    switch (reason) {
    case wordgamecore::InvalidWordReason::tooShort:
        return loc::QFString::WordGame::InvalidWord::TooShort();
    case wordgamecore::InvalidWordReason::doesNotHaveRequiredLetters:
        return loc::QFString::WordGame::InvalidWord::MissingRequiredLetter();
    case wordgamecore::InvalidWordReason::alreadySubmitted:
        return loc::QFString::WordGame::InvalidWord::AlreadyFound();
    case wordgamecore::InvalidWordReason::invalidWord:
        break;
    }
    return loc::QFString::WordGame::InvalidWord::NotInWordList();
}

} // namespace wordgame

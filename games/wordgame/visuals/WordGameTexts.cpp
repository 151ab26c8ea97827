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

// The table's light falls warm on the cream caps and lightens what is printed on them, and the
// thin strokes of a lighter face never reach their full ink at this size: the letters are heavy
// and a shade deeper than the palette's slate, red and gold, so that on screen each still reads
// at 4.5:1 against its cap.
QFLabelStyle WordGameTexts::keyLetter(bool mustUse) {
    return QFLabelStyle::make({host::Rgba::hex(mustUse ? 0x6A0012 : 0x1E1F25)}, QFLabelCasing::uppercased,
                              QFFontType(Role::sfProRounded_Heavy_NormalSize), 28.0f, 2.917f);
}

// Enabled in deep gold, disabled in grey: both are read, so both are dark on the cream cap.
QFLabelStyle WordGameTexts::keyButton(bool enabled) {
    return QFLabelStyle::make({host::Rgba::hex(enabled ? 0x3D2B00 : 0x2E3038)}, QFLabelCasing::uppercased,
                              QFFontType(Role::sfProRounded_Heavy_NormalSize), 20.0f, 0.2f);
}

QFLabelStyle WordGameTexts::hintSymbol() {
    // The hint key is the body's dark green: its mark is light.
    return QFLabelStyle::make({platform::QFTextColors::offWhite()}, QFLabelCasing::notAltered,
                              QFFontType(Role::sfProRounded_Semibold_NormalSize), 26.0f, 0.0f);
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
    return platform::QFString::localized(std::string(levelKey(level)));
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

platform::QFString WordGameTexts::wordsFound(std::int64_t found, std::int64_t total) {
    return loc::QFString::WordGame::WordsFound(std::to_string(found), std::to_string(total));
}

platform::QFString WordGameTexts::levelAndPoints(wordgamecore::LevelType level, std::int64_t points) {
    return platform::QFString::verbatim(levelName(level).description() + "  \u00b7  " +
                                        std::to_string(points));
}

} // namespace wordgame

/*
 * Maps a language to the file name of its word list and joins that to the given folder.
 */
#include "tools/puzzlebuilder/WordList.hpp"

namespace puzzlebuilder {

std::filesystem::path wordListFile(wordgamecore::LetterLanguage language,
                                   const std::filesystem::path& folder) {
    switch (language) {
    case wordgamecore::LetterLanguage::english:
        return folder / "american-english";
    case wordgamecore::LetterLanguage::french:
        return folder / "french";
    case wordgamecore::LetterLanguage::german:
        return folder / "ngerman";
    case wordgamecore::LetterLanguage::spanish:
        return folder / "spanish";
    case wordgamecore::LetterLanguage::italian:
        return folder / "italian";
    // Leaves the switch for the return below, so control cannot reach the end of the function
    // without a value.
    case wordgamecore::LetterLanguage::swedish:
        break;
    }
    return folder / "swedish";
}

} // namespace puzzlebuilder

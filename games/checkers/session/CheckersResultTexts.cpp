#include "games/checkers/session/CheckersResultTexts.hpp"

namespace checkers {

platform::QFString checkersEndingText(CheckersEndingReason reason) {
    const char* key = "Checkers.EndScreen.AgreedDraw";
    switch (reason) {
    case CheckersEndingReason::whiteHasNoMoreMoves:
        key = "Checkers.EndScreen.WhiteCouldNotMakeAMove";
        break;
    case CheckersEndingReason::blackHasNoMoreMoves:
        key = "Checkers.EndScreen.BlackCouldNotMakeAMove";
        break;
    case CheckersEndingReason::whiteHasNoPieces:
        key = "Checkers.EndScreen.WhiteHasNoPieces";
        break;
    case CheckersEndingReason::blackHasNoPieces:
        key = "Checkers.EndScreen.BlackHasNoPieces";
        break;
    case CheckersEndingReason::fourtyMoveDraw:
        key = "Checkers.EndScreen.FourtyMoveDraw";
        break;
    case CheckersEndingReason::threeRepeatedStatesDraw:
        key = "Checkers.EndScreen.ThreeRepeatedStatesDraw";
        break;
    case CheckersEndingReason::whiteForfeited:
        key = "Checkers.EndScreen.WhiteForfeited";
        break;
    case CheckersEndingReason::blackForfeited:
        key = "Checkers.EndScreen.BlackForfeited";
        break;
    case CheckersEndingReason::none:
    case CheckersEndingReason::agreedDraw:
        break;
    }
    return platform::QFString::localized(key);
}

} // namespace checkers

/*
 * Maps each ending reason to the localized sentence for the end screen, with the agreed draw as
 * the text for whatever has no sentence of its own.
 */
#include "games/checkers/session/CheckersResultTexts.hpp"

#include "localizations/QFStringKeys.hpp"

namespace checkers {

platform::QFString checkersEndingText(CheckersEndingReason reason) {
    namespace EndScreen = loc::QFString::Checkers::EndScreen;
    switch (reason) {
    case CheckersEndingReason::whiteHasNoMoreMoves:
        return EndScreen::WhiteCouldNotMakeAMove();
    case CheckersEndingReason::blackHasNoMoreMoves:
        return EndScreen::BlackCouldNotMakeAMove();
    case CheckersEndingReason::whiteHasNoPieces:
        return EndScreen::WhiteHasNoPieces();
    case CheckersEndingReason::blackHasNoPieces:
        return EndScreen::BlackHasNoPieces();
    case CheckersEndingReason::fourtyMoveDraw:
        return EndScreen::FourtyMoveDraw();
    case CheckersEndingReason::threeRepeatedStatesDraw:
        return EndScreen::ThreeRepeatedStatesDraw();
    case CheckersEndingReason::whiteForfeited:
        return EndScreen::WhiteForfeited();
    case CheckersEndingReason::blackForfeited:
        return EndScreen::BlackForfeited();
    // No default case is written, so compilers that check enum switches can point out a newly
    // added reason. An unfinished match (none) shares the agreed draw's text.
    case CheckersEndingReason::none:
    case CheckersEndingReason::agreedDraw:
        break;
    }
    // Also reached by a value outside the enumerators, so the function returns a text for every
    // input.
    return EndScreen::AgreedDraw();
}

} // namespace checkers

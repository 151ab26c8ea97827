#pragma once

#include "games/wordgame/visuals/WordGameKeyCap.hpp"
#include "games/wordgame/visuals/WordGameTexts.hpp"

#include "games/wordgamecore/Letter.hpp"

#include <memory>
#include <string>

namespace wordgame {

// A letter key of the typewriter: a cap showing one letter of the puzzle, its own text (the
// label's style writes it in capitals); the centre key carries a must-use letter. Its root is
// what the scene places on a key place and a shuffle moves. Main loop only.
template <wordgamecore::Letter L> class WordGameVisualTile final : public WordGameKeyCap {
public:
    WordGameVisualTile(L letter, const std::shared_ptr<host::Entity>& model, bool mustUse,
                       std::shared_ptr<platform::QFAudioGroup> downSound,
                       std::shared_ptr<platform::QFAudioGroup> upSound)
        : WordGameKeyCap(model, HitShape::meshHull, labelOf(letter), topOf(*model), std::move(downSound),
                         std::move(upSound), mustUse),
          letter_(letter) {}

    L letter() const { return letter_; }
    // Shows another letter on the key, in place.
    void setLetter(L letter) {
        letter_ = letter;
        label()->setText(platform::QFString::verbatim(std::string(wordgamecore::text(letter))));
    }

private:
    static std::shared_ptr<platform::QFLabel> labelOf(L letter) {
        return platform::QFLabel::initWithStyledString(
            platform::QFString::verbatim(std::string(wordgamecore::text(letter))),
            WordGameTexts::wordGameKeyLetter(), WordGameTexts::within(0.04f, 0.04f));
    }

    L letter_;
};

} // namespace wordgame

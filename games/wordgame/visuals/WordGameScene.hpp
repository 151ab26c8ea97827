#pragma once

#include "games/wordgame/assets/WordGameAssetManifest.hpp"
#include "games/wordgame/rules/Language.hpp"
#include "games/wordgame/visuals/WordGameErrorPanel.hpp"
#include "games/wordgame/visuals/WordGameFoundWordEffect.hpp"
#include "games/wordgame/visuals/WordGameLevelMarker.hpp"
#include "games/wordgame/visuals/WordGameLevelMeter.hpp"
#include "games/wordgame/visuals/WordGamePaper.hpp"
#include "games/wordgame/visuals/WordGameVisualButton.hpp"
#include "games/wordgame/visuals/WordGameVisualTile.hpp"

#include "games/wordgamecore/State.hpp"
#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace wordgame {

// The typewriter's live parts for one match: a key per letter of the puzzle (the must-use keys
// first, then the others, each in the state's order), the four function keys, the sheet, the
// rejection panel, the level meter with its marker and the found-word stars. Every part is
// shared: a copy of the record acts on the same objects. Main loop only.
template <wordgamecore::Letter L> struct WordGameScene {
    using State = wordgamecore::State<L>;

    std::vector<std::shared_ptr<WordGameVisualTile<L>>> visualTiles;
    std::vector<host::Transform> mustUseLetterLocators;
    std::vector<host::Transform> normalLetterLocators;
    std::shared_ptr<WordGameVisualButton> shuffleButton;
    std::shared_ptr<WordGameVisualButton> submitButton;
    std::shared_ptr<WordGameVisualButton> eraseButton;
    std::shared_ptr<WordGameVisualButton> hintButton;
    std::shared_ptr<WordGamePaper> paper;
    std::shared_ptr<WordGameErrorPanel> errorPanel;
    std::shared_ptr<WordGameLevelMeter> levelMeter;
    std::shared_ptr<WordGameLevelMarker> levelMarker;
    std::shared_ptr<WordGameFoundWordEffect> effectController;

    // Builds the typewriter under a root of its own, a child of `parent` 0.1 m towards the player;
    // `root`, when given, receives that root.
    static WordGameScene make(const std::shared_ptr<host::Entity>& parent, const State& state,
                              const WordGameAssetManifest& assets,
                              std::shared_ptr<host::Entity>* root = nullptr) {
        WordGameScene scene;
        auto sceneRoot = host::Entity::make("WordGameTypewriter");
        parent->addChild(sceneRoot);
        scene.mustUseLetterLocators = assets.mustUseKeyLocators;
        scene.normalLetterLocators = assets.normalKeyLocators;
        // A letter without a place gets no key; a place without a letter stays empty.
        const auto mustUse = state.mustUseLetters->elements();
        for (std::size_t i = 0; i < mustUse.size() && i < assets.mustUseKeyLocators.size(); ++i)
            scene.visualTiles.push_back(
                makeMustUseLetterTile(mustUse[i], assets, assets.mustUseKeyLocators[i]));
        const auto normal = state.normalLetters->elements();
        for (std::size_t i = 0; i < normal.size() && i < assets.normalKeyLocators.size(); ++i)
            scene.visualTiles.push_back(makeNormalLetterTile(normal[i], assets, assets.normalKeyLocators[i]));
        for (const auto& tile : scene.visualTiles)
            sceneRoot->addChild(tile->root());
        scene.paper = std::make_shared<WordGamePaper>(assets, sceneRoot, pageWords(state), pageLanguage());
        auto button = [&](WordGameButtonType type, const std::shared_ptr<host::Entity>& model) {
            return std::make_shared<WordGameVisualButton>(type, model, assets.keyDownSound,
                                                          assets.keyUpSound);
        };
        scene.shuffleButton = button(WordGameButtonType::shuffle, assets.shuffleButton);
        scene.submitButton = button(WordGameButtonType::submit, assets.submitButton);
        scene.eraseButton = button(WordGameButtonType::erase, assets.deleteButton);
        scene.hintButton = button(WordGameButtonType::hint, assets.hintButton);
        scene.errorPanel = std::make_shared<WordGameErrorPanel>(assets.popupBox);
        const auto progress = WordGameProgress::of(state);
        scene.levelMeter =
            std::make_shared<WordGameLevelMeter>(progress, assets.meter, assets.meterTextLocator);
        scene.levelMarker =
            std::make_shared<WordGameLevelMarker>(progress, assets.levelCircle, assets.meterLevelLocators);
        scene.effectController = std::make_shared<WordGameFoundWordEffect>(
            assets.starParticle, assets.foundWordSound, assets.meterTextLocator);
        for (const auto& b : {scene.eraseButton, scene.shuffleButton, scene.submitButton, scene.hintButton})
            sceneRoot->addChild(b->root());
        sceneRoot->addChild(scene.errorPanel->entity());
        sceneRoot->addChild(scene.levelMeter->entity());
        sceneRoot->addChild(scene.levelMarker->entity());
        sceneRoot->addChild(scene.effectController->entity());
        // The hint key keeps the place its model brings.
        scene.eraseButton->root()->setTransform(assets.deleteButtonLocator);
        scene.shuffleButton->root()->setTransform(assets.shuffleButtonLocator);
        scene.submitButton->root()->setTransform(assets.submitButtonLocator);
        scene.errorPanel->entity()->setTransform(assets.popupBoxLocator);
        if (state.pendingWord.empty()) {
            scene.eraseButton->disable();
            scene.submitButton->disable();
        }
        sceneRoot->addChild(assets.typewriter->clone(true));
        sceneRoot->addChild(assets.typewriterShadow->clone(true));
        sceneRoot->setPosition({0, 0, 0.1f});
        if (root)
            *root = sceneRoot;
        return scene;
    }

    static std::shared_ptr<WordGameVisualTile<L>>
    makeMustUseLetterTile(L letter, const WordGameAssetManifest& assets, const host::Transform& locator) {
        return makeTile(letter, assets.mustUseKey, true, assets, locator);
    }
    static std::shared_ptr<WordGameVisualTile<L>>
    makeNormalLetterTile(L letter, const WordGameAssetManifest& assets, const host::Transform& locator) {
        return makeTile(letter, assets.key, false, assets, locator);
    }

    // Shuffle, submit, erase, hint.
    std::array<std::shared_ptr<WordGameVisualButton>, 4> allButtons() const {
        return {shuffleButton, submitButton, eraseButton, hintButton};
    }

    // The sheet's caret, the meter, the panel, the marker, the finished stars, then the keys and
    // the function keys.
    void update(double deltaTime) const {
        paper->tick(deltaTime);
        levelMeter->update(deltaTime);
        errorPanel->update(deltaTime);
        levelMarker->update(deltaTime);
        effectController->removeFinished();
        for (const auto& tile : visualTiles)
            tile->update(deltaTime);
        for (const auto& button : allButtons())
            button->update(deltaTime);
    }

private:
    static std::shared_ptr<WordGameVisualTile<L>> makeTile(L letter,
                                                           const std::shared_ptr<host::Entity>& model,
                                                           bool mustUse, const WordGameAssetManifest& assets,
                                                           const host::Transform& locator) {
        auto tile = std::make_shared<WordGameVisualTile<L>>(letter, model, mustUse, assets.keyDownSound,
                                                            assets.keyUpSound);
        tile->root()->setTransform(locator);
        return tile;
    }

    // Every word of the puzzle, shorter words first and words of one length by their texts.
    static std::vector<std::string> pageWords(const State& state) {
        std::vector<wordgamecore::Word<L>> words(state.scoringWords.begin(), state.scoringWords.end());
        std::sort(words.begin(), words.end(), wordgamecore::byLengthThenText<L>);
        std::vector<std::string> texts;
        for (const auto& word : words)
            texts.push_back(word.text());
        return texts;
    }

    static Language pageLanguage() {
        for (Language language : allLanguages) {
            if (letterLanguage(language) == wordgamecore::letterLanguage<L>())
                return language;
        }
        // Every letter type is one language's.
        platform::fatalError("No language for " +
                             std::string(wordgamecore::caseName(wordgamecore::letterLanguage<L>())));
    }
};

} // namespace wordgame

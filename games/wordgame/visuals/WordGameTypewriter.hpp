#pragma once

#include "games/wordgame/assets/WordGameAssetManifest.hpp"
#include "games/wordgame/session/WordGameTable.hpp"
#include "games/wordgame/visuals/WordGameButtonType.hpp"
#include "games/wordgame/visuals/WordGameErrorPanel.hpp"
#include "games/wordgame/visuals/WordGameFoundWordEffect.hpp"
#include "games/wordgame/visuals/WordGameKeyCap.hpp"
#include "games/wordgame/visuals/WordGameKeyInput.hpp"
#include "games/wordgame/visuals/WordGameKeyRepeat.hpp"
#include "games/wordgame/visuals/WordGameLevelMarker.hpp"
#include "games/wordgame/visuals/WordGameLevelMeter.hpp"
#include "games/wordgame/visuals/WordGamePaper.hpp"
#include "games/wordgame/visuals/WordGameScene.hpp"

#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/EarliestDue.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Overloaded.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "localizations/QFStringKeys.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace wordgame {

// The puzzle on the 3D table: a typewriter whose honeycomb of letter keys carries the puzzle's
// letters (the must-use letter in the centre), with enter, delete, shuffle and hint keys, a
// sheet of paper showing the typed word, the words found and the level, a level meter that fills
// as the points grow with its marker on the level reached, a burst of stars for every word found
// and a pop-up box for rejections; in the day's last minute a hint box in front of it counts
// down to the day's end. Keys are pressed with the mouse (a press sends its action; holding
// delete repeats it) or through the physical keyboard; a press on the sheet turns a long list to
// its next sheet. Main loop only.
template <wordgamecore::Letter L>
class WordGameTypewriter final : public WordGameTable<L>,
                                 public WordGameKeyTarget,
                                 public std::enable_shared_from_this<WordGameTypewriter<L>> {
public:
    using Action = wordgamecore::Action<L>;
    using Animation = wordgamecore::Animation<L>;
    using State = wordgamecore::State<L>;

    using Button = WordGameButtonType;

    // Where the countdown's hint box lies in the game root's space: flat on the table just
    // before the typewriter's front edge (at 0.26), its plate clear of the body.
    static constexpr glm::vec3 countdownPosition{0.0f, 0.0f, 0.2835f};

    // `countdownBox` is optional: without it the countdown shows nowhere.
    static std::shared_ptr<WordGameTypewriter>
    create(const WordGameAssetManifest& assets, const std::shared_ptr<host::Entity>& gameRoot,
           const State& state, std::shared_ptr<platform::AnyInputCoordinator> coordinator,
           std::shared_ptr<platform::AnyHintBox> countdownBox = nullptr) {
        std::shared_ptr<WordGameTypewriter> table(new WordGameTypewriter(assets, gameRoot, state));
        table->placeCountdownBox(std::move(countdownBox), gameRoot);
        table->input_->setTarget(table);
        table->coordinator_ = std::move(coordinator);
        if (table->coordinator_) {
            // The keys, then submit, erase, shuffle and hint, then the sheet.
            const auto& scene = table->scene_;
            std::vector<std::shared_ptr<WordGameKeyCap>> caps(scene.visualTiles.begin(),
                                                              scene.visualTiles.end());
            for (const auto& button :
                 {scene.submitButton, scene.eraseButton, scene.shuffleButton, scene.hintButton})
                caps.push_back(button);
            for (const auto& cap : caps)
                table->coordinator_->listen(cap->root(),
                                            platform::InputHandlerType::pressable(table->input_));
            table->coordinator_->listen(scene.paper->pagePlane(),
                                        platform::InputHandlerType::pressable(table->input_));
        }
        return table;
    }

    // WordGameTable
    void setActionSink(std::function<void(Action)> sink) override { sink_ = std::move(sink); }

    host::Task<void> animate(const Animation& animation, const State& state) override {
        using A = Animation;
        std::visit(platform::overloaded{
                       [&](const typename A::setButtonEnabled& a) {
                           for (const auto& [button, enabled] : a._0)
                               setButtonEnabled(button == wordgamecore::WordGameButton::submit
                                                    ? Button::submit
                                                    : Button::erase,
                                                enabled);
                       },
                       [&](const typename A::invalidWord& a) {
                           showPage(state);
                           scene_.errorPanel->show(WordGameTexts::rejection(a._1));
                       },
                       [&](const typename A::foundWord&) {
                           showPage(state);
                           showProgress(state);
                           scene_.effectController->play();
                       },
                       [&](const typename A::addLetter&) { showPage(state); },
                       [&](const typename A::removeLetter&) { showPage(state); },
                       [&](const typename A::useHint&) { showPage(state); },
                       [&](const typename A::shuffleLetters&) { moveNormalKeys(state); },
                       [&](const typename A::reloadState&) {
                           relabelKeys(state);
                           showPage(state);
                           showProgress(state);
                       },
                       // Panels, hints and the end of the day show on the 2D interface.
                       [](const auto&) {},
                   },
                   animation.value);
        co_return;
    }

    void showKeyPress(const Action& action) override {
        if (const auto* letter = std::get_if<typename Action::didPressLetter>(&action.value)) {
            for (const auto& key : scene_.visualTiles) {
                if (key->letter() == letter->_0)
                    key->tap();
            }
        } else if (std::holds_alternative<typename Action::didPressSubmit>(action.value)) {
            scene_.submitButton->tap();
        } else if (std::holds_alternative<typename Action::didPressErase>(action.value)) {
            scene_.eraseButton->tap();
        }
    }

    void setCountdown(std::optional<std::string> text) override {
        if (!countdownBox_)
            return;
        if (!text)
            return countdownBox_->hide(false);
        countdownBox_->setMessage(platform::QFString::initVerbatim(std::move(*text)));
        if (!countdownBox_->isVisible())
            countdownBox_->show();
    }

    void tick(double deltaTime) override {
        scene_.update(deltaTime);
        if (eraseRepeat_.update(deltaTime) && sink_)
            sink_({typename Action::didPressErase{}});
        if (countdownBox_)
            countdownBox_->updateLayout(deltaTime);
    }
    // Due while a key, the meter, the marker, the error panel, the found-word stars or the
    // countdown's box move, and when the caret blinks or the erase key repeats.
    host::FrameDue secondsUntilDue() const override {
        host::FrameDue due =
            platform::earliestDueOf(host::dueWhile(scene_.effectController->playing() > 0), scene_.paper,
                                    scene_.levelMeter, scene_.errorPanel, scene_.levelMarker);
        if (countdownBox_)
            due = host::earliestDue(due, countdownBox_->secondsUntilDue());
        return platform::earliestDueOfAll(host::earliestDue(due, eraseRepeat_.secondsUntilDue()), allCaps());
    }

    void tearDown() override {
        sink_ = nullptr;
        eraseRepeat_.release();
        if (!coordinator_)
            return;
        for (const auto& cap : allCaps())
            coordinator_->stopListening(cap->root());
        coordinator_->stopListening(scene_.paper->pagePlane());
        coordinator_.reset();
    }

    // WordGameKeyTarget
    WordGameKeyCap* keyCap(const host::Entity& root) override {
        for (const auto& cap : allCaps()) {
            if (cap->root().get() == &root)
                return cap.get();
        }
        return nullptr;
    }
    void pressed(const host::Entity& root) override {
        if (!sink_)
            return;
        if (const auto* button = root.get<Button>()) {
            if (*button == Button::erase)
                eraseRepeat_.press();
            return sink_(buttonAction(*button));
        }
        for (const auto& key : scene_.visualTiles) {
            if (key->root().get() == &root)
                return sink_({typename Action::didPressLetter{key->letter()}});
        }
    }
    void released(const host::Entity& root) override {
        if (scene_.eraseButton->root().get() == &root)
            eraseRepeat_.release();
    }
    bool isSheet(const host::Entity& entity) override { return scene_.paper->pagePlane().get() == &entity; }
    void turnSheet(int sheets) override { scene_.paper->turnSheet(sheets); }

    // For tests and pictures.
    const std::shared_ptr<host::Entity>& sceneRoot() const { return sceneRoot_; }
    const WordGameScene<L>& scene() const { return scene_; }
    const std::vector<std::shared_ptr<WordGameVisualTile<L>>>& keys() const { return scene_.visualTiles; }
    std::vector<L> keyLetters() const {
        std::vector<L> letters;
        for (const auto& key : scene_.visualTiles)
            letters.push_back(key->letter());
        return letters;
    }
    const std::shared_ptr<WordGameVisualButton>& button(Button which) const {
        switch (which) {
        case Button::submit:
            return scene_.submitButton;
        case Button::shuffle:
            return scene_.shuffleButton;
        case Button::erase:
            return scene_.eraseButton;
        case Button::hint:
            break;
        }
        return scene_.hintButton;
    }
    const WordGamePaper& paper() const { return *scene_.paper; }
    const WordGameLevelMeter& levelMeter() const { return *scene_.levelMeter; }
    const WordGameLevelMarker& levelMarker() const { return *scene_.levelMarker; }
    const WordGameErrorPanel& errorPanel() const { return *scene_.errorPanel; }
    const std::shared_ptr<platform::AnyHintBox>& countdownBox() const { return countdownBox_; }
    WordGameFoundWordEffect& foundWordEffect() { return *scene_.effectController; }
    const WordGameKeyRepeat& eraseRepeat() const { return eraseRepeat_; }

private:
    WordGameTypewriter(const WordGameAssetManifest& assets, const std::shared_ptr<host::Entity>& gameRoot,
                       const State& state)
        : assets_(assets), scene_(WordGameScene<L>::make(gameRoot, state, assets, &sceneRoot_)),
          input_(std::make_shared<WordGameKeyInput>()) {
        showPage(state);
    }

    // The box starts hidden, without its header: the countdown is its whole message.
    void placeCountdownBox(std::shared_ptr<platform::AnyHintBox> box,
                           const std::shared_ptr<host::Entity>& gameRoot) {
        countdownBox_ = std::move(box);
        if (!countdownBox_)
            return;
        gameRoot->addChild(countdownBox_->entity());
        countdownBox_->entity()->setPosition(countdownPosition);
        countdownBox_->hideHeader();
        countdownBox_->hide(true);
    }

    void setButtonEnabled(Button button, bool enabled) {
        if (enabled)
            this->button(button)->enable();
        else
            this->button(button)->disable();
    }

    static Action buttonAction(Button button) {
        switch (button) {
        case Button::submit:
            return {typename Action::didPressSubmit{}};
        case Button::erase:
            return {typename Action::didPressErase{}};
        case Button::shuffle:
            return {typename Action::didPressShuffle{}};
        case Button::hint:
            break;
        }
        return {typename Action::didPressUseHint{}};
    }

    // The meter eases to the points and the marker jumps to the level reached.
    void showProgress(const State& state) {
        const auto progress = WordGameProgress::of(state);
        scene_.levelMeter->setState(progress);
        scene_.levelMarker->setState(progress);
    }

    // A reload: the must-use keys take the must-use letters in order, the other keys the other
    // letters; the keys keep their places. Letters or keys beyond the shorter list are left.
    void relabelKeys(const State& state) {
        const std::vector<L> mustUse = state.mustUseLetters->elements();
        const std::vector<L> normal = state.normalLetters->elements();
        std::size_t nextMustUse = 0, nextNormal = 0;
        for (const auto& key : scene_.visualTiles) {
            const std::vector<L>& letters = key->isMustUse() ? mustUse : normal;
            std::size_t& next = key->isMustUse() ? nextMustUse : nextNormal;
            if (next >= letters.size())
                continue;
            const L letter = letters[next++];
            if (key->letter() != letter)
                key->setLetter(letter);
        }
    }

    // A shuffle: the key of each normal letter, in the state's new order, goes at once to the
    // next place of the normal keys. A letter that no key shows is passed over.
    void moveNormalKeys(const State& state) {
        const std::vector<L> normal = state.normalLetters->elements();
        const auto& places = scene_.normalLetterLocators;
        const auto& keys = scene_.visualTiles;
        for (std::size_t i = 0; i < normal.size() && i < places.size(); ++i) {
            const auto key = std::find_if(keys.begin(), keys.end(),
                                          [&](const auto& k) { return k->letter() == normal[i]; });
            if (key != keys.end())
                (*key)->root()->setTransform(places[i]);
        }
    }

    // The typed word, the words found and the hints used, on the sheet.
    void showPage(const State& state) {
        std::vector<std::string> found;
        for (const auto& word : state.foundWords)
            found.push_back(word.text());
        std::string typed, required;
        for (L letter : state.pendingWord)
            typed += wordgamecore::text(letter);
        for (L letter : state.mustUseLetters)
            required += wordgamecore::text(letter);
        scene_.paper->show(typed, found, required, state.usedHints);
    }

    // The keys, then the function keys: shuffle, submit, erase, hint.
    std::vector<std::shared_ptr<WordGameKeyCap>> allCaps() const {
        std::vector<std::shared_ptr<WordGameKeyCap>> caps(scene_.visualTiles.begin(),
                                                          scene_.visualTiles.end());
        for (const auto& button : scene_.allButtons())
            caps.push_back(button);
        return caps;
    }

    WordGameAssetManifest assets_;
    std::shared_ptr<host::Entity> sceneRoot_; // the scene's root, under the game's root
    WordGameScene<L> scene_;
    std::shared_ptr<WordGameKeyInput> input_;
    std::shared_ptr<platform::AnyInputCoordinator> coordinator_;
    WordGameKeyRepeat eraseRepeat_;
    std::shared_ptr<platform::AnyHintBox> countdownBox_;
    std::function<void(Action)> sink_;
};

} // namespace wordgame

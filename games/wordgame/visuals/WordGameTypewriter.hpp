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
            auto caps = table->keys_;
            for (const Button button : {Button::submit, Button::erase, Button::shuffle, Button::hint})
                caps.push_back(table->buttons_[index(button)]);
            for (const auto& cap : caps)
                table->coordinator_->listen(cap->root(),
                                            platform::InputHandlerType::pressable(table->input_));
            table->coordinator_->listen(table->paper_->pagePlane(),
                                        platform::InputHandlerType::pressable(table->input_));
        }
        return table;
    }

    // WordGameTable
    void setActionSink(std::function<void(Action)> sink) override { sink_ = std::move(sink); }

    host::Task<void> animate(const Animation& animation, const State& state) override {
        using A = Animation;
        std::visit(
            platform::overloaded{
                [&](const typename A::setButtonEnabled& a) {
                    for (const auto& [button, enabled] : a._0)
                        setButtonEnabled(button == wordgamecore::WordGameButton::submit ? Button::submit
                                                                                        : Button::erase,
                                         enabled);
                },
                [&](const typename A::invalidWord& a) { errorPanel_->show(WordGameTexts::rejection(a._1)); },
                [&](const typename A::foundWord&) {
                    showProgress(state);
                    effect_->play();
                },
                [&](const typename A::reloadState&) { showProgress(state); },
                // Panels, hints and the end of the day show on the 2D interface.
                [](const auto&) {},
            },
            animation.value);
        show(state);
        co_return;
    }

    void showKeyPress(const Action& action) override {
        if (const auto* letter = std::get_if<typename Action::didPressLetter>(&action.value)) {
            for (std::size_t i = 0; i < letters_.size(); ++i) {
                if (letters_[i] == letter->_0)
                    keys_[i]->tap();
            }
        } else if (std::holds_alternative<typename Action::didPressSubmit>(action.value)) {
            buttons_[index(Button::submit)]->tap();
        } else if (std::holds_alternative<typename Action::didPressErase>(action.value)) {
            buttons_[index(Button::erase)]->tap();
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
        paper_->tick(deltaTime);
        meter_->update(deltaTime);
        errorPanel_->update(deltaTime);
        marker_->update(deltaTime);
        effect_->removeFinished();
        for (const auto& cap : allCaps())
            cap->update(deltaTime);
        if (eraseRepeat_.update(deltaTime) && sink_)
            sink_({typename Action::didPressErase{}});
        if (countdownBox_)
            countdownBox_->updateLayout(deltaTime);
    }
    // Due while a key, the meter, the marker, the error panel, the found-word stars or the
    // countdown's box move, and when the caret blinks or the erase key repeats.
    host::FrameDue secondsUntilDue() const override {
        host::FrameDue due = platform::earliestDueOf(host::dueWhile(effect_->playing() > 0), paper_, meter_,
                                                     errorPanel_, marker_);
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
        coordinator_->stopListening(paper_->pagePlane());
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
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i]->root().get() == &root)
                return sink_({typename Action::didPressLetter{letters_[i]}});
        }
    }
    void released(const host::Entity& root) override {
        if (buttons_[index(Button::erase)]->root().get() == &root)
            eraseRepeat_.release();
    }
    bool isSheet(const host::Entity& entity) override { return paper_->pagePlane().get() == &entity; }
    void turnSheet(int sheets) override { paper_->turnSheet(sheets); }

    // For tests and pictures.
    const std::shared_ptr<host::Entity>& sceneRoot() const { return sceneRoot_; }
    const std::vector<std::shared_ptr<WordGameKeyCap>>& keys() const { return keys_; }
    const std::vector<L>& keyLetters() const { return letters_; }
    const std::shared_ptr<WordGameKeyCap>& button(Button which) const { return buttons_[index(which)]; }
    const WordGamePaper& paper() const { return *paper_; }
    const WordGameLevelMeter& levelMeter() const { return *meter_; }
    const WordGameLevelMarker& levelMarker() const { return *marker_; }
    const WordGameErrorPanel& errorPanel() const { return *errorPanel_; }
    const std::shared_ptr<platform::AnyHintBox>& countdownBox() const { return countdownBox_; }
    WordGameFoundWordEffect& foundWordEffect() { return *effect_; }
    const WordGameKeyRepeat& eraseRepeat() const { return eraseRepeat_; }

private:
    WordGameTypewriter(const WordGameAssetManifest& assets, const std::shared_ptr<host::Entity>& gameRoot,
                       const State& state)
        : assets_(assets), sceneRoot_(host::Entity::make("WordGameTypewriter")),
          input_(std::make_shared<WordGameKeyInput>()) {
        gameRoot->addChild(sceneRoot_);
        sceneRoot_->setPosition({0, 0, 0.1f});
        makeKeys(state);
        makeButtons();
        for (const Button button : {Button::erase, Button::shuffle, Button::submit, Button::hint})
            sceneRoot_->addChild(buttons_[index(button)]->root());
        paper_ = std::make_unique<WordGamePaper>(assets, sceneRoot_, pageWords(state), pageLanguage());
        errorPanel_ = std::make_unique<WordGameErrorPanel>(assets.popupBox);
        errorPanel_->entity()->setTransform(assets.popupBoxLocator);
        sceneRoot_->addChild(errorPanel_->entity());
        const auto progress = WordGameProgress::of(state);
        meter_ = std::make_unique<WordGameLevelMeter>(progress, assets.meter, assets.meterTextLocator);
        sceneRoot_->addChild(meter_->entity());
        marker_ =
            std::make_unique<WordGameLevelMarker>(progress, assets.levelCircle, assets.meterLevelLocators);
        sceneRoot_->addChild(marker_->entity());
        effect_ = std::make_unique<WordGameFoundWordEffect>(assets.starParticle, assets.foundWordSound,
                                                            assets.meterTextLocator);
        sceneRoot_->addChild(effect_->entity());
        sceneRoot_->addChild(assets.typewriter->clone(true));
        sceneRoot_->addChild(assets.typewriterShadow->clone(true));
        show(state);
        const bool typing = !state.pendingWord.empty();
        setButtonEnabled(Button::submit, typing);
        setButtonEnabled(Button::erase, typing);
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

    void makeKeys(const State& state) {
        auto place = [&](const std::vector<L>& letters, const std::vector<host::Transform>& locators,
                         const std::shared_ptr<host::Entity>& model, bool mustUse) {
            for (std::size_t i = 0; i < letters.size() && i < locators.size(); ++i) {
                auto cap = std::make_shared<WordGameKeyCap>(
                    model, WordGameKeyCap::HitShape::meshHull, letterLabel(letters[i]), keyTop(model),
                    assets_.keyDownSound, assets_.keyUpSound, mustUse);
                cap->root()->setTransform(locators[i]);
                sceneRoot_->addChild(cap->root());
                keys_.push_back(cap);
                letters_.push_back(letters[i]);
            }
        };
        place(state.mustUseLetters->elements(), assets_.mustUseKeyLocators, assets_.mustUseKey, true);
        place(state.normalLetters->elements(), assets_.normalKeyLocators, assets_.key, false);
    }

    // The function keys in their type's order, each carrying its type; each shows one of its two
    // labels, the enabled one to begin with.
    void makeButtons() {
        const std::shared_ptr<host::Entity> models[] = {assets_.submitButton, assets_.shuffleButton,
                                                        assets_.deleteButton, assets_.hintButton};
        const std::optional<host::Transform> places[] = {assets_.submitButtonLocator,
                                                         assets_.shuffleButtonLocator,
                                                         assets_.deleteButtonLocator, std::nullopt};
        for (std::size_t b = 0; b < 4; ++b) {
            const auto type = static_cast<Button>(b);
            ButtonLabels labels{buttonLabel(type, WordGameTexts::wordGameKeyButton()),
                                buttonLabel(type, WordGameTexts::wordGameKeyButtonDisabled())};
            auto cap =
                std::make_shared<WordGameKeyCap>(models[b], WordGameKeyCap::HitShape::bounds, labels.enabled,
                                                 keyTop(models[b]), assets_.keyDownSound, assets_.keyUpSound);
            cap->root()->set(type);
            if (places[b])
                cap->root()->setTransform(*places[b]);
            buttons_.push_back(cap);
            buttonLabels_.push_back(std::move(labels));
        }
        buttonEnabled_.assign(4, true);
    }

    static float keyTop(const std::shared_ptr<host::Entity>& model) {
        const host::BoundingBox bounds = model->visualBounds(true, model.get());
        return (bounds.isEmpty() ? 0.012f : bounds.max.y) + 0.0004f;
    }

    // The letter's own text; the style writes it in capitals.
    static std::shared_ptr<platform::QFLabel> letterLabel(L letter) {
        return platform::QFLabel::initWithStyledString(
            platform::QFString::verbatim(std::string(wordgamecore::text(letter))),
            WordGameTexts::wordGameKeyLetter(), WordGameTexts::within(0.04f, 0.04f));
    }

    // Enter and delete are written on their keys; shuffle and hint have no text.
    static std::shared_ptr<platform::QFLabel> buttonLabel(Button button,
                                                          const platform::QFLabelStyle& style) {
        const platform::QFString text = button == Button::submit  ? loc::QFString::WordGame::Button::Enter()
                                        : button == Button::erase ? loc::QFString::WordGame::Button::Delete()
                                                                  : platform::QFString::empty();
        return platform::QFLabel::initWithStyledString(text, style, WordGameTexts::within(0.05f, 0.02f));
    }

    void setButtonEnabled(Button button, bool enabled) {
        const std::size_t b = index(button);
        if (buttonEnabled_[b] == enabled)
            return;
        buttonEnabled_[b] = enabled;
        buttons_[b]->setLabel(enabled ? buttonLabels_[b].enabled : buttonLabels_[b].disabled);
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
        meter_->setState(progress);
        marker_->setState(progress);
    }

    // Letters (after a shuffle or reload), the typed word, the words found and the level.
    void show(const State& state) {
        // Must-use keys take the must-use letters in order, the other keys the other letters.
        const std::vector<L> mustUse = state.mustUseLetters->elements();
        const std::vector<L> normal = state.normalLetters->elements();
        std::size_t nextMustUse = 0, nextNormal = 0;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            const std::vector<L>& letters = keys_[i]->isMustUse() ? mustUse : normal;
            std::size_t& next = keys_[i]->isMustUse() ? nextMustUse : nextNormal;
            if (next >= letters.size())
                continue;
            const L letter = letters[next++];
            if (letters_[i] != letter) {
                letters_[i] = letter;
                keys_[i]->label()->setText(
                    platform::QFString::verbatim(std::string(wordgamecore::text(letter))));
            }
        }
        std::vector<std::string> found;
        for (const auto& word : state.foundWords)
            found.push_back(word.text());
        std::string typed, required;
        for (L letter : state.pendingWord)
            typed += wordgamecore::text(letter);
        for (L letter : state.mustUseLetters)
            required += wordgamecore::text(letter);
        paper_->show(typed, found, required, state.usedHints);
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

    // The keys, then the function keys: shuffle, submit, erase, hint.
    std::vector<std::shared_ptr<WordGameKeyCap>> allCaps() const {
        std::vector<std::shared_ptr<WordGameKeyCap>> caps = keys_;
        for (const Button button : {Button::shuffle, Button::submit, Button::erase, Button::hint})
            caps.push_back(buttons_[index(button)]);
        return caps;
    }
    static std::size_t index(Button button) { return static_cast<std::size_t>(button); }

    WordGameAssetManifest assets_;
    std::shared_ptr<host::Entity> sceneRoot_;
    std::shared_ptr<WordGameKeyInput> input_;
    std::shared_ptr<platform::AnyInputCoordinator> coordinator_;
    std::vector<std::shared_ptr<WordGameKeyCap>> keys_;
    std::vector<L> letters_;
    struct ButtonLabels {
        std::shared_ptr<platform::QFLabel> enabled, disabled;
    };
    std::vector<std::shared_ptr<WordGameKeyCap>> buttons_; // in Button order
    std::vector<ButtonLabels> buttonLabels_;
    std::vector<bool> buttonEnabled_;
    std::unique_ptr<WordGamePaper> paper_;
    std::unique_ptr<WordGameErrorPanel> errorPanel_;
    std::unique_ptr<WordGameLevelMeter> meter_;
    std::unique_ptr<WordGameLevelMarker> marker_;
    std::unique_ptr<WordGameFoundWordEffect> effect_;
    WordGameKeyRepeat eraseRepeat_;
    std::shared_ptr<platform::AnyHintBox> countdownBox_;
    std::function<void(Action)> sink_;
};

} // namespace wordgame

#include "games/wordgame/game/WordGameUIController.hpp"

#include "host/async/MainLoop.hpp"

namespace wordgame {

namespace {

using Showing = platform::InGameUI<WordGame>::Showing;

} // namespace

std::shared_ptr<WordGameUIController>
WordGameUIController::create(std::shared_ptr<platform::InGameUI<WordGame>> inGameUI) {
    std::shared_ptr<WordGameUIController> controller(new WordGameUIController(inGameUI));
    std::weak_ptr<WordGameUIController> weak = controller;
    controller->subscription_ = inGameUI->showingPublisher().sink([weak](const Showing&) {
        // The value is stored just after it is sent: look on the next turn, at what shows then
        // (a value sent before a menu opened must not put the page over the menu).
        host::MainLoop::current().post([weak] {
            auto self = weak.lock();
            if (auto ui = self ? self->inGameUI_.lock() : nullptr)
                self->apply(ui->showing());
        });
    });
    return controller;
}

void WordGameUIController::show(const wordgamecore::AllLanguageState& state) {
    latest_ = state;
    if (auto ui = inGameUI_.lock())
        apply(ui->showing());
}

void WordGameUIController::apply(const Showing& showing) {
    auto ui = inGameUI_.lock();
    if (!ui)
        return;
    const bool changed = showing.value.index() != lastShowingKind_;
    lastShowingKind_ = showing.value.index();
    if (!latest_ || (!showing.is<Showing::inGameUi>() && !showing.is<Showing::none>()))
        return; // nothing to show yet, or the options menu or a notice: shown on return
    if (!changed && shown_ == latest_)
        return;
    shown_ = latest_;
    ui->showInGameUi(WordGameInGameUI{*latest_});
}

} // namespace wordgame

#pragma once

#include "games/wordgame/rules/Configuration.hpp"
#include "games/wordgame/session/NetworkedStore.hpp"
#include "host/text/LocaleFormatter.hpp"
#include "games/wordgame/session/WordGameKeyboard.hpp"
#include "games/wordgame/session/WordGameUIEvent.hpp"

#include "host/async/Spawn.hpp"
#include "host/events/InputEvent.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/SplitMix64.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace wordgame {

// What a running puzzle needs besides its table and sender.
struct WordGameInstanceServices {
    Configuration configuration;
    // Called whenever the running puzzle should be stored; optional.
    std::function<void()> save;
    // The clock of the end of the day, of saves and of hint unlocks.
    std::function<host::Date()> now = [] {
        return host::Date::now();
    };
    // The locale the countdown is written in.
    std::function<host::Locale()> locale = [] {
        return host::Locale::current();
    };
    // Called in place of `save` when a word was found since the last save, so that what the player
    // has seen found is kept with its statistics at once; optional (`save` then).
    std::function<void()> saveAtOnce = nullptr;
};

// The running puzzle of one language: the reducer store behind its networked store, the table
// that plays its animations, the end-of-day countdown and the automatic save. Presses on the
// table, keys of the physical keyboard and in-game interface events all go out through the
// networked store; nothing is applied during the call that produced it. Main loop only.
template <wordgamecore::Letter L>
class WordGameInstance final : public std::enable_shared_from_this<WordGameInstance<L>> {
public:
    using LetterType = L;
    using Networked = NetworkedStore<L>;
    using Action = typename Networked::Action;
    using State = typename Networked::State;

    // Seconds between automatic saves of a changed state. A found word does not wait for them:
    // what the player has seen found is kept on the next frame, its statistics too (typed
    // letters still wait).
    static constexpr double saveInterval = 3.0;
    // The countdown shows during the last minute of the day.
    static constexpr double countdownSeconds = 60.0;

    static std::shared_ptr<WordGameInstance> create(State start, std::shared_ptr<WordGameTable<L>> table,
                                                    typename Networked::Sender sender,
                                                    WordGameInstanceServices services) {
        std::shared_ptr<WordGameInstance> instance(
            new WordGameInstance(std::move(table), std::move(services)));
        // Every device starts its generator from the same state, so the same actions applied
        // to the same start state shuffle alike everywhere.
        auto dependencies = std::make_shared<wordgamecore::Dependencies>(wordgamecore::Dependencies{
            wordgamecore::AnyRandomNumberGenerator::wrapping(platform::SplitMix64{0}),
            wordgamecore::DateGenerator{instance->services_.now}});
        auto store =
            std::make_shared<typename Networked::Store>(instance->table_, std::move(start), dependencies);
        instance->store_ = std::make_unique<Networked>(store, std::move(sender));
        std::weak_ptr<WordGameInstance> weak = instance;
        instance->table_->setActionSink([weak](Action action) {
            if (auto self = weak.lock())
                self->pressed(action);
        });
        instance->animationRunner_ =
            host::spawn([store]() -> host::Task<void> { co_await store->runAnimations(); });
        return instance;
    }

    State state() const { return store_->state(); }
    Networked& store() { return *store_; }
    const Configuration& configuration() const { return services_.configuration; }

    void tick(double deltaTime) {
        table_->tick(deltaTime);
        const State current = store_->state();
        if (!current.endingReason)
            runCountdown();
        if (!lastSave_ || foundSinceLastSave(current) ||
            (services_.now().timeIntervalSince(lastSave_->time) > saveInterval &&
             !(lastSave_->state == current)))
            save();
    }

    // Due when the table is, when the countdown starts or its shown second changes, when the
    // day ends, and when a change waits for its automatic save.
    host::FrameDue secondsUntilDue() const {
        host::FrameDue due = table_->secondsUntilDue();
        const State current = store_->state();
        const host::Date now = services_.now();
        if (!current.endingReason)
            due = host::earliestDue(due, countdownDue(now));
        if (!lastSave_ || foundSinceLastSave(current))
            return 0.0;
        if (!(lastSave_->state == current))
            due =
                host::earliestDue(due, std::max(saveInterval - now.timeIntervalSince(lastSave_->time), 0.0));
        return due;
    }

    void handleInGameUIEvent(WordGameUIEvent event) {
        switch (event) {
        case WordGameUIEvent::dismissMenu:
            return pressed({typename Action::didPressDismissPanel{}});
        case WordGameUIEvent::showUseHintMenu:
            return pressed({typename Action::didPressUseHint{}});
        case WordGameUIEvent::confirmUseHint:
            return pressed({typename Action::didPressConfirmUseHint{}});
        case WordGameUIEvent::showStatistics:
            return pressed({typename Action::didPressShowStatistics{}});
        }
    }

    // A key of the physical keyboard; true when it meant something to the puzzle.
    bool keyPressed(const host::KeyEvent& event) {
        if (tornDown_)
            return false;
        auto action = WordGameKeyboard<L>::action(event, store_->state());
        if (!action)
            return false;
        table_->showKeyPress(*action);
        pressed(*action);
        return true;
    }

    // A restart: the state is replaced here only, in a main-loop task of its own.
    void reload(State state) {
        auto store = store_->sharedStore();
        // The action is a named local: a temporary in a co_await expression is destroyed twice
        // by this compiler.
        host::spawn([store, action = Action{typename Action::reloadState{
                                std::move(state)}}]() -> host::Task<void> { co_await store->send(action); });
    }

    void save() {
        const bool found = foundSinceLastSave(store_->state());
        const auto& store = found && services_.saveAtOnce ? services_.saveAtOnce : services_.save;
        if (store)
            store();
        lastSave_ = LastSave{services_.now(), store_->state()};
    }

    void tearDown() {
        // Leaving within the seconds between automatic saves keeps the newest change too.
        if (!tornDown_ && lastSave_ && !(lastSave_->state == store_->state()))
            save();
        tornDown_ = true;
        table_->tearDown();
        stopAnimations();
    }

    // A session can also go without its tear-down (its view dropped when the route changes):
    // the animation tasks hold the store and through it the table, so they end here too.
    ~WordGameInstance() { stopAnimations(); }

private:
    struct LastSave {
        host::Date time;
        State state;
    };

    WordGameInstance(std::shared_ptr<WordGameTable<L>> table, WordGameInstanceServices services)
        : table_(std::move(table)), services_(std::move(services)) {}

    bool foundSinceLastSave(const State& current) const {
        return lastSave_ && lastSave_->state.foundWords != current.foundWords;
    }

    void stopAnimations() {
        if (animationRunner_)
            animationRunner_->cancel();
        animationRunner_.reset();
        if (store_)
            store_->sharedStore()->close();
    }

    void pressed(const Action& action) {
        if (!tornDown_)
            store_->broadcast(action);
    }

    // When runCountdown next changes something: the day's end, the start of its last minute,
    // or the next whole second shown in it.
    double countdownDue(host::Date now) const {
        const double remaining = dayEnd().timeIntervalSince(now);
        if (remaining <= 0)
            return 0.0;
        if (remaining >= countdownSeconds)
            return remaining - countdownSeconds;
        if (!lastCountdown_)
            return 0.0;
        return std::max(1.0 - now.timeIntervalSince(*lastCountdown_), 0.0);
    }
    host::Date dayEnd() const {
        return platform::DailyPeriods::dayStart(services_.configuration.dayNumber() + 1);
    }

    void runCountdown() {
        const host::Date now = services_.now();
        const double remaining = dayEnd().timeIntervalSince(now);
        if (remaining <= 0) {
            pressed({typename Action::timeOver{}});
            table_->setCountdown(std::nullopt);
            return;
        }
        if (remaining >= countdownSeconds)
            return;
        if (lastCountdown_ && now.timeIntervalSince(*lastCountdown_) <= 1.0)
            return;
        // The locale's abbreviated units inside its time-remaining phrase; the formatter yields a
        // text for every interval of the last minute.
        auto text = host::LocaleFormatter::timeRemaining(services_.locale(),
                                                         dayEnd().timeIntervalSince(services_.now()));
        if (!text)
            platform::fatalError("It should always be possible to convert an interval to a string");
        table_->setCountdown(std::move(text));
        lastCountdown_ = now;
    }

    std::shared_ptr<WordGameTable<L>> table_;
    WordGameInstanceServices services_;
    std::unique_ptr<Networked> store_;
    std::optional<host::TaskHandle<void>> animationRunner_;
    std::optional<LastSave> lastSave_;
    std::optional<host::Date> lastCountdown_;
    bool tornDown_ = false;
};

} // namespace wordgame

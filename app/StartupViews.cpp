/*
 * Builds the start-up screens and the root that swaps them. ContentView observes the
 * StartupSequence and shows the view of its phase; the intro, logo and splash report back through
 * a callback that moves the sequence on, and the root then builds the next view. A late or doubled
 * finish changes nothing, because the sequence ignores a call that does not fit its phase. The
 * splash's callback starts the opening of the database, and the game view follows once that is
 * done.
 */
#include "app/StartupViews.hpp"

#include "host/async/Sleep.hpp"
#include "host/async/Spawn.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/UIAssets.hpp"

namespace app {
namespace {

using namespace host::ui;

const char* const firstTimePlayingKey = "firstTimePlaying";
const host::Rgba cream = host::Rgba::hex(0xF5ECDA);
const host::Rgba paleGold = host::Rgba::hex(0xE8DB9F);

View black() {
    return Color(host::Rgba::black()).ignoresSafeArea();
}

// The logo's fade-out and the call that ends it; shared by its timer and a click.
host::Task<void> fadeOutLogo(State<bool> isActive, std::function<void()> onFinished) {
    withAnimation(Animation::timingCurve(0, 0, 0.6, 1.0, 0.35), [&] { isActive.set(false); });
    // As long as the animation above, so that onFinished comes when the logo has faded. The
    // pause's result is not looked at: onFinished is called even when it is cut short.
    co_await host::trySleepFor(0.35);
    onFinished();
}

} // namespace

View IntroTitleView(std::shared_ptr<host::KeyValueStore> defaults, std::function<void()> onFinished) {
    return Component("IntroTitleView", [defaults, onFinished](Context& context) {
        auto shown = context.state(false);
        // A missing value counts as a first playing.
        const bool firstTime = defaults->boolValue(firstTimePlayingKey).value_or(true);
        View title =
            VStack(HorizontalAlignment::center, 10,
                   {Text(loc::QFString::App::Title().description())
                        .font(host::Font::named("NotoSerif-Bold", 72))
                        .foregroundColor(cream),
                    Text(loc::QFString::App::Subtitle().description())
                        .font(host::Font::system(20, host::FontWeight::medium, host::FontDesign::rounded))
                        .foregroundColor(paleGold)})
                .opacity(*shown ? 1 : 0)
                .scaleEffect(*shown ? 1.0 : 0.94);
        return ZStack({black(), title})
            .contentShape(Rectangle())
            .onTapGesture([defaults, onFinished] {
                // Reads the stored value at the click. During a first playing it is still true, so
                // the click does nothing.
                if (!defaults->boolValue(firstTimePlayingKey).value_or(true))
                    onFinished();
            })
            .task([shown, defaults, onFinished, firstTime]() -> host::Task<void> {
                withAnimation(Animation::easeOut(0.9), [&] { shown.set(true); });
                // With a duration of 3.2 s the title stays for 2.6 s; the 0.5 s fade-out then fits
                // into the 0.6 s pause after it, and the intro ends at 3.2 s.
                co_await host::trySleepFor(introDurationSeconds - 0.6);
                withAnimation(Animation::easeIn(0.5), [&] { shown.set(false); });
                // A pause cut short ends the task here, so an intro that was left early neither
                // calls onFinished again nor counts as seen.
                if (!co_await host::trySleepFor(0.6))
                    co_return;
                // The end of a full playing: finish first, then remember it was seen.
                onFinished();
                if (firstTime)
                    defaults->setBool(firstTimePlayingKey, false);
            });
    });
}

View IntroLogoView(std::function<void()> onFinished) {
    return Component("IntroLogoView", [onFinished](Context& context) {
        auto isActive = context.state(false);
        // The maker's full logo, at most 400 points wide, centred on the screen.
        View logo = ui::UIAssets::Logos::quillfenFull.image()
                        .resizable()
                        .scaledToFit()
                        .frame(maximumWidthFrame(400))
                        .opacity(*isActive ? 1 : 0)
                        .frame(unboundedFrame());
        return ZStack({black(), logo})
            .contentShape(Rectangle())
            .onTapGesture([isActive, onFinished] {
                // False before the fade-in starts and again once a fade-out has begun, so a second
                // click starts no second fade.
                if (!*isActive)
                    return;
                host::spawn([isActive, onFinished] { return fadeOutLogo(isActive, onFinished); });
            })
            .task([isActive, onFinished]() -> host::Task<void> {
                withAnimation(Animation::timingCurve(0, 0, 1, 1, 0.25), [&] { isActive.set(true); });
                // Pauses end early when the logo leaves the screen; the sequence still finishes,
                // and the start-up ignores a second finish.
                co_await host::trySleepFor(0.25);
                co_await host::trySleepFor(1.5);
                co_await fadeOutLogo(isActive, onFinished);
            });
    });
}

View SplashScreenView(std::function<void()> onFinished) {
    // Appearing again opens nothing twice: splashShown starts its database task only once.
    return black().onAppear([onFinished] { onFinished(); });
}

View ContentView(std::shared_ptr<StartupSequence> sequence, std::shared_ptr<host::KeyValueStore> defaults,
                 std::function<View(const platform::AppDatabase&)> gameView) {
    return Component("ContentView", [sequence, defaults, gameView](Context& context) {
        context.observe(sequence);
        switch (sequence->phase()) {
        case StartupPhase::intro:
            return IntroTitleView(defaults, [sequence] { sequence->introFinished(); }).id("intro");
        case StartupPhase::logo:
            return IntroLogoView([sequence] { sequence->logoFinished(); }).id("logo");
        case StartupPhase::splashScreen:
            return SplashScreenView([sequence] { sequence->splashShown(); }).id("splash");
        case StartupPhase::game:
            break;
        }
        // The database has a value here: StartupSequence stores it before it advances to the game
        // phase, and its constructor turns an initial game phase into the splash.
        return gameView(*sequence->database()).id("game");
    });
}

} // namespace app

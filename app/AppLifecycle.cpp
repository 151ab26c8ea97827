/*
 * Maps each window lifecycle event to calls on the sound engine, the asset loaders and, through a
 * shared helper, analytics and telemetry. Sound stops on resigning active, loading only on
 * entering the background; becoming active resumes both.
 */
#include "app/AppLifecycle.hpp"

namespace app {
namespace {

using Phase = platform::AnalyticsSessionContext::ScenePhase;

void tellAnalytics(const MadeLater<ServicesAfterFirstScreen>& later, Phase phase) {
    // Events can arrive before these services are made, so this check must precede get().
    if (!later.isMade())
        return;
    const auto& made = later.get();
    if (made.analytics)
        made.analytics->scenePhaseChanged(phase);
    if (phase == Phase::background && made.telemetry)
        made.telemetry->didEnterBackground();
}

} // namespace

std::function<void(host::LifecycleEvent::Kind)> lifecycleHandler(const ProcessServices& services) {
    // The captures are copies, so the handler does not depend on the lifetime of the services
    // argument.
    return [audio = services.audioEngine, loaders = services.assetLoaders,
            later = services.later](host::LifecycleEvent::Kind kind) {
        using Kind = host::LifecycleEvent::Kind;
        switch (kind) {
        case Kind::becameActive:
            if (audio)
                audio->resumeIfAppropriate();
            if (loaders)
                loaders->resume();
            tellAnalytics(later, Phase::active);
            break;
        case Kind::willResignActive:
            if (audio)
                audio->pauseEngine();
            tellAnalytics(later, Phase::inactive);
            break;
        case Kind::enteredBackground:
            if (loaders)
                loaders->pause();
            tellAnalytics(later, Phase::background);
            break;
        case Kind::closeRequested:
            break;
        }
    };
}

} // namespace app

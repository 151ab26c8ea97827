/*
 * Switches the table's surroundings and passes each change on to the delegates. setContext chooses
 * the next environment and starts a chain of completions: load the new one, hide the old one, show
 * the new one, then finishSwitch. While they are shown or hidden, library environments call back
 * into setBackgroundEnvironment and setSkybox, which tell the delegates and keep the value for one
 * attached later. The requested context is recorded at the start of a switch, the current
 * environment at its end.
 */
#include "runner/VirtualEnvironmentManager.hpp"

#include "host/async/MainLoop.hpp"
#include "host/json/CaseCoding.hpp"

#include <array>

namespace runner {

namespace {
// Paired by index with the names below: index 3 is simpleLibrary in both. A value added to one
// array needs its name at the same place in the other.
constexpr std::array<Environment, 5> environments = {Environment::volumeWithTable,
                                                     Environment::volumeWithoutTable, Environment::library,
                                                     Environment::simpleLibrary, Environment::ar};
// These are the coded names and differ from the texts of description: volumeWithTable here is
// "Volume With Table" there.
constexpr std::array<std::string_view, 5> environmentNames = {"volumeWithTable", "volumeWithoutTable",
                                                              "library", "simpleLibrary", "ar"};

// A change goes to the table's delegate and the menu's, to each that still lives.
template <typename Tell>
void tellBoth(const std::weak_ptr<VirtualEnvironmentDelegate>& table,
              const std::weak_ptr<VirtualEnvironmentDelegate>& menu, Tell tell) {
    if (auto delegate = table.lock())
        tell(*delegate);
    if (auto delegate = menu.lock())
        tell(*delegate);
}
} // namespace

std::string description(Environment environment) {
    switch (environment) {
    case Environment::volumeWithTable:
        return "Volume With Table";
    case Environment::volumeWithoutTable:
        return "Volume Without Table";
    case Environment::library:
        return "Library";
    case Environment::simpleLibrary:
        return "Simple Library";
    case Environment::ar:
        return "AR";
    }
    // Reached when the value is none of the enumerators, for instance after a cast from an
    // integer.
    return "";
}

void encodeCoded(host::Encoder& encoder, const Environment& environment) {
    host::encodeCaseEnum(encoder, environment, environments, environmentNames);
}

void decodeCoded(const host::Decoder& decoder, Environment& environment) {
    environment = host::decodeCaseEnum(decoder, environments, environmentNames, "Environment");
}

std::shared_ptr<VirtualEnvironmentManager>
VirtualEnvironmentManager::create(std::shared_ptr<SessionAssetLoader> assetLoader,
                                  std::shared_ptr<VirtualTableManager> virtualTableManager,
                                  std::shared_ptr<platform::AnalyticsSessionContext> analytics) {
    // The constructor is private, so make_shared could not call it. Shared ownership is needed
    // because setContext relies on weak_from_this.
    return std::shared_ptr<VirtualEnvironmentManager>(new VirtualEnvironmentManager(
        std::move(assetLoader), std::move(virtualTableManager), std::move(analytics)));
}

VirtualEnvironmentManager::VirtualEnvironmentManager(
    std::shared_ptr<SessionAssetLoader> assetLoader, std::shared_ptr<VirtualTableManager> virtualTableManager,
    std::shared_ptr<platform::AnalyticsSessionContext> analytics)
    : assetLoader_(std::move(assetLoader)), virtualTableManager_(std::move(virtualTableManager)),
      analytics_(std::move(analytics)) {}

void VirtualEnvironmentManager::setDelegate(const std::shared_ptr<VirtualEnvironmentDelegate>& delegate) {
    // Kept weakly, so the manager does not keep the delegate alive; null detaches the present one.
    delegate_ = delegate;
    if (!delegate)
        return;
    resendBackground();
    delegate->environmentChanged(currentEnvironment_);
}

void VirtualEnvironmentManager::resendBackground() {
    auto delegate = delegate_.lock();
    if (!delegate)
        return;
    // Empty until an environment has set a background, so a delegate attached before that gets
    // none. The menu's delegate is not served here.
    if (currentBackgroundEnvironment_)
        delegate->setBackground(*currentBackgroundEnvironment_);
    if (currentSkybox_)
        delegate->setLightingResource(*currentSkybox_);
}

void VirtualEnvironmentManager::setBackgroundEnvironment(const platform::BackgroundEnvironment& environment) {
    tellBoth(delegate_, menuDelegate_, [&](VirtualEnvironmentDelegate& d) { d.setBackground(environment); });
    currentBackgroundEnvironment_ = environment;
}

void VirtualEnvironmentManager::setSkybox(const platform::BackgroundEnvironmentIBLSkybox& skybox) {
    tellBoth(delegate_, menuDelegate_, [&](VirtualEnvironmentDelegate& d) { d.setLightingResource(skybox); });
    currentSkybox_ = skybox;
}

void VirtualEnvironmentManager::tick(double deltaTime) {
    currentEnvironmentInstance_->update(deltaTime);
}

void VirtualEnvironmentManager::setContext(const Context& context) {
    // Asking for the same context again does nothing, even while its switch is still under way:
    // user(ar) twice starts one switch.
    if (context == currentContext_)
        return;
    currentContext_ = context;
    // Boot is recorded but starts no switch; the present environment stays.
    if (context.kind == Context::Kind::boot)
        return;

    Environment target = Environment::simpleLibrary;
    std::shared_ptr<VirtualEnvironment> next;
    auto library = [this] {
        // The library gets a weak reference to this manager. A strong one would form a cycle, as
        // the manager owns the environment.
        return std::make_shared<SimpleLibraryEnvironment>(environmentRoot_, assetLoader_, weak_from_this(),
                                                          virtualTableManager_);
    };
    if (context.kind == Context::Kind::initial) {
        // The initial context leads to the simple library, as a user's choice of it does, but
        // reports nothing to analytics.
        next = library();
    } else {
        target = context.environment;
        switch (target) {
        case Environment::volumeWithTable:
            next = std::make_shared<NoEnvironmentWithTable>(virtualTableManager_);
            if (analytics_)
                analytics_->setVisionEnvironment(platform::Analytics::EnvContext::volume);
            break;
        case Environment::volumeWithoutTable:
            next = std::make_shared<NoEnvironment>();
            if (analytics_)
                analytics_->setVisionEnvironment(platform::Analytics::EnvContext::volumeNoTable);
            break;
        case Environment::library:
            // No new object is made: the present environment is loaded, hidden and shown again,
            // and finishSwitch then records library.
            next = currentEnvironmentInstance_;
            break;
        case Environment::simpleLibrary:
            next = library();
            if (analytics_)
                analytics_->setAR(false);
            break;
        case Environment::ar:
            // AR sets no backdrop of its own; the camera feed comes back when a library
            // environment is hidden before it.
            next = std::make_shared<NoEnvironment>();
            if (analytics_)
                analytics_->setAR(true);
            break;
        }
    }
    auto previous = currentEnvironmentInstance_;
    // Replaced before the load, so tick updates the new environment from now on, and a later
    // switch takes it as the one to hide.
    currentEnvironmentInstance_ = next;

    std::weak_ptr<VirtualEnvironmentManager> weak = weak_from_this();
    host::MainLoop::current().post([weak, previous, next, target] {
        // The old surroundings are hidden after the new ones have loaded, so they stay in view
        // during the load. If a step does not call its completion, the chain ends there: a failed
        // library load leaves the old environment showing. The lambdas own both environments for
        // as long as they are needed but hold the manager weakly.
        next->load([weak, previous, next, target] {
            previous->hide([weak, next, target] {
                next->show([weak, target] {
                    if (auto self = weak.lock())
                        self->finishSwitch(target);
                });
            });
        });
    });
}

void VirtualEnvironmentManager::finishSwitch(Environment environment) {
    // Set before the delegates are told, so one that asks the manager for its current environment
    // gets the new one.
    currentEnvironment_ = environment;
    // The library is not remembered as a place to return to. After volumeWithTable and then
    // library, the remembered value is still volumeWithTable.
    if (environment != Environment::library)
        previousNonImmersiveEnvironment_ = environment;
    tellBoth(delegate_, menuDelegate_,
             [&](VirtualEnvironmentDelegate& d) { d.environmentChanged(environment); });
}

} // namespace runner

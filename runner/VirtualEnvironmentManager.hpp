/*
 * Declares the manager that moves the table between kinds of surroundings, the contexts that ask
 * for a move and the delegate that applies the result. A caller sets a context; the manager runs
 * the switch and reports its end through environmentChanged. The manager is also the background
 * manager that library environments write to, so backdrop and lighting pass through it on their
 * way to the delegates. Delegates are held weakly and must be kept alive by their owners.
 */
#pragma once

#include "host/json/Coding.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/entities/BackgroundEnvironment.hpp"
#include "runner/VirtualEnvironment.hpp"

#include <memory>
#include <optional>
#include <string>

namespace runner {

// A new value needs a text in description, a case in setContext and a place in both coding arrays.
enum class Environment { volumeWithTable, volumeWithoutTable, library, simpleLibrary, ar };
std::string description(Environment environment);
void encodeCoded(host::Encoder& encoder, const Environment& environment);
void decodeCoded(const host::Decoder& decoder, Environment& environment);

// Who applies the surroundings to the 3D view (the scene view).
class VirtualEnvironmentDelegate {
public:
    virtual ~VirtualEnvironmentDelegate() = default;
    // Called at the end of a switch, once the new environment has been shown, and also when a
    // delegate is attached through setDelegate.
    virtual void environmentChanged(Environment environment) = 0;
    virtual void setBackground(const platform::BackgroundEnvironment& background) = 0;
    virtual void setLightingResource(const platform::BackgroundEnvironmentIBLSkybox& lighting) = 0;
};

// The surroundings of the table: switches environments in a fixed load, hide, show order,
// remembers the background and lighting they asked for, and hands both to its delegate (at
// once when the delegate is attached). Main loop only.
class VirtualEnvironmentManager final : public platform::BackgroundEnvironmentManager,
                                        public platform::Tickable,
                                        public std::enable_shared_from_this<VirtualEnvironmentManager> {
public:
    // What was asked for, as opposed to the environment reached. User carries a choice, boot
    // starts no switch, and initial brings up the simple library.
    struct Context {
        enum class Kind { user, boot, initial };
        Kind kind = Kind::boot;
        Environment environment = Environment::simpleLibrary; // read for user only
        static Context user(Environment e) { return {Kind::user, e}; }
        static Context boot() { return {Kind::boot, Environment::simpleLibrary}; }
        static Context initial() { return {Kind::initial, Environment::simpleLibrary}; }
        // The environment counts for user contexts alone. user(ar) differs from user(library), and
        // initial() differs from user(simpleLibrary) though both lead to the same surroundings.
        friend bool operator==(const Context& a, const Context& b) {
            return a.kind == b.kind && (a.kind != Kind::user || a.environment == b.environment);
        }
    };

    static std::shared_ptr<VirtualEnvironmentManager>
    create(std::shared_ptr<SessionAssetLoader> assetLoader,
           std::shared_ptr<VirtualTableManager> virtualTableManager,
           std::shared_ptr<platform::AnalyticsSessionContext> analytics);

    const std::shared_ptr<host::Entity>& environmentRoot() const { return environmentRoot_; }
    const std::shared_ptr<VirtualTableManager>& virtualTableManager() const { return virtualTableManager_; }
    Context currentContext() const { return currentContext_; }
    // Follows the context with a delay: during a switch it still names the environment being left.
    Environment currentEnvironment() const { return currentEnvironment_; }
    Environment previousNonImmersiveEnvironment() const { return previousNonImmersiveEnvironment_; }

    // Attaching a delegate sends it the current background and lighting, then the environment.
    void setDelegate(const std::shared_ptr<VirtualEnvironmentDelegate>& delegate);
    // Null when none is attached or when the attached one has been destroyed.
    std::shared_ptr<VirtualEnvironmentDelegate> delegate() const { return delegate_.lock(); }
    // Sends nothing on attaching, unlike setDelegate; the menu's delegate hears of later changes.
    void setMenuDelegate(const std::shared_ptr<VirtualEnvironmentDelegate>& delegate) {
        menuDelegate_ = delegate;
    }

    void setContext(const Context& context);
    // Goes through setContext, so nothing happens if that same user context is already the current
    // one.
    void restorePreviousEnvironment() { setContext(Context::user(previousNonImmersiveEnvironment_)); }
    // Sends the current background and lighting to the delegate again.
    void resendBackground();
    void tick(double deltaTime) override;

    // Called by an environment from within its own show or hide; the value is told to both
    // delegates and kept for resending.
    void setBackgroundEnvironment(const platform::BackgroundEnvironment& environment) override;
    void setSkybox(const platform::BackgroundEnvironmentIBLSkybox& skybox) override;

private:
    VirtualEnvironmentManager(std::shared_ptr<SessionAssetLoader> assetLoader,
                              std::shared_ptr<VirtualTableManager> virtualTableManager,
                              std::shared_ptr<platform::AnalyticsSessionContext> analytics);
    void finishSwitch(Environment environment);

    // Handed to each library environment that is made; it lasts as long as the manager, across
    // switches.
    std::shared_ptr<host::Entity> environmentRoot_ = host::Entity::make("Environment root");
    std::shared_ptr<SessionAssetLoader> assetLoader_;
    std::shared_ptr<VirtualTableManager> virtualTableManager_;
    // Starts as an empty environment, not null, so tick and the first switch's hide have an object
    // to call.
    std::shared_ptr<VirtualEnvironment> currentEnvironmentInstance_ = std::make_shared<NoEnvironment>();
    // Stays empty until first set, which tells "nothing asked for yet" apart from a background
    // that was chosen.
    std::optional<platform::BackgroundEnvironment> currentBackgroundEnvironment_;
    std::optional<platform::BackgroundEnvironmentIBLSkybox> currentSkybox_;
    std::shared_ptr<platform::AnalyticsSessionContext> analytics_;
    // Because boot is the starting context, a first setContext(boot()) is equal to it and returns
    // at once.
    Context currentContext_ = Context::boot();
    Environment currentEnvironment_ = Environment::simpleLibrary;
    Environment previousNonImmersiveEnvironment_ = Environment::simpleLibrary;
    std::weak_ptr<VirtualEnvironmentDelegate> delegate_;
    std::weak_ptr<VirtualEnvironmentDelegate> menuDelegate_;
};

} // namespace runner

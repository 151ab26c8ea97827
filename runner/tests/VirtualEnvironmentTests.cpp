/*
 * Drives an environment manager through context changes and checks what reaches its delegate. A
 * recording delegate turns each callback into a short string, so that the content and the order of
 * calls are compared as one list. Switches finish on the fixture's main loop, so a test sets a
 * context, runs the loop until idle and only then reads the result. The last two tests need no
 * loop: one checks the JSON form of an environment, the other the constant colour manager.
 */
#include "runner/ConstantColorVirtualEnvironmentManager.hpp"
#include "host/json/Codable.hpp"
#include "runner/StandInAssetLoader.hpp"
#include "runner/VirtualEnvironmentManager.hpp"
#include "runner/tests/RunnerTestSupport.hpp"

#include <gtest/gtest.h>

namespace runnertest {
namespace {

using runner::Environment;
using Context = runner::VirtualEnvironmentManager::Context;

class RecordingDelegate final : public runner::VirtualEnvironmentDelegate {
public:
    void environmentChanged(Environment e) override {
        calls.push_back("environment " + runner::description(e));
    }
    void setBackground(const platform::BackgroundEnvironment& b) override {
        // The names follow the order of the alternatives in the background's variant, so index 1
        // reads "background skyboxModel". The lookup is unchecked: a reordered or longer variant
        // needs this array changed with it.
        static const char* names[] = {"skybox", "skyboxModel", "color", "cameraFeed"};
        calls.push_back(std::string("background ") + names[b.value.index()]);
    }
    void setLightingResource(const platform::BackgroundEnvironmentIBLSkybox& l) override {
        // Only the first alternative counts as a resource; whichever else the variant holds is
        // recorded as "lighting none".
        calls.push_back(l.value.index() == 0 ? "lighting resource" : "lighting none");
    }
    // Compares whole strings, so the call must be spelled exactly as recorded, prefix included.
    std::size_t count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
    std::vector<std::string> calls;
};

// Members are built in the order written, and each depends on earlier ones: analytics needs the
// loop, the table needs the loader, the manager needs all three. The delegate is made but not
// attached, so a test decides when it starts to listen.
struct EnvironmentFixture : ::testing::Test {
    host::TestMainLoop loop;
    AnalyticsFixture analytics{loop};
    std::shared_ptr<runner::SessionAssetLoader> loader = std::make_shared<runner::StandInAssetLoader>();
    std::shared_ptr<runner::VirtualTableManager> table =
        runner::VirtualTableManager::create(host::Entity::make(), loader);
    std::shared_ptr<runner::VirtualEnvironmentManager> manager =
        runner::VirtualEnvironmentManager::create(loader, table, analytics.context);
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(EnvironmentFixture, TheInitialLibraryIsHandedToADelegateAttachedLater) {
    manager->setContext(Context::initial());
    loop.runUntilIdle();
    EXPECT_EQ(table->currentTableTheme(), runner::VirtualTableManager::TableTheme::basic);
    // The switch is already over here. The loop is not run again before the check, so setDelegate
    // itself must replay the state, in the order background, lighting, environment.
    manager->setDelegate(delegate);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"background skyboxModel", "lighting resource",
                                                         "environment Simple Library"}));
}

TEST_F(EnvironmentFixture, TheSameContextSwitchesOnceAndBootOnlyRecordsTheContext) {
    manager->setContext(Context::initial());
    loop.runUntilIdle();
    manager->setDelegate(delegate);
    // Drops the replay that attaching caused, leaving only the calls of later switches to count.
    delegate->calls.clear();
    const auto before = analytics.service->records.size();
    manager->setContext(Context::user(Environment::volumeWithTable));
    // Asked again before the loop has run, so the repeat must be recognised while the first switch
    // may still be pending; one analytics record and one delegate call come out of the two
    // requests.
    manager->setContext(Context::user(Environment::volumeWithTable));
    loop.runUntilIdle();
    EXPECT_EQ(analytics.service->records.size(), before + 1);
    EXPECT_EQ(delegate->count("environment Volume With Table"), 1u);
    manager->setContext(Context::boot());
    loop.runUntilIdle();
    EXPECT_EQ(manager->currentEnvironment(), Environment::volumeWithTable);
}

TEST_F(EnvironmentFixture, LeavingTheLibraryForArShowsTheCameraAndTheLibraryIsNeverRememberedAsPrevious) {
    manager->setContext(Context::initial());
    loop.runUntilIdle();
    manager->setDelegate(delegate);
    delegate->calls.clear();
    manager->setContext(Context::user(Environment::ar));
    loop.runUntilIdle();
    EXPECT_EQ(delegate->calls,
              (std::vector<std::string>{"background cameraFeed", "lighting none", "environment AR"}));
    // AR is already its own "previous" once entered, whereas entering the library below leaves
    // this value alone. That is what lets the restore lead from the library back to AR.
    EXPECT_EQ(manager->previousNonImmersiveEnvironment(), Environment::ar);
    manager->setContext(Context::user(Environment::library));
    loop.runUntilIdle();
    EXPECT_EQ(manager->currentEnvironment(), Environment::library);
    EXPECT_EQ(manager->previousNonImmersiveEnvironment(), Environment::ar);
    manager->restorePreviousEnvironment();
    loop.runUntilIdle();
    EXPECT_EQ(manager->currentEnvironment(), Environment::ar);
}

TEST(EnvironmentCoding, AnEnvironmentIsOneKeyHoldingAnEmptyObject) {
    EXPECT_EQ(host::encodeJson(Environment::simpleLibrary), R"({"simpleLibrary":{}})");
    EXPECT_EQ(host::decodeJson<Environment>(R"({"ar":{}})"), Environment::ar);
    // No key and two keys are the two ways to miss "exactly one"; both must fail with the same
    // words.
    for (const char* bad : {"{}", R"({"ar":{},"library":{}})"}) {
        try {
            (void)host::decodeJson<Environment>(bad);
            // Reached only if decoding did not throw; the failure is not fatal, so the other bad
            // text is still tried.
            ADD_FAILURE() << bad;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find("Invalid number of keys found, expected one."),
                      std::string::npos);
        }
    }
}

// A plain-colour surrounding tells each delegate attached to it its colour, and nothing more.
TEST(ConstantColorEnvironment, AnAttachedDelegateGetsTheColourAsItsBackground) {
    runner::ConstantColorVirtualEnvironmentManager manager(host::Color{0.2f, 0.3f, 0.4f, 1.0f});
    manager.setDelegate(nullptr);
    auto delegate = std::make_shared<RecordingDelegate>();
    manager.setDelegate(delegate);
    // Attaching the same delegate again is not skipped as a repeat: the colour is sent a second
    // time, hence two equal entries.
    manager.setDelegate(delegate);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"background color", "background color"}));
    EXPECT_EQ(manager.delegate(), delegate);
}

} // namespace
} // namespace runnertest

/*
 * Drives a telemetry service against a local HTTP server, a temporary folder and a hand-driven
 * main loop, and checks what ends up in settings, files, cloud store and requests. Tracked events
 * go into numbered batch files whose numbers stay listed in the settings until a submission
 * settles them. The tests therefore read that list first and turn to files, requests or captured
 * log lines for the details. Timers and settings observers act only while the loop is run, so such
 * steps come before the expectations. The last test needs none of this and checks endpoint
 * validation alone.
 */
#include "host/http/TestHttpServer.hpp"
#include "platform/analytics/CorvaneTelemetryService.hpp"
#include "platform/analytics/TelemetrySendEventRecords.hpp"
#include "platform/analytics/TelemetrySetup.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <sstream>

namespace {

using namespace platform;
using analyticstest::TempFolder;
using host::TestHttpServer;

// Expected again as the application part of the upload path.
constexpr const char* appId = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";

struct ServiceFixture : ::testing::Test {
    // Folder and loop stand before the stores because members are initialised in declaration
    // order, and the initialisers of settings and cloud read them.
    TempFolder folder;
    host::TestMainLoop loop;
    TestHttpServer server;
    std::shared_ptr<AppSettings> settings = std::make_shared<AppSettings>(
        std::make_shared<host::KeyValueStore>(folder.path / "defaults.json"), &loop.loop());
    std::shared_ptr<host::CloudKeyValueStore> cloud =
        std::make_shared<host::CloudKeyValueStore>(folder.path / "cloud.json");
    std::shared_ptr<host::FakeGameService> gameService = std::make_shared<host::FakeGameService>();

    // The service shares the fixture's settings, cloud store and game service, so a test can
    // change or inspect them from outside. Without an endpoint the server still runs but the
    // service is never told its address.
    std::shared_ptr<CorvaneTelemetryService> makeService(bool withEndpoint = true) {
        CorvaneTelemetryService::Dependencies dependencies;
        dependencies.settings = settings;
        dependencies.cloudStore = cloud;
        dependencies.gameService = gameService;
        dependencies.http = std::make_shared<host::CurlHttpClient>();
        if (withEndpoint) {
            dependencies.endpoint = TelemetryEndpoint::make(server.baseUrl(), appId, "c2VjcmV0==");
        }
        dependencies.applicationSupport = folder.path / "ApplicationSupport";
        return CorvaneTelemetryService::create({"emberwick", "1.4.212"}, dependencies);
    }

    // Events differ only in their timestamp: event(0) carries 1000, event(3) carries 1003.
    static TelemetrySendEventData event(int n) {
        TelemetrySendEventDataRulesOpen record;
        record.header = {"rules_open", 1000.0 + n, 0, "S"};
        record.device = "Linux";
        record.game_type = "chess";
        return record;
    }

    // Returns the raw text of a batch file. A file that cannot be opened gives an empty text, not
    // an error.
    std::string fileText(CorvaneTelemetryService& service, std::int64_t number) {
        std::ifstream file(service.batches().fileOf(number));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Runs one submission to its end by driving the loop, with 20 as the time limit. A failed
    // ASSERT leaves only this helper, so the calling test is marked as failed but continues.
    void submit(const std::shared_ptr<CorvaneTelemetryService>& service) {
        auto handle =
            host::spawn([service]() -> host::Task<void> { co_await service->submitSavedBatches(); });
        ASSERT_TRUE(loop.runUntil([&] { return handle.isFinished(); }, 20));
    }

    // A batch counts as unsettled exactly as long as its number is in this list; the tests also
    // overwrite the list to set up their cases.
    std::vector<std::int64_t> unsubmitted() {
        return settings->value(AppSettings::telemetryUnsubmittedBatchNumbers());
    }
};

// Twelve events fill batch 0 (events 0 to 4) and batch 1 (5 to 9) and leave 10 and 11 in the open
// batch 2. The open batch is already listed, so the list holds three numbers.
TEST_F(ServiceFixture, BatchesCloseAfterFiveEventsAndHoldTheirTextsJoined) {
    auto service = makeService();
    for (int i = 0; i < 12; ++i) {
        service->track(event(i));
    }
    EXPECT_EQ(settings->value(AppSettings::telemetryLastBatchNumber()), 2);
    EXPECT_EQ(unsubmitted(), (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_TRUE(service->hasOpenBatch());
    const auto text = fileText(*service, 0);
    EXPECT_EQ(text.front(), '{');
    EXPECT_EQ(text.find("}, {") != std::string::npos, true);
    // The file holds objects joined by a comma without enclosing brackets, so they are added here
    // to make it a JSON array.
    const auto json = nlohmann::json::parse("[" + text + "]");
    EXPECT_EQ(json.size(), 5u);
    EXPECT_EQ(json[0]["event_timestamp"], 1000);
    EXPECT_EQ(json[0]["app_version"], "1.4.212");
    // The stored event still has 0 here; the real send time appears only in the request body, as
    // the next test shows.
    EXPECT_EQ(json[0]["send_timestamp"], 0);
}

// Any answer of the server settles a batch (a client error after its error line); only a
// transport failure keeps it for a later run.
TEST_F(ServiceFixture, EveryHttpAnswerSettlesABatchAndOnlyATransportFailureKeepsIt) {
    // One reply of the server, whether the batch must leave the list after it, and whether the
    // error line must be logged.
    struct Case {
        TestHttpServer::Reply reply;
        bool deleted;
        bool errorLine;
    };
    const Case cases[] = {
        {TestHttpServer::Reply::withStatus(200), true, false},
        {TestHttpServer::Reply::withStatus(404), true, true},
        {TestHttpServer::Reply::withStatus(503), true, false},
        {TestHttpServer::Reply::withStatus(429), true, true},
        {TestHttpServer::Reply::withStatus(301), true, false},
        {TestHttpServer::Reply::nothing(), false, false},
    };
    auto service = makeService();
    service->setTrackingMode(Analytics::TrackingMode::collectionAndSubmission);
    for (const auto& c : cases) {
        // Each pass starts from an empty list, so the check below speaks only of the batch this
        // pass tracked and not of one kept earlier.
        settings->set(std::vector<std::int64_t>{}, AppSettings::telemetryUnsubmittedBatchNumbers());
        service->track(event(1));
        // The reply has to be queued before the submission, which runs to its end inside submit.
        server.enqueue(c.reply);
        host::ScopedLogCapture capture;
        submit(service);
        EXPECT_EQ(unsubmitted().empty(), c.deleted) << c.reply.status;
        EXPECT_EQ(capture.contains("HTTP error when submitting batches: "), c.errorLine) << c.reply.status;
        // The text searched for is the beginning of the authorization value handed to the
        // endpoint, so a log line that carried it would fail the test whatever the reply was.
        EXPECT_FALSE(capture.contains("c2VjcmV0"));
    }
    const auto requests = server.requests();
    // Six cases make six requests: a pass sends its batch once, and the request left without a
    // reply is recorded by the server too.
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[0].target, std::string("/live/applications/") + appId + "/events");
    EXPECT_EQ(requests[0].headers.at("authorization"), "c2VjcmV0==");
    const auto body = nlohmann::json::parse(requests[0].body);
    ASSERT_EQ(body["events"].size(), 1u);
    // The file had 0 in this field, so it is filled in while the request is made.
    EXPECT_GT(body["events"][0]["send_timestamp"].get<double>(), 1.6e9);
}

// Without network every run fails; the batches stay and the next run comes 10 seconds after the
// end of each, however many failed before.
TEST_F(ServiceFixture, FailedRunsKeepTheirBatchesAndTheNextRunComesTenSecondsLater) {
    auto service = makeService();
    service->setTrackingMode(Analytics::TrackingMode::collectionAndSubmission);
    server.setDefaultReply(TestHttpServer::Reply::nothing());
    service->track(event(1));
    // This is run 1, started by hand. The loop below waits for runs 2 to 5, which the service
    // starts by itself.
    submit(service);
    for (int run = 2; run <= 5; ++run) {
        const std::size_t before = server.requests().size();
        // After 9.5 of the 10 seconds no new request may have come; the rest of the wait passes
        // inside runUntil.
        loop.advance(9.5);
        EXPECT_EQ(server.requests().size(), before) << run;
        // Waiting for the request alone would not do: the pause counts from the end of a run, so
        // the next pass may start measuring only when no submission is pending.
        ASSERT_TRUE(loop.runUntil(
            [&] { return server.requests().size() > before && !service->isSubmissionPending(); }, 20))
            << run;
    }
    EXPECT_EQ(unsubmitted().size(), 1u);
    // Four more failures have not lengthened the pause, so 10 seconds are enough for the run that
    // now succeeds and empties the list.
    server.setDefaultReply(TestHttpServer::Reply::withStatus(200));
    loop.advance(10);
    ASSERT_TRUE(loop.runUntil([&] { return unsubmitted().empty(); }, 20));
}

// A batch file no request can be made of is deleted rather than tried again on every run.
TEST_F(ServiceFixture, ABatchNoRequestCanBeMadeOfIsDeleted) {
    auto service = makeService();
    service->setTrackingMode(Analytics::TrackingMode::collectionAndSubmission);
    service->track(event(1));
    service->track(event(2));
    submit(service); // settles batch 0
    // Lists two numbers by hand whose files are then made unusable in different ways: 1 can be
    // read but is empty, 2 is a directory.
    settings->set(std::vector<std::int64_t>{1, 2}, AppSettings::telemetryUnsubmittedBatchNumbers());
    std::ofstream(service->batches().fileOf(1)) << "";
    std::filesystem::create_directories(service->batches().fileOf(2)); // a folder: no file to read
    host::ScopedLogCapture capture;
    submit(service);
    EXPECT_TRUE(capture.contains("failed to create request while submitting batches"));
    // Both numbers must go, since one that stayed would be taken up again by each later run.
    EXPECT_TRUE(unsubmitted().empty());
    EXPECT_FALSE(std::filesystem::exists(service->batches().fileOf(1)));
}

// The mode allows submission here, so the missing endpoint is the only thing that holds the upload
// back. The batch stays listed as it does after a transport failure.
TEST_F(ServiceFixture, WithoutAnEndpointBatchesAreKeptAndNothingIsSent) {
    auto service = makeService(false);
    service->setTrackingMode(Analytics::TrackingMode::collectionAndSubmission);
    service->track(event(1));
    host::ScopedLogCapture capture;
    submit(service);
    EXPECT_TRUE(capture.contains("no telemetry endpoint"));
    EXPECT_EQ(unsubmitted().size(), 1u);
    EXPECT_TRUE(server.requests().empty());
}

// With no endpoint (the default) nothing is ever uploaded: a long play keeps only the newest
// batches, in the list and in the folder, and a file no listed number names goes too.
TEST_F(ServiceFixture, WithoutAnEndpointOnlyTheNewestBatchesAreKept) {
    auto service = makeService(false);
    service->setTrackingMode(Analytics::TrackingMode::collectionAndSubmission);
    const auto folder = service->batches().telemetryBatchFolder();
    std::ofstream(folder / "7000") << "{}"; // left by an earlier run, listed nowhere
    // Three times the limit makes sure that batches have to be dropped. With a limit of M, the
    // batches 0 to 3M-1 are made and 2M to 3M-1 remain.
    const int batches = static_cast<int>(TelemetryBatchManager::maximumSavedBatches) * 3;
    host::ScopedLogCapture capture;
    // Five events for each batch fill the last one exactly, so the highest number is batches - 1
    // and no further batch is begun.
    for (int n = 0; n < batches * 5; ++n)
        service->track(event(n)); // a batch closes after its fifth event
    const auto listed = unsubmitted();
    EXPECT_EQ(listed.size(), TelemetryBatchManager::maximumSavedBatches);
    EXPECT_EQ(listed.back(), batches - 1);
    EXPECT_EQ(listed.front(), batches - static_cast<int>(TelemetryBatchManager::maximumSavedBatches));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++files;
    }
    // The list and the folder must agree in size, which also proves that the unlisted file 7000 is
    // gone.
    EXPECT_EQ(files, TelemetryBatchManager::maximumSavedBatches);
    const auto records = capture.sink().records();
    const auto dropped = std::find_if(records.begin(), records.end(), [](const auto& record) {
        return record.message.find("oldest telemetry batches not uploaded") != std::string::npos;
    });
    ASSERT_NE(dropped, records.end());
    EXPECT_EQ(dropped->level, host::LogLevel::info) << "routine housekeeping, not an error";
    // The second newest batch lies inside the kept range, so its file must still have its content
    // after the dropping.
    EXPECT_EQ(fileText(*service, batches - 2).substr(0, 1), "{");
}

// No mode is set, so this also shows that a new service collects without submitting. Tracking one
// event is enough to start the timer, and the run it triggers stops at the mode check before any
// request.
TEST_F(ServiceFixture, CollectionOnlySkipsUploadsAndTheTimerFiresAfterTenSeconds) {
    auto service = makeService();
    service->track(event(1));
    host::ScopedLogCapture capture;
    loop.advance(10);
    EXPECT_TRUE(capture.contains("skipping submitSavedBatches, trackingMode=collectionOnly"));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ServiceFixture, DisablingDeletesBatchesAndWritesTheMirror) {
    auto service = makeService();
    service->track(event(1));
    service->setTrackingMode(Analytics::TrackingMode::disabled);
    EXPECT_TRUE(unsubmitted().empty());
    EXPECT_FALSE(std::filesystem::exists(service->batches().fileOf(0)));
    EXPECT_EQ(cloud->stringValue("AnalyticsConsent"), "disabled");
    // An event tracked while disabled is dropped: it opens no batch and uses up no number.
    service->track(event(2));
    EXPECT_FALSE(service->hasOpenBatch());
    service->setTrackingMode(Analytics::TrackingMode::collectionOnly);
    service->track(event(3));
    // The first batch after collection resumes is 1 and not 0, so deleting the batches does not
    // reset the numbering.
    EXPECT_EQ(unsubmitted(), (std::vector<std::int64_t>{1}));
}

TEST_F(ServiceFixture, AnotherDevicesRefusalOrAnUnderagePlayerStopsCollection) {
    auto service = makeService();
    // A cloud value that names no known mode is ignored and leaves the mode as it was.
    cloud->setString("AnalyticsConsent", "somethingElse");
    service->track(event(1));
    EXPECT_EQ(service->trackingMode(), Analytics::TrackingMode::collectionOnly);
    // The refusal in the cloud store takes effect with the next tracked event, which is not kept.
    // The batch of the first event is deleted as well.
    cloud->setString("AnalyticsConsent", "disabled");
    service->track(event(2));
    EXPECT_EQ(service->trackingMode(), Analytics::TrackingMode::disabled);
    EXPECT_TRUE(unsubmitted().empty());
}

TEST_F(ServiceFixture, ConsentSetsTheModeAndOpensThePromptGate) {
    auto service = makeService();
    gameService->signIn("Ann");
    auto setup = TelemetrySetup::create(service, {settings, cloud, gameService});
    EXPECT_EQ(service->trackingMode(), Analytics::TrackingMode::collectionOnly);
    // Creating the setup with no stored answer must not write a mirror value, as other devices
    // would take it for a decision.
    EXPECT_FALSE(cloud->stringValue("AnalyticsConsent"));
    setup->markWinScreenSeen();
    // The prompt needs a seen win screen and five counted menu states; four are one too few.
    for (int i = 0; i < 4; ++i) {
        setup->countMenuState();
    }
    EXPECT_FALSE(setup->shouldAskForConsent());
    // Six calls in all leave the count at 5, so counting stops once the gate is reached.
    setup->countMenuState();
    setup->countMenuState();
    EXPECT_EQ(settings->value(AppSettings::menuStateCount()), 5);
    EXPECT_TRUE(setup->shouldAskForConsent());

    // The answer is an optional: unset means not asked yet, and a stored yes or no closes the
    // prompt. The mode follows only after the loop has run.
    settings->set(std::optional<bool>(true), AppSettings::hasConsentedToAnalytics());
    loop.runUntilIdle();
    EXPECT_EQ(service->trackingMode(), Analytics::TrackingMode::collectionAndSubmission);
    EXPECT_EQ(cloud->stringValue("AnalyticsConsent"), "collectionAndSubmission");
    EXPECT_FALSE(setup->shouldAskForConsent());

    cloud->setString("AnalyticsConsent", "disabled");
    // Called for its effect and not for its result: it notices the refusal in the cloud and stores
    // it as a no, from which the mode then follows.
    setup->shouldAskForConsent();
    loop.runUntilIdle();
    EXPECT_EQ(settings->value(AppSettings::hasConsentedToAnalytics()), false);
    EXPECT_EQ(service->trackingMode(), Analytics::TrackingMode::disabled);

    auto state = gameService->localPlayer();
    state.isUnderage = true;
    gameService->setLocalPlayer(state);
    // The stored answer returns to yes, but for an underage player the mode remains disabled and
    // the prompt stays shut.
    settings->set(std::optional<bool>(true), AppSettings::hasConsentedToAnalytics());
    loop.runUntilIdle();
    EXPECT_EQ(service->trackingMode(), Analytics::TrackingMode::disabled);
    EXPECT_FALSE(setup->shouldAskForConsent());
}

// Once the saved batches have gone, every sign-in is followed: an underage player who signs in
// stops the collection even though the stored answer is yes.
TEST_F(ServiceFixture, ASignInAfterTheSavedBatchesWentAppliesTheConsentAgain) {
    auto service = makeService();
    // Stored before the setup exists, so the mode reached below comes from reading the saved
    // answer and not from a change to it.
    settings->set(std::optional<bool>(true), AppSettings::hasConsentedToAnalytics());
    auto setup = TelemetrySetup::create(service, {settings, cloud, gameService});
    loop.runUntilIdle();
    EXPECT_EQ(service->trackingMode(), Analytics::TrackingMode::collectionAndSubmission);
    auto state = gameService->localPlayer();
    state.isAuthenticated = true;
    state.isUnderage = true;
    gameService->setLocalPlayer(state);
    loop.runUntilIdle();
    EXPECT_EQ(service->trackingMode(), Analytics::TrackingMode::disabled);
}

// A refused value yields an empty result and no exception, so a caller has to test what make
// returns before using it.
TEST(TelemetryEndpointConfiguration, RefusesMalformedValues) {
    EXPECT_FALSE(TelemetryEndpoint::make("", appId, "k"));
    EXPECT_FALSE(TelemetryEndpoint::make("ftp://host", appId, "k"));
    // The id becomes part of the URL path, where dot segments would lead out of the applications
    // folder.
    EXPECT_FALSE(TelemetryEndpoint::make("https://host", "../../x", "k"));
    // The key is sent as a header value, and a line break in it would start a second header.
    EXPECT_FALSE(TelemetryEndpoint::make("https://host", appId, "k\r\nX-Evil: 1"));
    // The authorization header goes over plain http only to this machine.
    for (const char* clear : {"http://host", "http://10.0.0.2:8080", "http://127.0.0.1@evil.example",
                              "http://localhost.evil.example", "http://[::2]:80"})
        EXPECT_FALSE(TelemetryEndpoint::make(clear, appId, "k")) << clear;
    for (const char* loopback : {"http://127.0.0.1:8080", "http://localhost", "http://[::1]:9000/"})
        EXPECT_TRUE(TelemetryEndpoint::make(loopback, appId, "k")) << loopback;
    // The trailing slash of the base address is dropped, so the path is not joined with a double
    // slash.
    const auto endpoint = TelemetryEndpoint::make("https://host/", appId, "k");
    ASSERT_TRUE(endpoint);
    EXPECT_EQ(endpoint->eventsUrl(), std::string("https://host/live/applications/") + appId + "/events");
}

} // namespace

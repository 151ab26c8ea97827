/*
 * Follows an analytics event from its typed form to the JSON that is uploaded. An event is first
 * stamped with a date and a time zone, then TelemetrySendEvent::from adds the app version and a
 * fresh event id, and jsonString writes the result as one flat object. The conversion tests work
 * on that text or on the record behind it, using fixed instants so that the expected numbers can
 * be written down. The last test drives a whole service: events go into batch files, and a local
 * HTTP server receives what is submitted.
 */
#include "host/http/TestHttpServer.hpp"
#include "platform/analytics/AnalyticsEventData.hpp"
#include "platform/analytics/CorvaneTelemetryService.hpp"
#include "platform/analytics/TelemetryEvent.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <type_traits>

namespace {

using namespace platform;
using E = AnalyticsEvent;
using nlohmann::json;

// 2025-05-26 08:00:00.25 UTC: summer time in New York.
constexpr double summerInstant = 1748246400.25;
// 2025-01-15 12:00:00 UTC: winter time in New York.
constexpr double winterInstant = 1736942400.0;

// The zone must be a name that TelemetryTimeZone::named knows, because the result is dereferenced
// here without a check. The defaults give New York in summer, which is where the -14400 in the
// expectations below comes from.
TelemetryEvent stamped(AnalyticsEvent event, double unixSeconds = summerInstant,
                       const std::string& zone = "America/New_York") {
    return TelemetryEvent{std::move(event), host::Date::fromUnixSeconds(unixSeconds),
                          *TelemetryTimeZone::named(zone)};
}

// The version text reappears as app_version in the records. The first value appears in no record:
// the exact comparison in the first test would report it as an extra key.
const TelemetryProductInfo product{"emberwick", "1.4.212"};

// Parsing the written text, rather than reading the envelope's members, makes the tests see what a
// receiver would see. Malformed text throws and so fails the calling test.
json objectOf(const TelemetrySendEvent& envelope) {
    return json::parse(envelope.jsonString());
}

// Checked while compiling, so adding a default constructor breaks the build instead of a test run.
static_assert(!std::is_default_constructible_v<AnalyticsScreenView>, "a screen view has no values");

// One row of the conversion table. The name only labels failures; fields is JSON text without the
// keys shared by the rows, which the test adds itself.
struct ConversionCase {
    const char* name;
    AnalyticsEvent event;
    const char* eventName;
    const char* fields; // the record's keys after the header
};

// Each row uses session "S", so the test can add session_id in one place. Two different events may
// share a record name: menuOpen and optionsMenuEnvOpen both become menu_open. A nullopt leaves its
// key out, while a zero is kept, as time_in_spatial shows in spatialPersonaOff. A config payload
// adds its keys beside the record's own, so matchStart has both theme and daily_config_theme. In
// names, a capital starts a new word, which turns iOSArOn into i_os_ar_on.
std::vector<ConversionCase> conversionCases() {
    return {
        {"menuOpen",
         {E::menuOpen{"S", "iPhone", "chess", true}},
         "menu_open",
         R"({"device":"iPhone","game_type":"chess","first_session_ever":true})"},
        {"optionsMenuEnvOpen",
         {E::optionsMenuEnvOpen{"S", "iPhone", "chess", true}},
         "menu_open",
         R"({"device":"iPhone","game_type":"chess","first_session_ever":true})"},
        {"themeSettingsOpen",
         {E::themeSettingsOpen{"S", "iPhone", Analytics::Context::lobby, false}},
         "theme_settings_open",
         R"({"device":"iPhone","context":"lobby","first_session_ever":false})"},
        {"rulesOpen",
         {E::rulesOpen{"S", "iPad", "hearts", false}},
         "rules_open",
         R"({"device":"iPad","game_type":"hearts","first_session_ever":false})"},
        {"matchtypeSelect",
         {E::matchtypeSelect{"S", "iPhone", "reversi", Analytics::MatchType::asyncQuickMatch, true}},
         "matchtype_select",
         R"({"device":"iPhone","game_type":"reversi","match_type":"asyncQuickMatch","first_session_ever":true})"},
        {"matchStart",
         {E::matchStart{.sessionId = "S",
                        .device = "iPhone",
                        .room = "R1",
                        .gameCount = 3,
                        .gameType = "klondike",
                        .gameMode = Analytics::Context::singleplayerRestart,
                        .theme = "green",
                        .seatassignmentDuration = 12,
                        .playersFromStart = 1,
                        .aiPlayers = 0,
                        .aiDifficulty = "N/A",
                        .origin = "singleplayer",
                        .firstSessionEver = false,
                        .timeInSpatial = std::nullopt,
                        .wasStateRestored = true,
                        .config = TelemetryPayload::of(analyticstest::DailyConfigAnalytics{"blue"})}},
         "match_start",
         R"({"device":"iPhone","room":"R1","game_count":3,"game_type":"klondike","game_mode":"singleplayerRestart",
             "theme":"green","seatassignment_duration":12,"players_from_start":1,"ai_players":0,
             "ai_difficulty":"N/A","origin":"singleplayer","first_session_ever":false,"was_state_restored":true,
             "daily_config_theme":"blue"})"},
        {"matchEnd",
         {E::matchEnd{.sessionId = "S",
                      .device = "iPhone",
                      .room = "R1",
                      .gameCount = 4,
                      .gameType = "chess",
                      .gameMode = Analytics::Context::multiplayer,
                      .result = Analytics::Result::leaveMultiplayer,
                      .playersTillEnd = 2,
                      .aiPlayers = 1,
                      .gameDuration = 305,
                      .firstSessionEver = true,
                      .timeInSpatial = 42,
                      .config = {}}},
         "match_end",
         R"({"device":"iPhone","room":"R1","game_count":4,"game_type":"chess","game_mode":"multiplayer",
             "result":"leaveMultiplayer","players_till_end":2,"ai_players":1,"game_duration":305,
             "first_session_ever":true,"time_in_spatial":42})"},
        {"matchmakingEnd",
         {E::matchmakingEnd{"S", "iPhone", "yacht", 31, true, false, false}},
         "matchmaking_end",
         R"({"device":"iPhone","game_type":"yacht","waiting_time":31,"was_timeout":true,"outcome":false,
             "first_session_ever":false})"},
        {"iOSArOn",
         {E::iOSArOn{"S", "iPhone", "checkers", true}},
         "i_os_ar_on",
         R"({"device":"iPhone","game_type":"checkers","first_session_ever":true})"},
        {"iOSArOff",
         {E::iOSArOff{"S", "iPhone", "checkers", 75, true}},
         "i_os_ar_off",
         R"({"device":"iPhone","game_type":"checkers","ar_duration":75,"first_session_ever":true})"},
        {"visionEnvOn",
         {E::visionEnvOn{"S", Analytics::EnvContext::volumeNoTable, 10, 20, 30, false}},
         "vision_env_on",
         R"({"context":"volumeNoTable","vision_env_volume_duration":10,"vision_env_volume_no_table_duration":20,
             "vision_env_library_duration":30,"first_session_ever":false})"},
        {"sessionEnd",
         {E::sessionEnd{"S", 900, "iPhone", "N/A", 5, 6, 7, 8, true, std::nullopt}},
         "session_end",
         R"({"session_duration":900,"device":"iPhone","game_type":"N/A","ar_duration":5,
             "vision_env_volume_duration":6,"vision_env_volume_no_table_duration":7,
             "vision_env_library_duration":8,"first_session_ever":true})"},
        {"spatialPersonaOn",
         {E::spatialPersonaOn{"S", false, "N/A", std::nullopt, 9, 2}},
         "spatial_persona_on",
         R"({"game_type":"N/A","first_session_ever":false,"seatassignment_duration":9,"game_count":2})"},
        {"spatialPersonaOff",
         {E::spatialPersonaOff{"S", true, "N/A", std::nullopt, std::nullopt, 0, 0}},
         "spatial_persona_off",
         R"({"game_type":"N/A","first_session_ever":true,"game_count":0,"time_in_spatial":0})"},
        {"deepLink",
         {E::deepLink{"S", "iPhone", "target=wordgame&language=en"}},
         "deep_link",
         R"({"device":"iPhone","query":"target=wordgame&language=en"})"},
        {"error",
         {E::error{"S", "iPhone", "disk full", "0A1B", false, 7}},
         "error",
         R"({"device":"iPhone","error_message":"disk full","error_id":"0A1B","first_session_ever":false,
             "time_in_spatial":7})"},
    };
}

// Completes each row's fields with the shared keys and compares whole objects, so a missing key, a
// surplus key and a wrong value each fail. Key order plays no part in the comparison.
TEST(TelemetryEventConversion, EveryEventBecomesItsRecordWithExactlyItsKeys) {
    for (const auto& c : conversionCases()) {
        SCOPED_TRACE(c.name);
        const auto envelope = TelemetrySendEvent::from(stamped(c.event), product);
        json expected = json::parse(c.fields);
        expected["event_name"] = c.eventName;
        // Exact equality works here because a fraction of .25 has an exact binary form and
        // survives the trip through text.
        expected["event_timestamp"] = summerInstant;
        // Four hours behind UTC, in seconds: -4 * 3600.
        expected["event_timezone_offset"] = -14400;
        expected["session_id"] = "S";
        expected["event_type"] = "game_event";
        expected["app_version"] = "1.4.212";
        // A record carries 0 until it is submitted; the real time is filled in during upload.
        expected["send_timestamp"] = 0;

        json actual = objectOf(envelope);
        // Must stop the test when the key is absent, since the next statement reads it as a string
        // and would throw on null.
        ASSERT_TRUE(actual.contains("event_id"));
        EXPECT_TRUE(
            std::regex_match(actual["event_id"].get<std::string>(),
                             std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")));
        // The id differs on each conversion, so only its shape is checked (upper-case hex in
        // groups of 8-4-4-4-12) and it is taken out before the comparison.
        actual.erase("event_id");
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(envelope.event_data.event_name(), c.eventName);
    }
}

// Looks at the raw text because parsing would hide the spacing. Upload replaces the send timestamp
// inside the text, so the blanks around the colon, the comma and the line break are part of the
// format.
TEST(TelemetryEventConversion, TimestampKeepsItsFractionAndTheTextStaysPatchable) {
    const auto text =
        TelemetrySendEvent::from(stamped({E::deepLink{"S", "iPhone", "q"}}), product).jsonString();
    EXPECT_NE(text.find("\"event_timestamp\" : 1748246400.25,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"event_timezone_offset\" : -14400,"), std::string::npos) << text;
    // The comma is there because session_id sorts after send_timestamp; if send_timestamp became
    // the last key, this pattern would no longer occur.
    EXPECT_NE(text.find("\"send_timestamp\" : 0,\n"), std::string::npos) << text;
    // The envelope's event_data member is a C++ grouping only: its fields are written at the top
    // level, not under a key of that name.
    EXPECT_EQ(text.find("event_data"), std::string::npos);
}

// Offsets are seconds east of UTC and depend on the event's date, not on today's. New York gives
// -5 * 3600 = -18000 in January and -14400 in May; Kolkata's half hour gives 5.5 * 3600 = 19800.
// "GMT-8" means eight hours behind, the reverse of the sign used by the Etc/GMT names in the tz
// database.
TEST(TelemetryEventConversion, TheZoneOffsetIsTheOneInForceAtTheEventsDate) {
    struct Case {
        const char* zone;
        double instant;
        double offset;
    };
    const Case cases[] = {
        {"America/New_York", winterInstant, -18000},
        {"America/New_York", summerInstant, -14400},
        {"Asia/Tokyo", summerInstant, 32400},
        {"Asia/Kolkata", winterInstant, 19800},
        {"GMT", summerInstant, 0},
        {"GMT-8", summerInstant, -28800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // Calls record() directly, so the zone arithmetic is tested without product or envelope.
        const auto record = stamped({E::menuOpen{"S", "iPhone", "chess", false}}, c.instant, c.zone).record();
        EXPECT_EQ(record.event_timezone_offset(), c.offset);
        EXPECT_EQ(record.event_timestamp(), c.instant);
    }
    // An unknown name yields an empty result instead of falling back to some other zone.
    EXPECT_FALSE(TelemetryTimeZone::named("Not/AZone"));
    EXPECT_FALSE(TelemetryTimeZone::named(""));
    // The current zone's identifier must be accepted by the lookup again, so that a zone can be
    // stored by name and restored.
    EXPECT_TRUE(TelemetryTimeZone::named(TelemetryTimeZone::current().identifier()));
}

// The event id is made during conversion and is not part of the event. Converting the same event
// again therefore yields a new id with otherwise equal content.
TEST(TelemetryEventConversion, ConvertingTwiceDiffersOnlyInTheEventId) {
    const auto event =
        stamped({E::matchtypeSelect{"S", "iPhone", "chess", Analytics::MatchType::facetime, true}});
    auto first = objectOf(TelemetrySendEvent::from(event, product));
    auto second = objectOf(TelemetrySendEvent::from(event, product));
    EXPECT_NE(first["event_id"], second["event_id"]);
    first.erase("event_id");
    second.erase("event_id");
    EXPECT_EQ(first, second);
}

// The event data is a template over the game type, so the payloads are the game's own types.
// std::get throws if the variant holds another case, which makes each access a check of the stored
// case as well.
TEST(AnalyticsEventData, HoldsAGamesPayloadsByCase) {
    using Data = AnalyticsEventData<analyticstest::DailyGame>;
    const Data ingame{Data::ingame{analyticstest::DailyEvent{4}}};
    EXPECT_EQ(std::get<Data::ingame>(ingame.value)._0.wordsFound, 4);
    const Data end{Data::matchEnd{Analytics::Result::win, 2, 1, analyticstest::DailyConfiguration{}}};
    EXPECT_EQ(std::get<Data::matchEnd>(end.value).result, Analytics::Result::win);
}

// The service tracks converted events into a batch file under the application's home.
TEST(TelemetryTrackEvent, WritesConvertedEventsIntoBatchFilesAndUploadsThem) {
    // Declared first so that it is destroyed last: the stores and the service below work with
    // paths under this home. The loop likewise outlives the settings that are given a reference to
    // it.
    analyticstest::ScopedPlaydenHome home;
    host::TestMainLoop loop;
    host::TestHttpServer server;
    auto settings = std::make_shared<AppSettings>(
        std::make_shared<host::KeyValueStore>(home.path() / "defaults.json"), &loop.loop());
    CorvaneTelemetryService::Dependencies dependencies;
    dependencies.settings = settings;
    dependencies.cloudStore = std::make_shared<host::CloudKeyValueStore>(home.path() / "cloud.json");
    dependencies.gameService = std::make_shared<host::FakeGameService>();
    // A real client talks to the local server, so the upload passes through actual HTTP, while the
    // game service is a fake.
    dependencies.http = std::make_shared<host::CurlHttpClient>();
    dependencies.endpoint =
        TelemetryEndpoint::make(server.baseUrl(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F", "key");
    auto service = CorvaneTelemetryService::create(product, dependencies);

    // The index doubles as ar_duration and as seconds added to the timestamp, so each event can be
    // recognised later. A batch takes five events: 0 to 4 fill batch 0 and 5 goes into batch 1.
    for (std::int64_t i = 0; i < 6; ++i) {
        service->trackEvent(
            stamped({E::iOSArOff{"S", "iPhone", "chess", i, false}}, summerInstant + double(i)));
    }
    const auto file = service->batches().fileOf(0);
    // Compares the paths component by component. Reaching the end of home's path means that all of
    // it is a prefix of the file's path.
    EXPECT_EQ(std::mismatch(home.path().begin(), home.path().end(), file.begin()).first, home.path().end())
        << file;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // A batch file holds objects separated by commas but has no brackets around them, so they are
    // added here to get a valid array. A trailing comma would make the parse throw.
    const auto events = json::parse("[" + text.str() + "]");
    // Has to hold before index 4 is read below.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[4]["event_name"], "i_os_ar_off");
    EXPECT_EQ(events[4]["ar_duration"], 4);
    EXPECT_EQ(events[4]["event_timestamp"], summerInstant + 4);
    EXPECT_EQ(events[4]["app_version"], "1.4.212");
    EXPECT_TRUE(service->hasOpenBatch()); // the sixth event opened batch 1

    // Submission is enabled only now, after the checks on the file; advancing the loop by one
    // interval then makes a submission due.
    service->setTrackingMode(Analytics::TrackingMode::collectionAndSubmission);
    loop.advance(CorvaneTelemetryService::submissionInterval);
    // Waiting for two requests is not enough: the server can have recorded the second one before
    // the service has dealt with the reply. The pending flag must clear too, or the check of the
    // unsubmitted numbers below could run too early.
    ASSERT_TRUE(
        loop.runUntil([&] { return server.requests().size() == 2 && !service->isSubmissionPending(); }, 20));
    // The second request carries batch 1, which is sent although it holds one event instead of
    // five.
    const auto body = json::parse(server.requests()[1].body);
    ASSERT_EQ(body["events"].size(), 1u);
    EXPECT_EQ(body["events"][0]["ar_duration"], 5);
    // The stored 0 has been replaced by a current time; 1.6e9 is a moment in September 2020, so a
    // clock that is set right passes.
    EXPECT_GT(body["events"][0]["send_timestamp"].get<double>(), 1.6e9);
    // Both batches were accepted, so no number is left over to be sent again.
    EXPECT_TRUE(settings->value(AppSettings::telemetryUnsubmittedBatchNumbers()).empty());
}

} // namespace

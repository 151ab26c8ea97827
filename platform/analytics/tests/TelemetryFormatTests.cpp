/*
 * Pins down the telemetry formats at the level of exact text. Records are built by hand and
 * encoded, batches of encoded events are wrapped into an upload body, and older "E ..." lines are
 * parsed into the same record types. The remaining tests cover the raw texts of the analytics
 * vocabulary and how the app version is composed and read. Apart from the version test, which
 * changes an environment variable and writes files, they work on values in memory.
 */
#include "platform/analytics/TelemetrySendEvent.hpp"
#include "platform/analytics/TelemetrySendEventRecords.hpp"
#include "platform/analytics/TelemetryUploadBody.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace platform;

// Uses a fixed id and a send timestamp of 0, so the encoded text is the same on each run and can
// be compared literally.
TelemetrySendEvent envelopeOf(TelemetrySendEventData record) {
    return TelemetrySendEvent{"E621E1F8-C36C-495A-93FC-0C247A3E6E5F", "game_event", "1.4.212",
                              std::move(record), 0};
}

// Keys come out in alphabetical order whatever order the members were set in, with envelope,
// header and record fields on one level. Whole numbers are written without a fraction (-18000)
// while 1748246400.25 keeps its own. A change in spacing matters, because the upload step searches
// this text.
TEST(TelemetryJson, WritesOneFlatSortedObjectWithTheSendTimestampPatchable) {
    TelemetrySendEventDataMenuOpen record;
    record.header = {"menu_open", 1748246400.25, -18000, "4F1C"};
    record.device = "Linux";
    record.game_type = "chess";
    record.first_session_ever = true;
    const auto text = envelopeOf(record).jsonString();
    EXPECT_EQ(text, "{\n"
                    "  \"app_version\" : \"1.4.212\",\n"
                    "  \"device\" : \"Linux\",\n"
                    "  \"event_id\" : \"E621E1F8-C36C-495A-93FC-0C247A3E6E5F\",\n"
                    "  \"event_name\" : \"menu_open\",\n"
                    "  \"event_timestamp\" : 1748246400.25,\n"
                    "  \"event_timezone_offset\" : -18000,\n"
                    "  \"event_type\" : \"game_event\",\n"
                    "  \"first_session_ever\" : true,\n"
                    "  \"game_type\" : \"chess\",\n"
                    "  \"send_timestamp\" : 0,\n"
                    "  \"session_id\" : \"4F1C\"\n"
                    "}");
}

// An unset optional has no key at all rather than a null. Members that are not optional are
// written even when nobody set them, such as game_count as 0 and was_state_restored as a boolean.
TEST(TelemetryJson, LeavesAbsentOptionalsOutAndMergesPayloadKeys) {
    TelemetrySendEventDataSpatialPersonaOn on;
    on.header = {"spatial_persona_on", 1, 0, "S"};
    on.game_type = "N/A";
    const auto onJson = nlohmann::json::parse(envelopeOf(on).jsonString());
    EXPECT_FALSE(onJson.contains("game_duration"));
    EXPECT_FALSE(onJson.contains("seatassignment_duration"));
    EXPECT_FALSE(onJson.contains("device"));
    EXPECT_FALSE(onJson.contains("event_data"));
    EXPECT_EQ(onJson["game_count"], 0);

    TelemetrySendEventDataMatchStart start;
    start.header = {"match_start", 1, 0, "S"};
    start.theme = "see-other";
    // The payload's keys land in the same object as the record's, so its theme needs a distinct
    // key to stand beside the record's theme.
    start.config_data = TelemetryPayload::of(analyticstest::DailyConfigAnalytics{"blue"});
    const auto startJson = nlohmann::json::parse(envelopeOf(start).jsonString());
    EXPECT_EQ(startJson["theme"], "see-other");
    EXPECT_EQ(startJson["daily_config_theme"], "blue");
    EXPECT_FALSE(startJson.contains("time_in_spatial"));
    EXPECT_TRUE(startJson["was_state_restored"].is_boolean());

    TelemetrySendEventDataIngameData ingame;
    ingame.header = {"ingame_event", 1, 0, "S"};
    ingame.device = "Linux";
    // Two payloads can be merged into one record; each contributes its own prefixed keys.
    ingame.ingameEvent = TelemetryPayload::of(analyticstest::DailyEvent{3});
    ingame.config = TelemetryPayload::of(analyticstest::DailyConfigAnalytics{"red"});
    const auto ingameJson = nlohmann::json::parse(envelopeOf(ingame).jsonString());
    EXPECT_EQ(ingameJson["ingame_daily_words_found"], 3);
    EXPECT_EQ(ingameJson["daily_config_theme"], "red");
}

// A receiver can rely on events being an array: with no events it is neither null nor left out.
TEST(TelemetryJson, AnEmptyContainerHasAnEmptyEventsArray) {
    const auto json =
        nlohmann::json::parse(host::encodeJson(TelemetrySendEventContainer{}, telemetryJsonOptions()));
    EXPECT_TRUE(json["events"].is_array());
    EXPECT_TRUE(json["events"].empty());
}

// The batch is handled as text: objects already joined by ", " are put between a fixed opening and
// closing, and one send time is written into each of them. The spacing is compared exactly,
// including the missing blank before the closing bracket.
TEST(TelemetryUploadBody, WrapsAV2BatchAndPatchesEverySendTimestamp) {
    const std::string first = "{\n  \"a\" : 1,\n  \"send_timestamp\" : 0,\n  \"session_id\" : \"S\"\n}";
    const std::string second = "{\n  \"b\" : 2,\n  \"send_timestamp\" : 0,\n  \"session_id\" : \"T\"\n}";
    const auto body = wrapV2Batch(first + ", " + second, 1700000000.5);
    const std::string patchedFirst =
        "{\n  \"a\" : 1,\n  \"send_timestamp\" : 1700000000.5,\n  \"session_id\" : \"S\"\n}";
    const std::string patchedSecond =
        "{\n  \"b\" : 2,\n  \"send_timestamp\" : 1700000000.5,\n  \"session_id\" : \"T\"\n}";
    EXPECT_EQ(body, "{ \"events\" : [ " + patchedFirst + ", " + patchedSecond + "] }");
    EXPECT_NO_THROW(nlohmann::json::parse(body));

    // Only a send timestamp of 0 is replaced. One that already has a value, here 5, passes through
    // unchanged.
    const std::string alreadySent = "{\n  \"send_timestamp\" : 5,\n  \"session_id\" : \"S\"\n}";
    EXPECT_EQ(wrapV2Batch(alreadySent, 1), "{ \"events\" : [ " + alreadySent + "] }");
    // A whole number keeps a ".0" in this form, unlike in the encoder's output above.
    EXPECT_EQ(shortestDoubleText(1700000000), "1700000000.0");
}

// A line consists of E, the timestamp, the event name and key=value properties, with b. marking a
// boolean. The name is accepted in upper case and stored in lower case, and the device macOS is
// stored as "mac". The line has no zone, so the offset is 0.
TEST(LegacyBatchLines, ConvertTheWorkedExample) {
    const auto record = parseEString(
        "E 1700000000.25 MENU_OPEN session_id=4F1C device=macOS game_type=chess b.first_session_ever=1");
    ASSERT_TRUE(record);
    const auto* menu = record->as<TelemetrySendEventDataMenuOpen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->header.event_name, "menu_open");
    EXPECT_EQ(menu->header.event_timestamp, 1700000000.25);
    EXPECT_EQ(menu->header.event_timezone_offset, 0);
    EXPECT_EQ(menu->device, "mac");
    EXPECT_TRUE(menu->first_session_ever);
}

// A bad line gives no record and a log entry. The cases also fix the order of the checks: with an
// unknown event and no session_id, it is the session that is reported. "nan" is refused although
// common number parsers accept it.
TEST(LegacyBatchLines, SkipBadLinesWithTheirLogLine) {
    struct Case {
        const char* line;
        const char* logged;
    };
    const Case cases[] = {
        {"E 17", "contained too few components (was 2)"},
        {"E 17x menu_open session_id=A", "couldn't parse event_timestamp as Double E 17x"},
        {"E 17 no_such_event session_id=A", "unknown event_name no_such_event"},
        {"E 17 no_such_event device=x", "couldn't find session_id in E 17 no_such_event"},
        {"E 17 menu_open session_id=A device=d game_type=g b.first_session_ever=yes",
         "Expected 0 or 1 but found y"},
        {"E 17 menu_open session_id=A device=d game_type=g", "property first_session_evernot found"},
        {"E nan menu_open session_id=A device=d game_type=g b.first_session_ever=1", "event_timestamp"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a message logged by an earlier line from satisfying a
        // later check.
        host::ScopedLogCapture capture;
        EXPECT_FALSE(parseEString(c.line)) << c.line;
        EXPECT_TRUE(capture.contains(c.logged)) << c.line;
    }
}

// A backslash before a blank keeps the blank inside the value, and the backslash itself stays in
// the result. A property with an empty value is passed over, so the later b.first_session_ever=1
// counts.
TEST(LegacyBatchLines, ReadPropertiesByTheirRules) {
    const auto booleans =
        parseEString("E 1 menu_open session_id=A device=iPad\\ Air game_type=g b.first_session_ever= "
                     "b.first_session_ever=1");
    ASSERT_TRUE(booleans);
    EXPECT_TRUE(booleans->as<TelemetrySendEventDataMenuOpen>()->first_session_ever);
    EXPECT_EQ(booleans->as<TelemetrySendEventDataMenuOpen>()->device, "iPad\\ Air");

    // Complete except for game_count, and ends in a blank so that each check can append its own
    // version of that property.
    const std::string end = "E 1 MATCH_END session_id=A device=d room=r game_type=g game_mode=m result=win "
                            "i.players_till_end=0 i.ai_players=0 i.game_duration=5 b.first_session_ever=0 ";
    const auto plus = parseEString(end + "i.game_count=+7");
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->as<TelemetrySendEventDataMatchEnd>()->game_count, 7);
    EXPECT_EQ(plus->event_name(), "match_end");
    // Unlike an empty value, an unreadable one is not passed over: 7.0 is no integer, so the line
    // is rejected even though a valid game_count follows.
    EXPECT_FALSE(parseEString(end + "i.game_count=7.0 i.game_count=7"));
}

// Unreadable and blank lines are dropped one by one, and the body is built from what remains. If
// nothing remains there is no body, so no empty upload arises. The clock is passed in, which lets
// the test know the send timestamp.
TEST(LegacyBatchLines, ABatchWithoutAReadableLineGivesNoBody) {
    EXPECT_FALSE(convertLegacyBatch("E 1\nE 2\n", [] { return 5.0; }));
    const auto body = convertLegacyBatch(
        "E 1 rules_open session_id=A device=visionOS game_type=g b.first_session_ever=1\n\nE bad",
        [] { return 5.0; });
    ASSERT_TRUE(body);
    const auto json = nlohmann::json::parse(*body);
    ASSERT_EQ(json["events"].size(), 1u);
    // The line names no version, so the conversion supplies this one.
    EXPECT_EQ(json["events"][0]["app_version"], "1.0.0");
    EXPECT_EQ(json["events"][0]["device"], "Ostrel Vision Pro");
    EXPECT_EQ(json["events"][0]["send_timestamp"], 5);
}

// The lookup is case-sensitive and separate for each vocabulary: "Menu" is not "menu". A text that
// does not match gives an empty result.
TEST(AnalyticsVocabulary, BuildsOnlyFromExactRawTexts) {
    EXPECT_FALSE(Analytics::matchType("quickmatch"));
    EXPECT_FALSE(Analytics::origin("quickMatch"));
    EXPECT_FALSE(Analytics::context("Menu"));
    EXPECT_EQ(Analytics::context("menu"), Analytics::Context::menu);
    EXPECT_EQ(Analytics::rawValue(Analytics::Result::leaveMultiplayer), "leaveMultiplayer");
    // Version and build are joined by a dot, and the flag appends the -qa suffix.
    EXPECT_EQ(Analytics::appVersion("1.4", "212", true), "1.4.212-qa");
    EXPECT_EQ(Analytics::appVersion("1.4", "212", false), "1.4.212");
}

// The running version comes from the bundle's Info.json; a missing or damaged one leaves it
// unknown rather than stopping the program at every start.
TEST(AnalyticsVocabulary, AnUnreadableInfoFileLeavesTheVersionUnknown) {
    const analyticstest::TempFolder folder;
    const auto& resources = folder.path;
    const char* previous = std::getenv("PLAYDEN_RESOURCES");
    // Copied before setenv runs, since changing the environment may invalidate the pointer from
    // getenv. The pointer itself is later only tested for null, to tell an unset variable from an
    // empty one.
    const std::string kept = previous ? previous : "";
    ::setenv("PLAYDEN_RESOURCES", resources.c_str(), 1);
    EXPECT_EQ(Analytics::appVersion(), Analytics::unknownAppVersion) << "no Info.json";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next call reads it. The JSON breaks off inside a string and cannot be parsed.
    std::ofstream(resources / "Info.json") << "{\"CFBundleShortVersionString\": \"1.0";
    EXPECT_EQ(Analytics::appVersion(), Analytics::unknownAppVersion) << "a cut Info.json";
    std::ofstream(resources / "Info.json")
        << R"({"CFBundleShortVersionString": "1.4", "CFBundleVersion": "212"})";
    // The same process now gets a version, so an earlier failed read must not be remembered.
    EXPECT_EQ(Analytics::appVersion(), "1.4.212");
    // Puts the environment back for later tests in this process. The checks above use EXPECT, so a
    // failed one does not return before this point.
    if (previous)
        ::setenv("PLAYDEN_RESOURCES", kept.c_str(), 1);
    else
        ::unsetenv("PLAYDEN_RESOURCES");
}

} // namespace

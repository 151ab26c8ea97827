// Writes the seed corpus of every harness into fuzz/corpus/<harness>/, each input made by the
// project's own encoders (or taken from the resources, for articles), so that a search starts
// from what real input looks like. Run by `scripts/fuzz --seeds`; the output is committed. The
// seeds made from the games' own messages and matches are in GameSeeds.cpp.
#include "fuzz/SeedWriter.hpp"
#include "host/image/Bitmap.hpp"
#include <unistd.h>
#include "host/json/Json.hpp"
#include "host/plist/PropertyList.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/PeerRadioWire.hpp"
#include "host/storage/UserDefaults.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/PlayerIcon.hpp"
#include "host/gameservice/LocalGameService.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "platform/analytics/TelemetryActiveBatch.hpp"
#include "platform/analytics/TelemetryUploadBody.hpp"

#include "games/reversi/session/Reversi.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Set once by main before any seed is made. Both write overloads resolve their folders against it,
// and units outside this one reach it through them.
fs::path corpusRoot;
} // namespace

namespace fuzz::seeds {

// Needs corpusRoot to be set. It creates the harness folder when missing and replaces a seed of
// the same name. The view carries its own length and the stream is binary, so zero bytes inside a
// seed are kept; a bare string literal passed here would end at its first zero.
void write(const std::string& harness, const std::string& name, std::string_view bytes) {
    const auto folder = corpusRoot / harness;
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
// Views the vector's bytes as characters and hands them to the overload above. Building the
// string_view explicitly, with its size, selects that overload and keeps embedded zeros.
void write(const std::string& harness, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    write(harness, name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace fuzz::seeds

namespace {

using fuzz::seeds::reversiRecord;
using fuzz::seeds::write;

// Copies the file byte for byte, zeros included, which the database seeds need. A file that cannot
// be opened gives an empty string, not an error.
std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

void settings(const fs::path& scratch) {
    const auto file = scratch / "defaults.json";
    {
        // One value for each kind of setter, so the seed shows a search how the store spells
        // booleans, numbers, text, data, dates and arrays. The inner block ends the store's life
        // before the file is read back.
        host::UserDefaults defaults(file);
        defaults.setBool("firstSessionEver", false);
        defaults.setInteger("telemetryLastBatchNumber", 41);
        defaults.setDouble("musicVolume", 0.75);
        defaults.setString("selectedLanguage", "de");
        defaults.setData("volumes", host::Bytes{0, 1, 255});
        defaults.setDate("latestAskForAppReview", host::Date{7.0e8});
        defaults.setObject("telemetryUnsubmittedBatchNumbers", nlohmann::json::array({1, 2, 3}));
    }
    write("settings_file", "defaults.json", readFile(file));
    // The smallest valid form beside the full one: an object without keys, for which the harness's
    // loop over the keys has nothing to visit.
    write("settings_file", "empty-object.json", "{}");
}

platform::RestoreSessionData<reversi::Reversi> reversiSave() {
    platform::RestoreSessionData<reversi::Reversi> save;
    save.configuration = reversi::Reversi::defaultConfiguration();
    save.playerSlots = platform::defaultPlayerSlots<reversi::Reversi>();
    // The identifier is random, so two calls give different saves, and the seeds built from them
    // change from run to run even when the code does not.
    save.data.value = reversi::ReversiGameCreationData::runningGame{reversiRecord(), host::UUID::random()};
    save.dataVersion = 1;
    return save;
}

void plists() {
    write("binary_plist", "reversi-save.bplist", host::encodePropertyList(reversiSave()));
    // A bare configuration as the root, beside the full save that wraps the same configuration
    // with slots, game data and a version.
    write("binary_plist", "configuration.bplist",
          host::encodePropertyList(reversi::Reversi::defaultConfiguration()));
}

void savedSessions() {
    write("saved_sessions", "payload",
          "\x00" + platform::SavedSessionPayload<reversi::Reversi>::write(reversiSave()));
    // Four columns in the order the harness binds them: created, label, restoreSessionData,
    // version. A zero byte separates columns, so none may contain one; Base64 text never does. The
    // leading byte 4 is the column's kind: 4 % 4 is 0, which means text, and writing 0 itself
    // would end the column at once.
    const std::string row = std::string("\x04") + "2026-03-09 07:05:03.042" + '\0' +
                            "\x04Local state for Reversi" + '\0' + "\x04" +
                            platform::SavedSessionPayload<reversi::Reversi>::write(reversiSave()) + '\0' +
                            "\x04"
                            "1.0.0";
    // The leading 1 is the index of sessionRow in the harness's readers table, so reordering that
    // table changes what this seed exercises.
    write("saved_sessions", "row", "\x01" + row);
    // Two text columns, the configuration and then the player slots, written with the store's own
    // JSON options so that its service can read them back. JSON escapes control characters, so the
    // separating zero cannot occur inside a column.
    const std::string configuration = std::string("\x04") +
                                      host::encodeJson(reversi::Reversi::defaultConfiguration(),
                                                       platform::ConfigurationDatabase::jsonOptions()) +
                                      '\0' + "\x04" +
                                      host::encodeJson(platform::defaultPlayerSlots<reversi::Reversi>(),
                                                       platform::ConfigurationDatabase::jsonOptions());
    // Index 2 in the readers table is configurationRow.
    write("saved_sessions", "configuration", "\x02" + configuration);
}

void sqliteStores(const fs::path& scratch) {
    const auto file = scratch / "store.sqlite";
    {
        auto queue = host::DatabaseQueue::open(file);
        platform::ConfigurationDatabase::migrator().migrate(*queue);
        platform::SQLConfigurationService<reversi::Reversi>(queue).saveConfigurationAndPlayerSlots(
            reversi::Reversi::defaultConfiguration(), platform::defaultPlayerSlots<reversi::Reversi>());
        // SQLite refuses VACUUM inside a transaction, hence the call without one. It rewrites the
        // database without free pages, which keeps the seed small.
        queue->writeWithoutTransaction([](host::Database& db) { db.execute("VACUUM"); });
    }
    // Stored without a selecting byte: an SQLite file starts with the letter S, so the harness
    // cannot take it for the 0xFF damage marker and reads it as a whole file.
    write("sqlite_stores", "configuration.sqlite", readFile(file));
    // The game service's store as the application leaves it, as an earlier version left it (no
    // migration journal), and with a table dropped behind the journal's back.
    const auto gameService = scratch / "GameService.sqlite";
    // The change is joined directly to VACUUM, so it must be empty or end with a semicolon: "DROP
    // TABLE leaderboards;" becomes "DROP TABLE leaderboards;VACUUM". It runs after the sign-in and
    // the leaderboard declaration, which still work on the complete store.
    const auto gameServiceSeed = [&](const char* name, const char* change) {
        // Starts from no file at all; otherwise the second and third seeds would inherit the
        // tables and changes of the one before.
        std::filesystem::remove(gameService);
        {
            auto queue = host::DatabaseQueue::open(gameService);
            host::LocalGameService service(queue);
            service.signIn("seed");
            service.declareLeaderboard({"daily", host::LeaderboardType::recurring, 0, 86400});
            queue->writeWithoutTransaction(
                [&](host::Database& db) { db.execute(std::string(change) + "VACUUM"); });
        }
        write("sqlite_stores", name, readFile(gameService));
    };
    gameServiceSeed("game-service.sqlite", "");
    gameServiceSeed("game-service-without-journal.sqlite", "DROP TABLE migration_journal;");
    gameServiceSeed("game-service-dropped-table.sqlite", "DROP TABLE leaderboards;");
    // Damage laid over the harness's own sound store (first byte 0xFF, then patches of two bytes of
    // offset, a byte of length and the bytes): none, the header, the schema page, the second page.
    write("sqlite_stores", "damage-none", std::string("\xFF"));
    // Offset 0, length 16: this overwrites the signature string that opens an SQLite file. The
    // explicit count of 4 is needed because the literal contains zeros and would otherwise stop
    // after its first byte.
    write("sqlite_stores", "damage-header", std::string("\xFF\x00\x00\x10", 4) + std::string(16, 'x'));
    // Offset 0x64 is 100, just past SQLite's 100-byte file header, so the header stays intact and
    // the 32 bytes fall on the start of the schema table's page.
    write("sqlite_stores", "damage-schema", std::string("\xFF\x64\x00\x20", 4) + std::string(32, '\x7F'));
    // Little-endian offset: 0x08 + (0x10 << 8) = 4104, which is 8 bytes into the second page when
    // pages are 4096 bytes. The length 0x40 matches the 64 bytes that follow.
    write("sqlite_stores", "damage-second-page",
          std::string("\xFF\x08\x10\x40", 4) + std::string(64, '\x01'));
}

void puzzleDatabase(const fs::path& scratch) {
    const auto file = scratch / "word_game_data.db";
    {
        auto db = host::Database::open(file);
        // The rows fit what the harness asks for: the English puzzle of day 0 and the German one
        // of day 1. Each has one word that uses its required letter and otherwise its normal
        // letters: "badge" holds a, "fäde" holds ä. Changing a day or language here would leave
        // the harness's load without a matching row.
        db.execute("CREATE TABLE puzzle (id INTEGER PRIMARY KEY, language TEXT NOT NULL, must_use_letters "
                   "TEXT NOT NULL,"
                   " normal_letters TEXT NOT NULL, day_number INTEGER NOT NULL);"
                   "CREATE TABLE word (id INTEGER PRIMARY KEY, value TEXT NOT NULL);"
                   "CREATE TABLE puzzle_word (puzzle_id INTEGER NOT NULL, word_id INTEGER NOT NULL);"
                   "INSERT INTO puzzle VALUES (1, 'en', 'a', 'bcdefg', 0);"
                   "INSERT INTO puzzle VALUES (2, 'de', 'ä', 'bcdefg', 1);"
                   "INSERT INTO word VALUES (1, 'badge'); INSERT INTO word VALUES (2, 'fäde');"
                   "INSERT INTO puzzle_word VALUES (1, 1); INSERT INTO puzzle_word VALUES (2, 2);"
                   "VACUUM");
    }
    write("puzzle_database", "two-puzzles.db", readFile(file));
}

void playerIcons() {
    // JPEG codes blocks of 8 by 8 pixels, so the sides give a picture smaller than a block, one
    // that fills it exactly, and one that runs a pixel past four blocks.
    for (const int side : {1, 8, 33}) {
        host::Bitmap bitmap{side, side, 3, {}};
        // Appends three bytes per pixel, side * side * 3 in total, to match the 3 given to the
        // bitmap. The casts wrap at 256: pixel 37 has 37 * 7 = 259, stored as 3.
        for (int i = 0; i < side * side; ++i)
            bitmap.pixels.insert(bitmap.pixels.end(),
                                 {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 5), 90});
        if (auto jpeg = platform::jpegIconData(bitmap))
            write("player_icon", "icon-" + std::to_string(side) + ".jpg", *jpeg);
    }
}

void peerRadio() {
    host::DiscoveryDatagram here;
    here.serviceType = "playden-table";
    here.instance = 77;
    here.peer = {"Kitchen-Table", 12345};
    here.sessionPort = 50123;
    here.info = {{"game", "reversi"}};
    // The first byte picks the way in: 0 a datagram, 1 a link's stream of frames.
    const auto way = [](std::uint8_t first, host::Bytes rest) {
        // The bytes were taken by value, so putting the selector in front alters this copy alone.
        rest.insert(rest.begin(), first);
        return rest;
    };
    write("peer_radio_wire", "here", way(0, host::encodeDiscoveryDatagram(here)));
    host::PeerInvite invite{"playden-table", {"Kitchen-Table", 1}, {"Sofa", 2}, host::Bytes{1, 2, 3}};
    write("peer_radio_wire", "invite",
          way(1, host::encodePeerFrame(host::PeerFrameKind::invite, host::encodePeerInvite(invite))));
    write("peer_radio_wire", "accept",
          way(1, host::encodePeerFrame(host::PeerFrameKind::accept, host::encodePeerAccept({"Sofa", 2}))));
    // A kind that is neither invite nor accept: the harness reads the frame header and then
    // decodes no payload.
    write("peer_radio_wire", "frame",
          way(1, host::encodePeerFrame(host::PeerFrameKind::data, host::Bytes{9, 8, 7})));
}

void natsWire() {
    host::NatsSessionRecord batch;
    batch.messages.push_back({{}, {'{', '}'}});
    // Differs from the first message in naming a participant, and its bytes are not text, so the
    // batch covers both an empty and a filled first member.
    batch.messages.push_back({{host::natsParticipant("UABCDEF")}, {1, 2, 3}});
    write("nats_session_wire", "batch", host::encodeNatsRecord(batch));
    write("nats_session_wire", "presence", host::encodeNatsPresence(host::NatsPresence::hello));
    // "ABCD" is also the value the harness passes to natsSubjectSender; keep the two alike.
    write("nats_session_wire", "subject", host::natsMessageSubject("ABCD", "UABCDEF"));
}

// A batch of this version, written by the batch itself, and one of the older line form.
void telemetryBatches(const fs::path& scratch) {
    const std::vector<std::string> lines = {
        "E 1700000000.25 MENU_OPEN session_id=4F1C device=macOS game_type=chess b.first_session_ever=1",
        "E 1700000001 rules_open session_id=4F1C device=iPad\\ Air game_type=reversi b.first_session_ever=0",
        "E 1700000002 MATCH_END session_id=4F1C device=d room=r game_type=yacht game_mode=m result=win "
        "i.players_till_end=0 i.ai_players=1 i.game_duration=5 b.first_session_ever=0 i.game_count=7",
    };
    const platform::TelemetryProductInfo product{"Playden", "1.4.212"};
    const auto file = scratch / "batch";
    {
        platform::TelemetryActiveBatchForV2 batch(file, product);
        // Lines that parseEString rejects are skipped here, while the legacy seed below takes the
        // lines as they stand.
        for (const auto& line : lines)
            if (auto record = platform::parseEString(line))
                batch.append(platform::TelemetrySendEvent::wrapping(*record, product));
        // Closed, and then destroyed with the block, before the file is read back as a seed.
        batch.close();
    }
    write("telemetry_batches", "current", readFile(file));
    std::string legacy;
    for (const auto& line : lines)
        legacy += line + "\n";
    write("telemetry_batches", "legacy-lines", legacy);
}

void markdown(const fs::path& resources) {
    int n = 0;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(resources, error)) {
        // The extension is tested first, so sizes are asked only of entries named .md. Past six
        // articles the walk goes on without writing. Directory order is unspecified, so which
        // articles are taken can differ between machines.
        if (entry.path().extension() != ".md" || entry.file_size() > 16384 || n >= 6)
            continue;
        write("markdown", "article-" + std::to_string(n++) + ".md", readFile(entry.path()));
    }
    // Written even when the resources folder is missing, since the walk then yields no entries.
    write("markdown", "forms.md",
          "# Title\n\n> quote *em* **strong** `code`\n\n1. one\n2. two\n\n- [x] done\n\n"
          "| a | b |\n|---|---|\n| c | d |\n\n![img](board.png \"t\") ~~gone~~\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fuzz_seed_maker CORPUS_FOLDER RESOURCES_FOLDER\n";
        return 2;
    }
    // Must come before the first seed function, as they all write below it.
    corpusRoot = argv[1];
    // The process number keeps two runs at the same time from sharing, and deleting, each other's
    // working files.
    const auto scratch = fs::temp_directory_path() / ("playden-seeds-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    settings(scratch);
    plists();
    savedSessions();
    sqliteStores(scratch);
    playerIcons();
    puzzleDatabase(scratch);
    peerRadio();
    natsWire();
    fuzz::seeds::gameMessages();
    fuzz::seeds::actionLogs();
    telemetryBatches(scratch);
    markdown(argv[2]);
    fs::remove_all(scratch);
    return 0;
}

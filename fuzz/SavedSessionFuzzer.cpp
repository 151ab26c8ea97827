// Saved sessions and remembered configurations as the stores hand them back: the first byte picks
// the form. A saved-session payload (Base64 of a binary property list) is read as a resume does;
// a saved-session row or a configuration row, its columns of any kind, is read through the
// store's own services, which must treat a damaged row as missing and never throw.
#include "fuzz/FuzzSupport.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/SQLConfigurationService.hpp"

#include <vector>

namespace {

using Game = reversi::Reversi;

// The input cut at zero bytes into columns; each column's first byte picks its kind.
std::vector<host::SqlValue> columns(std::string_view input, std::size_t count) {
    std::vector<host::SqlValue> values;
    std::size_t start = 0;
    while (values.size() < count) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        const std::string_view field =
            start < input.size() ? input.substr(start, end - start) : std::string_view();
        const std::string rest(field.empty() ? std::string_view() : field.substr(1));
        switch (field.empty() ? 0 : field[0] % 4) {
        case 0:
            values.emplace_back(rest);
            break;
        case 1:
            values.emplace_back(host::SqlBlob(rest.begin(), rest.end()));
            break;
        case 2:
            values.emplace_back(static_cast<std::int64_t>(std::hash<std::string>{}(rest)));
            break;
        default:
            values.emplace_back();
            break;
        }
        start = end + 1;
    }
    return values;
}

void payload(std::string_view text) {
    try {
        (void)platform::SavedSessionPayload<Game>::read(std::string(text));
    } catch (const platform::SessionSaveError&) {
    } catch (const host::DecodingError&) {
    }
}

// The tables are made once per process and emptied before each input: opening a connection and
// making its tables cost far more than reading the row, and an emptied table reads as a new one.
std::shared_ptr<host::DatabaseQueue> sessionStore() {
    static const auto queue = [] {
        auto made = host::DatabaseQueue::inMemory();
        made->write([](host::Database& db) {
            db.execute(
                "CREATE TABLE SavedSessionDTO (created TEXT, id TEXT, label TEXT, restoreSessionData TEXT, "
                "version TEXT)");
        });
        return made;
    }();
    return queue;
}

void sessionRow(std::string_view input) {
    const auto queue = sessionStore();
    const auto row = columns(input, 4);
    queue->write([&](host::Database& db) {
        db.execute("DELETE FROM SavedSessionDTO");
        db.execute("INSERT INTO SavedSessionDTO (id, created, label, restoreSessionData, version) "
                   "VALUES ('ReversiSave', ?, ?, ?, ?)",
                   row);
    });
    const auto service = std::make_shared<platform::CoreDataSaveService>(
        std::make_shared<platform::CoreDataSessionCache>(queue));
    const auto slot = Game::SaveSlot::autoSave();
    (void)service->hasSession(slot);
    (void)service->restoredGameState<Game>(slot);
    service->remove(slot);
}

std::shared_ptr<host::DatabaseQueue> configurationStore() {
    static const auto queue = [] {
        auto made = host::DatabaseQueue::inMemory();
        platform::ConfigurationDatabase::migrator().migrate(*made);
        return made;
    }();
    return queue;
}

void configurationRow(std::string_view input) {
    const auto queue = configurationStore();
    queue->write([](host::Database& db) {
        db.execute("DELETE FROM storedConfig");
        db.execute("DELETE FROM storedPlayerSlots");
    });
    const auto row = columns(input, 2);
    // A row the store's own tables refuse (a null where they require a value) can never be read
    // back from them: there is nothing to feed the service.
    try {
        queue->write([&](host::Database& db) {
            db.execute("INSERT INTO storedConfig (game, data) VALUES (?, ?)",
                       {Game::metaData().persistedDataKey, row[0]});
            db.execute("INSERT INTO storedPlayerSlots (game, slots) VALUES (?, ?)",
                       {Game::metaData().persistedDataKey, row[1]});
        });
    } catch (const host::DatabaseError&) {
        return;
    }
    const platform::SQLConfigurationService<Game> store(queue);
    (void)store.loadConfiguration();
    (void)store.loadPlayerSlots();
}

void (*const readers[])(std::string_view) = {payload, sessionRow, configurationRow};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    if (const auto input = fuzz::pickReader(data, size, std::size(readers)))
        readers[input->reader](input->rest);
    return 0;
}

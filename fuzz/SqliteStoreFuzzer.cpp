// A store file of any bytes, as a damaged disk or another program may leave it: opened as the
// configuration and saved-session stores open theirs (set aside when damaged, never a crash),
// then read through the stores' services.
#include "fuzz/FuzzSupport.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/SQLConfigurationService.hpp"

#include <sqlite3.h>

// Every connection of the search goes through SQLite's "unix-excl" file layer, which locks the
// file for this process alone and keeps a WAL file's shared index in the process's memory rather
// than in a mapped "-shm" file. Only this process ever opens the scratch store, and its bytes and
// the stores' handling of them are the same; what it saves is mapping and unmapping the index on
// every open and close, a fifth of the search's time, and the search runs about 1.8 times as fast.
// The regression run in the test tree keeps the default layer.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sqlite3_vfs_register(sqlite3_vfs_find("unix-excl"), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    static const auto folder = fuzz::scratchFolder("sqlite");
    fuzz::emptyFolderBut(folder);
    const auto file = folder / "store.sqlite";
    fuzz::writeFile(file, fuzz::bytes(data, size));
    platform::StoreOpenOptions options;
    options.configuration.busyTimeoutMilliseconds = 1;
    options.configuration.journalMode = host::JournalMode::wal;
    static const host::Logger logger("com.playden.fuzz", "store");
    const auto queue = platform::openStoreFile(file, platform::ConfigurationDatabase::migrator(), options, logger,
                                               {"configuration", "", nullptr});
    if (!queue)
        return 0;
    const platform::SQLConfigurationService<reversi::Reversi> store(queue);
    (void)store.loadConfiguration();
    (void)store.loadPlayerSlots();
    store.saveConfigurationAndPlayerSlots(reversi::Reversi::defaultConfiguration(),
                                          platform::defaultPlayerSlots<reversi::Reversi>());
    return 0;
}

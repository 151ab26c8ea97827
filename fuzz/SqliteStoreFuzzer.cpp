// A store file as a damaged disk or another program may leave it: opened as the configuration and
// saved-session stores open theirs (set aside when damaged, never a crash), then read through the
// stores' services. An input is either the whole file, or (first byte `damageMarker`) damage done
// to a sound store: a list of (offset, length, bytes) patches laid over a configuration store this
// process made and migrated once, kept in memory.
//
// Whole files of random bytes are nearly all refused at the header: the store is set aside, and a
// new one made and migrated, which is most of what such an input costs and is the same every time.
// A patched store keeps its header and most of its pages, so an input reaches the reads of damaged
// pages and rows that a search over whole files seldom gets to, and costs no migration unless the
// damage hits the schema or the journal.
#include "fuzz/FuzzSupport.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/SQLConfigurationService.hpp"

#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace {

constexpr std::uint8_t damageMarker = 0xFF;

platform::StoreOpenOptions storeOptions() {
    platform::StoreOpenOptions options;
    options.configuration.busyTimeoutMilliseconds = 1;
    options.configuration.journalMode = host::JournalMode::wal;
    return options;
}

std::shared_ptr<host::DatabaseQueue> openStore(const std::filesystem::path& file) {
    static const host::Logger logger("com.playden.fuzz", "store");
    return platform::openStoreFile(file, platform::ConfigurationDatabase::migrator(), storeOptions(), logger,
                                   {"configuration", "", nullptr});
}

std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The bytes of a migrated configuration store holding the default configuration, made once.
const std::vector<std::uint8_t>& soundStore(const std::filesystem::path& folder) {
    static const std::vector<std::uint8_t> image = [&] {
        const auto file = folder / "sound.sqlite";
        {
            const auto queue = openStore(file);
            if (!queue)
                return std::vector<std::uint8_t>{};
            platform::SQLConfigurationService<reversi::Reversi>(queue).saveConfigurationAndPlayerSlots(
                reversi::Reversi::defaultConfiguration(), platform::defaultPlayerSlots<reversi::Reversi>());
        } // closing the last connection folds the write-ahead log into the file
        auto bytes = readWholeFile(file);
        fuzz::emptyFolderBut(folder);
        return bytes;
    }();
    return image;
}

// Lays each patch (two bytes of offset, little-endian, taken modulo the store's size; a byte of
// length; that many bytes) over a copy of the sound store. A patch cut short by the input's end
// lays what there is.
std::vector<std::uint8_t> damaged(const std::vector<std::uint8_t>& sound, std::span<const std::uint8_t> patches) {
    std::vector<std::uint8_t> bytes = sound;
    std::size_t at = 0;
    while (!bytes.empty() && at + 3 <= patches.size()) {
        std::size_t offset = (patches[at] | (std::size_t{patches[at + 1]} << 8)) % bytes.size();
        const std::size_t length = patches[at + 2];
        at += 3;
        for (std::size_t i = 0; i < length && at < patches.size(); ++i, ++at, ++offset)
            bytes[offset % bytes.size()] = patches[at];
    }
    return bytes;
}

} // namespace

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
    const auto input = fuzz::bytes(data, size);
    const auto file = folder / "store.sqlite";
    if (size > 0 && data[0] == damageMarker) {
        const auto& sound = soundStore(folder);
        fuzz::emptyFolderBut(folder);
        fuzz::writeFile(file, damaged(sound, input.subspan(1)));
    } else {
        fuzz::emptyFolderBut(folder);
        fuzz::writeFile(file, input);
    }
    const auto queue = openStore(file);
    if (!queue)
        return 0;
    const platform::SQLConfigurationService<reversi::Reversi> store(queue);
    (void)store.loadConfiguration();
    (void)store.loadPlayerSlots();
    store.saveConfigurationAndPlayerSlots(reversi::Reversi::defaultConfiguration(),
                                          platform::defaultPlayerSlots<reversi::Reversi>());
    return 0;
}

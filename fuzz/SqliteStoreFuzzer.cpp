// A store file as a damaged disk or another program may leave it: judged and migrated as the
// configuration, saved-session and game-service stores do when they open theirs (set aside when
// damaged, a lost table made anew, never a crash), then read and written through the
// configuration store's service and the game service. An input is either the
// whole file, or (first byte `damageMarker`) damage done to a sound store: a list of (offset,
// length, bytes) patches laid over a configuration store this process made and migrated once.
//
// Each input is laid into one connection the process keeps, as the file's image in memory
// (`replaceWithImage`), and goes through the two halves of opening a store file: the judging
// (`storeDamage`) and, when that finds it sound, the migrations (`migrateStore`). What
// `openStoreFile` does around them (setting a damaged file aside, making and migrating a new one,
// two connections on the file) is the same for every input and is tested with it; done per input,
// it was nearly all of an input's time.
//
// Whole files of random bytes are nearly all refused at the header. A patched store keeps its
// header and most of its pages, so an input reaches the reads of damaged pages and rows that a
// search over whole files seldom gets to, and costs no migration unless the damage hits the schema
// or the journal.
#include "fuzz/FuzzSupport.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "host/gameservice/LocalGameService.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "platform/contract/StoreFiles.hpp"

#include <fstream>
#include <iterator>

namespace {

constexpr std::uint8_t damageMarker = 0xFF;

using ConfigurationStore = platform::SQLConfigurationService<reversi::Reversi>;

const host::DatabaseMigrator& migrator() {
    static const host::DatabaseMigrator migrator = platform::ConfigurationDatabase::migrator();
    return migrator;
}

const host::DatabaseMigrator& gameServiceMigrator() {
    static const host::DatabaseMigrator migrator = host::LocalGameService::migrator();
    return migrator;
}

std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The bytes of a configuration store file holding the default configuration, made and migrated
// once as the application makes one.
const std::vector<std::uint8_t>& soundStore() {
    static const std::vector<std::uint8_t> image = [] {
        static const host::Logger logger("com.playden.fuzz", "store");
        const auto folder = fuzz::scratchFolder("sqlite");
        const auto file = folder / "sound.sqlite";
        platform::StoreOpenOptions options;
        options.configuration.journalMode = host::JournalMode::wal;
        {
            const auto queue =
                platform::openStoreFile(file, migrator(), options, logger, {"configuration", "", nullptr});
            if (!queue)
                return std::vector<std::uint8_t>{};
            ConfigurationStore(queue).saveConfigurationAndPlayerSlots(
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
std::vector<std::uint8_t> damaged(const std::vector<std::uint8_t>& sound,
                                  std::span<const std::uint8_t> patches) {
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

// Whether the store in the image can serve once migrated, as opening its file judges it (any
// failure there sets the file aside or leaves the store out for this run).
bool opensAsAStore(host::DatabaseQueue& store, const std::vector<std::uint8_t>& image,
                   const host::DatabaseMigrator& migrator) {
    try {
        store.writeWithoutTransaction(
            [&](host::Database& db) { db.replaceWithImage(fuzz::databaseImage(image)); });
        const bool damaged = store.writeWithoutTransaction(
            [&](host::Database& db) { return platform::storeDamage(db, migrator).has_value(); });
        return !damaged && !platform::migrateStore(store, migrator);
    } catch (const std::exception&) {
        return false;
    }
}

// The game service over a store that opened: what the application does with it at every start.
// A damaged page that the quick check does not see fails a statement, as a refused write does.
void useGameService(const std::shared_ptr<host::DatabaseQueue>& queue) {
    try {
        host::LocalGameService service(queue);
        if (service.localPlayer().player.playerID.empty())
            service.signIn("fuzz");
        service.declareLeaderboard({"daily", host::LeaderboardType::recurring, 0, 86400});
        (void)service.localPlayer();
    } catch (const host::DatabaseError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    static const auto queue = host::DatabaseQueue::inMemory();
    const auto input = fuzz::bytes(data, size);
    const auto image = size > 0 && data[0] == damageMarker
                           ? damaged(soundStore(), input.subspan(1))
                           : std::vector<std::uint8_t>(input.begin(), input.end());
    if (opensAsAStore(*queue, image, migrator())) {
        const ConfigurationStore store(queue);
        (void)store.loadConfiguration();
        (void)store.loadPlayerSlots();
        store.saveConfigurationAndPlayerSlots(reversi::Reversi::defaultConfiguration(),
                                              platform::defaultPlayerSlots<reversi::Reversi>());
    }
    if (opensAsAStore(*queue, image, gameServiceMigrator()))
        useGameService(queue);
    return 0;
}

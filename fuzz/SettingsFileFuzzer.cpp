// A settings file as found on disk: the user defaults store reads it at start, then the program
// reads keys and writes a change back.
#include "fuzz/FuzzSupport.hpp"
#include "host/storage/UserDefaults.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    static const auto folder = fuzz::scratchFolder("settings");
    const auto file = folder / "defaults.json";
    // The input replaces the file the last one left; the folder holds nothing else, since a
    // damaged file kept aside is cleared below.
    fuzz::writeFile(file, fuzz::bytes(data, size));
    host::UserDefaults defaults(file);
    for (const auto& key : defaults.keys()) {
        (void)defaults.object(key);
        (void)defaults.integerValue(key);
        (void)defaults.doubleValue(key);
        (void)defaults.dataValue(key);
        (void)defaults.dateValue(key);
    }
    const bool keptAside = !std::filesystem::exists(file);
    defaults.setBool("firstSessionEver", false);
    if (keptAside)
        fuzz::emptyFolderBut(folder, file);
    return 0;
}

// A settings file as found on disk: the user defaults store reads it at start, then the program
// reads keys and writes a change back.
#include "fuzz/FuzzSupport.hpp"
#include "host/storage/UserDefaults.hpp"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    static const auto folder = fuzz::scratchFolder("settings");
    const auto file = folder / "defaults.json";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    host::UserDefaults defaults(file);
    for (const auto& key : defaults.keys()) {
        (void)defaults.object(key);
        (void)defaults.integerValue(key);
        (void)defaults.doubleValue(key);
        (void)defaults.dataValue(key);
        (void)defaults.dateValue(key);
    }
    defaults.setBool("firstSessionEver", false);
    return 0;
}

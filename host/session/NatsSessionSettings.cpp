/*
 * Builds one Loaded value from two sources: a variable that is set and not empty replaces its
 * setting text whole, then the server list is split and the key parsed.
 */
#include "host/session/NatsSessionSettings.hpp"

#include <cstdlib>
#include <sstream>

namespace host {

NatsSessionSettings::Loaded NatsSessionSettings::load(const std::string& urlSetting,
                                                      const std::string& keySetting) {
    Loaded loaded;
    const char* urlEnv = std::getenv("PLAYDEN_NATS_URL");
    const char* keyEnv = std::getenv("PLAYDEN_NATS_KEY");
    const std::string urls = urlEnv && *urlEnv ? urlEnv : urlSetting;
    const std::string key = keyEnv && *keyEnv ? keyEnv : keySetting;
    std::stringstream list(urls);
    std::string url;
    while (std::getline(list, url, ',')) {
        const auto first = url.find_first_not_of(" \t");
        const auto last = url.find_last_not_of(" \t");
        // A piece of nothing but blanks is dropped, so "a, ,b" gives two servers.
        if (first != std::string::npos)
            loaded.settings.servers.push_back(url.substr(first, last - first + 1));
    }
    if (loaded.settings.servers.empty())
        loaded.settings.servers.push_back("nats://127.0.0.1:4222");
    if (!key.empty()) {
        loaded.settings.playerKey = NatsPlayerKey::parse(key);
        // The servers stay usable after a bad key, and playerKey is left empty just as when no key
        // was given; only `error` tells the two apart.
        if (!loaded.settings.playerKey)
            loaded.error =
                "The NATS player key is not valid; it reads ACCOUNT:SEED as the server's setup printed it.";
    }
    return loaded;
}

} // namespace host

#include "host/json/Date.hpp"

#include <chrono>

namespace host {

Date Date::now() {
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return fromUnixSeconds(static_cast<double>(sinceEpoch) / 1e6);
}

} // namespace host

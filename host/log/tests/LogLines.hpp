#pragma once

#include "host/log/Log.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// How many captured records' messages contain the text: for tests that want a line logged once
// for each event (a refusal per forged message), where `contains` only says it was logged at all.
inline std::size_t countLogLines(ScopedLogCapture& log, std::string_view text) {
    const auto records = log.sink().records();
    return static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(), [text](const LogRecord& record) {
            return record.message.find(text) != std::string::npos;
        }));
}

} // namespace host

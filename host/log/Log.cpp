/*
 * Routes log records from any Logger to the one sink installed for the process. The slot holding
 * that sink is guarded by sinkMutex; Logger copies the shared pointer out under the lock, then
 * queries and writes to the sink with that lock released. setLogSink swaps the slot under the same
 * lock, so a replaced sink lives on until the writes still holding it finish. The two concrete
 * sinks order their own writes with a separate mutex each.
 */
#include "host/log/Log.hpp"

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {

std::mutex sinkMutex;

std::shared_ptr<LogSink> makeDefaultSink() {
    const char* filter = std::getenv("PLAYDEN_LOG");
    return std::make_shared<StderrLogSink>(filter ? filter : "");
}

// Never destroyed, so that worker jobs finishing while the program exits can still log.
std::shared_ptr<LogSink>& currentSinkSlot() {
    // Built on first use, so PLAYDEN_LOG is read then. Callers hold sinkMutex, because the
    // reference leads to the shared slot itself.
    static auto& sink = *new std::shared_ptr<LogSink>(makeDefaultSink());
    return sink;
}

std::shared_ptr<LogSink> currentSink() {
    std::lock_guard lock(sinkMutex);
    return currentSinkSlot();
}

} // namespace

std::string_view toString(LogLevel level) {
    switch (level) {
    case LogLevel::debug:
        return "debug";
    case LogLevel::info:
        return "info";
    case LogLevel::error:
        return "error";
    case LogLevel::fault:
        return "fault";
    }
    return "unknown";
}

// Splits at commas, dropping empty items and keeping any spaces. For "lobby,network" the first
// comma is at 5, so start becomes 6; the next search finds none, comma becomes 13, the item is
// "network", and start = 14 ends the loop.
StderrLogSink::StderrLogSink(std::string_view filter) {
    size_t start = 0;
    while (start <= filter.size()) {
        size_t comma = filter.find(',', start);
        if (comma == std::string_view::npos)
            comma = filter.size();
        std::string_view item = filter.substr(start, comma - start);
        if (item == "*" || item == "all") {
            allDebug_ = true;
        } else if (!item.empty()) {
            debugCategories_.emplace_back(item);
        }
        start = comma + 1;
    }
}

bool StderrLogSink::isEnabled(std::string_view category, LogLevel level) const {
    if (level != LogLevel::debug || allDebug_)
        return true;
    for (const auto& name : debugCategories_) {
        if (name == category)
            return true;
    }
    return false;
}

void StderrLogSink::write(const LogRecord& record) {
    std::lock_guard lock(mutex_);
    // A string_view need not end in a null, so its length goes in as the precision.
    std::fprintf(stderr, "%.*s %s/%s: %s\n", static_cast<int>(toString(record.level).size()),
                 toString(record.level).data(), record.subsystem.c_str(), record.category.c_str(),
                 record.message.c_str());
}

void CapturingLogSink::write(const LogRecord& record) {
    std::lock_guard lock(mutex_);
    records_.push_back(record);
}

std::vector<LogRecord> CapturingLogSink::records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

bool CapturingLogSink::contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& record : records_) {
        if (record.message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

void CapturingLogSink::clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

std::shared_ptr<LogSink> setLogSink(std::shared_ptr<LogSink> sink) {
    if (!sink)
        sink = makeDefaultSink();
    std::lock_guard lock(sinkMutex);
    // The swap leaves the previous sink in the parameter, which hands it to the caller instead of
    // destroying it under the lock.
    std::swap(currentSinkSlot(), sink);
    return sink;
}

ScopedLogCapture::ScopedLogCapture()
    : capture_(std::make_shared<CapturingLogSink>()), previous_(setLogSink(capture_)) {}

ScopedLogCapture::~ScopedLogCapture() {
    // Puts back what was installed when the guard was made, so nested guards must end in reverse
    // order.
    setLogSink(previous_);
}

Logger::Logger(std::string subsystem, std::string category)
    : subsystem_(std::move(subsystem)), category_(std::move(category)) {}

bool Logger::isEnabled(LogLevel level) const {
    return currentSink()->isEnabled(category_, level);
}

void Logger::write(LogLevel level, std::string_view message) const {
    auto sink = currentSink();
    // Checked before the record is built, which spares a disabled level the string copies.
    if (!sink->isEnabled(category_, level))
        return;
    sink->write(LogRecord{subsystem_, category_, level, std::string(message)});
}

void writeToStandardOutput(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

std::string shownInMessage(std::string_view text, std::size_t longest) {
    if (text.size() <= longest)
        return std::string(text);
    // Here text is longer than longest, so text[cut] is in range. If a three-byte character starts
    // at 59 and longest is 60, bytes 60 and 61 are continuations (10xxxxxx); cut steps back to 59
    // and the character is dropped whole. The dots come on top of longest.
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "...";
}

} // namespace host

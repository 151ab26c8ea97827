#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Levels of the platform log, lowest first.
enum class LogLevel { debug, info, error, fault };

std::string_view toString(LogLevel level);

struct LogRecord {
    std::string subsystem;
    std::string category;
    LogLevel level = LogLevel::debug;
    std::string message;
};

// Where log records go. The process has exactly one sink at a time.
class LogSink {
public:
    virtual ~LogSink() = default;
    // Asked before a record is formatted, so that disabled levels cost nothing.
    virtual bool isEnabled(std::string_view category, LogLevel level) const = 0;
    virtual void write(const LogRecord& record) = 0;
};

// The default sink: one line per record on stderr, "level subsystem/category: message".
// Info and above are always written. Debug records are written for the categories
// named in PLAYDEN_LOG (comma separated; "*" or "all" for every category).
class StderrLogSink final : public LogSink {
public:
    explicit StderrLogSink(std::string_view filter);
    bool isEnabled(std::string_view category, LogLevel level) const override;
    void write(const LogRecord& record) override;

private:
    bool allDebug_ = false;
    std::vector<std::string> debugCategories_;
    std::mutex mutex_;
};

// Keeps every record in memory; tests install it to see what was logged.
class CapturingLogSink final : public LogSink {
public:
    bool isEnabled(std::string_view, LogLevel) const override { return true; }
    void write(const LogRecord& record) override;

    std::vector<LogRecord> records() const;
    // True when some record's message contains the text.
    bool contains(std::string_view text) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
};

// Installs a sink and returns the one it replaces. Passing null restores stderr.
std::shared_ptr<LogSink> setLogSink(std::shared_ptr<LogSink> sink);

// Installs a capturing sink for the lifetime of the guard (tests).
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CapturingLogSink& sink() { return *capture_; }
    bool contains(std::string_view text) const { return capture_->contains(text); }

private:
    std::shared_ptr<CapturingLogSink> capture_;
    std::shared_ptr<LogSink> previous_;
};

// A platform logger: a subsystem text and a category text. Cheap to copy; safe from any thread.
class Logger {
public:
    Logger(std::string subsystem, std::string category);

    const std::string& subsystem() const { return subsystem_; }
    const std::string& category() const { return category_; }

    bool isEnabled(LogLevel level) const;
    void write(LogLevel level, std::string_view message) const;

    void debug(std::string_view message) const { write(LogLevel::debug, message); }
    void info(std::string_view message) const { write(LogLevel::info, message); }
    void error(std::string_view message) const { write(LogLevel::error, message); }
    void fault(std::string_view message) const { write(LogLevel::fault, message); }

private:
    std::string subsystem_;
    std::string category_;
};

// Outside text (an argument, a folder's path) as a message repeats it: one longer than `longest`
// bytes is cut at a character's start and ends in "...", so that a mistaken paste does not fill
// the terminal or the log.
std::string shownInMessage(std::string_view text, std::size_t longest = 60);

// Writes a developer's debug print (a board drawn as text, say) to the standard output in one
// call, apart from the log records, which go to the sink.
void writeToStandardOutput(std::string_view text);

} // namespace host

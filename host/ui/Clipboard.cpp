/*
 * Keeps one process-wide reader and one writer, each in a function-local static, and forwards
 * clipboard calls to whichever was installed last.
 */
#include "host/ui/Clipboard.hpp"

namespace host::ui {
namespace {

ClipboardReader& installed() {
    static ClipboardReader reader;
    return reader;
}

ClipboardWriter& installedWriter() {
    static ClipboardWriter writer;
    return writer;
}

} // namespace

void setClipboardWriter(ClipboardWriter writer) {
    installedWriter() = std::move(writer);
}

bool writeClipboardText(const std::string& text) {
    // Calling an empty std::function throws, so emptiness is tested first.
    return installedWriter() && installedWriter()(text);
}

void setClipboardReader(ClipboardReader reader) {
    installed() = std::move(reader);
}

std::optional<std::string> readClipboardText() {
    if (!installed())
        return std::nullopt;
    return installed()();
}

} // namespace host::ui

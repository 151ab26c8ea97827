#include "host/ui/Clipboard.hpp"

namespace host::ui {
namespace {

ClipboardReader& installed() {
    static ClipboardReader reader;
    return reader;
}

} // namespace

void setClipboardReader(ClipboardReader reader) {
    installed() = std::move(reader);
}

std::optional<std::string> readClipboardText() {
    if (!installed())
        return std::nullopt;
    return installed()();
}

} // namespace host::ui

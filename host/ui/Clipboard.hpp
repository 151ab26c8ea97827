#pragma once

#include <functional>
#include <optional>
#include <string>

namespace host::ui {

// Where text fields paste from. The application installs the system's clipboard; without a
// reader (tests, off-screen runs) there is nothing to paste.
using ClipboardReader = std::function<std::optional<std::string>()>;
void setClipboardReader(ClipboardReader reader);
std::optional<std::string> readClipboardText();

// Where copied text goes. The application installs the system's clipboard; without a writer
// nothing can be copied and writeClipboardText answers false.
using ClipboardWriter = std::function<bool(const std::string&)>;
void setClipboardWriter(ClipboardWriter writer);
bool writeClipboardText(const std::string& text);

} // namespace host::ui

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

} // namespace host::ui

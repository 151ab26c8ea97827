#pragma once

#include "platform/ingame/NewsRegistry.hpp"

#include "host/ui/UI.hpp"

#include <functional>
#include <memory>

namespace ui {

// The unseen articles, one page each; "next" steps forward, and on the last page "continue"
// marks every article of the view as seen and runs `onContinue`. Open it when
// `registry->hasUnseenNews()`; with nothing to show it offers only "continue".
host::ui::View NewsView(std::shared_ptr<const platform::NewsRegistry> registry,
                        std::function<void()> onContinue);
// One paragraph: its heading (if any) and its items as bullet rows.
host::ui::View ParagraphView(const platform::Paragraph& paragraph);

} // namespace ui

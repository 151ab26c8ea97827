#pragma once

#include "host/storage/ResourceBundle.hpp"
#include "host/ui/View.hpp"
#include "uicomponents/IntermediateMarkdownResult.hpp"

#include <array>

namespace ui {

// One converted article drawn as views: runs of inline text as one wrapped text in the light
// body style, headings in the heading styles, bullet and numbered lists, images from the
// article's folder (a spinner where one cannot be read), a red placeholder for broken ones,
// tables as rows of cells in lined-up columns (cell r, c is identified "tableCell.r.c").
host::ui::View MarkdownView(const IntermediateMarkdownResult& intermediateResult);

// True when the node is made only of inline content (text, strong, emphasis, unknown, paragraphs of them).
bool isInlineOnly(const IntermediateMarkdownResult& node);

// A game's how-to-play screen: tabs for how to play, rules and tips, each the game's article of
// that name from `bundle` in a scroll view. A missing article shows its error text.
enum class HowToTab { howTo, rules, tips };
const std::array<HowToTab, 3>& allHowToTabs();
host::ui::View RulesTab(const host::ResourceBundle& bundle);

} // namespace ui

#pragma once

// A view host over a menu with the string tables installed, and pictures of it: what the
// options, news and menu tests share.

#include "platform/assets/audio/tests/AudioFixture.hpp"
#include "platform/foundation/QFString.hpp"
#include "platform/ingame/AppLanguage.hpp"

#include "host/render/Png.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ui::testing {

// The texts shown inside `area` (a button's frame) that are cut short or broken inside a word.
inline std::vector<std::string> cutTextsIn(const host::ui::ViewHost& host, host::ui::Rect area) {
    std::vector<std::string> cut;
    for (const host::ui::DisplayItem* item : host::ui::testing::shownTextItems(host)) {
        const auto& text = std::get<host::ui::draw::Text>(item->op);
        if (!area.contains(item->bounds.center()) || !text.layout)
            continue;
        if (text.layout->isTruncated() || text.layout->splitsWords())
            cut.push_back(text.text.plainText());
    }
    return cut;
}

// The texts shown inside `area`, whole or not.
inline std::vector<std::string> textsIn(const host::ui::ViewHost& host, host::ui::Rect area) {
    std::vector<std::string> texts;
    for (const host::ui::DisplayItem* item : host::ui::testing::shownTextItems(host))
        if (area.contains(item->bounds.center()))
            texts.push_back(std::get<host::ui::draw::Text>(item->op).text.plainText());
    return texts;
}

class MenuFixture : public platform::testing::AudioFixture {
protected:
    MenuFixture() {
        loc::installLocalizations();
        platform::AppLanguage::choose("en", *settings);
    }
    ~MenuFixture() override {
        platform::installQFStringLocalizer(nullptr);
        ::unsetenv("PLAYDEN_LOCALE");
    }

    std::unique_ptr<host::ui::ViewHost> show(host::ui::View view, host::Size size = {1024, 768}) {
        auto host = std::make_unique<host::ui::ViewHost>(onBackdrop(std::move(view)), size, 1.0);
        host->render();
        loop.runUntilIdle();
        host->render();
        return host;
    }
    // Clicks the centre of the view with that identifier; false when it is not on screen.
    bool tap(host::ui::ViewHost& host, const std::string& identifier) {
        auto frame = host.frameOf(identifier);
        if (!frame)
            return false;
        host::ui::testing::click(host, frame->center());
        loop.runUntilIdle();
        loop.advance(0.5);
        host.render();
        return true;
    }
    // Writes the host's layer where PLAYDEN_PICTURES names (for a person to look at).
    void picture(host::ui::ViewHost& host, const std::string& name) {
        loop.advance(1.0);
        host.render();
        if (const char* folder = std::getenv("PLAYDEN_PICTURES")) {
            std::filesystem::create_directories(folder);
            host.layer().writePng(std::string(folder) + "/" + name + ".png");
        }
    }
    // The view over a table-coloured backdrop, as it is seen in the window.
    static host::ui::View onBackdrop(host::ui::View view) {
        return host::ui::ZStack({host::ui::Color(host::Rgba::hex(0x2A2F38)), std::move(view)});
    }
};

} // namespace ui::testing

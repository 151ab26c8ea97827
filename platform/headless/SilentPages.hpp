#pragma once

namespace platform {

// Pages that show nothing and remember the last one asked for, over a game's pages interface
// `Pages` (whose `showStatistics` and `close` take nothing). A game's silent pages derive from
// it and answer the calls of their own, setting `page` where they open one.
template <typename Pages> class SilentPages : public Pages {
public:
    // Every page the games open; a game uses those it has.
    enum class Page { none, pass, promotion, win, statistics };

    void showStatistics() override { page = Page::statistics; }
    void close() override { page = Page::none; }

    Page page = Page::none;
};

} // namespace platform

/*
 * Holds the palette as static functions of a class template, so that a hex value is written once
 * and serves each colour type the template is given. That type needs a static initHex that accepts
 * these numbers and returns the colour. The functions keep no state and return by value, so a
 * caller may change its copy without touching the palette, and no order of start-up matters.
 */
#pragma once

#include <cstdint>

namespace ui {

// The interface's named colours, once, for either colour type: the 2D views' `Color` and the
// `UIColor` handed to drawing code, 3D labels and materials. Each read makes a new opaque colour.
template <class C> struct Swatches {
    // The six digits are red, green and blue, two each: 0xF5ECDA is red 245, green 236, blue 218.
    static C cream() { return C::initHex(0xF5ECDA); }
    static C paleYellow() { return C::initHex(0xEEE7AF); }
    static C darkBrown() { return C::initHex(0x321C01); }
    static C graphite() { return C::initHex(0x45484C); }
    static C slate() { return C::initHex(0x5E6071); }
    static C lavenderGray() { return C::initHex(0x9496AA); }
    static C silver() { return C::initHex(0xC0C0C0); }
    static C lightGray() { return C::initHex(0xE0E0E0); }
    static C offWhite() { return C::initHex(0xFFFFF8); }
    static C gold() { return C::initHex(0xE8C719); }
    static C darkGold() { return C::initHex(0xCAA34F); }
    static C salmon() { return C::initHex(0xFF948B); }
    static C wheat() { return C::initHex(0xF9D99A); }
    static C lightWheat() { return C::initHex(0xFFEBB7); }
    static C apricot() { return C::initHex(0xF4C57C); }
    static C orange() { return C::initHex(0xE79C3B); }
    static C ivory() { return C::initHex(0xFFF8EA); }
    // From here to yellowLight the colours come in pairs of a dark and a light tone of one hue;
    // change one with an eye to the other.
    static C blueDark() { return C::initHex(0x3061AA); }
    static C blueLight() { return C::initHex(0x638BC7); }
    static C tealDark() { return C::initHex(0x35837B); }
    static C tealLight() { return C::initHex(0x65A5A6); }
    static C sageGray() { return C::initHex(0xBCC9C6); }
    static C mistGray() { return C::initHex(0xE8ECE6); }
    static C greenDark() { return C::initHex(0x428658); }
    static C greenLight() { return C::initHex(0xA7C97C); }
    static C pinkDark() { return C::initHex(0xAB3D61); }
    static C pinkLight() { return C::initHex(0xD85976); }
    static C purpleDark() { return C::initHex(0x442F66); }
    static C purpleLight() { return C::initHex(0x805095); }
    static C redDark() { return C::initHex(0xA62100); }
    static C redLight() { return C::initHex(0xE03D27); }
    static C yellowDark() { return C::initHex(0xCB9819); }
    static C yellowLight() { return C::initHex(0xE4D42E); }
    static C black() { return C::initHex(0x000000); }
    static C midnight() { return C::initHex(0x202030); }
    static C espresso() { return C::initHex(0x160B04); }
    // Close to gray22 but not equal: 55 against 57 in each channel.
    static C charcoal() { return C::initHex(0x373737); }
    static C darkGray() { return C::initHex(0xA9A9A9); }
    static C taupe() { return C::initHex(0xAA9F91); }
    static C lightTaupe() { return C::initHex(0xCCC4BA); }
    static C steelBlueLight() { return C::initHex(0x8CA6BF); }
    static C steelBlue() { return C::initHex(0x5F809F); }
    // The number in a gray's name is its level in percent of full white, rounded: 0xD9 is 217, and
    // 217 / 255 = 0.85. A changed value therefore calls for a changed name.
    static C gray85() { return C::initHex(0xD9D9D9); }
    static C gray49() { return C::initHex(0x7D7D7D); }
    static C tan() { return C::initHex(0xE3AF76); }
    static C olive() { return C::initHex(0x5D543C); }
    static C white() { return C::initHex(0xFFFFFF); }
    static C gray71() { return C::initHex(0xB6B6B6); }
    static C brightRed() { return C::initHex(0xF73C3C); }
    // One step below darkGray in each channel, 168 against 169, so the two aren't interchangeable
    // where exact colours are compared.
    static C gray66() { return C::initHex(0xA8A8A8); }
    static C nearBlack() { return C::initHex(0x272420); }
    static C gray80() { return C::initHex(0xCDCDCD); }
    static C gray22() { return C::initHex(0x393939); }
    static C mustard() { return C::initHex(0xEBCD3E); }
    static C gray52() { return C::initHex(0x858585); }
    static C lightLemon() { return C::initHex(0xFFFBC1); }
    static C gray11() { return C::initHex(0x1D1D1D); }
    static C sand() { return C::initHex(0xD6B15F); }
    static C gray6() { return C::initHex(0x101010); }
    static C paleGold() { return C::initHex(0xE8DB9F); }
    // The same colours under a second name.
    static C blackAlias() { return black(); }
    // Calls the first name instead of repeating the hex value, so a change to steelBlue() reaches
    // both names.
    static C steelBlueAlias() { return steelBlue(); }
    static C whiteAlias() { return white(); }
    static C lightLemonAlias() { return lightLemon(); }
    static C mustardAlias() { return mustard(); }
};

} // namespace ui

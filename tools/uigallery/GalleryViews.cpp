/*
 * Builds the sample screens of the gallery out of the UI framework's own views, with no state
 * carried from one call to the next. galleryPages is the entry point: it lays one card of samples
 * over the dark backdrop for the small pages, while the menu and sheet pages come from sampleMenu,
 * which brings its own backdrop. The palette, card, label and capsuleButtonStyle are shared by
 * these builders, so a change there shows on several pages at once. Button actions are empty and
 * the toggles are bound to constants, because the views exist to be drawn rather than operated.
 */
#include "tools/uigallery/GalleryViews.hpp"

namespace tools::uigallery {

using namespace host::ui;
using host::Rgba;

namespace {

// These four colours are shared by the cards, the labels and the capsule buttons. Dark brown is
// the text colour on the light faces; ivory fills the cards and is also the text colour used
// directly on the backdrop.
const Rgba darkBrown = Rgba::hex(0x321C01);
const Rgba ivory = Rgba::hex(0xFFF8EA);
const Rgba wheat = Rgba::hex(0xF9D99A);
const Rgba orange = Rgba::hex(0xE79C3B);

// The gradient runs from the centre out to a radius of 900. On the largest page, 1280 by 800, a
// corner lies about 755 from the centre, so the darkest stop is not quite reached; a small page
// shows little more than the lighter brown.
View backdrop() {
    return RadialGradientView(
        {host::evenStops({Rgba::hex(0x5A3A22), Rgba::hex(0x1E120A)}), UnitPoint::center(), 0, 900});
}

// The order of the modifiers matters: padding comes before the background so that the ivory panel
// also covers the margin, and the shadow comes last so that it falls from the panel. The padding
// makes a card 48 wider and higher than its content, which the page sizes in galleryPages have to
// leave room for.
View card(View content) {
    return content.padding(24)
        .background(RoundedRectangle(20, true).fill(ivory))
        .shadow(Rgba::black(0.35f), 12, 0, 6);
}

View label(const std::string& text, double size = 17, host::FontWeight weight = host::FontWeight::semibold) {
    return Text(text).font(host::Font::system(size, weight)).foregroundColor(darkBrown);
}

// The disabled button is marked before the style is applied, and capsuleButtonStyle turns that
// state into a lower opacity. The last row mixes a capsule, a style written in place and a button
// with no style set here, so the three can be compared side by side.
View buttonStates() {
    return card(
        VStack(HorizontalAlignment::leading, 14,
               {
                   label("Buttons", 22, host::FontWeight::bold),
                   HStack({
                       buttonStyle(Button("PLAY VS AI", [] {}), capsuleButtonStyle(true)),
                       buttonStyle(Button("MULTIPLAYER", [] {}), capsuleButtonStyle(false)),
                       buttonStyle(Button("DISABLED", [] {}).disabled(), capsuleButtonStyle(true)),
                   }),
                   HStack({
                       buttonStyle(Button(HStack({Image::symbol("house.fill"), Text("HOME")}), [] {}),
                                   capsuleButtonStyle(false)),
                       buttonStyle(
                           Button(Image::symbol("xmark").font(host::Font::system(20, host::FontWeight::bold)),
                                  [] {}),
                           [](const ButtonConfiguration& c) {
                               // The frame is set before the background, so the circle takes the
                               // full 44 by 44 rather than hugging the symbol. This style looks
                               // only at isPressed, so disabling such a button would not change
                               // its look.
                               return c.label.foregroundColor(ivory).frame(44, 44).background(
                                   Circle().fill(c.isPressed ? Rgba::hex(0x6B4A2A) : darkBrown));
                           }),
                       Button("Plain button", [] {}).foregroundColor(Rgba::hex(0x3061AA)),
                   }),
               }));
}

// Constant bindings pin the switches to on, off, and on while disabled. The column is 320 wide, so
// its card takes 368 of the page's 420.
View toggles() {
    return card(
        VStack(
            HorizontalAlignment::leading, 12,
            {
                label("Toggles", 22, host::FontWeight::bold),
                Toggle(label("Music", 17, host::FontWeight::regular), Binding<bool>::constant(true)),
                Toggle(label("Sound effects", 17, host::FontWeight::regular), Binding<bool>::constant(false)),
                Toggle(label("Hints (locked)", 17, host::FontWeight::regular), Binding<bool>::constant(true))
                    .disabled(),
            })
            .frame(320, std::nullopt));
}

// Rows cover a gradient fill with a shadow, joined runs of differing style, wrapping with a line
// limit, shrinking and centring. The shrinking row may go down to 0.4 of its 28 points, that is
// 11.2, to stay on one line within 240. The 400 wide column becomes a 448 wide card on a page of
// 500.
View textSamples() {
    Text title = Text("Backgammon").font(host::Font::named("NotoSerif-Bold", 34));
    return card(
        VStack(HorizontalAlignment::leading, 10,
               {
                   title
                       .foregroundStyle(LinearGradientStyle{host::evenStops({orange, Rgba::hex(0x7A3E00)}),
                                                            UnitPoint::top(), UnitPoint::bottom()})
                       .shadow(Rgba::black(0.3f), 2, 0, 2),
                   (Text("Mixed ").font(host::Font::system(17)) + Text("bold").bold() + Text(" and ") +
                    Text("underlined").underline() + Text(" runs"))
                       .foregroundColor(darkBrown),
                   Text("A long rule text wraps inside its frame and the third line ends with an ellipsis "
                        "when the limit is reached, so nothing is ever clipped in half.")
                       .font(host::Font::named("NotoSans-Regular", 15))
                       .foregroundColor(darkBrown)
                       .lineLimit(3)
                       .frame(360, std::nullopt, Alignment::leading()),
                   Text("SHRINKS TO FIT THE WIDTH")
                       .font(host::Font::system(28, host::FontWeight::black))
                       .foregroundColor(darkBrown)
                       .minimumScaleFactor(0.4)
                       .lineLimit(1)
                       .frame(240, std::nullopt),
                   Text("Centred\nmultiline")
                       .multilineTextAlignment(host::TextAlignment::center)
                       .foregroundColor(darkBrown)
                       .maxWidth(),
               })
            .frame(400, std::nullopt));
}

// The upper row draws the named symbols, the lower one pairs shapes with gradients, strokes,
// clipping, shadow and blur. A new symbol needs only its name in the list, but the row grows with
// it and the page is 640 wide.
View symbolsAndShapes() {
    std::vector<std::string> names = {"person.fill",      "chevron.down",     "xmark",
                                      "gearshape.fill",   "house.fill",       "arrow.counterclockwise",
                                      "checkmark.circle", "chevron.backward", "trophy.fill"};
    std::vector<View> icons;
    for (const auto& n : names) {
        icons.push_back(Image::symbol(n).font(host::Font::system(26)).foregroundColor(darkBrown));
    }
    // In the dashed rectangle the round caps of the 3 point line lengthen a dash of 6 by 1.5 at
    // both ends, so the gaps look 3 wide instead of 6. The capsule uses strokeBorder, which keeps
    // its line inside the 80 by 36 frame, whereas the plain stroke is centred on the rectangle's
    // edge.
    return card(VStack(
        HorizontalAlignment::leading, 14,
        {
            label("Symbols and shapes", 22, host::FontWeight::bold),
            HStack(VerticalAlignment::center, 12, icons),
            HStack(
                VerticalAlignment::center, 16,
                {
                    RoundedRectangle(14, true)
                        .fill(LinearGradientStyle{host::evenStops({wheat, orange}), UnitPoint::top(),
                                                  UnitPoint::bottom()})
                        .frame(70, 50),
                    Circle()
                        .fill(RadialGradientStyle{host::evenStops({Rgba::hex(0xFFE9A8), Rgba::hex(0xB8860B)}),
                                                  UnitPoint::center(), 0, 30})
                        .frame(50, 50),
                    Capsule().strokeBorder(darkBrown, 3).frame(80, 36),
                    Rectangle()
                        .stroke(
                            Rgba::hex(0xA62100),
                            host::StrokeStyle{3, host::LineCap::round, host::LineJoin::round, 10, {6, 6}, 0})
                        .frame(60, 40),
                    Color(Rgba::hex(0x35837B))
                        .frame(50, 50)
                        .clipShape(Circle())
                        .shadow(Rgba::black(0.4f), 4, 0, 3)
                        .shadow(Rgba::black(0.4f), 4, 0, 3),
                    Color(Rgba::hex(0x805095)).frame(60, 40).blur(4),
                }),
        }));
}

View textFieldSample() {
    // The text lives in a shared string because the binding is used after this function has
    // returned; a reference to a local string would dangle by the time the page is drawn.
    auto name = std::make_shared<std::string>("Ada");
    return card(
        VStack(HorizontalAlignment::leading, 10,
               {
                   label("Session code", 17),
                   TextField("Enter the code", Binding<std::string>::cell(std::make_shared<std::string>()))
                       .frame(260, std::nullopt),
                   TextField("Name", Binding<std::string>::cell(name)).frame(260, std::nullopt),
                   HStack({ProgressView().foregroundColor(darkBrown),
                           label("Waiting for players…", 15, host::FontWeight::regular)}),
               }));
}

} // namespace

// The returned style captures `primary` by value, so it can outlive this call. It is run with the
// button's current configuration and derives the pressed and disabled looks from that alone.
ButtonStyle capsuleButtonStyle(bool primary) {
    return [primary](const ButtonConfiguration& c) {
        Rgba top = primary ? wheat : ivory, bottom = primary ? orange : Rgba::hex(0xF5ECDA);
        // Pressing darkens both ends of the gradient by the same share, so the face keeps its
        // shading while it gets darker.
        if (c.isPressed) {
            top = top.mixed(Rgba::black(), 0.12f);
            bottom = bottom.mixed(Rgba::black(), 0.12f);
        }
        View face = Capsule().fill(
            LinearGradientStyle{host::evenStops({top, bottom}), UnitPoint::top(), UnitPoint::bottom()});
        // Padding precedes the background so that the capsule encloses the label with its margins.
        // Scale and opacity come last and therefore act on label, face, outline and shadow
        // together. A pressed button shrinks to 0.97 and its shadow drops from radius 5 to 2, as
        // if pushed towards the card; only the secondary kind gets an outline.
        return c.label.font(host::Font::system(16, host::FontWeight::bold))
            .foregroundColor(darkBrown)
            .padding(EdgeInsets{12, 22, 12, 22})
            .background(face)
            .overlay(primary ? View() : Capsule().strokeBorder(darkBrown.withAlpha(0.5f), 1.5))
            .shadow(Rgba::black(c.isPressed ? 0.15f : 0.3f), c.isPressed ? 2 : 5, 0, c.isPressed ? 1 : 3)
            .scaleEffect(c.isPressed ? 0.97 : 1.0)
            .opacity(c.isEnabled ? 1.0 : 0.45);
    };
}

// `highlighted` is the index of the row to light, counted from 0; a value outside 0 to 7, such as
// the default -1, matches no row and leaves the list unlit.
View sampleMenu(int highlighted) {
    std::vector<View> rows;
    const char* games[] = {"Backgammon", "Checkers", "Chess",      "Hearts",
                           "Klondike",   "Reversi",  "Sea Battle", "Word of the Day"};
    // The bound must equal the number of names in `games`. The win counts are made up from the
    // index: row 0 shows 10, row 2 shows 24 and row 7 shows 59.
    for (int i = 0; i < 8; ++i) {
        bool lit = i == highlighted;
        rows.push_back(
            HStack({
                       Image::symbol(i % 2 ? "trophy.fill" : "person.fill").foregroundColor(darkBrown),
                       Text(games[i])
                           .font(host::Font::system(18, host::FontWeight::semibold))
                           .foregroundColor(darkBrown),
                       Spacer(),
                       Text(std::to_string(10 + i * 7) + " wins")
                           .font(host::Font::system(14))
                           .foregroundColor(darkBrown.withAlpha(0.7f)),
                   })
                .padding(EdgeInsets{8, 14, 8, 14})
                .background(RoundedRectangle(10, true).fill(lit ? wheat : Rgba::white(0.6f))));
    }
    View list = VStack(HorizontalAlignment::leading, 6, rows).frame(440, std::nullopt);
    View side =
        VStack(HorizontalAlignment::center, 14,
               {
                   Text("PLAYDEN")
                       .font(host::Font::named("NotoSerif-Bold", 44))
                       .foregroundColor(ivory)
                       .shadow(Rgba::black(0.5f), 4, 0, 2),
                   Text("Nine games on one table")
                       .font(host::Font::system(17))
                       .foregroundColor(ivory.withAlpha(0.8f)),
                   buttonStyle(Button("PLAY VS AI", [] {}), capsuleButtonStyle(true)),
                   buttonStyle(Button("PLAY MULTIPLAYER", [] {}), capsuleButtonStyle(false)),
                   buttonStyle(Button(HStack({Image::symbol("gearshape.fill"), Text("OPTIONS")}), [] {}),
                               capsuleButtonStyle(false)),
               });
    // ZStack draws in order, so the backdrop has to come first.
    return ZStack({backdrop(), HStack(VerticalAlignment::center, 60, {side, card(list)})});
}

// Every call builds the pages afresh. The name becomes part of the output, so it should stay
// unique, and the size must hold the card with its padding and shadow.
std::vector<GalleryPage> galleryPages() {
    auto onBackdrop = [](View v) {
        return ZStack({backdrop(), v});
    };
    std::vector<GalleryPage> pages = {
        {"buttons", onBackdrop(buttonStates()), {760, 240}},
        {"toggles", onBackdrop(toggles()), {420, 260}},
        {"text", onBackdrop(textSamples()), {500, 420}},
        {"symbols-shapes", onBackdrop(symbolsAndShapes()), {640, 240}},
        {"textfield", onBackdrop(textFieldSample()), {360, 280}},
        {"menu", sampleMenu(2), {1280, 800}},
    };
    // A sheet over the menu, presented from the start.
    pages.push_back({"sheet",
                     sampleMenu().sheet(Binding<bool>::constant(true),
                                        [] {
                                            // The Spacer takes up the height left over and so
                                            // keeps the title and the toggle at the top of the
                                            // sheet.
                                            return VStack(
                                                       {Text("Options")
                                                            .font(host::Font::named("NotoSerif-Bold", 28))
                                                            .foregroundColor(darkBrown),
                                                        Toggle(label("Music", 17, host::FontWeight::regular),
                                                               Binding<bool>::constant(true))
                                                            .frame(300, std::nullopt),
                                                        Spacer()})
                                                .padding(30);
                                        }),
                     {1280, 800}});
    return pages;
}

} // namespace tools::uigallery

// Stand-ins of the yacht catalogue: dice with pips (a body and six face markers under the node
// layout the shared die expects), the padlock with its pop-in clip, the score pad (a paper page on
// a card body) and the flat markers of the score sheet.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <cmath>

namespace tools::assetforge {

namespace {

GlbNode named(std::string name, int mesh = -1) {
    GlbNode node;
    node.name = std::move(name);
    node.mesh = mesh;
    return node;
}

// The atlas cell of a face value: three columns, two rows, value 1 top left.
glm::vec4 faceCell(int value) {
    const float column = static_cast<float>((value - 1) % 3), row = static_cast<float>((value - 1) / 3);
    return {column / 3.0f, row / 2.0f, (column + 1) / 3.0f, (row + 1) / 2.0f};
}

// Where each value lies on the die, as the shared die reads faces: 1 up, 6 down, 5 towards +z,
// 2 towards -z, 3 towards -x, 4 towards +x.
struct FaceFrame {
    int value;
    glm::vec3 normal, u, v; // u and v span the face; v points "down" the picture
};
const FaceFrame faceFrames[6] = {
    {1, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {6, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {5, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},  {2, {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
    {3, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}}, {4, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
};

// One square face of half size `half` at distance `out` from the centre, mapped to its atlas cell.
Geometry faceQuad(const FaceFrame& face, float half, float out) {
    Geometry g;
    const glm::vec4 cell = faceCell(face.value);
    const glm::vec3 centre = face.normal * out;
    const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const auto& c : corners) {
        g.positions.push_back(centre + face.u * (c.x * half) + face.v * (c.y * half));
        g.normals.push_back(face.normal);
        g.uvs.emplace_back(cell.x + (cell.z - cell.x) * (c.x + 1) / 2,
                           cell.y + (cell.w - cell.y) * (c.y + 1) / 2);
    }
    // Counter-clockwise seen from outside (u x v points inwards for every frame above).
    g.indices = {0, 1, 2, 0, 2, 3};
    if (glm::dot(glm::cross(face.u, face.v), face.normal) > 0)
        g.indices = {0, 2, 1, 0, 3, 2};
    return g;
}

// A die: <node> > RootNode > <node>Parts > [body, One ... Six]. The body carries all six faces;
// each face marker lies a hair above its face and is shown only on a locked die.
const RegisterMesh yachtDie("yachtDie", [](const Params& p) {
    const std::string root = p.text("node", "Dice");
    const float half = floatParam(p, "edge", 0.0168) / 2; // the game scales dice by 2.2
    GlbScene scene;
    const int rootNode = scene.addNode(named(root));
    const int rootNodeNode = scene.addNode(named("RootNode"), rootNode);
    const int parts = scene.addNode(named(root + "Parts"), rootNodeNode);
    Geometry body;
    for (const auto& face : faceFrames)
        body.append(faceQuad(face, half, half));
    const int bodyMaterial =
        scene.addMaterial({p.text("bodyNode", "DiceModel"), glm::vec4(1.0f), 0.0f, 0.4f});
    GlbNode bodyNode = named(p.text("bodyNode", "DiceModel"));
    bodyNode.mesh = scene.addMesh(bodyNode.name, {GlbPrimitive{std::move(body), bodyMaterial}});
    scene.addNode(bodyNode, parts);
    // Without "faceMarkers" the die is its body alone: one material.
    const char* names[6] = {"One", "Two", "Three", "Four", "Five", "Six"};
    for (int value = 1; value <= 6 && p.integer("faceMarkers", 1) != 0; ++value) {
        const FaceFrame* frame = nullptr;
        for (const auto& face : faceFrames) {
            if (face.value == value)
                frame = &face;
        }
        const int material = scene.addMaterial({names[value - 1], glm::vec4(1.0f), 0.0f, 0.4f});
        GlbNode marker = named(names[value - 1]);
        marker.mesh = scene.addMesh(marker.name,
                                    {GlbPrimitive{faceQuad(*frame, half * 0.98f, half + 0.0004f), material}});
        scene.addNode(marker, parts);
    }
    return scene;
});

// The padlock over a locked die: a shackle and a body, popping in and settling over 0.6 s.
// Modelled in the lock's own units (the game scales it by 0.03).
const RegisterMesh yachtPadlock("yachtPadlock", [](const Params& p) {
    const float s = floatParam(p, "size", 0.018);
    GlbScene scene;
    // Lifted in model units so that the game's lock offset brings it just above its die.
    // Not named after the file: the clip moves this node, never the model's own root.
    GlbNode rootNode = named(p.text("node", "Padlock"));
    rootNode.translation = glm::vec3(0.0f, floatParam(p, "lift", 0.0), 0.0f);
    const int root = scene.addNode(rootNode);
    const int bendMaterial =
        scene.addMaterial({"PadlockHighpolyBend", glm::vec4(0.8f, 0.8f, 0.82f, 1.0f), 1.0f, 0.3f});
    const int baseMaterial =
        scene.addMaterial({"PadlockHighpolyBase", glm::vec4(0.95f, 0.75f, 0.2f, 1.0f), 1.0f, 0.35f});
    Geometry shackle = ring(s * 0.3f, s * 0.42f, s * 0.18f, 24);
    shackle.transform(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, s * 0.45f, s * 0.09f)));
    GlbNode bend = named("PadlockHighpolyBend");
    bend.mesh = scene.addMesh(bend.name, {GlbPrimitive{std::move(shackle), bendMaterial}});
    scene.addNode(bend, root);
    GlbNode base = named("PadlockHighpolyBase");
    base.mesh = scene.addMesh(
        base.name, {GlbPrimitive{roundedSlab(s, s * 0.8f, s * 0.35f, s * 0.12f, 4), baseMaterial}});
    scene.addNode(base, root);
    GlbAnimation pop{"Pop", {}};
    GlbTrack scale{root, "scale", {0.0f, 0.15f, 0.3f, 0.6f}, {}};
    for (float k : {0.2f, 1.25f, 0.95f, 1.0f})
        scale.values.emplace_back(k, k, k, 0.0f);
    pop.tracks.push_back(std::move(scale));
    scene.animations.push_back(std::move(pop));
    return scene;
});

// The score pad: a page lying on a card body. The page maps the whole texture, its top edge
// (v = 0) away from the seat the pad faces (+z).
const RegisterMesh yachtScorePad("yachtScorePad", [](const Params& p) {
    const float width = floatParam(p, "width", 0.16), depth = floatParam(p, "depth", 0.235),
                height = floatParam(p, "height", 0.006);
    GlbScene scene;
    const int root = scene.addNode(named(p.text("node", "YachtScorePad")));
    const int pageMaterial = scene.addMaterial({"YachtScorePadPage", glm::vec4(1.0f), 0.0f, 0.9f});
    const int bodyMaterial = scene.addMaterial({"YachtScorePadBody", glm::vec4(1.0f), 0.0f, 0.7f});
    Geometry page = horizontalPlane(width, depth, height + 0.0005f);
    if (p.integer("flipped", 0) != 0) {
        for (auto& uv : page.uvs)
            uv.x = 1 - uv.x;
    }
    GlbNode pageNode = named("YachtScorePadPage");
    pageNode.mesh = scene.addMesh(pageNode.name, {GlbPrimitive{std::move(page), pageMaterial}});
    scene.addNode(pageNode, root);
    Geometry body =
        roundedSlab(width + 0.012f, depth + 0.012f, height, 0.006f, 6, {0.0f, 0.0f, 0.05f, 0.05f});
    body.transform(layFlat());
    body.transform(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, height / 2, 0.0f)));
    GlbNode bodyNode = named("YachtScorePadBody");
    bodyNode.mesh = scene.addMesh(bodyNode.name, {GlbPrimitive{std::move(body), bodyMaterial}});
    scene.addNode(bodyNode, root);
    return scene;
});

// A flat horizontal marker of one node, `width` by `depth`: a plate (hover, highlights), a frame
// of bars `bar` wide round a cell, or a pointer (a triangle whose tip points to +z, down the page).
// The game scales the markers to its cells, so they are made one unit large.
const RegisterMesh yachtMarker("yachtMarker", [](const Params& p) {
    const float width = floatParam(p, "width", 0.02), depth = floatParam(p, "depth", 0.02);
    const std::string shape = p.text("shape", "plate");
    Geometry g;
    if (shape == "frame") {
        const float bar = floatParam(p, "bar", 0.06);
        const struct {
            float w, d, x, z;
        } bars[] = {{width, bar, 0.0f, (bar - depth) / 2},
                    {width, bar, 0.0f, (depth - bar) / 2},
                    {bar, depth - 2 * bar, (bar - width) / 2, 0.0f},
                    {bar, depth - 2 * bar, (width - bar) / 2, 0.0f}};
        for (const auto& b : bars) {
            Geometry side = horizontalPlane(b.w, b.d, 0.0f);
            side.transform(glm::translate(glm::mat4(1.0f), glm::vec3(b.x, 0.0f, b.z)));
            g.append(side);
        }
    } else if (shape == "pointer") {
        g.positions = {
            {-width / 2, 0.0f, -depth / 2}, {0.0f, 0.0f, depth / 2}, {width / 2, 0.0f, -depth / 2}};
        g.normals.assign(3, glm::vec3(0.0f, 1.0f, 0.0f));
        g.uvs = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
        g.indices = {0, 1, 2};
    } else {
        g = horizontalPlane(width, depth, 0.0f);
    }
    return GlbScene::single(p.text("node", "Marker"), std::move(g),
                            {p.text("node", "Marker"), glm::vec4(1.0f), 0.0f, 0.6f});
});

// The dice faces: three columns by two rows of square faces, value 1 top left, each a rounded
// square of `body` colour with `pips` pips and a darker edge that reads as a bevel.
const RegisterTexture yachtDiceFaces("yachtDiceFaces", [](Canvas& c) {
    cairo_t* cr = c.cr;
    const glm::dvec4 body = c.params.color("body", {0.96, 0.94, 0.9, 1}),
                     pips = c.params.color("pips", {0.08, 0.08, 0.1, 1});
    const glm::dvec4 edge{body.r * 0.78, body.g * 0.78, body.b * 0.78, 1};
    const double cw = c.width / 3.0, ch = c.height / 2.0;
    // A pip's radius as a share of a face's width; the one of a 1 is fixed.
    const double pipRadius = c.params.number("pipRadius", 0.09);
    setColor(cr, edge);
    cairo_paint(cr);
    static const double spots[7][2] = {{0.5, 0.5},   {0.25, 0.25}, {0.75, 0.75}, {0.75, 0.25},
                                       {0.25, 0.75}, {0.25, 0.5},  {0.75, 0.5}};
    static const std::vector<std::vector<int>> layout = {{0},          {1, 2},          {1, 0, 2},
                                                         {1, 2, 3, 4}, {1, 2, 3, 4, 0}, {1, 2, 3, 4, 5, 6}};
    for (int value = 1; value <= 6; ++value) {
        const double x = ((value - 1) % 3) * cw, y = ((value - 1) / 3) * ch;
        setColor(cr, body);
        roundedRectangle(cr, x + cw * 0.04, y + ch * 0.04, cw * 0.92, ch * 0.92, cw * 0.16);
        cairo_fill(cr);
        const glm::dvec4 pip = value == 1 ? c.params.color("one", pips) : pips;
        setColor(cr, pip);
        for (int spot : layout[static_cast<std::size_t>(value - 1)]) {
            cairo_arc(cr, x + spots[spot][0] * cw, y + spots[spot][1] * ch,
                      cw * (value == 1 ? 0.12 : pipRadius), 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
});

// The score pad's empty page, twice the size of the page the game draws on (it halves it): warm
// paper, the title, the rule under the seats' headers, a rule under every category's row and the
// heavy rule over the total. The game draws the headers, names, numbers and the rules between
// the seats' columns (as many as there are seats). The rows follow the game's page layout: a
// header down to 160 of 996, rows of 58 with a gap of 14 after the sixes, the total at 884.
const RegisterTexture yachtScorePadPage("yachtScorePadPage", [](Canvas& c) {
    cairo_t* cr = c.cr;
    const double unit = c.width / 680.0;
    setColor(cr, c.params.color("paper", {0.973, 0.953, 0.890, 1}));
    cairo_paint(cr);
    const double headerBottom = 160, rowHeight = 58, gap = 14,
                 totalTop = headerBottom + 12 * rowHeight + 2 * gap;
    setColor(cr, {0x5B / 255.0, 0x73 / 255.0, 0x98 / 255.0, 0.8});
    cairo_set_line_width(cr, 3 * unit);
    cairo_move_to(cr, 16 * unit, headerBottom * unit);
    cairo_line_to(cr, (680 - 16) * unit, headerBottom * unit);
    for (int row = 0; row < 12; ++row) {
        const double bottom = headerBottom + (row + 1) * rowHeight + (row >= 6 ? gap : 0);
        cairo_move_to(cr, 16 * unit, bottom * unit);
        cairo_line_to(cr, (680 - 16) * unit, bottom * unit);
    }
    cairo_stroke(cr);
    const glm::dvec4 ink{0x0E / 255.0, 0x15 / 255.0, 0x26 / 255.0, 1};
    setColor(cr, ink);
    cairo_set_line_width(cr, 5 * unit);
    cairo_move_to(cr, 16 * unit, totalTop * unit);
    cairo_line_to(cr, (680 - 16) * unit, totalTop * unit);
    cairo_stroke(cr);
    // The title, centred in the band above the headers.
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 66 * unit);
    cairo_text_extents_t extents;
    const std::string title = c.params.text("title", "YACHT");
    cairo_text_extents(cr, title.c_str(), &extents);
    cairo_move_to(cr, (c.width - extents.width) / 2 - extents.x_bearing,
                  (8 + 84.0 / 2) * unit - extents.height / 2 - extents.y_bearing);
    cairo_show_text(cr, title.c_str());
});

} // namespace

} // namespace tools::assetforge

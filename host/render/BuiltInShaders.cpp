// The custom material functions the catalogues name, written for this renderer.
// Lane x of the custom value carries each effect's strength (a highlight, a glow, the
// dissolve amount from 0, gone, to 1.3, whole); the other lanes are noted where used.
#include "host/render/ShaderLibrary.hpp"

namespace host {

namespace {

// One row of the surfaces table. Rows are filled by position, so a field added before the existing
// ones would shift what each initialiser means. A row that stops after its GLSL text gets false
// for the flag.
struct Source {
    // The name the surface is registered under, and so the one a catalogue has to use. Both
    // pointers refer to string literals, which last for the whole program, so a row owns nothing
    // and needs no clean-up.
    const char* name;
    // Defines customSurface, which edits s in place: most effects build on the values already in
    // it, so what was set before the call shows through. The texts share one function name, so two
    // of them cannot stand in the same shader. They use uniforms such as uEmissiveTexture without
    // declaring them, so the surrounding shader has to. What a lane means is private to each text:
    // an x of 0.25 draws a quarter of playerTurnCircle, leaves explosion at 0.75 of its opacity
    // and darkens boat to 0.85 of its colour.
    const char* glsl;
    // Changes with the time only through the custom value (see ShaderLibrary::registerSurface).
    bool stillWithoutCustom = false;
};

// A geometry function and how far it moves a vertex (see GeometryReach), read off its source.
struct GeometrySource {
    // Registered through registerGeometry, apart from the surface names. An effect that needs both
    // halves therefore has a row in each table, as seaSurface and seaSurfaceGeometry do.
    const char* name;
    // Defines customGeometry, which moves g.position in place. It reads the custom value from the
    // uniform uCustomValue, where the surface texts read i.custom.
    const char* glsl;
    // The first number is the furthest a vertex moves whatever the custom value is; the four after
    // it are the distance added per unit of each custom lane. For seaRipplesGeometry an x of 0.5
    // gives at most 0.003 * 0.5 = 0.0015, and for explosionPushVerts an x of 2 gives 0.05 * 2 =
    // 0.1. Nothing ties these numbers to the GLSL, so an amplitude changed there has to be changed
    // here too, or the declared reach no longer covers the movement.
    GeometryReach reach;
};

// The fades by noise compare a number from 0 up to but not including 1 with the share shown, so a
// share of 1 discards nothing and 0 discards everything. In cardTraySurface the lanes (1, 0, 0, 0)
// therefore hide the tray, while four zeros count as whole. rhombDissolve replaces the emission
// because its emissive texture is only a pattern, and drops the edge glow above 1.25, so nothing
// glows at 1.3. In FlipBookUnlitSurf, 4 columns, 2 rows and 10 frames per second at 0.63 seconds
// give frame 6: column 2, row 1, counted from 0.
const Source surfaces[] = {
    {"BrighterUnlit", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    s.baseColor *= 1.2;
    s.unlit = true;
})"},
    {"FresnelGlowSurfaceShader", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    float rim = pow(1.0 - max(dot(s.normal, i.view), 0.0), 2.5);
    s.emissive += vec3(1.0, 0.82, 0.45) * rim * i.custom.x * 1.5;
})"},
    // Backgammon's pieces, dice and cube: rgb of the custom value is the colour of their
    // highlight glow (its strength with it: a tint of 0 shows none). The glow pulses, lit most
    // along the rim, some over the whole face so that it shows from above too.
    {"FresnelGlowPulsate", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    float rim = pow(1.0 - max(dot(s.normal, i.view), 0.0), 2.5);
    float pulse = 0.5 + 0.5 * sin(i.time * 4.0);
    s.emissive += i.custom.rgb * (0.15 + 0.8 * rim) * pulse;
})",
     true},
    {"FresnelGlowPulsateDice", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    float rim = pow(1.0 - max(dot(s.normal, i.view), 0.0), 2.0);
    float pulse = 0.5 + 0.5 * sin(i.time * 5.0);
    s.emissive += i.custom.rgb * (0.15 + 0.8 * rim) * pulse;
})",
     true},
    {"PulsateDoubleCube", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    float rim = pow(1.0 - max(dot(s.normal, i.view), 0.0), 2.0);
    float pulse = 0.5 + 0.5 * sin(i.time * 3.5);
    s.emissive += i.custom.rgb * (0.15 + 0.8 * rim) * pulse;
})",
     true},
    {"ScrollingEmissive", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    // y: scroll speed in turns per second (0: a slow default).
    float speed = i.custom.y != 0.0 ? i.custom.y : 0.25;
    s.emissive = uEmissive * texture(uEmissiveTexture, i.uv + vec2(i.time * speed, 0.0)).rgb * (1.0 + i.custom.x);
})"},
    {"ScrollingEmissivePBR", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    float speed = i.custom.y != 0.0 ? i.custom.y : 0.25;
    s.emissive = uEmissive * texture(uEmissiveTexture, i.uv + vec2(i.time * speed, 0.0)).rgb * i.custom.x;
})"},
    {"PulsatingEmissiveShader", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    s.emissive *= 0.55 + 0.45 * sin(i.time * 4.5);
})"},
    {"CosEmissive", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    s.emissive *= 0.6 + 0.4 * cos(i.time * 3.0);
})"},
    {"WinScreenThreads", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    float threads = pow(0.5 + 0.5 * sin(i.uv.x * 60.0 + i.time * 2.0 + sin(i.uv.y * 8.0)), 8.0);
    s.emissive += s.baseColor * threads * (0.5 + i.custom.x);
})"},
    {"planeVisualiser", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    vec2 cell = abs(fract(i.uv * 10.0) - 0.5);
    float line = 1.0 - smoothstep(0.45, 0.5, max(cell.x, cell.y));
    s.baseColor = mix(vec3(0.2, 0.6, 1.0), s.baseColor, line);
    s.unlit = true;
})"},
    {"debugResolution", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    vec2 cell = floor(i.uv * 16.0);
    s.baseColor = mod(cell.x + cell.y, 2.0) < 1.0 ? vec3(0.9) : vec3(0.2);
    s.unlit = true;
})"},
    {"cardSurface", R"(
// x: glow strength; y: 1 glows over the whole card, 0 along its outline; z: blank, from 0 (the
// face shows) to 1 (plain paper where the face is; a deck atlas keeps its faces above v = 0.8
// and the back below); w: glow colour, 0 red, 0.5 orange, 1 green.
void customSurface(inout Surface s, SurfaceInput i) {
    float face = step(i.uv.y, 0.8);
    s.baseColor = mix(s.baseColor, vec3(0.86, 0.85, 0.82), clamp(i.custom.z, 0.0, 1.0) * face);
    vec3 colour = i.custom.w < 0.25 ? vec3(1.0, 0.08, 0.06)
                : i.custom.w < 0.75 ? vec3(1.0, 0.5, 0.05) : vec3(0.2, 1.0, 0.3);
    // Millimetres from the nearest side of the card within its atlas cell (13 by 5 cells).
    vec2 cell = fract(i.uv * vec2(13.0, 5.0));
    vec2 edge = min(cell, 1.0 - cell) * vec2(57.1, 88.9);
    float outline = 1.0 - smoothstep(3.0, 8.0, min(edge.x, edge.y));
    float amount = mix(outline, 0.5 + 0.5 * outline, clamp(i.custom.y, 0.0, 1.0)) * clamp(i.custom.x, 0.0, 1.0);
    // A saturated colour: a dark base under a bright emission, not washed out by the light.
    s.baseColor = mix(s.baseColor, colour * 0.3, amount);
    s.emissive += colour * amount * 0.9;
})"},
    {"cardTraySurface", R"(
// x: lit (a pointer over it); z: how far the tray has faded in, 0 gone to 1 whole. A tray
// nobody wrote to (every lane 0) is whole. Opaque trays fade by leaving out a growing share
// of their pixels.
void customSurface(inout Surface s, SurfaceInput i) {
    float shown = i.custom == vec4(0.0) ? 1.0 : clamp(i.custom.z, 0.0, 1.0);
    float noise = fract(sin(dot(floor(gl_FragCoord.xy), vec2(12.9898, 78.233))) * 43758.5453);
    if (noise >= shown) discard;
    s.emissive += mix(s.baseColor, vec3(1.0, 0.9, 0.6), 0.5) * 0.8 * clamp(i.custom.x, 0.0, 1.0);
})"},
    // Sea battle's water: ripples set in the surface, standing. What floats on it rocks; the
    // water keeps its pattern, so a table nobody touches draws nothing.
    {"seaSurface", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    vec2 p = i.worldPosition.xz * 9.0;
    vec3 ripple = vec3(0.08 * sin(p.x * 1.3) + 0.05 * sin(p.y * 2.1), 1.0,
                       0.08 * cos(p.y * 1.1) + 0.05 * cos(p.x * 1.9));
    s.normal = normalize(s.normal + (ripple - vec3(0.0, 1.0, 0.0)));
    s.baseColor *= vec3(0.55, 0.8, 1.0);
    s.roughness = min(s.roughness, 0.2);
})"},
    // Rings standing round what floats on sea battle's water: they rock with it.
    {"seaRipplesSurface", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    // x: ripple strength, from a splash (1) to calm (0).
    float d = length(i.uv - 0.5);
    float ring = sin(d * 60.0) * exp(-d * 6.0);
    s.opacity *= clamp(abs(ring) * i.custom.x * 2.0, 0.0, 1.0);
    s.emissive += vec3(0.8, 0.9, 1.0) * max(ring, 0.0) * i.custom.x * 0.5;
})"},
    {"rhombDissolve", R"(
// x: 0 dissolved, 1.3 whole. The pattern is the emissive texture (a square distance field)
// tiled diagonally, spread out from the table's centre.
void customSurface(inout Surface s, SurfaceInput i) {
    vec2 p = i.worldPosition.xz;
    vec2 tile = vec2(p.x + p.y, p.x - p.y) * 4.0;
    float pattern = texture(uEmissiveTexture, fract(tile)).r;
    float level = length(p) * 0.8 + pattern * 0.3;
    float amount = i.custom.x;
    if (level > amount) discard;
    float edge = 1.0 - smoothstep(0.0, 0.12, amount - level);
    s.emissive = vec3(0.9, 0.75, 0.45) * edge * 2.0 * step(amount, 1.25);
})"},
    {"dissolveLibrary", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    vec2 tile = vec2(i.uv.x + i.uv.y, i.uv.x - i.uv.y) * 12.0;
    float level = abs(i.uv.y - 0.5) * 1.6 + texture(uEmissiveTexture, fract(tile)).r * 0.3;
    if (level > i.custom.x) discard;
    s.unlit = true;
})"},
    {"smoke", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    float d = length(i.uv - 0.5) * 2.0;
    float swirl = 0.5 + 0.5 * sin(i.uv.x * 12.0 + i.time * 2.0) * sin(i.uv.y * 10.0 - i.time * 1.5);
    s.baseColor = mix(vec3(0.55), vec3(0.8), swirl);
    s.opacity *= clamp((1.0 - d) * (0.6 + 0.4 * swirl), 0.0, 1.0) * i.custom.x;
    s.unlit = true;
})"},
    {"explosion", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    float heat = 0.5 + 0.5 * sin(i.worldPosition.y * 40.0 + i.time * 12.0);
    s.baseColor = mix(vec3(1.0, 0.35, 0.05), vec3(1.0, 0.9, 0.4), heat) * 1.5;
    s.opacity *= clamp(1.0 - i.custom.x, 0.0, 1.0);
    s.unlit = true;
})"},
    {"menuPanelGlow", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    vec2 e = min(i.uv, 1.0 - i.uv);
    float border = 1.0 - smoothstep(0.0, 0.08, min(e.x, e.y));
    s.emissive += vec3(1.0, 0.85, 0.5) * border * (0.6 + 0.4 * sin(i.time * 3.0)) * i.custom.x;
})"},
    {"boat", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    // x: damage, darkening the hull.
    s.baseColor *= 1.0 - 0.6 * clamp(i.custom.x, 0.0, 1.0);
})"},
    {"nameTag", R"(
void customSurface(inout Surface s, SurfaceInput i) {
    vec2 e = min(i.uv, 1.0 - i.uv);
    float border = 1.0 - smoothstep(0.0, 0.06, min(e.x, e.y));
    s.emissive += s.baseColor * border * i.custom.x;
})"},
    {"playerTurnCircle", R"(
// x: the share of the circle drawn, clockwise from the top.
void customSurface(inout Surface s, SurfaceInput i) {
    vec2 p = i.uv - 0.5;
    float angle = fract(atan(p.x, -p.y) / 6.2831853 + 1.0);
    if (angle > i.custom.x) discard;
    s.unlit = true;
})"},
    {"radialSwap", R"(
// x: how far the second picture (the emissive texture) has spread from the centre.
void customSurface(inout Surface s, SurfaceInput i) {
    float d = length(i.uv - 0.5) * 1.42;
    float t = smoothstep(i.custom.x - 0.05, i.custom.x, d);
    s.baseColor = mix(texture(uEmissiveTexture, i.uv).rgb, s.baseColor, t);
    s.emissive = vec3(0.0);
    s.unlit = true;
})"},
    {"seaBattleBoardSoil", R"(
// x: how far it has faded in, 0 gone to 1 whole (every lane 0: whole), by leaving out a
// shrinking share of its pixels.
void customSurface(inout Surface s, SurfaceInput i) {
    float shown = i.custom == vec4(0.0) ? 1.0 : clamp(i.custom.x, 0.0, 1.0);
    float noise = fract(sin(dot(floor(gl_FragCoord.xy), vec2(12.9898, 78.233))) * 43758.5453);
    if (noise >= shown) discard;
    s.baseColor *= 0.9 + 0.1 * sin(i.worldPosition.x * 50.0) * sin(i.worldPosition.z * 47.0);
})"},
    {"FlipBookUnlitSurf", R"(
// y, z: columns and rows of the sheet; w: frames per second (x: a fixed frame when w is 0).
void customSurface(inout Surface s, SurfaceInput i) {
    float columns = max(i.custom.y, 1.0), rows = max(i.custom.z, 1.0);
    float frame = floor(i.custom.w > 0.0 ? i.time * i.custom.w : i.custom.x);
    frame = mod(frame, columns * rows);
    vec2 cell = vec2(mod(frame, columns), floor(frame / columns));
    vec4 c = texture(uBaseColorTexture, (cell + i.uv) / vec2(columns, rows));
    s.baseColor = c.rgb;
    s.opacity *= c.a;
    s.unlit = true;
})"},
};

// The reaches follow from the factors: sine and cosine stay within 1, exp(-d * 6.0) is at most 1
// because d is a length, and a normalised normal has length 1, which leaves the constant in front
// as the bound. Functions with an empty body move nothing and have an empty reach.
// seaRipplesGeometry uses the same sin(d * 60.0) * exp(-d * 6.0) as seaRipplesSurface, so the
// raised rings and the lit ones agree only while both texts keep the same formula.
const GeometrySource geometries[] = {
    {"seaSurfaceGeometry",
     R"(
void customGeometry(inout GeometryInput g) {
    g.position.y += 0.004 * sin(g.position.x * 20.0) * cos(g.position.z * 17.0);
})",
     {0.004f, {}}},
    {"seaRipplesGeometry",
     R"(
void customGeometry(inout GeometryInput g) {
    float d = length(g.uv - 0.5);
    g.position.y += 0.003 * sin(d * 60.0) * exp(-d * 6.0) * uCustomValue.x;
})",
     {0.0f, {0.003f, 0.0f, 0.0f, 0.0f}}},
    {"gridSurfaceGeometry",
     R"(
void customGeometry(inout GeometryInput g) {})",
     {}},
    // The frames and soil round sea battle's pools stand still.
    {"seaBattleBoardProps",
     R"(
void customGeometry(inout GeometryInput g) {})",
     {}},
    {"explosionPushVerts",
     R"(
void customGeometry(inout GeometryInput g) {
    g.position += normalize(g.normal) * 0.05 * uCustomValue.x;
})",
     {0.0f, {0.05f, 0.0f, 0.0f, 0.0f}}},
    {"FlipBook",
     R"(
void customGeometry(inout GeometryInput g) {})",
     {}},
};

} // namespace

// Starts from a new library on each call and fills it from the two tables, so adding a built-in
// effect takes only a new row. The result is returned by value and belongs to the caller.
ShaderLibrary ShaderLibrary::withBuiltIns() {
    ShaderLibrary library;
    for (const Source& s : surfaces)
        library.registerSurface(s.name, s.glsl, s.stillWithoutCustom);
    // The reach goes in with the source, as the library is handed no other statement of how far
    // the function moves a vertex.
    for (const GeometrySource& g : geometries)
        library.registerGeometry(g.name, g.glsl, g.reach);
    return library;
}

} // namespace host

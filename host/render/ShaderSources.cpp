/*
 * Holds the renderer's GLSL programs as text and puts the material programs together from pieces.
 * materialVertex and materialFragment insert a custom snippet, or an empty function in its place,
 * between the declarations it may use and the code that calls it. The other programs are fixed
 * strings, several of which make their vertices from gl_VertexID and so need no vertex buffer.
 * Scene colours stay linear until one of the tone map fragments encodes them for the screen, while
 * the tone curve itself is already applied in the material program.
 */
#include "host/render/ShaderSources.hpp"

namespace host::shaders {

namespace {

// Lit colours are tone mapped where they are shaded, before blending: linear below the knee,
// so that ordinary colours keep their values, with highlights rolling off smoothly towards
// white. Unlit colours, backgrounds and the sky are written as given, so they show exactly and
// blend linearly.
const char* const toneCurve = R"(
const float toneKnee = 0.8;
vec3 toneMap(vec3 c) {
    vec3 over = max(c - toneKnee, 0.0);
    return min(c, toneKnee) + (1.0 - toneKnee) * over / (over + (1.0 - toneKnee));
}
)";

// Where a direction lies in a latitude-longitude picture of the sky (see EnvironmentLighting.hpp).
const char* const exactSkyCoordinates = R"(
vec2 skyCoordinates(vec3 d) {
    return vec2(atan(d.x, -d.z) / (2.0 * PI) + 0.5, 0.5 - asin(clamp(d.y, -1.0, 1.0)) / PI);
}
)";

// The same from polynomials: the arctangent on [0, 1] (within 2e-4 radians) turned to the
// octant, and the arcsine from a square root (within 7e-5 radians). Of a reflection level's
// 128 x 64 texels that is within 0.005 of one.
const char* const fittedSkyCoordinates = R"(
float fittedAtan2(float y, float x) {
    float ax = abs(x), ay = abs(y);
    float a = min(ax, ay) / max(max(ax, ay), 1e-20);
    float s = a * a;
    float r = ((-0.0464964749 * s + 0.15931422) * s - 0.327622764) * s * a + a;
    r = ay > ax ? 0.5 * PI - r : r;
    r = x < 0.0 ? PI - r : r;
    return y < 0.0 ? -r : r;
}
float fittedAsin(float y) {
    float a = min(abs(y), 1.0);
    float r = 0.5 * PI - sqrt(1.0 - a) * (1.5707288 + a * (-0.2121144 + a * (0.0742610 - 0.0187293 * a)));
    return y < 0.0 ? -r : r;
}
vec2 skyCoordinates(vec3 d) {
    return vec2(fittedAtan2(d.x, -d.z) / (2.0 * PI) + 0.5, 0.5 - fittedAsin(d.y) / PI);
}
)";

} // namespace

// Builds the vertex stage in four steps: version and joint count, declarations, snippet, main. Its
// three outputs must keep the names and types of the inputs in materialUniforms, or the two stages
// will not link. The uniforms are declared ahead of the snippet, so a custom geometry function may
// read the time, the custom value and the textures.
std::string materialVertex(const std::string& geometrySnippet, int maxJoints) {
    // The version has to come before anything else in a GLSL program. maxJoints must be at least
    // 1, as it sizes the uJoints array and MAX_JOINTS - 1 is the highest index read. It has a
    // ceiling too: a mat4 takes 16 uniform components and OpenGL 3.3 guarantees only 1024 to a
    // vertex stage, so 64 joints alone would use up that minimum.
    std::string s = "#version 330 core\n#define MAX_JOINTS " + std::to_string(maxJoints) + "\n";
    // The locations are a contract with the code that sets up a mesh's vertex arrays, so the
    // numbers must change in both places together. aJoints is an integer attribute and has to be
    // fed with glVertexAttribIPointer; the plain call would convert the indices to floats.
    s += R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in uvec4 aJoints;
layout(location = 4) in vec4 aWeights;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform bool uSkinned;
uniform mat4 uJoints[MAX_JOINTS];
uniform vec4 uCustomValue;
uniform float uTime;
uniform sampler2D uCustomTexture;
uniform sampler2D uBaseColorTexture;
uniform sampler2D uEmissiveTexture;

out vec3 vWorldPosition;
out vec3 vWorldNormal;
out vec2 vUV;

struct GeometryInput {
    vec3 position; // model space
    vec3 normal;
    vec2 uv;
};
)";
    // main calls customGeometry unconditionally, so an empty snippet is replaced by a function
    // that does nothing. A snippet that is not empty must define the function itself.
    s += geometrySnippet.empty() ? "void customGeometry(inout GeometryInput g) {}\n" : geometrySnippet;
    // Skinning comes first, so the snippet receives the posed position, still in model space, and
    // what it changes then goes through uModel. Joint indices are clamped to the last matrix, so
    // that a bad index does not read outside the array. The weights are used as given and need to
    // add up to 1: with 0.75 and 0.25 a vertex lands a quarter of the way from the first joint's
    // result to the second's. The normal leaves here at any length, and the fragment stage
    // normalises it after interpolation.
    s += R"(
void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
    if (uSkinned) {
        mat4 skin = aWeights.x * uJoints[min(aJoints.x, uint(MAX_JOINTS - 1))]
                  + aWeights.y * uJoints[min(aJoints.y, uint(MAX_JOINTS - 1))]
                  + aWeights.z * uJoints[min(aJoints.z, uint(MAX_JOINTS - 1))]
                  + aWeights.w * uJoints[min(aJoints.w, uint(MAX_JOINTS - 1))];
        position = skin * position;
        normal = mat3(skin) * normal;
    }
    GeometryInput g = GeometryInput(position.xyz, normal, aUV);
    customGeometry(g);
    vec4 world = uModel * vec4(g.position, 1.0);
    vWorldPosition = world.xyz;
    vWorldNormal = uNormalMatrix * g.normal;
    vUV = g.uv;
    gl_Position = uViewProjection * world;
}
)";
    return s;
}

namespace {

// The material fragment program, in the order it is put together (see materialFragment): the
// stage's inputs and the uniforms every material has,
const char* const materialUniforms = R"(
in vec3 vWorldPosition;
in vec3 vWorldNormal;
in vec2 vUV;
out vec4 fragColor;

uniform vec3 uCameraPosition;
uniform float uTime;
uniform vec4 uBaseColor;
uniform sampler2D uBaseColorTexture;
uniform float uMetallic;
uniform sampler2D uMetallicTexture;
uniform float uRoughness;
uniform sampler2D uRoughnessTexture;
uniform vec3 uEmissive;
uniform sampler2D uEmissiveTexture;
uniform sampler2D uNormalTexture;
uniform sampler2D uOcclusionTexture;
uniform float uClearcoat;
uniform sampler2D uClearcoatTexture;
uniform float uClearcoatRoughness;
uniform sampler2D uClearcoatRoughnessTexture;
uniform vec3 uSheen;
uniform sampler2D uSheenTexture;
uniform float uSpecular;
uniform sampler2D uSpecularTexture;
uniform float uOpacity;
uniform sampler2D uOpacityTexture;
uniform float uOpacityThreshold;
uniform vec4 uCustomValue;
uniform sampler2D uCustomTexture;

uniform vec3 uLightDirection; // towards the light
uniform vec3 uLightColor;
uniform vec3 uHarmonics[9];
uniform sampler2D uEnvironment;
uniform float uEnvironmentIntensity;
uniform float uExposure;

const float PI = 3.14159265;
)";

// the surface a material's snippet fills in and the texture helpers it may call,
const char* const materialSurface = R"(

struct Surface {
    vec3 baseColor;   // linear
    float opacity;
    float metallic;
    float roughness;
    vec3 emissive;
    vec3 normal;      // world space, unit length
    float occlusion;
    float clearcoat;
    float clearcoatRoughness;
    vec3 sheen;
    float specular;
    bool unlit;
};

struct SurfaceInput {
    vec2 uv;
    vec3 worldPosition;
    vec3 geometryNormal; // world space, unit length, facing the viewer
    vec3 view;           // from the surface towards the camera, unit length
    float time;
    vec4 custom;
};

// Absent textures read as white without sampling: texture reads dominate a software
// rasteriser's time. In a variant the mask is a constant, so absent reads are not compiled.
vec4 sampled(sampler2D t, int unit) {
    return (materialTextureMask & (1 << unit)) != 0 ? texture(t, vUV) : vec4(1.0);
}

vec3 perturbNormal(vec3 n, vec3 position, vec2 uv, vec3 mapped) {
    vec3 dp1 = dFdx(position), dp2 = dFdy(position);
    vec2 duv1 = dFdx(uv), duv2 = dFdy(uv);
    vec3 dp2perp = cross(dp2, n), dp1perp = cross(n, dp1);
    vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
    vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
    float scale = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-20));
    // Texture rows run top to bottom, so the picture's "up" is towards smaller v.
    mat3 tbn = mat3(t * scale, -b * scale, n);
    return normalize(tbn * mapped);
}
)";

// the light (the sky's harmonics and reflection atlas, one directional light),
const char* const materialLighting = R"(
vec3 irradiance(vec3 n) {
    return max(uHarmonics[0] * 0.282095
        + uHarmonics[1] * 0.488603 * n.y + uHarmonics[2] * 0.488603 * n.z + uHarmonics[3] * 0.488603 * n.x
        + uHarmonics[4] * 1.092548 * n.x * n.y + uHarmonics[5] * 1.092548 * n.y * n.z
        + uHarmonics[6] * 0.315392 * (3.0 * n.z * n.z - 1.0) + uHarmonics[7] * 1.092548 * n.x * n.z
        + uHarmonics[8] * 0.546274 * (n.x * n.x - n.y * n.y), vec3(0.0)) * uEnvironmentIntensity;
}

// The reflection atlas: five blur levels of the sky stacked top to bottom (see
// EnvironmentLighting.hpp), read without mipmaps and blended between the two nearest levels.
vec3 environment(vec3 d, float roughness) {
    const float levels = 5.0;
    const float texelHeight = 1.0 / 64.0;
    vec2 uv = skyCoordinates(d);
    float v = clamp(uv.y, 0.5 * texelHeight, 1.0 - 0.5 * texelHeight); // stay inside one level
    float level = sqrt(clamp(roughness, 0.0, 1.0)) * (levels - 1.0);
    float lower = floor(level);
    float upper = min(lower + 1.0, levels - 1.0);
    vec3 a = texture(uEnvironment, vec2(uv.x, (lower + v) / levels)).rgb;
    vec3 b = texture(uEnvironment, vec2(uv.x, (upper + v) / levels)).rgb;
    return mix(a, b, level - lower) * uEnvironmentIntensity;
}

// Analytic fit of the split-sum environment term (Karis).
vec3 environmentBrdf(vec3 f0, float roughness, float nv) {
    const vec4 c0 = vec4(-1.0, -0.0275, -0.572, 0.022);
    const vec4 c1 = vec4(1.0, 0.0425, 1.04, -0.04);
    vec4 r = roughness * c0 + c1;
    float a004 = min(r.x * r.x, exp2(-9.28 * nv)) * r.x + r.y;
    vec2 ab = vec2(-1.04, 1.04) * a004 + r.zw;
    return f0 * ab.x + ab.y;
}

float distributionGgx(float nh, float roughness) {
    float a = roughness * roughness;
    float a2 = a * a;
    float d = nh * nh * (a2 - 1.0) + 1.0;
    return a2 / (PI * d * d);
}

float visibilitySmith(float nv, float nl, float roughness) {
    float k = (roughness + 1.0) * (roughness + 1.0) / 8.0;
    return 1.0 / ((nv * (1.0 - k) + k) * (nl * (1.0 - k) + k) * 4.0);
}

vec3 fresnel(vec3 f0, float vh) { return f0 + (1.0 - f0) * pow(1.0 - vh, 5.0); }

vec3 shade(Surface s, vec3 v) {
    vec3 n = s.normal;
    vec3 l = normalize(uLightDirection);
    vec3 h = normalize(l + v);
    float nv = max(dot(n, v), 1e-4);
    float nl = max(dot(n, l), 0.0);
    float nh = max(dot(n, h), 0.0);
    float vh = max(dot(v, h), 0.0);
    float roughness = clamp(s.roughness, 0.04, 1.0);
    vec3 diffuseColor = s.baseColor * (1.0 - s.metallic);
    vec3 f0 = mix(vec3(0.16 * s.specular * s.specular), s.baseColor, s.metallic);

    vec3 f = fresnel(f0, vh);
    vec3 direct = (diffuseColor / PI * (1.0 - f) + f * distributionGgx(nh, roughness) * visibilitySmith(nv, nl, roughness))
                  * uLightColor * nl;
    vec3 ambient = diffuseColor * irradiance(n) * s.occlusion
                 + environment(reflect(-v, n), roughness) * environmentBrdf(f0, roughness, nv) * s.occlusion;
    vec3 color = direct + ambient;

    if (materialUsesSheen && dot(s.sheen, s.sheen) > 0.0) {
        float rim = pow(1.0 - nv, 4.0);
        color += s.sheen * (rim * irradiance(n) + rim * uLightColor * nl / PI) * s.occlusion;
    }
    if (materialUsesClearcoat && s.clearcoat > 0.0) {
        float cr = clamp(s.clearcoatRoughness, 0.04, 1.0);
        float fc = 0.04 + 0.96 * pow(1.0 - nv, 5.0);
        vec3 coat = distributionGgx(nh, cr) * visibilitySmith(nv, nl, cr) * uLightColor * nl * 0.04
                  + environment(reflect(-v, n), cr) * environmentBrdf(vec3(0.04), cr, nv) * s.occlusion;
        color = color * (1.0 - s.clearcoat * fc) + coat * s.clearcoat;
    }
    return color + s.emissive;
}

)";

// and the program's body: the surface filled in, then shaded and tone mapped.
const char* const materialMain = R"(void main() {
    if (materialDepthOnly) {
        fragColor = vec4(0.0);
        return;
    }
    vec3 v = normalize(uCameraPosition - vWorldPosition);
    vec3 geometryNormal = normalize(vWorldNormal);
    if (!gl_FrontFacing) geometryNormal = -geometryNormal;

    Surface s;
    vec4 base = uBaseColor * sampled(uBaseColorTexture, 0);
    s.baseColor = base.rgb;
    s.opacity = base.a * uOpacity * sampled(uOpacityTexture, 10).r;
    s.metallic = uMetallic * sampled(uMetallicTexture, 1).r;
    s.roughness = uRoughness * sampled(uRoughnessTexture, 2).r;
    s.emissive = uEmissive * sampled(uEmissiveTexture, 3).rgb;
    s.normal = materialHasNormalTexture
        ? perturbNormal(geometryNormal, vWorldPosition, vUV, texture(uNormalTexture, vUV).xyz * 2.0 - 1.0)
        : geometryNormal;
    s.occlusion = sampled(uOcclusionTexture, 5).r;
    s.clearcoat = uClearcoat * sampled(uClearcoatTexture, 6).r;
    s.clearcoatRoughness = uClearcoatRoughness * sampled(uClearcoatRoughnessTexture, 7).r;
    s.sheen = uSheen * sampled(uSheenTexture, 8).rgb;
    s.specular = uSpecular * sampled(uSpecularTexture, 9).r;
    s.unlit = materialUnlit;

    customSurface(s, SurfaceInput(vUV, vWorldPosition, geometryNormal, v, uTime, uCustomValue));

    if (materialUsesOpacityThreshold && uOpacityThreshold > 0.0 && s.opacity < uOpacityThreshold) discard;
    float alpha = materialTransparent ? clamp(s.opacity, 0.0, 1.0) : 1.0;
    vec3 color = s.unlit ? s.baseColor + s.emissive : toneMap(shade(s, v) * uExposure);
    fragColor = vec4(color * alpha, alpha); // premultiplied
}
)";

} // namespace

// The order of the pieces matters, since GLSL needs a name declared before its use: the sky lookup
// and the lighting use PI from the uniforms, the snippet needs Surface and SurfaceInput,
// environment() needs skyCoordinates, and main needs them all. All pieces share one global scope,
// so a helper in a snippet must not define again a function such as toneMap or shade with the same
// parameters.
std::string materialFragment(const std::string& surfaceSnippet, const MaterialVariant* variant,
                             SkyLookup skyLookup) {
    // With a variant, the material switches (materialTextureMask, materialUnlit, materialUsesSheen
    // and the like) are constants and the compiler can drop the branches not taken; with a null
    // variant the same names are uniforms, and one program serves all materials at the cost of
    // testing them while it runs. No piece below declares these names, so both texts have to
    // provide every one of them.
    std::string s = "#version 330 core\n" +
                    (variant != nullptr ? variant->glslConstants() : MaterialVariant::glslUniforms());
    s += materialUniforms;
    // The curve leaves 0.5 at 0.5. For 1.0 the part over the knee is 0.2, which gives 0.8 + 0.2 *
    // 0.2 / 0.4 = 0.9; brighter values approach 1 without reaching it. Value and slope both match
    // at the knee, so no edge shows there.
    s += toneCurve;
    // The unit given to sampled() is a bit position in materialTextureMask: opacity is unit 10, so
    // its bit is 1024, and a mask of 1025 means base colour and opacity only. Whoever sets the
    // mask must use the same numbers. The normal map goes by materialHasNormalTexture instead,
    // because the white that stands for an absent texture would decode to a slanted normal.
    s += materialSurface;
    // A snippet placed here can call sampled(), perturbNormal() and toneMap(), but not the
    // lighting functions, which are declared after it.
    s += surfaceSnippet.empty() ? "void customSurface(inout Surface s, SurfaceInput i) {}\n" : surfaceSnippet;
    // Both versions define the same function, so environment() does not know which one it calls.
    // Straight ahead, (0, 0, -1), maps to the middle of the picture, (0.5, 0.5); (1, 0, 0) gives u
    // = 0.25 + 0.5 = 0.75, and straight up gives v = 0, the top row.
    s += skyLookup == SkyLookup::fitted ? fittedSkyCoordinates : exactSkyCoordinates;
    // The square root gives smooth surfaces more of the atlas's levels: roughness 0.25 reads level
    // 0.5 * 4 = 2 exactly, and 1.0 reads level 4, where the upper level is held at 4 too, so
    // nothing past the atlas is read. A specular of 0.5 gives non-metals a reflectance of 0.16 *
    // 0.25 = 0.04. shade() keeps roughness at 0.04 or more, as at 0 the highlight's distribution
    // would divide zero by zero when the normal meets the half vector.
    s += materialLighting;
    // The snippet runs after the textures and factors are combined, so it can override any of
    // them, and before the opacity test, so it can also decide what is cut out. A depth-only
    // program returns ahead of both and therefore fits only materials that cut nothing away.
    // Output is premultiplied: a colour of 0.8 at opacity 0.5 is written as 0.4 with alpha 0.5,
    // which calls for blending with factors one and one minus source alpha.
    s += materialMain;
    return s;
}

// One triangle covers the view without a vertex buffer: vertices 0, 1 and 2 give p = (0, 0), (2,
// 0) and (0, 2), hence the corners (-1, -1), (3, -1) and (-1, 3). The parts outside are clipped,
// and vUV runs from 0 to 1 over what remains. Draw it with three vertices. Its depth is that of
// the far plane, so with depth testing on, the comparison must let equal depths pass to draw over
// a cleared buffer.
const char* const fullScreenVertex = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The ray through a pixel, from its near to its far point, is linear in the pixel's position
// (the view's translation left out), so it is found at the corners and interpolated.
const char* const skyVertex = R"(#version 330 core
out vec3 vRay;
uniform mat4 uInverseViewProjection;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The ray is normalised for each pixel because interpolation does not keep its length. The mapping
// is the one in exactSkyCoordinates, written out again, so the two must change together or
// reflections will no longer line up with the sky behind them. Level 0 is read explicitly:
// directly behind, u jumps from 1 to 0 between neighbouring pixels, and an automatic choice of
// level would take that for a huge step and draw a blurred seam.
const char* const skyFragment = R"(#version 330 core
in vec3 vRay;
out vec4 fragColor;
uniform sampler2D uSky;
uniform float uIntensity;
const float PI = 3.14159265;
void main() {
    vec3 d = normalize(vRay);
    vec2 uv = vec2(atan(d.x, -d.z) / (2.0 * PI) + 0.5, 0.5 - asin(clamp(d.y, -1.0, 1.0)) / PI);
    fragColor = vec4(textureLod(uSky, uv, 0.0).rgb * uIntensity, 1.0);
}
)";

// The sRGB curve from three square roots instead of a power (within one step of 255 of it):
// powers are slow on a software rasteriser, and this runs for every pixel of the frame.
#define PLAYDEN_ENCODE_SRGB                                                                                  \
    "vec3 encodeSrgb(vec3 c) {\n"                                                                            \
    "    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);\n"                                                 \
    "    vec3 curve = 0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c;\n"          \
    "    return mix(c * 12.92, curve, step(0.0031308, c));\n"                                                \
    "}\n"

// texelFetch takes the pixel at the same position, without filtering, so the scene buffer must
// match the frame pixel for pixel. The clamp has to come before the encoding, since the square
// root of a negative value is undefined. The curve's four factors add up to 1, so white stays
// white; below 0.0031308 the straight part applies, and 0.002 becomes about 0.026.
const char* const toneMapFragment = R"(#version 330 core
out vec4 fragColor;
uniform sampler2D uScene;
)" PLAYDEN_ENCODE_SRGB R"(
void main() {
    vec4 c = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0);
    fragColor = vec4(encodeSrgb(clamp(c.rgb, 0.0, 1.0)), 1.0);
}
)";

// Reads a view's picture drawn into part of a smaller buffer, stretched over the view.
#define PLAYDEN_STRETCHED_READ                                                                               \
    "uniform sampler2D uScene;\n"                                                                            \
    "uniform vec4 uView;        // the view in frame pixels (rows upwards): x, y, width, height\n"           \
    "uniform vec4 uReduced;     // where the view lies in the smaller buffer, in its pixels\n"               \
    "uniform vec2 uReducedSize; // the smaller buffer's size\n"                                              \
    "vec4 stretchedRead() {\n"                                                                               \
    "    vec2 local = (gl_FragCoord.xy - uView.xy) / uView.zw;\n"                                            \
    "    // Stay half a texel inside the view's pixels, so that nothing beside it bleeds in.\n"              \
    "    vec2 p = uReduced.xy + clamp(local * uReduced.zw, vec2(0.5), uReduced.zw - vec2(0.5));\n"           \
    "    return texture(uScene, p / uReducedSize);\n"                                                        \
    "}\n"

// For a scene drawn at reduced size. The read happens before the encoding, so that filtering mixes
// linear light. With a view 200 pixels wide kept in 100 texels, the first pixel centre falls at
// 0.5 / 200 * 100 = 0.25 texels and is moved to 0.5, the centre of the first texel, where a linear
// filter takes nothing from its neighbour.
const char* const scaledToneMapFragment = R"(#version 330 core
out vec4 fragColor;
)" PLAYDEN_STRETCHED_READ PLAYDEN_ENCODE_SRGB R"(
void main() {
    vec4 c = stretchedRead();
    fragColor = vec4(encodeSrgb(clamp(c.rgb, 0.0, 1.0)), 1.0);
}
)";

// The same stretched read with neither clamp nor encoding, so linear values, including those above
// 1, go on as they are to a target that can hold them. Alpha is set to 1 whatever the source has.
const char* const stretchFragment = R"(#version 330 core
out vec4 fragColor;
)" PLAYDEN_STRETCHED_READ R"(
void main() {
    fragColor = vec4(stretchedRead().rgb, 1.0);
}
)";

#undef PLAYDEN_STRETCHED_READ
#undef PLAYDEN_ENCODE_SRGB

// One direction of a Gaussian blur, from the reads `gaussianBlurTaps` lists (a pair of texels
// per read, by linear filtering); the first is the pixel itself. Reads stay within the texels
// that hold the picture, repeating its edges beyond them.
const char* const blurFragment = R"(#version 330 core
in vec2 vUV;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uStep;     // one texel along the blur direction, in texture coordinates
uniform vec2 uTaps[25]; // offset in texels, weight
uniform int uTapCount;
uniform vec4 uBounds;   // the outermost texel centres of the picture: left, bottom, right, top
vec4 read(vec2 uv) { return texture(uSource, clamp(uv, uBounds.xy, uBounds.zw)); }
void main() {
    vec4 sum = read(vUV) * uTaps[0].y;
    for (int i = 1; i < uTapCount; ++i) {
        vec2 offset = uStep * uTaps[i].x;
        sum += (read(vUV + offset) + read(vUV - offset)) * uTaps[i].y;
    }
    fragColor = sum;
}
)";

// Vertices 0 to 3 give the corners (0, 0), (1, 0), (0, 1) and (1, 1), the order of a triangle
// strip, so it is drawn as a strip of four. The rectangle fills the whole viewport: the caller
// places it by setting the viewport, while uSourceRect only chooses which part of the texture is
// read.
const char* const rectangleVertex = R"(#version 330 core
uniform vec4 uSourceRect; // x, y, width, height in texture coordinates
out vec2 vUV;
out vec2 vLocal; // 0...1 across the rectangle
void main() {
    vec2 p = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vLocal = p;
    vUV = uSourceRect.xy + p * uSourceRect.zw;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Measures the signed distance from the pixel to the rounded outline, negative inside, and turns
// it into coverage over one pixel. With a size of 100 x 40 and a radius of 10, the very corner has
// q = (10, 10) and distance 14.1 - 10 = 4.1, so it is empty; the middle of an edge has distance 0
// and coverage 0.5. This holds for radii up to half the shorter side. Colour and alpha are both
// multiplied by the coverage, so the result is premultiplied.
const char* const roundedCopyFragment = R"(#version 330 core
in vec2 vUV;
in vec2 vLocal;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uSize;          // the rectangle in pixels
uniform float uCornerRadius; // in pixels
uniform vec4 uBounds;        // the outermost texel centres to read: left, bottom, right, top
void main() {
    vec2 p = vLocal * uSize;
    vec2 q = abs(p - uSize * 0.5) - (uSize * 0.5 - vec2(uCornerRadius));
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uCornerRadius;
    float coverage = clamp(0.5 - distance, 0.0, 1.0);
    fragColor = vec4(texture(uSource, clamp(vUV, uBounds.xy, uBounds.zw)).rgb, 1.0) * coverage;
}
)";

// Turns the picture over while reading: the bottom of the view, vUV.y = 0, reads v = 1, the
// layer's last row. Colour and alpha pass through unchanged, so the blend mode has to suit the way
// the layer stores its alpha.
const char* const overlayFragment = R"(#version 330 core
in vec2 vUV;
out vec4 fragColor;
uniform sampler2D uLayer;
void main() {
    // Uploaded from BGRA memory, so the texture reads RGBA. The layer's rows run top to bottom.
    fragColor = texture(uLayer, vec2(vUV.x, 1.0 - vUV.y));
}
)";

} // namespace host::shaders

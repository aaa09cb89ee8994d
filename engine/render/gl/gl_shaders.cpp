/*
 * Holds the GLSL sources and builds programs from them. Mesh programs come in variants: Index
 * gives each combination of lighting, texture, box and fog a slot in mesh_, and BuildMesh turns
 * the combination into preprocessor defines ahead of the shared source. Build must run first,
 * since it sizes that table and builds the default mesh variant, the quad program and the post
 * program; mesh() compiles the other variants when they are first asked for. Errors travel up as a
 * string beside a zero id or false. Building and destroying need a current GL context.
 */
#include "engine/render/gl/gl_shaders.h"

#include <vector>

#include "engine/render/frame_plan.h"
#include "engine/util/log.h"

namespace eng {
namespace {

// Fog factor: 1 = no fog, 0 = fully fogged. FOG_MODE 0 off, 1 linear, 2 exponential, 3 squared;
// mesh programs are built per mode, the quad program reads it from uFogMode.
constexpr const char* kFogFunction = R"(
uniform vec3 uFogParams;  // start, end, density
#ifndef FOG_MODE
uniform int uFogMode;
#define FOG_MODE uFogMode
#endif
// `offset` runs from the camera to the point; the squared mode needs no square root.
float FogFactor(vec3 offset) {
    float d2 = dot(offset, offset);
    if (FOG_MODE == 1) return clamp((uFogParams.y - sqrt(d2)) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    if (FOG_MODE == 2) return clamp(exp(-uFogParams.z * sqrt(d2)), 0.0, 1.0);
    if (FOG_MODE == 3) return clamp(exp(-uFogParams.z * uFogParams.z * d2), 0.0, 1.0);
    return 1.0;
}
)";

// Finds its instance from the draw's instance number and the vertex's copy number, so uCopies must
// equal the number of copies each drawn instance covers. With 64 copies and 100 instances, copy 35
// of the second instance is index 99, and copy 36 is index 100 and gets dropped. An instance takes
// five texels: three matrix rows, colour, emission. Directional light i uses bit i and point light
// i bit 4 + i, so a fifth directional light would share a bit with the first point light. For a
// half box, side = -1 moves a coordinate of 0.5 to 0.5 + 0.5 * -2 = -0.5.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aCopy;
uniform samplerBuffer uInstances;
uniform int uFirst;   // the group's first instance in the buffer
uniform int uCount;   // the group's instances
uniform int uCopies;  // mesh copies per drawn instance
uniform float uHanded;  // -1 for a group of mirrored world matrices
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
#ifdef LIT
uniform vec3 uAmbient;
#if DIRECTIONAL_COUNT > 0
uniform vec3 uDirectionalDirection[DIRECTIONAL_COUNT];
uniform vec3 uDirectionalColor[DIRECTIONAL_COUNT];
#endif
#if POINT_COUNT > 0
uniform vec4 uPointPositionFalloff[POINT_COUNT];  // w: 1 / range^2
uniform vec3 uPointColor[POINT_COUNT];
#endif
#endif
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUV;
out float vFog;
#endif
uniform vec3 uFogColor;

#ifdef LIT
// The light counts are compiled in, so the loops unroll. No branches: a software rasteriser
// runs both sides of one for every vertex anyway.
vec3 Light(vec3 world, vec3 normal, int bits) {
    vec3 light = uAmbient;
#if DIRECTIONAL_COUNT > 0
    for (int i = 0; i < DIRECTIONAL_COUNT; ++i) {
        float on = float((bits >> i) & 1);
        light += (on * max(dot(normal, uDirectionalDirection[i]), 0.0)) * uDirectionalColor[i];
    }
#endif
#if POINT_COUNT > 0
    for (int i = 0; i < POINT_COUNT; ++i) {
        vec3 d = uPointPositionFalloff[i].xyz - world;
        float d2 = dot(d, d);
        float falloff = max(1.0 - d2 * uPointPositionFalloff[i].w, 0.0);  // 0 from the range on
        float on = float((bits >> (4 + i)) & 1);
        light += (on * falloff * falloff * max(dot(normal, d), 0.0) * inversesqrt(max(d2, 1e-8))) * uPointColor[i];
    }
#endif
    return light;
}
#endif

// Nothing to draw: every corner of the triangle at one point inside the clip volume, so the
// rasteriser drops it as empty without clipping it.
void Drop() {
    gl_Position = vec4(0.0, 0.0, 0.0, 1.0);
    vColor = vec4(0.0);
}

void main() {
    int index = gl_InstanceID * uCopies + int(aCopy);
    if (index >= uCount) {  // a spare copy in the group's last draw
        Drop();
        return;
    }
    int at = (uFirst + index) * 5;
    vec4 iRow0 = texelFetch(uInstances, at);
    vec4 iRow1 = texelFetch(uInstances, at + 1);
    vec4 iRow2 = texelFetch(uInstances, at + 2);
    vec4 iColor = texelFetch(uInstances, at + 3);
    vec4 iEmission = texelFetch(uInstances, at + 4);  // w: bits of the lights that light this instance
    vec3 c0 = vec3(iRow0.x, iRow1.x, iRow2.x);
    vec3 c1 = vec3(iRow0.y, iRow1.y, iRow2.y);
    vec3 c2 = vec3(iRow0.z, iRow1.z, iRow2.z);
    vec3 origin = vec3(iRow0.w, iRow1.w, iRow2.w);
#ifdef BOX
    // This vertex is on the +k face (aNormal = e_k). The face plane's world normal is the
    // cofactor column cross(c_k+1, c_k+2), right for any affine transform.
    vec3 axis = abs(aNormal);
    vec3 a = axis.x * c1 + axis.y * c2 + axis.z * c0;
    vec3 b = axis.x * c2 + axis.y * c0 + axis.z * c1;
    vec3 faceNormal = uHanded * cross(a, b);
    vec3 faceAxis = axis.x * c0 + axis.y * c1 + axis.z * c2;
    float extent = dot(axis, aPosition);
    vec3 toCamera = uCameraPosition - origin;
    // The face on the camera's side of the box's middle, seen only when the camera is beyond its plane.
    float side = dot(faceNormal, toCamera) >= 0.0 ? 1.0 : -1.0;
    if (side * dot(faceNormal, toCamera - faceAxis * (extent * side)) <= 0.0) {
        Drop();
        return;
    }
    vec3 local = aPosition + axis * aPosition * (side - 1.0);
    vec3 world = origin + c0 * local.x + c1 * local.y + c2 * local.z;
    vec3 normal = normalize(faceNormal * side);
#else
    vec3 world = origin + c0 * aPosition.x + c1 * aPosition.y + c2 * aPosition.z;
    // For M = R * S, the inverse transpose R * S^-1 equals M * S^-2: no matrix inverse per vertex.
    // The tiny offset turns a zero normal into +z instead of NaN.
    vec3 n = aNormal / vec3(dot(c0, c0), dot(c1, c1), dot(c2, c2));
    vec3 normal = normalize(c0 * n.x + c1 * n.y + c2 * n.z + vec3(0.0, 0.0, 1e-20));
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
    vec4 albedo = aColor * iColor;
#ifdef LIT
    vColor = vec4(albedo.rgb * Light(world, normal, int(iEmission.w)) + iEmission.rgb, albedo.a);
#else
    vColor = vec4(albedo.rgb + iEmission.rgb, albedo.a);
#endif
#ifdef TEXTURED
    vUV = aUV;
    vFog = FogFactor(world - uCameraPosition);
#else
    // Fogged here, so each pixel only takes the interpolated colour.
    vColor.rgb = mix(uFogColor, vColor.rgb, FogFactor(world - uCameraPosition));
#endif
}
)";

// With a texture, fog has to wait until the texel is multiplied in, so it is applied per pixel
// here; without one the vertex shader has already mixed it into vColor. Fog changes the colour but
// leaves alpha alone, so a blended surface keeps its opacity in the distance.
constexpr const char* kFragment = R"(
in vec4 vColor;
out vec4 fragColor;
#ifdef TEXTURED
in float vFog;
uniform vec3 uFogColor;
in vec2 vUV;
uniform sampler2D uTexture;
void main() {
    vec4 c = vColor * texture(uTexture, vUV);
    fragColor = vec4(mix(uFogColor, c.rgb, vFog), c.a);
}
#else
void main() { fragColor = vColor; }
#endif
)";

// Positions arrive ready for uViewProjection, with no instance matrix, and fog is measured from
// them directly. In linear mode with start 10 and end 50, a vertex at distance 20 gets (50 - 20) /
// 40 = 0.75, so three quarters of its own colour remain.
constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec4 vColor;
out vec2 vUV;
out float vFog;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor;
    vUV = aUV;
    vFog = FogFactor(aPosition - uCameraPosition);
}
)";

// One triangle over the viewport, from the vertex index alone.
constexpr const char* kPostVertex = R"(#version 330 core
out vec2 vPosition;
void main() {
    vPosition = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    gl_Position = vec4(vPosition, 0.0, 1.0);
}
)";

// Samples no image: it outputs a factor, so what it does to the picture depends on the blend state
// set by the caller. vPosition runs from -1 to 1 across the viewport, which makes edge 0 in the
// centre, 0.5 in the middle of a side and 1 in a corner. Squaring keeps the darkening near the
// corners: with uVignette 0.4 the filter is scaled by 0.9 at the middle of a side and by 0.6 in a
// corner.
constexpr const char* kPostFragment = R"(#version 330 core
in vec2 vPosition;
uniform vec3 uColorFilter;
uniform float uVignette;
out vec4 fragColor;
void main() {
    float edge = clamp(dot(vPosition, vPosition) * 0.5, 0.0, 1.0);
    fragColor = vec4(uColorFilter * (1.0 - uVignette * edge * edge), 1.0);
}
)";

// Returns 0 on failure and writes error only then, so a message from an earlier step is not wiped
// by a success.
GLuint Compile(GLenum type, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    GLint length = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so data() is a valid empty string even when the driver reports no
    // log.
    std::vector<char> log(std::size_t(std::max(length, 1)));
    glGetShaderInfoLog(s, length, nullptr, log.data());
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(s);
    return 0;
}

// The fragment shader is compiled only once the vertex shader has succeeded, so error describes
// the first failure.
GLuint LinkSources(const std::string& vertex, const std::string& fragment, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    // A failed vertex shader also leaves fs at 0, so this one test covers both cases, and only a
    // vertex shader that did compile needs deleting.
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it together with the program, so nothing
    // else has to remember these names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok) return p;
    char log[1024] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    glDeleteProgram(p);
    return 0;
}

// The order of the pieces matters: #version has to come first, the defines must precede the fog
// code because its #ifndef decides whether uFogMode exists, and FogFactor must be declared before
// the vertex body calls it. The fragment shader gets the same defines, which keeps its inputs in
// step with the vertex outputs.
GLuint Link(const std::string& defines, const char* vertexBody, std::string& error) {
    std::string head = "#version 330 core\n" + defines;
    return LinkSources(head + kFogFunction + vertexBody, head + kFragment, error);
}

// In programs with a compiled-in FOG_MODE, uFogMode does not exist and its location is -1, which
// glUniform calls ignore.
FogUniforms FogLocations(GLuint p) {
    return {glGetUniformLocation(p, "uFogMode"), glGetUniformLocation(p, "uFogParams"),
            glGetUniformLocation(p, "uFogColor")};
}

}  // namespace

// A mixed-radix number with box as the lowest digit, then lit, textured, fog (four values) and the
// light counts. Unlit, textured, fog 3 and box gives ((3 * 2 + 1) * 2 + 0) * 2 + 1 = 29. Unlit
// variants ignore their light counts and share a slot, as the shader does not use them either. A
// fog mode above 3 or more than kMaxPointLights points would run into another variant's slot, so a
// new option needs its own digit here.
int GlPrograms::Index(const MeshVariant& v) {
    int lights = v.lit ? v.directional * (kMaxPointLights + 1) + v.points : 0;
    return (((lights * 4 + v.fog) * 2 + (v.textured ? 1 : 0)) * 2 + (v.lit ? 1 : 0)) * 2 + (v.box ? 1 : 0);
}

// m is written only after a successful link, so a failure leaves its id at 0. Uniforms the variant
// lacks, such as uAmbient without LIT, get location -1. For the light arrays the location is that
// of element 0, from which the whole array can be set in one call.
bool GlPrograms::BuildMesh(const MeshVariant& v, MeshProgram& m, std::string& error) {
    std::string defines = std::string(v.lit ? "#define LIT\n" : "") + (v.textured ? "#define TEXTURED\n" : "") +
                          (v.box ? "#define BOX\n" : "") +
                          "#define DIRECTIONAL_COUNT " + std::to_string(v.directional) + "\n#define POINT_COUNT " +
                          std::to_string(v.points) + "\n#define FOG_MODE " + std::to_string(v.fog) + "\n";
    GLuint p = Link(defines, kMeshVertex, error);
    if (!p) return false;
    m.id = p;
    m.viewProjection = glGetUniformLocation(p, "uViewProjection");
    m.cameraPosition = glGetUniformLocation(p, "uCameraPosition");
    m.ambient = glGetUniformLocation(p, "uAmbient");
    m.directionalDirection = glGetUniformLocation(p, "uDirectionalDirection");
    m.directionalColor = glGetUniformLocation(p, "uDirectionalColor");
    m.pointPositionFalloff = glGetUniformLocation(p, "uPointPositionFalloff");
    m.pointColor = glGetUniformLocation(p, "uPointColor");
    m.texture = glGetUniformLocation(p, "uTexture");
    m.instances = glGetUniformLocation(p, "uInstances");
    m.first = glGetUniformLocation(p, "uFirst");
    m.count = glGetUniformLocation(p, "uCount");
    m.copies = glGetUniformLocation(p, "uCopies");
    m.handed = glGetUniformLocation(p, "uHanded");
    m.fog = FogLocations(p);
    return true;
}

// A slot is untried, built or failed. The pointer stays valid because mesh_ is resized only in
// Build, but the first request for a variant pays for its compilation on the spot.
const MeshProgram* GlPrograms::mesh(const MeshVariant& v) {
    MeshProgram& m = mesh_[std::size_t(Index(v))];
    if (m.id) return &m;
    if (m.failed) return nullptr;
    std::string error;
    if (BuildMesh(v, m, error)) return &m;
    // Remembered so that a broken variant is compiled and logged once instead of at each request.
    m.failed = true;
    LogErrorf("A mesh shader ({} lit, {} directional, {} point lights, fog {}) cannot be built: {}", v.lit ? "" : "not",
              v.directional, v.points, v.fog, error);
    return nullptr;
}

bool GlPrograms::Build(std::string& error) {
    // Each digit of Index is at its highest here, so this variant has the largest index and one
    // more is the table size. A new option must be added here at its maximum too.
    MeshVariant last{true, true, true, kMaxDirectionalLights, kMaxPointLights, 3};
    mesh_.resize(std::size_t(Index(last)) + 1);
    // Serves as an early test of the mesh source: if even the default variant fails, Build fails,
    // whereas a variant that fails later only costs its own draws.
    if (!BuildMesh({}, mesh_[std::size_t(Index({}))], error)) return false;
    // No FOG_MODE is defined, so one quad program covers the fog modes through uFogMode. TEXTURED
    // is needed because the quad vertex shader hands over vUV and vFog.
    GLuint q = Link("#define TEXTURED\n", kQuadVertex, error);
    if (!q) return false;
    // Filled by position, so the order must follow the struct's fields.
    quad_ = {q, glGetUniformLocation(q, "uViewProjection"), glGetUniformLocation(q, "uCameraPosition"),
             glGetUniformLocation(q, "uTexture"), FogLocations(q)};
    GLuint post = LinkSources(kPostVertex, kPostFragment, error);
    if (!post) return false;
    post_ = {post, glGetUniformLocation(post, "uColorFilter"), glGetUniformLocation(post, "uVignette")};
    return true;
}

// Slots never asked for or failed still have id 0 and are skipped. This also cleans up after a
// Build that stopped halfway, since finished programs are already stored in their members.
GlPrograms::~GlPrograms() {
    for (MeshProgram& m : mesh_)
        if (m.id) glDeleteProgram(m.id);
    if (quad_.id) glDeleteProgram(quad_.id);
    if (post_.id) glDeleteProgram(post_.id);
}

}  // namespace eng

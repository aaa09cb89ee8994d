#pragma once
// The GLSL programs: instanced meshes (lit or unlit, with or without a texture) and quads.
// Lighting and fog are worked out per vertex, which keeps the per-pixel work of a software
// rasteriser to the interpolated colour, or one texture read and one mix for a textured mesh.
// Mesh programs read their instance data (five texels of InstanceData each) from a buffer texture.
#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace eng {

// Vertex attribute locations shared by the programs and the vertex arrays.
enum GlAttribute : GLuint {
    kAttrPosition = 0,
    kAttrNormal = 1,
    kAttrUV = 2,
    kAttrColor = 3,
    kAttrCopy = 4,  // which copy of the mesh a vertex belongs to (see gl_resources.h)
    kAttrQuadUV = 1,
    kAttrQuadColor = 2,
};

// Texture units: the material's texture, and the instance data as a buffer texture.
inline constexpr GLint kTextureUnit = 0;
inline constexpr GLint kInstanceUnit = 1;

struct FogUniforms {
    GLint mode = -1, params = -1, color = -1;
};

// What a mesh program is built for: the light counts and the fog mode are compiled in.
struct MeshVariant {
    bool lit = true;
    bool textured = false;
    bool box = false;     // a half box (gl_box.h)
    int directional = 0;  // 0..kMaxDirectionalLights
    int points = 0;       // 0..kMaxPointLights
    int fog = 0;          // 0 off, 1 linear, 2 exponential, 3 squared
};

struct MeshProgram {
    GLuint id = 0;
    bool failed = false;
    GLint viewProjection = -1, cameraPosition = -1, ambient = -1;
    GLint directionalDirection = -1, directionalColor = -1;
    GLint pointPositionFalloff = -1, pointColor = -1;
    GLint texture = -1;
    GLint instances = -1, first = -1, count = -1, copies = -1, handed = -1;
    FogUniforms fog;
};

struct QuadProgram {
    GLuint id = 0;
    GLint viewProjection = -1, cameraPosition = -1, texture = -1;
    FogUniforms fog;
};

// The full-screen post-processing pass: a colour filter and a vignette, multiplied into the picture.
struct PostProgram {
    GLuint id = 0;
    GLint colorFilter = -1, vignette = -1;
};

class GlPrograms {
public:
    // Builds the quad program and the plainest mesh program; false with the compiler's log in `error`.
    bool Build(std::string& error);
    ~GlPrograms();

    // Built on first use; null (the reason logged once) when the driver refuses it.
    const MeshProgram* mesh(const MeshVariant& v);
    const QuadProgram& quad() const { return quad_; }
    const PostProgram& post() const { return post_; }

private:
    static int Index(const MeshVariant& v);
    bool BuildMesh(const MeshVariant& v, MeshProgram& out, std::string& error);

    std::vector<MeshProgram> mesh_;
    QuadProgram quad_;
    PostProgram post_;
};

}  // namespace eng

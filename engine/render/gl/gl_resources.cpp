/*
 * Keeps one GL object set per mesh or texture id and refreshes it on demand. Mesh and Texture look
 * up the entry, compare its stored revision with the resource's and call Upload only on a
 * difference, so an unchanged resource costs a map lookup. Uploading a mesh goes through
 * GpuGeometry and then repeats the result into shared scratch vectors, which keep their capacity
 * between uploads. ProcessReleases and the destructor delete the GL objects, so like the uploads
 * they need the context to be current.
 */
#include "engine/render/gl/gl_resources.h"

#include "engine/render/gl/gl_shaders.h"
#include "engine/render/resources.h"

namespace eng {
namespace {

constexpr int kVertexFloats = 13;  // position 3, normal 3, uv 2, colour 4, copy 1
// Copies of a mesh stop at about this many vertices (a cube gets 64).
constexpr int kCopiedVertices = 1536;
constexpr int kMaxCopies = 64;

void Attribute(GLuint location, GLint size, int offsetFloats) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, kVertexFloats * sizeof(float),
                          reinterpret_cast<const void*>(std::size_t(offsetFloats) * sizeof(float)));
}

}  // namespace

GlResources::GlResources() {
    detail::ListenForReleases(true);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // Only level 0 exists, and GL's default minifying filter expects mipmaps; without this the
    // texture would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlResources::~GlResources() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_);
    detail::ListenForReleases(false);
}

// A new entry starts at revision 0, so the first upload relies on the mesh's revision being
// something else. The reference survives later insertions into the map but not the release of this
// mesh. An upload leaves no vertex array bound, so bind the returned one afterwards.
const GlMesh& GlResources::Mesh(const eng::Mesh& mesh) {
    GlMesh& gl = meshes_[mesh.id()];
    if (gl.revision != mesh.revision()) Upload(mesh, gl);
    return gl;
}

void GlResources::Upload(const eng::Mesh& mesh, GlMesh& gl) {
    if (!gl.vao) {
        glGenVertexArrays(1, &gl.vao);
        glGenBuffers(1, &gl.vertices);
        glGenBuffers(1, &gl.indices);
    }
    gl.box = GpuGeometry(mesh, geometry_, geometryIndices_);
    const std::size_t vertexCount = geometry_.size(), indexCount = geometryIndices_.size();
    // A half box of 12 vertices would get 128 copies and is capped at 64; a mesh of 100 vertices
    // gets 15, and one above 1536 gets the minimum of 1. The inner max avoids dividing by zero for
    // an empty mesh.
    int copies = Clamp(kCopiedVertices / std::max(int(vertexCount), 1), 1, kMaxCopies);
    scratch_.resize(vertexCount * kVertexFloats * std::size_t(copies));
    scratchIndices_.resize(indexCount * std::size_t(copies));
    float* out = scratch_.data();
    for (int copy = 0; copy < copies; ++copy) {
        for (const GpuVertex& g : geometry_) {
            const float values[kVertexFloats] = {g.position.x, g.position.y, g.position.z, g.normal.x, g.normal.y,
                                                 g.normal.z,   g.uv.x,       g.uv.y,       g.color.r,  g.color.g,
                                                 g.color.b,    g.color.a,    float(copy)};
            out = std::copy(values, values + kVertexFloats, out);
        }
        // Each copy's indices point at its own vertices: with 12 vertices, copy 2 adds 24. As the
        // copies' indices also follow one another, drawing the first n * indexCount indices draws
        // the first n copies.
        auto offset = std::uint32_t(std::size_t(copy) * vertexCount);
        for (std::size_t i = 0; i < indexCount; ++i)
            scratchIndices_[std::size_t(copy) * indexCount + i] = geometryIndices_[i] + offset;
    }
    // The vertex array records the buffer behind each attribute and the element buffer binding, so
    // both are set while it is bound. It is unbound at the end so that later element buffer binds
    // cannot change it.
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch_.size() * sizeof(float)), scratch_.data(), GL_STATIC_DRAW);
    Attribute(kAttrPosition, 3, 0);
    Attribute(kAttrNormal, 3, 3);
    Attribute(kAttrUV, 2, 6);
    Attribute(kAttrColor, 4, 8);
    Attribute(kAttrCopy, 1, 12);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(scratchIndices_.size() * sizeof(std::uint32_t)),
                 scratchIndices_.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gl.indexCount = GLsizei(indexCount);
    gl.copies = copies;
    gl.revision = mesh.revision();
}

// The texture is bound here only when it is uploaded, so the caller has to bind the returned name
// itself.
GLuint GlResources::Texture(const Texture2D* texture) {
    if (!texture) return white_;
    GlTexture& gl = textures_[texture->id()];
    if (gl.revision != texture->revision()) Upload(*texture, gl);
    return gl.id;
}

void GlResources::Upload(const Texture2D& t, GlTexture& gl) {
    if (!gl.id) glGenTextures(1, &gl.id);
    glBindTexture(GL_TEXTURE_2D, gl.id);
    // Rows are tightly packed. With GL's default alignment of 4, a one-byte-per-pixel texture 5
    // wide would be read with 8 bytes per row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool alpha = t.format() == TextureFormat::Alpha8;
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, t.width(), t.height(), 0, alpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, t.pixels().data());
    if (alpha) {
        // The single stored channel is sampled as (1, 1, 1, value), so the fragment shader's
        // multiplication keeps the vertex colour and scales only its alpha.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    GLint filter = t.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = t.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gl.revision = t.revision();
}

void GlResources::ProcessReleases() {
    auto& released = detail::ReleasedResources();
    for (std::uint64_t id : released) {
        // Textures are searched only when no mesh has the id, which relies on ids being unique
        // across both kinds. An id that was never uploaded matches neither and is simply
        // forgotten.
        if (auto m = meshes_.find(id); m != meshes_.end()) {
            glDeleteVertexArrays(1, &m->second.vao);
            glDeleteBuffers(1, &m->second.vertices);
            glDeleteBuffers(1, &m->second.indices);
            meshes_.erase(m);
        } else if (auto t = textures_.find(id); t != textures_.end()) {
            glDeleteTextures(1, &t->second.id);
            textures_.erase(t);
        }
    }
    released.clear();
}

}  // namespace eng

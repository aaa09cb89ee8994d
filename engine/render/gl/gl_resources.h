#pragma once
// GPU copies of meshes and textures, keyed by their resource ids and uploaded again when their
// revision changes; freed when the resource goes (the release queue) or with the backend.
//
// A small mesh is uploaded as several copies one after another, each vertex knowing its copy,
// so that one drawn instance stands for up to `copies` renderers: a software rasteriser pays a
// fixed cost per drawn instance that is larger than a cube's own work.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/gl_box.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace eng {

struct GlMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;  // of one copy
    int copies = 1;
    bool box = false;  // uploaded as a half box (gl_box.h)
    std::uint64_t revision = 0;
};

class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    const GlMesh& Mesh(const eng::Mesh& mesh);
    // Null gives the 1 x 1 white texture.
    GLuint Texture(const Texture2D* texture);
    // Frees what belonged to resources that are gone.
    void ProcessReleases();

private:
    struct GlTexture {
        GLuint id = 0;
        std::uint64_t revision = 0;
    };
    void Upload(const eng::Mesh& mesh, GlMesh& gl);
    void Upload(const Texture2D& texture, GlTexture& gl);

    std::unordered_map<std::uint64_t, GlMesh> meshes_;
    std::unordered_map<std::uint64_t, GlTexture> textures_;
    GLuint white_ = 0;
    std::vector<GpuVertex> geometry_;
    std::vector<std::uint32_t> geometryIndices_;
    std::vector<float> scratch_;
    std::vector<std::uint32_t> scratchIndices_;
};

}  // namespace eng

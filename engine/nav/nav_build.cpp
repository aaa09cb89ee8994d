/*
 * Turns scene meshes and link descriptions into a Detour mesh with its query. BuildNavMesh gathers
 * world-space triangles, derives the grid settings, lets Recast voxelize the triangles and trace
 * polygons, and hands those to Detour together with the links. Each stage relies on the one
 * before, and a failed stage ends the build with false. Finding no triangles or no walkable
 * polygons counts as success and leaves the output untouched.
 */
#include "engine/nav/nav_build.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

#include "engine/core/gameobject.h"
#include "engine/nav/nav_data.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/renderer.h"
#include "engine/util/log.h"

namespace eng::detail {
namespace {

// Flat arrays as Recast takes them: three floats per vertex, three indices per triangle and one
// area per triangle, so the size of areas is also the triangle count.
struct Geometry {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
};

// Every source's mesh in world space; walkable sources keep the triangles flat enough to walk.
Geometry Gather(const std::vector<NavMeshSource*>& sources, float slope) {
    Geometry g;
    rcContext ctx(false);
    for (NavMeshSource* s : sources) {
        MeshFilter* f = s->GetComponent<MeshFilter>();
        if (!f || !f->mesh()) continue;
        const Mesh& mesh = *f->mesh();
        Matrix4 m = s->transform().localToWorldMatrix();
        // Mesh indices start at 0 for each source, so they are shifted by the vertices already
        // gathered: after a source with 24 vertices, index 0 becomes 24.
        int base = int(g.verts.size() / 3);
        for (Vector3 v : mesh.vertices()) {
            Vector3 w = Vector3(m * Vector4(v, 1.f));
            g.verts.insert(g.verts.end(), {w.x, w.y, w.z});
        }
        std::size_t firstTri = g.tris.size() / 3;
        for (std::uint32_t i : mesh.triangles()) g.tris.push_back(base + int(i));
        std::size_t count = g.tris.size() / 3 - firstTri;
        // Recast's marking writes just the triangles it accepts, so the rest need this value
        // beforehand. Triangles of sources that are not walkable keep it and still get rasterized,
        // which makes them obstacles.
        g.areas.resize(g.areas.size() + count, RC_NULL_AREA);
        if (s->walkable)
            rcMarkWalkableTriangles(&ctx, slope, g.verts.data(), int(g.verts.size() / 3), &g.tris[firstTri * 3],
                                    int(count), &g.areas[firstTri]);
    }
    return g;
}

rcConfig Config(const NavMeshBuildSettings& s, const Geometry& g) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.agentSlope;
    // Recast wants whole cells. Height and radius round up and climb rounds down, so rounding does
    // not open ways the agent cannot take: with 0.2 cells, a radius of 0.5 becomes 3 cells and a
    // climb of 0.5 becomes 2.
    c.walkableHeight = int(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = int(std::floor(s.agentClimb / c.ch));
    c.walkableRadius = int(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = int(12.f / c.cs);
    c.maxSimplificationError = 1.3f;
    // Areas count cells, not world units: at a cell size of 0.25, 64 cells cover 4 square units.
    // Smaller isolated regions are dropped, and those under 400 cells are merged into neighbours
    // where possible.
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    // Six is the most vertices per polygon that Detour accepts.
    c.maxVertsPerPoly = 6;
    c.detailSampleDist = 6 * c.cs;
    c.detailSampleMaxError = c.ch;
    // Reads the first vertex unconditionally, so the geometry must not be empty; BuildNavMesh
    // returns before this call if it is.
    rcCalcBounds(g.verts.data(), int(g.verts.size() / 3), c.bmin, c.bmax);
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

// One deleter with an overload per Recast type, so the early returns in Rasterize release what was
// allocated.
struct Freers {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Freers>;

// Either allocation may give null; Rasterize tests both before use.
struct Meshes {
    Owned<rcPolyMesh> poly{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail()};
};

bool Rasterize(rcContext& ctx, const rcConfig& c, const Geometry& g, Meshes& out) {
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return false;
    if (!rcRasterizeTriangles(&ctx, g.verts.data(), int(g.verts.size() / 3), g.tris.data(), g.areas.data(),
                              int(g.areas.size()), *solid, c.walkableClimb))
        return false;
    // This filter can make spans walkable again, such as kerbs within climbing height, so it runs
    // before the two that reject ledges and low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);
    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *chf)) return false;
    // The compact field holds what the later stages need, so the larger one is released early.
    solid.reset();
    // Erosion comes before the regions so that polygons keep the agent's radius away from walls,
    // and the regions are grown from the distance field.
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea))
        return false;
    Owned<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *contours)) return false;
    if (!out.poly || !rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *out.poly)) return false;
    return out.detail &&
           rcBuildPolyMeshDetail(&ctx, *out.poly, *chf, c.detailSampleDist, c.detailSampleMaxError, *out.detail);
}

// Parallel arrays: entry i of each describes link i, with six floats per link in verts.
struct LinkArrays {
    std::vector<float> verts, rad;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas, dir;
    std::vector<unsigned int> ids;
};

LinkArrays Links(const std::vector<BuildLink>& links) {
    LinkArrays a;
    for (const BuildLink& l : links) {
        a.verts.insert(a.verts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
        // Half the width, but at least 0.5: a width of 3 gives 1.5, a width of 0 gives 0.5.
        a.rad.push_back(std::max(0.5f * l.width, 0.5f));
        a.flags.push_back(kWalkFlag);
        a.areas.push_back(0);
        a.dir.push_back(l.biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
        // The agent reads this id back from the connection to find the link object.
        a.ids.push_back(l.userId);
    }
    return a;
}

bool MakeDetour(const rcConfig& c, const NavMeshBuildSettings& s, Meshes& m, const std::vector<BuildLink>& links,
                NavData& out) {
    rcPolyMesh& pm = *m.poly;
    std::vector<unsigned short> flags(std::size_t(pm.npolys), kWalkFlag);
    // Recast's walkable area value is replaced by 0, the area the links use as well, so ground and
    // links share one cost entry in the query filter.
    for (int i = 0; i < pm.npolys; ++i) pm.areas[i] = 0;
    LinkArrays la = Links(links);
    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = flags.data();
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = m.detail->meshes;
    p.detailVerts = m.detail->verts;
    p.detailVertsCount = m.detail->nverts;
    p.detailTris = m.detail->tris;
    p.detailTriCount = m.detail->ntris;
    p.offMeshConVerts = la.verts.data();
    p.offMeshConRad = la.rad.data();
    p.offMeshConFlags = la.flags.data();
    p.offMeshConAreas = la.areas.data();
    p.offMeshConDir = la.dir.data();
    p.offMeshConUserID = la.ids.data();
    p.offMeshConCount = int(links.size());
    // These three are in world units, unlike the cell counts of the same names in the Recast
    // settings.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return false;
    out.mesh = dtAllocNavMesh();
    out.query = dtAllocNavMeshQuery();
    if (!out.mesh || dtStatusFailed(out.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // The tile takes over the data only when init succeeds, so on failure it is freed here.
        dtFree(data);
        return false;
    }
    if (dtStatusFailed(out.query->init(out.mesh, kMaxNodes))) return false;
    out.polygons = pm.npolys;
    out.links = int(links.size());
    return true;
}

}  // namespace

bool BuildNavMesh(const std::vector<NavMeshSource*>& sources, const std::vector<BuildLink>& links,
                  const NavMeshBuildSettings& settings, NavData& out) {
    Geometry g = Gather(sources, settings.agentSlope);
    if (g.areas.empty()) return true;
    rcConfig c = Config(settings, g);
    rcContext ctx(false);
    Meshes m;
    if (!Rasterize(ctx, c, g, m)) return false;
    // Detour refuses to build from zero polygons, so without this exit a scene with no walkable
    // ground would be reported as a failure.
    if (m.poly->npolys == 0) return true;
    return MakeDetour(c, settings, m, links, out);
}

}  // namespace eng::detail

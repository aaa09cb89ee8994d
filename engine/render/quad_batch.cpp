/*
 * Collects quads as a flat vertex list, four vertices per quad, plus runs that each cover a
 * consecutive range of quads. An add first compares its texture and blend, and the current clip
 * and fog state, with the last run, so a state change starts a new run only when a quad arrives.
 */
#include "engine/render/quad_batch.h"

namespace eng {

void QuadBatch::Clear() {
    vertices_.clear();
    runs_.clear();
    clipped_ = false;
    fog_ = false;
}

void QuadBatch::StartRunIfNeeded(const Texture2D* texture, QuadBlend blend) {
    if (!runs_.empty()) {
        const QuadRun& last = runs_.back();
        // The rect counts only while clipping is on, so the old clip_ left behind by ClearClipRect
        // does not split runs.
        bool same = last.texture == texture && last.blend == blend && last.fogged == fog_ &&
                    last.clipped == clipped_ && (!clipped_ || last.clip == clip_);
        if (same) return;
    }
    // Must run before the vertices are inserted: with 12 stored, the new run starts at quad 3.
    runs_.push_back({texture, blend, fog_, clipped_, clip_, quadCount(), 0});
}

void QuadBatch::Add(const Texture2D* texture, const QuadVertex (&corners)[4], QuadBlend blend) {
    StartRunIfNeeded(texture, blend);
    vertices_.insert(vertices_.end(), corners, corners + 4);
    ++runs_.back().quadCount;
}

void QuadBatch::AddQuads(const Texture2D* texture, const QuadVertex* corners, int count, QuadBlend blend) {
    if (count <= 0) return;
    StartRunIfNeeded(texture, blend);
    vertices_.insert(vertices_.end(), corners, corners + std::size_t(count) * 4);
    runs_.back().quadCount += count;
}

void QuadBatch::AddRect(const Texture2D* texture, const Rect& r, const Rect& uv, Color color, QuadBlend blend,
                        float z) {
    const QuadVertex corners[4] = {
        {{r.xMin(), r.yMin(), z}, {uv.xMin(), uv.yMin()}, color},
        {{r.xMin(), r.yMax(), z}, {uv.xMin(), uv.yMax()}, color},
        {{r.xMax(), r.yMax(), z}, {uv.xMax(), uv.yMax()}, color},
        {{r.xMax(), r.yMin(), z}, {uv.xMax(), uv.yMin()}, color},
    };
    Add(texture, corners, blend);
}

void QuadBatch::SetClipRect(const Rect& pixels) {
    clipped_ = true;
    clip_ = pixels;
}

void QuadBatch::ClearClipRect() { clipped_ = false; }

}  // namespace eng

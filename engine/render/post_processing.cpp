/*
 * Copies a camera's profile into a plain PostPass with the vignette clamped to 0..1, or returns
 * the off default.
 */
#include "engine/render/post_processing.h"

#include "engine/core/gameobject.h"

namespace eng {

PostPass PostPassOf(const Component& camera) {
    const PostProcessVolume* v = camera.GetComponent<PostProcessVolume>();
    if (!v || !v->isActiveAndEnabled() || !v->profile) return {};
    return {true, v->profile->colorFilter, Clamp01(v->profile->vignette)};
}

}  // namespace eng

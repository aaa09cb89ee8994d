#pragma once
// Meshes and textures carry a process-unique id. A GPU backend keys its buffers by that id and
// learns from the release queue which ones to free, so a resource never points at the backend.
#include <cstdint>
#include <vector>

namespace eng::detail {

std::uint64_t NextResourceId();
// Queued only while some backend listens (a headless run keeps nothing).
void ReleaseResource(std::uint64_t id);
void ListenForReleases(bool on);
// The backend drains it once per frame.
std::vector<std::uint64_t>& ReleasedResources();

}  // namespace eng::detail

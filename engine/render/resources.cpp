#include "engine/render/resources.h"

#include <atomic>

namespace eng::detail {
namespace {
// Web pictures are made into textures on the transfer thread.
std::atomic<std::uint64_t> nextId{1};
int listeners = 0;
}  // namespace

std::uint64_t NextResourceId() { return nextId++; }

void ReleaseResource(std::uint64_t id) {
    if (listeners > 0) ReleasedResources().push_back(id);
}

void ListenForReleases(bool on) {
    listeners += on ? 1 : -1;
    if (listeners == 0) ReleasedResources().clear();
}

std::vector<std::uint64_t>& ReleasedResources() {
    static std::vector<std::uint64_t> released;
    return released;
}

}  // namespace eng::detail

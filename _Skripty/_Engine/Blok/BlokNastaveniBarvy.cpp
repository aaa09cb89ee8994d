/*
 * Runs on each enabling, so a reused block can change colour; without a renderer or materials
 * nothing changes.
 */
#include "_Skripty/_Engine/Blok/BlokNastaveniBarvy.h"

#include "engine/util/random.h"

namespace hra {

void BlokNastaveniBarvy::OnEnable() {
    if (!render || material.empty()) return;
    render->SetSharedMaterial(material[std::size_t(eng::Random::Range(0, int(material.size())))]);
}

}  // namespace hra

/*
 * Flattens the block along z, then waits each frame for the meter and the player and sets the
 * depth once.
 */
#include "_Skripty/_Engine/Blok/SubBlokAudio.h"

#include "_Skripty/_Engine/Blok/TstAudio.h"

namespace hra {

void SubBlokAudio::Start() {
    eng::Vector3 s = transform().localScale();
    transform().SetLocalScale({s.x, s.y, 0});
}

void SubBlokAudio::Update() {
    if (nastaveno || !TstAudio::instance) return;
    // The player found is kept, so the search by tag repeats only while there is none.
    if (!hrac_) hrac_ = eng::GameObject::FindWithTag("Player");
    if (!hrac_) return;
    if (eng::Distance(hrac_->transform().position(), transform().position()) >= TstAudio::instance->vzdelanost) return;
    eng::Vector3 s = transform().localScale();
    transform().SetLocalScale({s.x, s.y, TstAudio::instance->ClipLoudness()});
    nastaveno = true;
}

}  // namespace hra

#include "_Skripty/_Engine/Engine/SkoreIngame.h"

#include <charconv>
#include <string_view>

#include "_Skripty/_Engine/Engine/Engine.h"

namespace hra {

// Written only when it changed, from a stack buffer, so the frame allocates nothing.
void SkoreIngame::LateUpdate() {
    if (!text || !Engine::instance || Engine::instance->skore == zobrazeno_) return;
    zobrazeno_ = Engine::instance->skore;
    char cislice[16];
    auto konec = std::to_chars(cislice, cislice + sizeof cislice, zobrazeno_).ptr;
    text->SetText(std::string_view(cislice, std::size_t(konec - cislice)));
}

}  // namespace hra

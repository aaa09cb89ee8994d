// The corridor pool's warm-up: copies enough for the most crowded stretch of every look of the
// scene, so a run places its segments without making objects.
#include <algorithm>

#include "_Skripty/_Engine/Blok/BlokZnicitelny.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"

namespace hra {
namespace {

// Templates with how many copies of each.
using Potreba = std::vector<std::pair<const eng::GameObject*, int>>;

Potreba::iterator Najdi(Potreba& potreba, const eng::GameObject* sablona) {
    return std::find_if(potreba.begin(), potreba.end(), [&](const auto& p) { return p.first == sablona; });
}

void Pridej(Potreba& potreba, const eng::GameObject* sablona, int pocet) {
    if (!sablona || pocet <= 0) return;
    auto it = Najdi(potreba, sablona);
    if (it == potreba.end()) potreba.emplace_back(sablona, pocet);
    else it->second += pocet;
}

void Nejvic(Potreba& celkem, const Potreba& usek) {
    for (const auto& [sablona, pocet] : usek) {
        auto it = Najdi(celkem, sablona);
        if (it == celkem.end()) celkem.emplace_back(sablona, pocet);
        else it->second = std::max(it->second, pocet);
    }
}

// A block template, and the broken version of a destructible one.
void PridejBlok(Potreba& potreba, const eng::Ref<eng::GameObject>& blok, int pocet) {
    Pridej(potreba, blok.get(), pocet);
    const BlokZnicitelny* znicitelny = blok ? blok->GetComponent<BlokZnicitelny>() : nullptr;
    if (znicitelny) Pridej(potreba, znicitelny->novyObjekt.get(), pocet);
}

// The segment and its blocks at their most: every slot a plain block of each template, and the
// most specials the group draws of each special template.
void PridejSegment(Potreba& potreba, const Blok* segment) {
    if (!segment) return;
    Pridej(potreba, &segment->gameObject(), 1);
    for (const Blok::BlokyTypy& skupina : segment->bloky) {
        const auto& sloty = skupina.pozice;
        int slotu = int(std::count_if(sloty.begin(), sloty.end(), [](const auto& s) { return bool(s); }));
        int specialu = std::min(skupina.specialni.pocet.y, slotu);
        for (const auto& blok : skupina.normalni.blok) PridejBlok(potreba, blok, slotu);
        for (const auto& blok : skupina.specialni.blok) PridejBlok(potreba, blok, specialu);
    }
}

// Every stretch of consecutive segments from the garage on, through two rounds of the sequence,
// so the stretches across its restart count too.
void PotrebaVzhledu(const ProstrediVzhled& vzhled, const Blok* garaz, Potreba& potreba) {
    constexpr std::size_t usek = EngineProstredi::segmentuNaraz;
    int pocet = int(vzhled.prostredi.size());
    if (pocet == 0) return;
    int start = eng::Clamp(vzhled.startCyklovani, 0, pocet - 1);
    std::vector<const Blok*> rada{garaz};
    for (int i = 0; rada.size() < 2 * std::size_t(pocet) + usek; i = i + 1 < pocet ? i + 1 : start)
        rada.push_back(vzhled.prostredi[std::size_t(i)].blok.get());
    for (std::size_t od = 0; od + usek <= rada.size(); ++od) {
        Potreba useku;
        for (std::size_t i = od; i < od + usek; ++i) PridejSegment(useku, rada[i]);
        Nejvic(potreba, useku);
    }
}

}  // namespace

void EngineProstredi::ZahrejPoll() {
    const Blok* prvni = garaz.prvni ? garaz.prvni->GetComponent<Blok>() : nullptr;
    Potreba potreba;
    for (const ProstrediVzhled* vzhled : eng::FindObjectsOfType<ProstrediVzhled>(true))
        PotrebaVzhledu(*vzhled, prvni, potreba);
    for (const auto& [sablona, pocet] : potreba) poll.Zahrej(*sablona, pocet);
}

}  // namespace hra

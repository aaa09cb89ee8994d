/*
 * Creates a separate root object for each advert and outside-service component, all through the
 * one helper Koren. No settings are passed and the returned components are not kept, so each
 * starts with its own defaults.
 */
#include "scenes/init_adaptery.h"

#include "_Skripty/Externi/Everyplay/EveryplayManager.h"
#include "_Skripty/Externi/IdNet/IdNetManager.h"
#include "_Skripty/Externi/Reklama/ReklamniAdaptery.h"
#include "_Skripty/Reklama/ReklamaManager.h"

namespace scenes {
namespace {

// The type picks the component and the text only names the object: "Chartboost" carries a
// Chartboost_moje. Without a parent argument the object becomes a root.
template <class T>
T* Koren(const char* jmeno) {
    return eng::GameObject::Create(jmeno)->AddComponent<T>();
}

}  // namespace

void BuildAdaptery() {
    Koren<hra::ReklamaManager>("ReklamaManager");
    Koren<hra::ReklamaRewardManager>("ReklamaRewardManager");
    Koren<hra::Chartboost_moje>("Chartboost");
    Koren<hra::ColorTV_moje>("ColorTV");
    Koren<hra::OzmoAds_moje>("OzmoAds");
    Koren<hra::VirtualSky_moje>("VirtualSky");
    Koren<hra::EveryplayManager>("EveryplayManager");
    Koren<hra::IdNetManager>("IdNetManager");
    Koren<hra::KongregateManager>("KongregateManager");
    Koren<hra::GameArterManager>("GameArterManager");
    Koren<hra::AppsFlyerManager>("AppsFlyerManager");
    Koren<hra::OxylabsManager>("OxylabsManager");
}

}  // namespace scenes

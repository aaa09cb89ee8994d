/*
 * Gives every game mode its own best-score keeper and stores it in that mode's slot on the engine.
 * The label tables are built once and shared by pointer, while description, storage key and result
 * label are set per keeper. The labels are looked up on the result panels, so those panels must be
 * built first.
 */
#include "scenes/menu/nejlepsi_skore.h"

#include <string>

#include "_Skripty/Managery/NejlepsiSkoreManager_V2.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "scenes/lokalizace.h"
#include "scenes/menu/panels.h"

namespace scenes {

using hra::Engine;
using hra::NejlepsiSkoreManager_V2;

void BuildNejlepsiSkore(Engine* engine, hra::PanelManager* panels) {
    eng::Transform* arkady = PanelChild(panels, panel::kKonecHry, "Best");
    eng::Transform* eventy = PanelChild(panels, panel::kKonecHryEvent, "Best");
    eng::GameObject* skupina = eng::GameObject::Create("NejlepsiSkore");
    // One table per label, shared by every mode's keeper.
    eng::Transform* tabulky = &skupina->transform();
    hra::GUILokalizaceText* normalni = Tabulka(tabulky, "BEST<br>");
    hra::GUILokalizaceText* zadne = Tabulka(tabulky, "NO BEST");
    hra::GUILokalizaceText* prekonano = Tabulka(tabulky, "NEW BEST SCORE<br>");
    hra::GUILokalizaceText* hra = Tabulka(tabulky, "YOUR BEST<br>");
    hra::GUILokalizaceText* soucasne = Tabulka(tabulky, "YOUR SCORE<br>");
    Engine::NSMTyp& nsm = engine->NSM;
    // The order here has to follow Engine::Mode, since the index m is cast to a mode for the name,
    // the key and the label. Swapping two entries would put one mode's keeper in another mode's
    // slot.
    eng::Ref<NejlepsiSkoreManager_V2>* mody[] = {&nsm.explorer, &nsm.madness,  &nsm.destroyer,
                                                 &nsm.attacker, &nsm.canon,    &nsm.horizon,
                                                 &nsm.defender, &nsm.koth,     &nsm.mos};
    for (int m = 0; m < int(std::size(mody)); ++m) {
        std::string jmeno = Engine::JmenoModu(Engine::Mode(m));
        auto* keeper = eng::GameObject::Create("NSM " + jmeno, &skupina->transform())->AddComponent<NejlepsiSkoreManager_V2>();
        keeper->popis = "Nejlepsi skore modu " + jmeno;
        keeper->zapamet.klic = KlicNejlepsihoSkore(Engine::Mode(m));
        // This leans on the enum order as well: KOTH and the modes after it use the event panel,
        // those before it the arcade one.
        eng::Transform* label = Engine::Mode(m) >= Engine::Mode::KOTH ? eventy : arkady;
        // Without a label the keeper is still created and registered, only its text stays unset.
        if (label) keeper->nejlepsiSkore.dohrano.text = label->GetComponent<eng::Text>();
        keeper->nejlepsiSkore.dohrano.normalni.lokalizace = normalni;
        keeper->nejlepsiSkore.dohrano.zadne.lokalizace = zadne;
        keeper->nejlepsiSkore.dohrano.prekonano.lokalizace = prekonano;
        keeper->nejlepsiSkore.hra.lokalizace = hra;
        keeper->soucasneSkore.dohrano.lokalizace = soucasne;
        *mody[m] = keeper;
    }
}

}  // namespace scenes

/*
 * Fills the drop-down or the check mark in Start, then turns a choice into a saved index, a new
 * current language and a scene reload. Both input paths meet in Zmen, which works with positions
 * in the manager's systemovyJazyk; moznosti converts drop-down options to those positions.
 * RestartSceny shows the notice and waits, and the restart flag lets OnDisable finish the reload
 * if the component is switched off during the wait.
 */
#include "_Skripty/GUI/Lokalizace/GUIJazykVyber.h"

#include <cctype>

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "engine/store/prefs.h"

namespace hra {
namespace {

using Jazyk = eng::SystemLanguage;

bool Cinsky(Jazyk j) { return j == Jazyk::Chinese || j == Jazyk::ChineseSimplified || j == Jazyk::ChineseTraditional; }

std::string Jmeno(Jazyk j, bool velka) {
    std::string s = Cinsky(j) ? "Chinese" : eng::LanguageName(j);
    if (velka)
        for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Without a manager the list is empty, so the drop-down gets no options.
const std::vector<Jazyk>& Seznam() {
    static const std::vector<Jazyk> prazdny;
    return GUILokalizaceManager::instance ? GUILokalizaceManager::instance->systemovyJazyk : prazdny;
}

}  // namespace

void GUIJazykVyber::Start() {
    if (check) check->SetActive(eng::Prefs::GetInt("JazykNastaven", 0) == index);
    if (dropdown) NaplnDropdown();
}

void GUIJazykVyber::NaplnDropdown() {
    const auto& seznam = Seznam();
    std::vector<std::string> texty;
    moznosti.clear();
    bool cinskaMoznost = false;
    int vybrana = 0;
    for (int i = 0; i < int(seznam.size()); ++i) {
        // The Chinese variants share one option, the first listed. English, ChineseSimplified,
        // ChineseTraditional, Czech gives moznosti {0, 1, 3}, so option 2 means Czech at index 3.
        if (Cinsky(seznam[i]) && cinskaMoznost) continue;
        cinskaMoznost = cinskaMoznost || Cinsky(seznam[i]);
        Jazyk soucasny = GUILokalizaceManager::soucasnyJazyk;
        if (seznam[i] == soucasny || (Cinsky(seznam[i]) && Cinsky(soucasny))) vybrana = int(moznosti.size());
        moznosti.push_back(i);
        texty.push_back(Jmeno(seznam[i], toUpper));
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(texty);
    // A notifying call could reach ProvedZmenu and treat the filling as a player's choice.
    dropdown->SetValueWithoutNotify(vybrana);
    dropdown->RefreshShownValue();
    muzuZmenit = true;
}

void GUIJazykVyber::ProvedZmenu() {
    if (!muzuZmenit || !dropdown) return;
    int v = dropdown->value();
    if (v >= 0 && v < int(moznosti.size())) Zmen(moznosti[v]);
}

void GUIJazykVyber::ProvedZmenuIndex() { Zmen(index); }

void GUIJazykVyber::Zmen(int indexJazyka) {
    eng::Prefs::SetInt("JazykNastaven", indexJazyka);
    const auto& seznam = Seznam();
    if (indexJazyka >= 0 && indexJazyka < int(seznam.size())) GUILokalizaceManager::soucasnyJazyk = seznam[indexJazyka];
    StartRoutine(RestartSceny());
}

eng::Routine GUIJazykVyber::RestartSceny() {
    // soucasnyJazyk is already changed here, so the notice is looked up for the new language.
    if (GUILokalizaceManager::instance) DialogManager::Zobraz(GUILokalizaceManager::instance->LokalizaceRestart());
    restart = true;
    co_await eng::WaitSeconds(2);
    // Cleared before loading, so an OnDisable caused by the load does not start a second one.
    restart = false;
    NactiSceneZnovu();
}

void GUIJazykVyber::OnDisable() {
    if (!restart) return;
    restart = false;
    // Disabled because its scene is going anyway: that load builds the texts again.
    if (!eng::SceneManager::loadUnderWay()) NactiSceneZnovu();
}

void GUIJazykVyber::NactiSceneZnovu() { eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name); }

}  // namespace hra

/*
 * Chooses the interface language in Awake and then serves translations from it. VyberJazyk prefers
 * the saved index, then the device or debug language if listed, then the first listed one, or
 * English for an empty list. The result sits in the static soucasnyJazyk, which VratPreklad reads
 * on each call, so a later change there affects the next message without another selection.
 */
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"

#include <algorithm>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/platform/application.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {

void GUILokalizaceManager::Awake() {
    instance = this;
    // Resets the development settings outside the editor, so values set on the component have no
    // effect there.
    if (!eng::Application::isEditor()) debug = DebugNastaveni{};
    VyberJazyk();
    for (auto& t : autoProvedInit)
        if (t) t->Proved();
}

bool GUILokalizaceManager::Podporovany(Jazyk j) const {
    return std::find(systemovyJazyk.begin(), systemovyJazyk.end(), j) != systemovyJazyk.end();
}

GUILokalizaceManager::Jazyk GUILokalizaceManager::JazykZarizeni() const {
    using Typ = DebugNastaveni::TypJazyk;
    // The empty-list test keeps the random pick below from indexing into nothing.
    if (!eng::Application::isEditor() || debug.typ == Typ::Systemovy || (debug.typ == Typ::Nahodny && systemovyJazyk.empty()))
        return eng::SystemInfo::systemLanguage();
    if (debug.typ == Typ::Nastaveny) return debug.jazyk;
    return systemovyJazyk[eng::Random::Range(0, int(systemovyJazyk.size()))];
}

void GUILokalizaceManager::VyberJazyk() {
    const Jazyk prvni = systemovyJazyk.empty() ? Jazyk::English : systemovyJazyk[0];
    if (eng::Prefs::HasKey("JazykNastaven")) {
        int index = eng::Prefs::GetInt("JazykNastaven");
        // A saved index may not fit the present list; out of range falls back to the first
        // language. With three languages, 3 is already out.
        soucasnyJazyk = index >= 0 && index < int(systemovyJazyk.size()) ? systemovyJazyk[index] : prvni;
        // Leaving here skips the debug choice and the Chinese folding below.
        return;
    }
    Jazyk jazyk = JazykZarizeni();
    if (Podporovany(jazyk)) {
        soucasnyJazyk = jazyk;
        eng::Logf("GUILokalizaceManager: Jazyk byl nalezen {}", eng::LanguageName(jazyk));
    } else {
        eng::Logf("GUILokalizaceManager: Jazyk nebyl nalezen {}, nastavuji prvni jazyk", eng::LanguageName(jazyk));
        soucasnyJazyk = prvni;
    }
    // Only after the test: a ChineseSimplified device finds its language only when 40 is listed.
    if (soucasnyJazyk == Jazyk::ChineseSimplified || soucasnyJazyk == Jazyk::ChineseTraditional)
        soucasnyJazyk = Jazyk::Chinese;
}

bool GUILokalizaceManager::CinskyJazyk() const {
    return soucasnyJazyk == Jazyk::Chinese || soucasnyJazyk == Jazyk::ChineseSimplified ||
           soucasnyJazyk == Jazyk::ChineseTraditional;
}

std::string GUILokalizaceManager::VratPreklad(const Preklady& p) const {
    // A language missing from the list gets English even if its text exists.
    if (!Podporovany(soucasnyJazyk)) return p.EN;
    switch (soucasnyJazyk) {
        case Jazyk::Chinese:
        case Jazyk::ChineseSimplified:
        case Jazyk::ChineseTraditional: return p.CN;
        case Jazyk::Czech: return p.CZ;
        case Jazyk::Japanese: return p.JP;
        case Jazyk::Portuguese: return p.PT;
        case Jazyk::Russian: return p.RU;
        case Jazyk::Slovak: return p.SK;
        case Jazyk::Spanish: return p.SP;
        default: return p.EN;
    }
}

}  // namespace hra

/*
 * Applies one quality step to the scene: antialiasing, fog, effects and the camera's
 * post-processing profile. Start and scene loads go through PriNacteni, which stops once a step
 * has been applied, while NastavGrafiku can be called directly at any time to force another. The
 * chosen step lives in KvalitaSystem when there is one, and the scene's original fog is kept here.
 */
#include "_Skripty/Kvalita/KvalitaManager.h"

#include <algorithm>

#include "_Skripty/Kvalita/KvalitaOvladani.h"
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/System/PlatformyManager.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/util/log.h"

namespace hra {
namespace {

using Typ = KvalitaManager::Stupne::Efekty::TypGrafiky;

void Zapni(const KvalitaManager::Stupne::Efekty& e, bool zapni) {
    for (const auto& c : e.aktivniEfekty) {
        if (!c) {
            // Reported only when enabling: switching off walks the lists of all steps first and
            // would report the same gap twice.
            if (zapni) eng::LogError("<color=red>KM: Efekt je null!</color>");
            continue;
        }
        c->SetEnabled(zapni);
        if (zapni) eng::Logf("KvalitaManager: Zapinam {}", eng::TypeNameOf(*c));
    }
}

}  // namespace

void KvalitaManager::OnEnable() {
    posluchac_ = eng::SceneManager::sceneLoaded().AddListener([this](eng::Scene, eng::LoadSceneMode) { PriNacteni(); });
}

void KvalitaManager::OnDisable() { eng::SceneManager::sceneLoaded().RemoveListener(posluchac_); }

// Covers a manager enabled after its scene's load event; if that event already applied a step,
// init_ makes this call do nothing.
void KvalitaManager::Start() { PriNacteni(); }

// The scene's own fog is remembered once for this manager: a later scene load while a step
// holds the fog off would otherwise take "off" for the scene's setting.
void KvalitaManager::PriNacteni() {
    // The -1 asks for the stored step. If KvalitaSystem is not ready yet, nothing is applied until
    // the next scene load or a direct call.
    if (KvalitaSystem::_init && !init_ && autoProved) NastavGrafiku(-1);
}

const KvalitaManager::Stupne* KvalitaManager::Zaznam(int stupen) const {
    if (stupne.empty()) return nullptr;
    int posledni = int(stupne.size()) - 1;
    if (stupen < 0 || stupen > posledni) {
        eng::LogErrorf("<color=red>KvalitaManager: stupen {} nema zaznam (0..{})</color>", stupen, posledni);
        // With three records, step 5 gives record 2 and step -1 gives record 0.
        stupen = std::clamp(stupen, 0, posledni);
    }
    return &stupne[std::size_t(stupen)];
}

void KvalitaManager::NastavGrafiku(int vynucena) {
    if (debug.deaktivuj && eng::Application::isEditor()) return;
    KvalitaSystem* holder = KvalitaSystem::instance;
    // Zero is a valid forced step; only negative values mean "use the stored one". It is stored
    // before the panels refresh, so a panel that reads it back gets the new value.
    if (vynucena >= 0 && holder) {
        holder->SetStupenGrafiky(vynucena);
        for (KvalitaOvladaniZaklad* panel : eng::FindObjectsOfType<KvalitaOvladaniZaklad>()) panel->Obnov();
    }
    if (!fogZjisten_) {
        puvodniNastaveniFog_ = eng::RenderSettings::fog();
        fogZjisten_ = true;
    }
    if (!stupne.empty()) {
        // The desktop debug switch works only in the editor; elsewhere it is dropped before Efekty
        // reads it.
        if (!eng::Application::isEditor()) debug.desktop = false;
        int stupen = vynucena >= 0 ? vynucena : holder ? holder->StupenGrafiky() : 0;
        if (holder) stupen = std::min(stupen, holder->PocetStupnuGrafiky());
        const Stupne* s = Zaznam(stupen);
        if (KvalitaSystem::_ozmoQualitySettings) eng::QualitySettings::SetQualityLevel(s->ozmoStupen, false);
        // Everything goes off before the chosen step goes on, because steps may share a component;
        // the other order would leave a shared one off.
        for (const Stupne& z : stupne)
            for (const auto& e : z.efekty) Zapni(e, false);
        Aplikuj(*s);
    }
    // Set even when there are no records, so later scene loads do not try again.
    init_ = true;
}

void KvalitaManager::Aplikuj(const Stupne& s) {
    eng::Logf("KvalitaManager: Stupen [{}]", s.popis);
    KvalitaSystem* holder = KvalitaSystem::instance;
    // The step's own setting gives way while the holder's antialiasing is active.
    if (!(holder && holder->antialiasing.aktivni)) Antialiasing(s.antialiasingOverride);
    // A step can only take fog away: a scene without fog stays without it, and a later step that
    // allows fog brings back the remembered setting.
    eng::RenderSettings::SetFog(puvodniNastaveniFog_ && !s.fogDeaktivni);
    Efekty(s);
    Profil(s);
}

void KvalitaManager::Antialiasing(Stupne::AntialiasingOverride o) const {
    using AO = Stupne::AntialiasingOverride;
    if (o == AO::Vypnuto) return;
    int vzorky = o == AO::x0 ? 0 : o == AO::x2 ? 2 : o == AO::x4 ? 4 : 8;
    eng::Logf("KVALITA: AA {}", vzorky);
    // The holder is given at least one sample, so x0 becomes 1 here but stays 0 for the quality
    // setting.
    if (KvalitaSystem::instance) KvalitaSystem::instance->NastavVzorky(std::max(vzorky, 1));
    else eng::QualitySettings::SetAntiAliasing(vzorky);
}

void KvalitaManager::Efekty(const Stupne& s) const {
    if (s.efekty.empty()) return;
    std::string verze = eng::Graphics::deviceVersion();
    bool desktop = PlatformyManager::MamDesktop() || debug.desktop;
    bool nalezen = false;
    for (const auto& e : s.efekty) {
        bool shoda = false;
        // Desktop goes before the driver's version string. Elsewhere, a version with neither "ES
        // 2" nor "ES 3" matches nothing and falls through to Zakladni.
        if (desktop) {
            shoda = e.typGrafiky == Typ::Desktop;
            if (shoda) eng::Log("KvalitaManager: Pouzivam efekty Desktop");
        } else if (verze.find("ES 2") != std::string::npos) {
            shoda = e.typGrafiky == Typ::OpenGLES2;
            if (shoda) eng::Logf("KvalitaManager: Pouzivam efekty OpenGLES2 [{}]", verze);
        } else if (verze.find("ES 3") != std::string::npos) {
            shoda = e.typGrafiky == Typ::OpenGLES3;
            if (shoda) eng::Logf("KvalitaManager: Pouzivam efekty OpenGLES3 [{}]", verze);
        }
        // The loop does not stop at a match, so several groups of the same type are all switched
        // on, whereas the Zakladni fallback uses only the first.
        if (shoda) Zapni(e, true);
        nalezen = nalezen || shoda;
    }
    if (nalezen) return;
    auto zakladni = std::find_if(s.efekty.begin(), s.efekty.end(), [](const auto& e) { return e.typGrafiky == Typ::Zakladni; });
    if (zakladni == s.efekty.end()) return;
    eng::Log("KvalitaManager: Pouzivam zakladni efekty");
    Zapni(*zakladni, true);
}

void KvalitaManager::Profil(const Stupne& s) const {
    eng::Camera* kamera = eng::Camera::main();
    if (!kamera) return;
    auto* volume = kamera->GetComponent<eng::PostProcessVolume>();
    if (!volume) volume = kamera->gameObject().AddComponent<eng::PostProcessVolume>();
    volume->SetEnabled(s.profil != nullptr);
    // Without a profile the volume is only disabled and keeps the one it had.
    if (s.profil) volume->profile = s.profil;
}

}  // namespace hra

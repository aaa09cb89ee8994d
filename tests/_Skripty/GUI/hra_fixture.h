/*
 * Supplies a base fixture for tests that play through the registered game scenes. The constructor
 * brings process-wide statics, device data, stored settings and input to a known state before it
 * registers the scenes. A test then calls Spust first, reads the position with Scena and Panel,
 * and presses buttons through Stiskni, which steps the world so that the effect can be checked on
 * return. The statics outlive a test, so the destructor resets several of them again.
 */
#pragma once
// The real game headless: "Init" hands over to "Menu" on a device in the given language, with
// a fresh settings store, and steps until the menu runs.
#include <gtest/gtest.h>

#include <string>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "engine/input/input_system.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "scenes/menu/panels.h"
#include "scenes/register.h"
#include "tests/_Skripty/System/startup_fixture.h"

namespace test {

class HraWorld : public ::testing::Test {
protected:
    explicit HraWorld(eng::SystemLanguage jazyk = eng::SystemLanguage::English) {
        ResetStartupStatics();
        eng::DeviceInfo d = Phone();
        d.language = jazyk;
        eng::SystemInfo::Override(d);
        hra::GUILokalizaceManager::soucasnyJazyk = eng::SystemLanguage::English;
        hra::Engine::playAgainArcade = false;
        hra::Engine::soucasneLitatko = nullptr;
        hra::EngineEvent::KOTHAktivni = hra::EngineEvent::MoSAktivni = false;
        hra::EngineMise::hrajuMise = false;
        hra::EngineArkady::garaz = hra::EngineArkady::menu = false;
        eng::Prefs::DeleteAll();
        eng::InputSystem::Install();
        scenes::RegisterGameScenes(tw.world().scenes());
    }
    ~HraWorld() override {
        eng::ShutdownInput();
        eng::Time::SetTimeScale(1);
        eng::SystemInfo::Override(std::nullopt);
        ResetStartupStatics();
    }

    // From "Init" to the menu's first panel.
    void Spust() {
        tw.Load("Init");
        // The cap of 300 steps turns a hand-over that does not happen into the failed assertion
        // below instead of an endless loop.
        for (int i = 0; i < 300 && Scena() != "Menu"; ++i) tw.Step();
        tw.StepSeconds(0.5);
        ASSERT_EQ(Scena(), "Menu");
    }
    static std::string Scena() { return eng::SceneManager::GetActiveScene().name; }
    static std::string Panel() {
        auto* z = hra::PanelManager::instance ? hra::PanelManager::instance->SoucasnyPanel() : nullptr;
        return z ? z->JmenoPanelu() : std::string();
    }
    // A panel's child, whether the panel is shown or not.
    template <class T = eng::Transform>
    static T* Prvek(const char* panel, const char* jmeno) {
        eng::Transform* t = scenes::PanelChild(hra::PanelManager::instance, panel, jmeno);
        if constexpr (std::is_same_v<T, eng::Transform>) return t;
        else return t ? t->GetComponent<T>() : nullptr;
    }
    void Stiskni(const char* panel, const char* jmeno) {
        eng::Button* b = Prvek<eng::Button>(panel, jmeno);
        // A fatal assertion returns from this helper only, so the calling test goes on after a
        // missing button.
        ASSERT_NE(b, nullptr) << jmeno;
        b->Press();
        tw.Step();
    }

    // As a member it exists before the constructor body registers scenes in it, and outlives the
    // destructor body.
    TestWorld tw;
};

}  // namespace test

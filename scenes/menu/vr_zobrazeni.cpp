/*
 * Builds the controls for the headset's display settings and for two accessories, and connects
 * each control to a component added to the same panel. Data runs both ways: a control's listener
 * calls a method of its component, and the component is handed pointers to the toggle, slider and
 * texts it works with. BuildZobrazeniVR fills a panel the caller already has, while
 * BuildPrislusenstvi makes its own panel and the menu button that opens it. Components are added
 * before the controls, because the listeners are bound to them.
 */
#include "scenes/menu/vr_zobrazeni.h"

#include "_Skripty/VR/FeelReal/FeelRealSystem.h"
#include "_Skripty/VR/Flyser/FlyserManager.h"
#include "_Skripty/VR/Oculus/VR_OculusNastaveni.h"
#include "_Skripty/VR/Oculus/VR_RenderScaleNastaveni.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace scenes {
namespace {

using hra::VR_OculusNastaveni;
using hra::VR_RenderScaleNastaveni;

// Centre of the right column. The pairs of buttons stand 85 to either side, at 385 and 555, so at
// 160 wide they leave a gap of 10.
constexpr float kSloupec = 470;

eng::RectTransform& Rect(eng::Component* c) { return static_cast<eng::RectTransform&>(c->transform()); }

// The name serves as both the object's name and its caption, so a changed caption also changes
// what Find must look for.
eng::Button* Tlacitko(eng::GameObject* panel, const char* jmeno, eng::Vector2 kde, eng::Vector2 velikost = {160, 48}) {
    eng::Button* b = eng::DefaultControls::CreateButton(&panel->transform(), jmeno, jmeno);
    Rect(b).SetSizeDelta(velikost);
    Rect(b).SetAnchoredPosition(kde);
    if (auto* t = b->GetComponentInChildren<eng::Text>()) t->SetFontSize(22);
    return b;
}

eng::Text* Napis(eng::GameObject* panel, const char* text, const char* jmeno, eng::Vector2 kde) {
    eng::Text* t = eng::DefaultControls::CreateText(&panel->transform(), text, jmeno, {300, 40});
    t->SetFontSize(28);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    Rect(t).SetAnchoredPosition(kde);
    return t;
}

void Frekvence(eng::GameObject* panel, VR_OculusNastaveni& n) {
    eng::Toggle* t = eng::DefaultControls::CreateToggle(&panel->transform(), "Highest refresh rate", "Highest refresh rate");
    Rect(t).SetSizeDelta({300, 44});
    Rect(t).SetAnchoredPosition({kSloupec, 180});
    if (eng::Transform* popisek = t->transform().Find("Label")) popisek->GetComponent<eng::Text>()->SetFontSize(24);
    // The listener drops the new value it is passed. The component is given the toggle itself just
    // below.
    t->onValueChanged.AddSceneListener(&n, [](VR_OculusNastaveni& c, bool) { c.ProvedNejvyssiFrekvenciToggle(); });
    n.frekvence.toggle = t;
    n.frekvence.hodnota = Napis(panel, "...", "Refresh rate Value", {kSloupec, 135});
}

void Foveace(eng::GameObject* panel, VR_OculusNastaveni& n) {
    const struct {
        const char* jmeno;
        void (VR_OculusNastaveni::*proved)();
    } urovne[] = {{"Foveation off", &VR_OculusNastaveni::FFROff},
                  {"Foveation low", &VR_OculusNastaveni::FFRLow},
                  {"Foveation medium", &VR_OculusNastaveni::FFRMedium},
                  {"Foveation high", &VR_OculusNastaveni::FFRHigh}};
    // Two columns by i % 2 and two rows by i / 2: i = 2 gives x 385 and y 24, directly under i = 0
    // at y 80.
    for (int i = 0; i < 4; ++i) {
        eng::Button* b = Tlacitko(panel, urovne[i].jmeno, {kSloupec - 85 + 170.f * float(i % 2), 80.f - 56.f * float(i / 2)});
        // The method pointer is copied into the listener, since the table is local and gone by the
        // time of a click.
        OnClick(b, &n, [proved = urovne[i].proved](VR_OculusNastaveni& c) { (c.*proved)(); });
    }
}

void RenderScale(eng::GameObject* panel, VR_RenderScaleNastaveni& r) {
    eng::Slider* s = eng::DefaultControls::CreateSlider(&panel->transform(), "Render scale");
    // The range is set before the listener is added, so a change of value caused by the new limits
    // does not reach the component. The upper limit is read once here; a later change of maximalni
    // does not move the slider's end.
    s->SetMinValue(VR_RenderScaleNastaveni::kNejnizsi);
    s->SetMaxValue(r.maximalni);
    Rect(s).SetSizeDelta({260, 30});
    Rect(s).SetAnchoredPosition({kSloupec, -60});
    s->onValueChanged.AddSceneListener(&r, [](VR_RenderScaleNastaveni& c, float) { c.ProvedSlider(); });
    r.slider = s;
    r.text = Napis(panel, "100%", "Render scale Value", {kSloupec, -100});
    OnClick(Tlacitko(panel, "Render scale down", {kSloupec - 85, -150}), &r, [](VR_RenderScaleNastaveni& c) { c.ProvedTlacitko(-0.1f); });
    OnClick(Tlacitko(panel, "Render scale up", {kSloupec + 85, -150}), &r, [](VR_RenderScaleNastaveni& c) { c.ProvedTlacitko(0.1f); });
}

void Flyser(Stavitel& s, eng::GameObject* panel, hra::FlyserManager& f) {
    const struct {
        const char* jmeno;
        void (hra::FlyserManager::*proved)();
    } mista[] = {{"Mount right", &hra::FlyserManager::ProvedPozicePrava},
                 {"Mount left", &hra::FlyserManager::ProvedPoziceLeva},
                 {"Mount centre", &hra::FlyserManager::ProvedPoziceStredni},
                 {"Mount off", &hra::FlyserManager::ProvedVypni}};
    for (int i = 0; i < 4; ++i) {
        // Centres at -300, -100, 100 and 300; at 190 wide the buttons leave gaps of 10.
        eng::Button* b = Tlacitko(panel, mista[i].jmeno, {-300 + 200.f * float(i), 160}, {190, 56});
        OnClick(b, &f, [proved = mista[i].proved](hra::FlyserManager& c) { (c.*proved)(); });
    }
    // Must follow the loop, which creates this button. The result of Find is used without a test,
    // so the name here has to match the first entry of the table.
    s.Zaznam(panel).GUIVyber.vyber = &panel->transform().Find("Mount right")->gameObject();
    OnClick(Tlacitko(panel, "Camera pitch down", {-200, 70}, {260, 56}), &f, [](hra::FlyserManager& c) { c.ProvedNastaveniOffsetu(-5); });
    OnClick(Tlacitko(panel, "Camera pitch up", {200, 70}, {260, 56}), &f, [](hra::FlyserManager& c) { c.ProvedNastaveniOffsetu(5); });
    f.offsetText = Napis(panel, "-30", "Camera pitch", {0, 70});
}

void FeelReal(eng::GameObject* panel) {
    auto* m = panel->AddComponent<hra::FeelRealManager>();
    const struct {
        const char* jmeno;
        void (hra::FeelRealManager::*proved)();
    } volby[] = {{"Connect Bluetooth", &hra::FeelRealManager::ProvedPripojeniBluetooth},
                 {"Connect Wi-Fi", &hra::FeelRealManager::ProvedPripojeniWiFi},
                 {"Disconnect", &hra::FeelRealManager::ProvedOdpojeni}};
    for (int i = 0; i < 3; ++i) {
        // Centres at -280, 0 and 280, with gaps of 20 between buttons 260 wide.
        eng::Button* b = Tlacitko(panel, volby[i].jmeno, {-280 + 280.f * float(i), -60}, {260, 56});
        OnClick(b, m, [proved = volby[i].proved](hra::FeelRealManager& c) { (c.*proved)(); });
    }
    m->baterie = Napis(panel, "-", "Battery Value", {0, -130});
}

}  // namespace

void BuildZobrazeniVR(eng::GameObject* panel) {
    auto* n = panel->AddComponent<VR_OculusNastaveni>();
    Frekvence(panel, *n);
    Foveace(panel, *n);
    RenderScale(panel, *panel->AddComponent<VR_RenderScaleNastaveni>());
}

void BuildPrislusenstvi(Stavitel& s, eng::GameObject* menu) {
    eng::GameObject* panel = s.Panel(kPrislusenstvi, "ACCESSORY");
    auto* f = panel->AddComponent<hra::FlyserManager>();
    // Both curves are straight lines from -1 at -90 to 1 at 90, so 0 gives 0 and 45 gives 0.5.
    f->prubeh.nahoruDolu = eng::AnimationCurve::Linear(-90, -1, 90, 1);
    f->prubeh.naklon = eng::AnimationCurve::Linear(-90, -1, 90, 1);
    eng::Button* otevri = Tlacitko(menu, kPrislusenstvi, {-470, -220}, {300, 60});
    // The same constant names the panel at its creation and in this call, which ties the button to
    // its panel.
    otevri->onClick.AddSceneListener(s.pm, [](hra::PanelManager& m) { m.ZobrazPanel(kPrislusenstvi); });
    // The component gets the menu button's object, which lies outside its own panel.
    f->flyserTlacitko = &otevri->gameObject();
    Flyser(s, panel, *f);
    FeelReal(panel);
    eng::Button* zpet = Tlacitko(panel, "Back", {0, -260}, {360, 70});
    zpet->onClick.AddSceneListener(s.pm, [](hra::PanelManager& m) { m.ZobrazPanel(panel::kMenu); });
    s.Zpet(panel, zpet);
}

}  // namespace scenes

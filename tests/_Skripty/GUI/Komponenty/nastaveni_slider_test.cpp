// The sliders bound to the settings store: the first-run default per generation and device,
// loading without saving back, value texts and saving.
#include <functional>

#include "_Skripty/GUI/Komponenty/GUISliderNastaveni.h"
#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V2.h"
#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V3.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using VR = hra::VR_System::VR;

// Runs three generations of slider components against the settings store and checks the keys,
// texts and log lines they produce. Vytvor() configures a component while its object is off and
// then wakes it, because waking is when the first-run default is written and the stored value
// loaded. The device is chosen through two static flags, which must be set before that. Saving
// goes the other way: a test connects a slider's change event to Proved(), which writes the value.
class Slidery : public uitest::UiTest {
protected:
    Slidery() { eng::Prefs::DeleteAll(); }
    // The device flags are static, so a TV or headset chosen in one test would otherwise carry
    // over into the next.
    ~Slidery() override {
        hra::PlatformyManager::_tv = false;
        hra::VR_System::_vr = VR::Vypnuto;
    }

    // A component of its own object, set up before it wakes as a scene builder sets it.
    template <class T>
    T* Vytvor(const std::function<void(T&)>& nastav) {
        eng::GameObject* go = eng::GameObject::Create("Slider Nastaveni", root());
        go->SetActive(false);
        T* c = go->AddComponent<T>();
        // Runs before the object wakes, so the key, the defaults and the sliders must all be set
        // in here. Anything set after the call misses the first load.
        nastav(*c);
        go->SetActive(true);
        return c;
    }
    eng::Slider* NovySlider() { return eng::DefaultControls::CreateSlider(root()); }
    eng::Text* NovyText() { return eng::DefaultControls::CreateText(root(), ""); }
};

// Each generation's first-run default by device, under the key it uses, with its marker.
TEST_F(Slidery, FirstRunWritesTheDevicesDefaultUnderItsKeyWithItsMarker) {
    enum class Gen { V3, V2, V1 };
    // A TV wins over a headset: V3 with both uses k_TV and 0.3. V3 counts OculusGo as VR and
    // stores 0.6 under k_VR, while V2 gives it the ordinary 0.9. V2 and V1 keep the plain key on
    // every device tried here.
    const struct {
        Gen gen;
        bool tv;
        VR vr;
        const char* klic;
        float hodnota;
    } cases[] = {
        {Gen::V3, true, VR::Vypnuto, "k_TV", 0.3f},     {Gen::V3, false, VR::OculusQuest, "k_VR", 0.6f},
        {Gen::V3, false, VR::Vypnuto, "k", 0.9f},       {Gen::V3, true, VR::OculusQuest, "k_TV", 0.3f},
        {Gen::V3, false, VR::OculusGo, "k_VR", 0.6f},   {Gen::V2, true, VR::Vypnuto, "k", 0.3f},
        {Gen::V2, false, VR::OculusQuest, "k", 0.6f},   {Gen::V2, false, VR::OculusGo, "k", 0.9f},
        {Gen::V2, false, VR::Vypnuto, "k", 0.9f},       {Gen::V1, true, VR::Vypnuto, "k", 0.3f},
        {Gen::V1, false, VR::PimaxPortal, "k", 0.6f},   {Gen::V1, false, VR::Vypnuto, "k", 0.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.gen) << " tv " << c.tv << " vr " << int(c.vr));
        // Cases share keys, so a marker left by the previous one would suppress the default under
        // test.
        eng::Prefs::DeleteAll();
        tw.log().Clear();
        hra::PlatformyManager::_tv = c.tv;
        hra::VR_System::_vr = c.vr;
        if (c.gen == Gen::V3)
            Vytvor<hra::GUISliderNastaveni_V3>([](auto& s) {
                s.klic = "k";
                s.defaultni = {{true, 0.3f}, {true, 0.6f}, {true, 0.9f}};
            });
        if (c.gen == Gen::V2)
            Vytvor<hra::GUISliderNastaveni_V2>([](auto& s) {
                s.klic = "k";
                s.defaultni = {{true, 0.3f}, {true, 0.6f}, {true, 0.9f}};
            });
        if (c.gen == Gen::V1)
            Vytvor<hra::GUISliderNastaveni>([](auto& s) {
                s.klic = "k";
                s.defaultniHodnota = 0.9f;
                s.defaultniHodnotaOverride.TV = {true, 0.3f};
                // This generation's headset value sits in the OculusRift entry, and the
                // PimaxPortal case shows that it answers for another headset too.
                s.defaultniHodnotaOverride.OculusRift = {true, 0.6f};
            });
        EXPECT_FLOAT_EQ(eng::Prefs::GetFloat(c.klic, -1), c.hodnota);
        EXPECT_EQ(eng::Prefs::GetInt(std::string(c.klic) + "_defaultniNastaven"), 1);
        // Exactly one of the three keys may exist, so a default written under a second key as well
        // is caught.
        for (const char* jiny : {"k", "k_TV", "k_VR"})
            EXPECT_EQ(eng::Prefs::HasKey(jiny), std::string(jiny) == c.klic) << jiny;
        EXPECT_EQ(tw.log().Count("GUISlider: Prvni spusteni, nastavuji defaultni hodnotu"), 1);
    }
}

// The switch of the other devices gates the whole step, also on a TV; a written marker keeps
// every later start from writing, even when the scene's default changed.
TEST_F(Slidery, NoDefaultWithoutItsSwitchOrOnceItsMarkerIsWritten) {
    hra::PlatformyManager::_tv = true;
    auto* bez = Vytvor<hra::GUISliderNastaveni_V3>([](auto& s) {
        s.klic = "k";
        s.defaultni.TV = {true, 0.3f};
    });
    EXPECT_FALSE(eng::Prefs::HasKey("k_TV"));
    EXPECT_FALSE(eng::Prefs::HasKey("k"));
    EXPECT_FLOAT_EQ(bez->VratHodnotu(), 0);

    // Two components share one key. The first stores 0.4 and the marker, the second finds the
    // marker and leaves its 0.8 unused, so the log holds a single first-run line.
    for (float defaultni : {0.4f, 0.8f})
        Vytvor<hra::GUISliderNastaveni_V2>([defaultni](auto& s) {
            s.klic = "v2";
            s.defaultni.ostatni = {true, defaultni};
        });
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("v2"), 0.4f);
    EXPECT_EQ(tw.log().Count("Prvni spusteni"), 1);
}

// Loading sets every slider and text from the store and writes nothing back.
TEST_F(Slidery, LoadingShowsTheStoredValueAndNeitherLogsNorWrites) {
    eng::Prefs::SetFloat("k", 0.75f);
    // With the marker present the default of 0.1 must stay unused. If it were applied, the sliders
    // would show 0.1 instead of 0.75.
    eng::Prefs::SetInt("k_defaultniNastaven", 1);
    eng::Slider* a = NovySlider();
    eng::Slider* b = NovySlider();
    eng::Text* ta = NovyText();
    eng::Text* tb = NovyText();
    auto* s = Vytvor<hra::GUISliderNastaveni_V3>([&](auto& c) {
        c.klic = "k";
        c.defaultni.ostatni = {true, 0.1f};
        c.komponenty.slider = {a, b};
        c.hodnota.texty = {ta, tb};
        // Connected before waking, so a load that raised the change event would reach Proved(),
        // and its save would show up in the log. The captured reference is to the component
        // itself, which outlives this setup function.
        a->onValueChanged.AddListener([&c](float) { c.Proved(); });
    });
    EXPECT_FLOAT_EQ(a->value(), 0.75f);
    EXPECT_FLOAT_EQ(b->value(), 0.75f);
    EXPECT_EQ(ta->text(), "75%");
    EXPECT_EQ(tb->text(), "75%");
    // The store is changed behind the component's back, so 0.5 can reach the slider only if
    // NactiGUI() reads it again.
    eng::Prefs::SetFloat("k", 0.5f);
    s->NactiGUI();
    EXPECT_FLOAT_EQ(a->value(), 0.5f);
    EXPECT_EQ(tw.log().lines().size(), 0u);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("k"), 0.5f);
}

TEST_F(Slidery, ValueTextsFollowEachGenerationsFormat) {
    // The value has enough digits to tell the formats apart: times 10 with two decimals 7.559
    // becomes 7.56, as a percentage with one decimal 75.59 becomes 75.6%, and cut to a whole
    // number it is 75%.
    eng::Prefs::SetFloat("k", 0.7559f);
    eng::Slider* s3 = NovySlider();
    eng::Text* t3 = NovyText();
    Vytvor<hra::GUISliderNastaveni_V3>([&](auto& c) {
        c.klic = "k";
        c.komponenty.slider = {s3};
        c.hodnota = {{t3}, 10, 2, " x"};
    });
    eng::Slider* s2 = NovySlider();
    eng::Text* t2 = NovyText();
    Vytvor<hra::GUISliderNastaveni_V2>([&](auto& c) {
        c.klic = "k";
        c.komponenty.slider = s2;
        c.hodnota.desetinnaMista = 1;
        c.hodnota.komponenta = t2;
    });
    eng::Slider* s1 = NovySlider();
    eng::Text* t1 = NovyText();
    Vytvor<hra::GUISliderNastaveni>([&](auto& c) {
        c.klic = "k";
        // No marker is stored for this key, so the default step has to be off or it could replace
        // the 0.7559.
        c.nastavDefault = false;
        c.slider = s1;
        c.text = t1;
    });
    EXPECT_EQ(t3->text(), "7.56 x");
    EXPECT_EQ(t2->text(), "75.6%");
    EXPECT_EQ(t1->text(), "75%") << "the oldest generation truncates";
}

// Every generation saves the moved value with its log line; the newest saves the slider that
// moved, under its effective key, and brings the other sliders of the key to it.
TEST_F(Slidery, SavingWritesTheMovedValueAndLogsIt) {
    hra::VR_System::_vr = VR::OculusQuest;
    eng::Slider* a = NovySlider();
    eng::Slider* b = NovySlider();
    eng::Text* ta = NovyText();
    eng::Text* tb = NovyText();
    auto* s = Vytvor<hra::GUISliderNastaveni_V3>([&](auto& c) {
        c.klic = "citlivost";
        // With a headset set, the effective key is citlivost_VR. The switch of the other devices
        // stays off, so no first-run default is stored before the first move.
        c.defaultni.VR.aktivni = true;
        c.komponenty.slider = {a, b};
        c.hodnota.texty = {ta, tb};
    });
    for (eng::Slider* x : {a, b}) {
        eng::Ref<eng::Slider> pohnuty(x);
        // The event carries a bare number that does not say which slider moved, so each listener
        // passes its own slider along.
        x->onValueChanged.AddListener([s, pohnuty](float) { s->Proved(pohnuty.get()); });
    }
    // The second slider moves first, because saving the first in the list regardless would store
    // its old value. Moving the other one afterwards checks the opposite direction.
    b->SetValue(0.25f);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("citlivost_VR"), 0.25f);
    EXPECT_FLOAT_EQ(a->value(), 0.25f);
    EXPECT_EQ(ta->text(), "25%");
    EXPECT_EQ(tb->text(), "25%");
    EXPECT_TRUE(tw.log().Contains("GUISlider ukladam: citlivost_VR | 0.25"));
    a->SetValue(0.5f);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("citlivost_VR"), 0.5f);
    EXPECT_FLOAT_EQ(b->value(), 0.5f);
    EXPECT_FALSE(eng::Prefs::HasKey("citlivost"));

    eng::Slider* jeden = NovySlider();
    auto* v1 = Vytvor<hra::GUISliderNastaveni>([&](auto& c) {
        c.klic = "stary";
        c.nastavDefault = false;
        c.slider = jeden;
    });
    jeden->onValueChanged.AddListener([v1](float) { v1->Proved(); });
    // 0.125 is exact in binary, so the log can show it without rounding digits.
    jeden->SetValue(0.125f);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("stary"), 0.125f);
    EXPECT_TRUE(tw.log().Contains("GUISlider ukladam: stary | 0.125"));

    // With no slider there is no value to save, so Proved() must return without creating the key.
    auto* prazdny = Vytvor<hra::GUISliderNastaveni_V3>([](auto& c) { c.klic = "nic"; });
    prazdny->Proved();
    EXPECT_FALSE(eng::Prefs::HasKey("nic"));
}

}  // namespace

// Scene object utilities: timed destruction, objects kept across loads, changes by lifecycle,
// chance, delay, touch and date, following objects, once-ever call lists, renderers by tag,
// the time scale and parallax.
#include <gtest/gtest.h>

#include "_Skripty/Gameobject/AutoDestroy.h"
#include "_Skripty/Gameobject/NastavGameobject.h"
#include "_Skripty/Managery/MeshRendererManager.h"
#include "_Skripty/Managery/ParalaxManager.h"
#include "_Skripty/Managery/ProvedJednouManager.h"
#include "_Skripty/Metody/MetodyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/render/renderer.h"
#include "engine/store/prefs.h"
#include "engine/ui/default_controls.h"
#include "engine/util/random.h"
#include "tests/support/test_world.h"

namespace {

using hra::NastavGameobject;
using Nastav = NastavGameobject::Nastav;
using Auto = NastavGameobject::AutoProvadeni;

// The tests change the time scale, the VR mode and the clock hook, all of them static, so they
// would carry over into the next test if TearDown did not put them back.
class Utility : public ::testing::Test {
protected:
    // Runs while tw and its objects still exist, since members are destroyed only after TearDown.
    void TearDown() override {
        eng::ShutdownInput();
        eng::Time::SetTimeScale(1);
        hra::NastavGameobjectDatum::mistniCas = nullptr;
        hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
    }
    // A component on an inactive object, set up by the caller before it wakes.
    template <class T>
    T* Neaktivni(const char* jmeno, eng::Transform* rodic = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(jmeno, rodic);
        // Deactivating before AddComponent is what holds the wake-up back. In the other order the
        // component would wake with its default fields, before the caller could set them.
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    test::TestWorld tw;
};

TEST_F(Utility, AutoDestroyAndDontDestroy) {
    // With no objekt set, the component destroys its own object after cas seconds; the second one
    // below names Cil and so destroys that instead.
    auto* a = Neaktivni<hra::AutoDestroy>("Vybuch");
    a->cas = 1;
    // A Ref turns false once its object is destroyed, so the later checks don't have to touch a
    // dangling pointer.
    eng::Ref<eng::GameObject> vybuch(&a->gameObject());
    eng::Ref<eng::GameObject> cil(eng::GameObject::Create("Cil"));
    auto* b = Neaktivni<hra::AutoDestroy>("Jiny");
    b->objekt = cil.get();
    b->cas = 1;
    eng::GameObject* trvaly = eng::GameObject::Create("Trvaly");
    trvaly->SetActive(false);
    trvaly->AddComponent<hra::DontDestroy>();
    tw.Register("Jina", [] { eng::GameObject::Create("Obsah"); });
    vybuch->SetActive(true);
    b->gameObject().SetActive(true);
    trvaly->SetActive(true);
    // Both delays are 1 s: at 0.9 s nothing may be gone yet, and at 0.9 + 0.2 = 1.1 s both targets
    // must be.
    tw.StepSeconds(0.9);
    EXPECT_TRUE(vybuch);
    EXPECT_TRUE(cil);
    tw.StepSeconds(0.2);
    EXPECT_FALSE(vybuch);
    EXPECT_FALSE(cil) << "the object it names";
    EXPECT_TRUE(b->gameObject().activeSelf()) << "its own object stays";
    eng::Ref<eng::GameObject> t(trvaly);
    tw.Load("Jina");
    EXPECT_TRUE(t) << "kept across the load";
}

TEST_F(Utility, NastavGameobjectAppliesEachSettingToItsObjects) {
    // One setting with the state before and the state expected after; Prepni appears twice because
    // it has to work in both directions.
    struct Case {
        Nastav nastav;
        bool pred;
        bool po;  // active after; Destroy: gone
    };
    const Case cases[] = {{Nastav::Aktivuj, false, true}, {Nastav::Deaktivuj, true, false}, {Nastav::Prepni, true, false},
                          {Nastav::Prepni, false, true}, {Nastav::Destroy, true, false}};
    for (const Case& c : cases) {
        eng::GameObject* seznam = eng::GameObject::Create("Seznam");
        eng::GameObject* podleJmena = eng::GameObject::Create("PodleJmena");
        eng::GameObject* podleTagu = eng::GameObject::Create("PodleTagu");
        podleTagu->SetTag("Player");
        auto* n = eng::GameObject::Create("Nastav")->AddComponent<NastavGameobject>();
        n->nastaveni = c.nastav;
        // The null entry here, and the name and tag below that match nothing, check that Proved
        // passes over them and still handles the remaining targets.
        n->gameobjekty = {seznam, nullptr};
        n->nastavPodleJmena = {"PodleJmena", "Nikdo"};
        n->nastavPodleTagu = {"Player", "Zadny"};
        for (eng::GameObject* go : {seznam, podleJmena, podleTagu}) go->SetActive(c.pred);
        // Only active objects are found by name and tag.
        if (!c.pred) podleJmena->SetActive(true), podleTagu->SetActive(true);
        // Taken before Proved, so that the Destroy case can be checked through them afterwards.
        eng::Ref<eng::GameObject> refs[] = {seznam, podleJmena, podleTagu};
        n->Proved();
        // The step comes before the checks so that a destruction put off to the end of the frame
        // is done by then.
        tw.Step();
        if (c.nastav == Nastav::Destroy) {
            for (auto& r : refs) EXPECT_FALSE(r);
            EXPECT_TRUE(tw.log().Contains("Destroy: PodleJmena"));
        } else {
            EXPECT_EQ(refs[0]->activeSelf(), c.po) << int(c.nastav);
            // With pred false the two looked-up objects were switched on beforehand, so they don't
            // start from the state in the table. For Prepni from false, the listed object goes to
            // true but these two go to false, hence only the listed one is compared.
            if (c.pred) {
                EXPECT_EQ(refs[1]->activeSelf(), c.po) << int(c.nastav);
                EXPECT_EQ(refs[2]->activeSelf(), c.po) << int(c.nastav);
            }
        }
        // The next round creates objects with the same names and tag. Any left over could be found
        // in place of the new ones, so they are removed at once rather than at the end of a frame.
        for (auto& r : refs)
            if (r) eng::DestroyImmediate(r.get());
        eng::DestroyImmediate(&n->gameObject());
    }
}

// Names and tags are looked up once: a second run toggles each found object once more.
TEST_F(Utility, NastavGameobjectResolvesOnceAndTogglesItselfWithoutLists) {
    eng::GameObject* cil = eng::GameObject::Create("Cil");
    auto* n = eng::GameObject::Create("Nastav")->AddComponent<NastavGameobject>();
    n->nastaveni = Nastav::Prepni;
    n->nastavPodleJmena = {"Cil"};
    n->Proved();
    EXPECT_FALSE(cil->activeSelf());
    n->Proved();
    EXPECT_TRUE(cil->activeSelf()) << "found when active, kept when not";
    // The object found by name has been added to the component's own list, which is how the second
    // run could reach it while it was inactive.
    EXPECT_EQ(n->gameobjekty.size(), 1u);
    // This run would expose a repeated lookup. Cil is active again, so it could be found a second
    // time, listed twice and toggled twice, which would leave it active.
    n->Proved();
    EXPECT_FALSE(cil->activeSelf());

    // With no list, names or tags, the setting falls on the component's own object.
    auto* sam = eng::GameObject::Create("Sam")->AddComponent<NastavGameobject>();
    sam->nastaveni = Nastav::Prepni;
    sam->Proved();
    EXPECT_FALSE(sam->gameObject().activeSelf());
}

TEST_F(Utility, NastavGameobjectByChance) {
    int provedeno = 0;
    // A fixed seed makes the sequence of draws the same on each run, so the bounds below can't
    // fail by bad luck on one run and pass on another.
    eng::Random::InitState(7);
    for (int i = 0; i < 1000; ++i) {
        auto* n = eng::GameObject::Create("Nastav")->AddComponent<NastavGameobject>();
        n->nastaveni = Nastav::Deaktivuj;
        n->sanceNaProvedeni = 0.3f;
        n->Proved();
        // The component has no targets and therefore deactivates itself, so its own inactive state
        // tells that the draw let it run.
        provedeno += !n->gameObject().activeSelf();
        eng::DestroyImmediate(&n->gameObject());
    }
    // A chance of 0.3 over 1000 tries gives 300 expected runs. The bounds leave 50 either way,
    // more than three standard deviations of about 14.5.
    EXPECT_GT(provedeno, 250);
    EXPECT_LT(provedeno, 350);
}

// Real time: the delay runs out while the game is paused; destroying stops it.
TEST_F(Utility, NastavGameobjectDelayRunsInRealTimeAndStopsWithItsComponent) {
    eng::GameObject* cil = eng::GameObject::Create("Cil");
    cil->SetActive(false);
    auto* n = eng::GameObject::Create("Nastav")->AddComponent<NastavGameobject>();
    // The setting stays at its default, which activates the targets, so cil turning active marks
    // the moment of the run.
    n->gameobjekty = {cil};
    n->casProvedeni = 2;
    // At scale 0 a delay counted in game time would not advance at all. In real time the 2 s are
    // still running at 1.9 s and over at 2.1 s.
    eng::Time::SetTimeScale(0);
    n->Proved();
    tw.StepSeconds(1.9);
    EXPECT_FALSE(cil->activeSelf());
    tw.StepSeconds(0.2);
    EXPECT_TRUE(cil->activeSelf());

    cil->SetActive(false);
    n->Proved();
    tw.StepSeconds(1);
    // Only the component is destroyed, 1 s into its 2 s delay. The 2 s stepped afterwards bring
    // the total to 3 s, so a surviving delay would have activated cil by then.
    eng::DestroyImmediate(n);
    tw.StepSeconds(2);
    EXPECT_FALSE(cil->activeSelf()) << "stopped on destroy";
}

// Each mode is taken through the same five phases, and the table says in which of them the
// component must act.
TEST_F(Utility, NastavGameobjectOnLifecycleAndFirstTouch) {
    struct Case {
        Auto kdy;
        bool probehlo[5];  // woken, first frame, first touch, disabled, enabled again
    };
    // Awake and OnEnable both act on waking, but only OnEnable acts again on the second
    // activation. Start waits for the first frame, and Dotykem for the scripted touch.
    const Case cases[] = {{Auto::Vypnuto, {0, 0, 0, 0, 0}},   {Auto::Awake, {1, 0, 0, 0, 0}},
                          {Auto::Start, {0, 1, 0, 0, 0}},     {Auto::Dotykem, {0, 0, 1, 0, 0}},
                          {Auto::OnEnable, {1, 0, 0, 0, 1}},  {Auto::OnDisable, {0, 0, 0, 1, 0}}};
    for (const Case& c : cases) {
        eng::InputSystem::Install();
        std::string error;
        // The script's times are given on this clock, so the present value is added. The touch
        // goes down 0.5 s and up 0.6 s from now, after the first single step and within the 0.7 s
        // stepped later.
        const float ted = eng::Time::realtimeSinceStartup();
        ASSERT_TRUE(eng::ScriptedInput::Install(std::to_string(ted + 0.5f) + " touch down 0 10 10\n" +
                                                    std::to_string(ted + 0.6f) + " touch up 0 10 10\n",
                                                error))
            << error;
        eng::GameObject* cil = eng::GameObject::Create("Cil");
        cil->SetActive(false);
        auto* n = Neaktivni<NastavGameobject>("Nastav");
        n->autoProvadeni = c.kdy;
        n->gameobjekty = {cil};
        // Whether it ran since the last look.
        auto probehlo = [cil] {
            const bool a = cil->activeSelf();
            // Switching cil off again makes each look report one phase only; otherwise a run on
            // waking would also count in the later columns.
            cil->SetActive(false);
            return a;
        };
        n->gameObject().SetActive(true);
        EXPECT_EQ(probehlo(), c.probehlo[0]) << int(c.kdy);
        tw.Step();
        EXPECT_EQ(probehlo(), c.probehlo[1]) << int(c.kdy);
        tw.StepSeconds(0.7);
        EXPECT_EQ(probehlo(), c.probehlo[2]) << int(c.kdy);
        n->gameObject().SetActive(false);
        EXPECT_EQ(probehlo(), c.probehlo[3]) << int(c.kdy);
        n->gameObject().SetActive(true);
        EXPECT_EQ(probehlo(), c.probehlo[4]) << int(c.kdy);
        // The component is still active here, so the OnDisable mode may act once more while it is
        // destroyed. It therefore goes before cil, which it points to.
        eng::DestroyImmediate(&n->gameObject());
        eng::DestroyImmediate(cil);
        eng::ShutdownInput();
    }
}

// std::tm counts years from 1900 and months from 0, so Den(2016, 9, 20) stores 116 and 8. The last
// two arguments are hours and seconds, with minutes left at 0: 23, 59 means 23:00:59.
std::tm Den(int rok, int mesic, int den, int hodina = 0, int sekunda = 0) {
    std::tm t{};
    t.tm_year = rok - 1900;
    t.tm_mon = mesic - 1;
    t.tm_mday = den;
    t.tm_hour = hodina;
    t.tm_sec = sekunda;
    return t;
}

TEST_F(Utility, NastavGameobjectDatumByTheLocalDate) {
    // Static, so that the lambda below can read it without a capture; each round changes the date
    // through it.
    static std::tm ted;
    hra::NastavGameobjectDatum::mistniCas = [] { return ted; };
    struct Case {
        std::tm kdy;
        bool dosazeno;
    };
    // The date is not set in the test, so the component's default applies. Midnight at the start
    // of 20 September 2016 does not count as reached, while one second later does.
    const Case cases[] = {{Den(2016, 9, 19, 23, 59), false}, {Den(2016, 9, 20), false},
                          {Den(2016, 9, 20, 0, 1), true}, {Den(2026, 1, 1), true}};
    for (const Case& c : cases) {
        ted = c.kdy;
        eng::GameObject* objekty[4];
        const char* jmena[] = {"ZobrazNesplneno", "SkryjNesplneno", "ZobrazSplneno", "SkryjSplneno"};
        for (int i = 0; i < 4; ++i) {
            objekty[i] = eng::GameObject::Create(jmena[i]);
            // Objects to be shown start hidden and those to be hidden start shown, so each action
            // is visible as a change. With the date reached, 2 appears and 3 disappears, while 0
            // and 1 keep their state.
            objekty[i]->SetActive(i % 2 == 1);
        }
        auto* d = eng::GameObject::Create("Datum")->AddComponent<hra::NastavGameobjectDatum>();
        d->objektyProZobrazeniNesplneno = {objekty[0]};
        d->objektyProSkrytiNesplneno = {objekty[1]};
        d->objektyProZobrazeniSplneno = {objekty[2]};
        d->objektyProSkrytiSplneno = {objekty[3], nullptr};
        // Two rounds expect each message, so without clearing, the line of an earlier round would
        // satisfy the check.
        tw.log().Clear();
        tw.Step();
        EXPECT_EQ(objekty[0]->activeSelf(), !c.dosazeno);
        EXPECT_EQ(objekty[1]->activeSelf(), c.dosazeno);
        EXPECT_EQ(objekty[2]->activeSelf(), c.dosazeno);
        EXPECT_EQ(objekty[3]->activeSelf(), !c.dosazeno);
        EXPECT_TRUE(tw.log().Contains(c.dosazeno ? "NastavPodleDatumu: Datum dosazeno" : "NastavPodleDatumu: Datum nedosazeno"));
        for (eng::GameObject* go : objekty) eng::DestroyImmediate(go);
        eng::DestroyImmediate(&d->gameObject());
    }
}

// The running test counts as a build: the Build and BuildEditor modes act, while the three editor
// modes must leave the object alone.
TEST_F(Utility, SynchronizujGameobjectFollowsEnablingInBuilds) {
    using Typ = hra::SynchronizujGameobject::TypSpousteni;
    struct Case {
        Typ typ;
        bool opacne;
        bool poZapnuti, poVypnuti;  // the object's state; -: unchanged from false
        bool plati;
    };
    const Case cases[] = {{Typ::BuildEditor, false, true, false, true}, {Typ::Build, true, false, true, true},
                          {Typ::Editor, false, false, false, false}, {Typ::EditorHraje, false, false, false, false},
                          {Typ::EditorNehraje, false, false, false, false}};
    for (const Case& c : cases) {
        eng::GameObject* o = eng::GameObject::Create("O");
        // The object starts in the state opposite to the one enabling should give. With
        // opacneChovani it starts active, is switched off by enabling and comes back on disabling,
        // so both steps show a change.
        o->SetActive(c.opacne);
        auto* s = Neaktivni<hra::SynchronizujGameobject>("Sync");
        s->spousteni = c.typ;
        s->opacneChovani = c.opacne;
        s->objekt = {o, nullptr};
        const bool pred = o->activeSelf();
        s->gameObject().SetActive(true);
        EXPECT_EQ(o->activeSelf(), c.plati ? c.poZapnuti : pred) << int(c.typ);
        s->gameObject().SetActive(false);
        EXPECT_EQ(o->activeSelf(), c.plati ? c.poVypnuti : pred) << int(c.typ);
        eng::DestroyImmediate(o);
        eng::DestroyImmediate(&s->gameObject());
    }
}

// One child renderer starts on and one off, and the manager is switched on and then off, since its
// two moments are OnEnable and OnDisable.
TEST_F(Utility, MeshRendererManagerHidesAndShowsTheRenderersItSwitchedOff) {
    using M = hra::MeshRendererManager::Moznosti;
    struct Case {
        M schovej, zobraz;
        bool vr, jenVR;
        bool poZapnuti, poVypnuti;  // the renderer that was on
    };
    // With both moments at OnEnable the renderer ends hidden and stays so. The fourth row limits
    // the manager to VR while VR is off, so the renderer stays on throughout; the fifth turns VR
    // on and the limit no longer holds it back.
    const Case cases[] = {{M::OnEnable, M::OnEnable, false, false, false, false},
                          {M::OnEnable, M::OnDisable, false, false, false, true},
                          {M::OnDisable, M::OnEnable, false, false, true, false},
                          {M::OnEnable, M::OnDisable, false, true, true, true},
                          {M::OnEnable, M::OnDisable, true, true, false, true}};
    for (const Case& c : cases) {
        hra::VR_System::_vr = c.vr ? hra::VR_System::VR::OculusQuest : hra::VR_System::VR::Vypnuto;
        eng::GameObject* hrac = eng::GameObject::Create("Hrac");
        // The manager is handed no renderers; it reaches them through this tag on their parent,
        // which must be in place before the manager is activated.
        hrac->SetTag("Player");
        auto* zapnuty = eng::GameObject::Create("Telo", &hrac->transform())->AddComponent<eng::MeshRenderer>();
        auto* vypnuty = eng::GameObject::Create("Stin", &hrac->transform())->AddComponent<eng::MeshRenderer>();
        // Showing must bring back only what the manager itself hid, so a renderer that was off
        // beforehand must not be switched on with the others.
        vypnuty->SetEnabled(false);
        auto* m = Neaktivni<hra::MeshRendererManager>("Renderery");
        m->schovej = c.schovej;
        m->zobraz = c.zobraz;
        m->omezeni.VR = c.jenVR;
        m->gameObject().SetActive(true);
        EXPECT_EQ(zapnuty->enabled(), c.poZapnuti);
        m->gameObject().SetActive(false);
        EXPECT_EQ(zapnuty->enabled(), c.poVypnuti);
        EXPECT_FALSE(vypnuty->enabled()) << "one that was off stays off";
        eng::DestroyImmediate(hrac);
        eng::DestroyImmediate(&m->gameObject());
    }
}

TEST_F(Utility, TimescaleManagerAtItsMoment) {
    using A = hra::TimescaleManager::AutoProvadeni;
    for (A kdy : {A::Vypnuto, A::Awake, A::Start}) {
        // The previous round ends at 0.25, which would spoil the comparison with 1 below.
        eng::Time::SetTimeScale(1);
        auto* t = Neaktivni<hra::TimescaleManager>("Cas");
        t->autoProvadeni = kdy;
        t->timeScale = 0.5f;
        t->gameObject().SetActive(true);
        // Activation alone is enough for Awake; Start needs the step that follows, and Vypnuto
        // acts only when Proved is called.
        EXPECT_EQ(eng::Time::timeScale(), kdy == A::Awake ? 0.5f : 1.f);
        tw.Step();
        EXPECT_EQ(eng::Time::timeScale(), kdy == A::Vypnuto ? 1.f : 0.5f);
        // The argument wins over the timeScale field, which still holds 0.5.
        t->Proved(0.25f);
        EXPECT_EQ(eng::Time::timeScale(), 0.25f);
        eng::DestroyImmediate(&t->gameObject());
    }
}

TEST_F(Utility, MetodyManagerLimitsAndIgnoresCallsDuringItsDelay) {
    auto* m = eng::GameObject::Create("Metody")->AddComponent<hra::MetodyManager>();
    int volano = 0;
    m->metoda.AddListener([&] { ++volano; });
    // Both options are a switch with a value: at most one run here, and a delay of 1 s below.
    m->pocetProvedeni = {true, 1};
    m->cekani = {true, 1};
    // The delay has to run out at scale 0 too, so it is counted in real time.
    eng::Time::SetTimeScale(0);
    m->Proved();
    EXPECT_TRUE(m->CekamNaProvedeni());
    m->Proved();
    tw.StepSeconds(1.1);
    EXPECT_EQ(volano, 1) << "the second call was ignored, not queued";
    EXPECT_FALSE(m->CekamNaProvedeni());
    // No delay is running now, so this call can only be stopped by the limit of one run.
    m->Proved();
    tw.StepSeconds(1.1);
    EXPECT_EQ(volano, 1) << "at most once";
    EXPECT_EQ(m->KolikratProvedeno(), 1);
}

TEST_F(Utility, ProvedJednouManagerRunsOncePerNameAndInstallation) {
    // The mark is kept in the settings store, so one left there by an earlier test would block
    // even the first round.
    eng::Prefs::DeleteAll();
    auto* canvas = eng::DefaultControls::CreateCanvas("Canvas");
    auto* pm = eng::GameObject::Create("PanelManager")->AddComponent<hra::PanelManager>();
    eng::GameObject* panel = &eng::DefaultControls::CreatePanel(&canvas->transform(), "Novinky")->gameObject();
    hra::PanelManager::Panely z;
    z.panel = panel;
    pm->panely.push_back(z);
    int kliknuto = 0;
    std::vector<int> poradi;
    // All three objects are named Jednou, and only the first may act. The second has no panel and
    // the third has one again, so the mark is tested both with and without it.
    for (int i = 0; i < 3; ++i) {
        const bool sPanelem = i != 1;
        eng::GameObject* odznak = eng::GameObject::Create("Odznak");
        odznak->SetActive(false);
        eng::Button* b1 = eng::DefaultControls::CreateButton(&canvas->transform(), "A", "A");
        eng::Button* b2 = eng::DefaultControls::CreateButton(&canvas->transform(), "B", "B");
        b1->onClick.AddListener([&] { poradi.push_back(1); ++kliknuto; });
        b2->onClick.AddListener([&] { poradi.push_back(2); });
        auto* j = Neaktivni<hra::ProvedJednouManager>("Jednou");
        // The buttons are pressed in list order and the null between them is passed over, which
        // poradi records as 1, 2.
        j->tlacitka = {b1, nullptr, b2};
        if (sPanelem) j->panelManager = {panel, pm};
        j->zobraz = {odznak};
        j->gameObject().SetActive(true);
        tw.Step();
        // The badge starts inactive in each round, so it becomes active only where the manager
        // really ran.
        EXPECT_EQ(odznak->activeSelf(), i == 0) << i;
        eng::DestroyImmediate(&j->gameObject());
        eng::DestroyImmediate(odznak);
    }
    EXPECT_EQ(kliknuto, 1) << "a second object of the same name shares the mark";
    EXPECT_EQ(poradi, (std::vector<int>{1, 2}));
    EXPECT_EQ(pm->SoucasnyPanel()->JmenoPanelu(), "Novinky");
    // The key is made of a fixed prefix and the object's name, so renaming the object would start
    // it afresh.
    EXPECT_EQ(eng::Prefs::GetInt("ProvedJednouManager_Jednou"), 1);
    auto* jiny = Neaktivni<hra::ProvedJednouManager>("Jiny");
    int metody = 0;
    jiny->metody.AddSceneListener(jiny, [&](hra::ProvedJednouManager&) { ++metody; });
    jiny->gameObject().SetActive(true);
    tw.Step();
    EXPECT_EQ(metody, 1) << "another name has its own mark";
}

// A layer moves by the camera's angle times its multiplier, measured from where it stood when the
// manager woke.
TEST_F(Utility, ParalaxMovesLayersByTheClampedTurn) {
    eng::GameObject* kamera = eng::GameObject::Create("Kamera");
    eng::GameObject* vrstva = eng::GameObject::Create("Vrstva");
    vrstva->transform().SetPosition({1, 2, 50});
    auto* p = Neaktivni<hra::ParalaxManager>("Paralaxa");
    p->ridici = &kamera->transform();
    hra::ParalaxManager::PlochaNastaveni plocha;
    plocha.nasobicPosun = 0.5f;
    plocha.plocha = &vrstva->transform();
    p->plocha = {plocha};
    p->gameObject().SetActive(true);
    struct Case {
        eng::Vector3 euler;
        eng::Vector3 kde;
    };
    // Turning right (positive yaw) is a positive horizontal angle; looking down a negative one.
    const Case cases[] = {{{0, 0, 0}, {1, 2, 50}},       {{0, 4, 0}, {3, 2, 50}},  {{0, -30, 0}, {-4, 2, 50}},
                          {{8, 0, 0}, {1, -2, 50}},      {{-20, 0, 0}, {1, 7, 50}}, {{-20, 40, 0}, {6, 7, 50}}};
    // The rounds share one layer without a reset, so they also show that offsets don't add up: x
    // is back at 1 right after the round that ended at -4.
    for (const Case& c : cases) {
        kamera->transform().SetEulerAngles(c.euler);
        tw.Step();
        const eng::Vector3 kde = vrstva->transform().position();
        EXPECT_NEAR(kde.x, c.kde.x, 1e-3) << c.euler.x << " " << c.euler.y;
        EXPECT_NEAR(kde.y, c.kde.y, 1e-3) << c.euler.x << " " << c.euler.y;
        EXPECT_NEAR(kde.z, c.kde.z, 1e-3);
    }
    // The result is the horizontal angle followed by the vertical one, so straight up gives 0 and
    // 90.
    EXPECT_EQ(hra::ParalaxManager::Uhly({0, 1, 0}), eng::Vector2(0, 90));
    EXPECT_EQ(hra::ParalaxManager::Uhly({0, 0, 0}), eng::Vector2(0, 0)) << "no direction";
}

}  // namespace

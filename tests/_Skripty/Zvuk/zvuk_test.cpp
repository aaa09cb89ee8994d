// Scene sound components heard through the recording backend, with seeded random.
#include <gtest/gtest.h>

#include <vector>

#include "_Skripty/Zvuk/Zvuk.h"
#include "_Skripty/Zvuk/ZvukEvent.h"
#include "_Skripty/Zvuk/ZvukManager.h"
#include "_Skripty/Zvuk/ZvukPodleVelikosti.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace {

// Tests recognise clips by name, so the sound itself can be silence.
eng::AudioClipPtr Klip(const char* jmeno) {
    std::vector<float> ticho(200, 0.f);
    return eng::AudioClip::Create(jmeno, ticho, 1, 1000);
}

// All sounds go through one source into the recording backend, whose list of plays is what the
// tests read. The source does not play by itself, and the list is cleared after the first frame,
// so each test starts from no plays.
class ZvukTest : public ::testing::Test {
protected:
    ZvukTest() {
        go = eng::GameObject::Create("Zvuky");
        zdroj = go->AddComponent<eng::AudioSource>();
        zdroj->SetPlayOnAwake(false);
        tw.Step();
        Rec().ClearPlays();
    }
    // The time scale is global; without this a test that paused the game would leave the next one
    // paused.
    ~ZvukTest() override { eng::Time::SetTimeScale(1); }
    static eng::RecordingBackend& Rec() { return *eng::AudioSystem::Get().recording(); }
    static std::vector<std::string> Hrane() {
        std::vector<std::string> v;
        for (const auto& p : Rec().plays()) v.push_back(p.clip->name());
        return v;
    }
    // Each call adds another Zvuk component to the same object, all sharing the one source.
    hra::Zvuk* Zvuk(std::vector<eng::AudioClipPtr> klipy, float zpozdeni = 0) {
        auto* z = go->AddComponent<hra::Zvuk>();
        z->zvuk = std::move(klipy);
        z->zpozdeni = zpozdeni;
        z->audioSource = zdroj;
        return z;
    }

    // The fixed seed makes the random clips, volumes and chances repeat from run to run.
    test::TestWorld tw{3};
    eng::GameObject* go = nullptr;
    eng::AudioSource* zdroj = nullptr;
};

TEST_F(ZvukTest, DelayCountsRealTimeEvenWhilePaused) {
    const struct {
        float zpozdeni;
        int snimkuPredPrehranim;  // frames after Proved before it sounds
    } cases[] = {{0.01f, 0}, {0.5f, 45}};
    // The delay of 0.01 s is expected to sound within the Proved call itself. The delay of 0.5 s
    // takes about 45 frames, which means 90 frames a second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zpozdeni);
        Rec().ClearPlays();
        eng::Time::SetTimeScale(0);
        Zvuk({Klip("a")}, c.zpozdeni)->Proved();
        if (c.snimkuPredPrehranim > 0) {
            // After 44 frames nothing may have sounded; two more frames reach past the 45th and
            // leave one frame for rounding.
            tw.Step(c.snimkuPredPrehranim - 1);
            EXPECT_TRUE(Rec().plays().empty());
            tw.Step(2);
        }
        EXPECT_EQ(Hrane(), std::vector<std::string>{"a"});
    }
}

TEST_F(ZvukTest, OneShotAtARandomVolumeOrTheSourcesOwnClip) {
    hra::Zvuk* z = Zvuk({Klip("a"), Klip("b")});
    z->hlasitostOneShot = {0.2f, 0.4f};
    for (int i = 0; i < 20; ++i) z->Proved();
    auto plays = Rec().plays();
    ASSERT_EQ(plays.size(), 20u);
    int a = 0;
    for (const auto& p : plays) {
        EXPECT_TRUE(p.oneShot);
        EXPECT_GE(p.volume, 0.2f);
        EXPECT_LE(p.volume, 0.4f);
        // The comparison adds 1 for clip "a" and 0 for "b". A count strictly between 0 and 20
        // shows that both clips were picked.
        a += p.clip->name() == "a";
    }
    EXPECT_GT(a, 0);
    EXPECT_LT(a, 20);

    // In the Normalni kind the clip is set on the source and plays at the source's own volume, so
    // 0.7 is expected although the one-shot range ends at 0.4.
    zdroj->SetVolume(0.7f);
    z->typZvuku = hra::Zvuk::TypZvuku::Normalni;
    z->zvuk = {Klip("c")};
    z->Proved();
    EXPECT_EQ(zdroj->clip()->name(), "c");
    EXPECT_TRUE(zdroj->isPlaying());
    EXPECT_FLOAT_EQ(Rec().plays().back().volume, 0.7f);
}

TEST_F(ZvukTest, EmptyListStopsTheSource) {
    zdroj->SetClip(Klip("hraje"));
    zdroj->Play();
    // Having nothing to play is not ignored: the running sound stops and the source loses its
    // clip.
    Zvuk({})->Proved();
    EXPECT_FALSE(zdroj->isPlaying());
    EXPECT_FALSE(zdroj->clip());
}

TEST_F(ZvukTest, AutomaticPlayAtTheChosenMoment) {
    using A = hra::Zvuk::AutoProvadeni;
    // The three numbers are running totals after activation, after one frame, and after switching
    // off and on again. Zapnuti is the one kind that sounds again on re-enabling, giving 1, 1, 2.
    const struct {
        A kdy;
        std::size_t poVytvoreni, poPrvnimSnimku, poZnovuZapnuti;
    } cases[] = {{A::Vypnuto, 0, 0, 0}, {A::Vytvoreni, 1, 1, 1}, {A::PrvniSnimek, 0, 1, 1}, {A::Zapnuti, 1, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kdy));
        Rec().ClearPlays();
        eng::GameObject* o = eng::GameObject::Create("Auto");
        // The moment is chosen while the object is inactive, since Vytvoreni and Zapnuti act
        // during activation itself. Objects from earlier rows stay in the scene but add no plays,
        // as nothing switches them again.
        o->SetActive(false);
        auto* z = o->AddComponent<hra::Zvuk>();
        z->zvuk = {Klip("a")};
        z->audioSource = zdroj;
        z->autoProvadeni = c.kdy;
        o->SetActive(true);
        EXPECT_EQ(Rec().plays().size(), c.poVytvoreni);
        tw.Step();
        EXPECT_EQ(Rec().plays().size(), c.poPrvnimSnimku);
        o->SetActive(false);
        o->SetActive(true);
        EXPECT_EQ(Rec().plays().size(), c.poZnovuZapnuti);
    }
}

TEST_F(ZvukTest, EventPlaysByNameAndStaysSilentWhilePausedUnlessUnscaled) {
    auto* jiny = eng::GameObject::Create("Jiny")->AddComponent<eng::AudioSource>();
    jiny->SetPlayOnAwake(false);
    eng::GameObject* o = eng::GameObject::Create("Event");
    o->SetActive(false);
    auto* e = o->AddComponent<hra::ZvukEvent>();
    e->audioSource = zdroj;
    // Each entry holds a name, a volume range, clips and an optional source of its own. Equal
    // range ends fix the volume, so "klik" must sound at exactly 0.5. "nic" has no clips and
    // "neni" has no entry, so four calls give two plays.
    e->zvuky = {{"klik", {0.5f, 0.5f}, {Klip("klik")}, nullptr}, {"rana", {1, 1}, {Klip("rana")}, jiny},
                {"nic", {1, 1}, {}, nullptr}};
    o->SetActive(true);
    e->ProvedZvukEvent("klik");
    e->ProvedZvukEvent("rana");
    e->ProvedZvukEvent("nic");
    e->ProvedZvukEvent("neni");
    auto plays = Rec().plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].owner, zdroj->instanceId()) << "no override: the component's source";
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(plays[1].owner, jiny->instanceId());

    // With time stopped, the same event is silent in scaled time and sounds once the component is
    // set to unscaled time.
    eng::Time::SetTimeScale(0);
    for (bool unscaled : {false, true}) {
        Rec().ClearPlays();
        e->unscaledTime = unscaled;
        e->ProvedZvukEvent("klik");
        EXPECT_EQ(Rec().plays().size(), unscaled ? 1u : 0u) << unscaled;
    }
}

TEST_F(ZvukTest, ManagerGroupsPlayByChance) {
    eng::GameObject* o = eng::GameObject::Create("Manager");
    auto* m = o->AddComponent<hra::ZvukManager>();
    hra::Zvuk* vzdy = Zvuk({Klip("vzdy")});
    hra::Zvuk* nikdy = Zvuk({Klip("nikdy")});
    // Chances of 1 and 0 take the luck out of calls by name. The third entry repeats a name with
    // chance 0, so a lookup that went past the first match would show up as missing plays.
    m->zvuk = {{"vzdy", 1, vzdy}, {"nikdy", 0, nikdy}, {"vzdy", 0, nikdy}};
    int vzdyHraje = 0, nikdyHraje = 0, nahodneHraje = 0;
    for (int i = 0; i < 200; ++i) {
        vzdyHraje += m->Proved("vzdy");
        nikdyHraje += m->Proved("nikdy");
        nahodneHraje += m->Proved("");
    }
    EXPECT_EQ(vzdyHraje, 200) << "the first group of a repeated name counts";
    EXPECT_EQ(nikdyHraje, 0);
    // A random group's name, then that name's first group: two names of three always play.
    EXPECT_GT(nahodneHraje, 110);
    // Two names of three give about 133 plays in 200, inside the bounds. Using the drawn group's
    // own chance instead would give about 67.
    EXPECT_LT(nahodneHraje, 160);
    EXPECT_FALSE(m->Proved("neni"));
    // Groups can also be played by index; an index past the last group returns false.
    EXPECT_TRUE(m->Proved(0));
    EXPECT_FALSE(m->Proved(5));
    // The returned values alone would not show a wrong clip, so the recorded plays are checked as
    // well.
    for (const auto& p : Rec().plays()) EXPECT_EQ(p.clip->name(), "vzdy");
}

TEST_F(ZvukTest, ManagerWithoutGroupsLogsARandomPick) {
    auto* m = eng::GameObject::Create("Manager")->AddComponent<hra::ZvukManager>();
    EXPECT_FALSE(m->Proved());
    EXPECT_TRUE(tw.log().Contains("zadna skupina k nahodnemu vyberu"));
}

TEST_F(ZvukTest, ManagerRepeatsInScaledTime) {
    eng::GameObject* o = eng::GameObject::Create("Manager");
    o->SetActive(false);
    auto* m = o->AddComponent<hra::ZvukManager>();
    m->zvuk = {{"a", 1, Zvuk({Klip("a")})}};
    // Repetition is on with an interval between 1 and 1, so exactly one second. Plays fall at
    // about 1, 2 and 3 seconds, and the extra 0.05 s below makes sure the third is counted.
    m->opakovani = {true, {1, 1}};
    o->SetActive(true);
    tw.StepSeconds(3.05);
    EXPECT_EQ(Rec().plays().size(), 3u);
    eng::Time::SetTimeScale(0);
    tw.StepSeconds(3);
    EXPECT_EQ(Rec().plays().size(), 3u) << "a pause stops the repetition";
}

TEST_F(ZvukTest, GrowingObjectSoundsOncePerEnabling) {
    eng::GameObject* cil = eng::GameObject::Create("Roste");
    cil->transform().SetLocalScale(eng::Vector3(1));
    eng::GameObject* o = eng::GameObject::Create("Velikost");
    o->SetActive(false);
    auto* v = o->AddComponent<hra::ZvukPodleVelikosti>();
    v->klip = Klip("pop");
    v->hlasitost = 0.6f;
    v->audioSource = zdroj;
    v->objekt = {&cil->transform()};
    // The second round shows that switching the object off and on arms the sound again: before the
    // threshold the total is one less than the round number, after it equal to it.
    for (int kolo = 1; kolo <= 2; ++kolo) {
        o->SetActive(true);
        // Enabling shrinks the target to zero at once, so growth is measured from nothing in both
        // rounds, whatever size the object had.
        EXPECT_EQ(cil->transform().localScale(), eng::Vector3(0));
        cil->transform().SetLocalScale(eng::Vector3(0.02f));  // length 0.035: not yet
        tw.Step(3);
        EXPECT_EQ(Rec().plays().size(), std::size_t(kolo - 1));
        cil->transform().SetLocalScale(eng::Vector3(0.03f));  // length 0.052
        // Several frames pass above the threshold, yet a single play is expected, so the sound
        // does not repeat while the object stays large.
        tw.Step(3);
        ASSERT_EQ(Rec().plays().size(), std::size_t(kolo));
        EXPECT_FLOAT_EQ(Rec().plays().back().volume, 0.6f);
        o->SetActive(false);
    }
}

}  // namespace

// Transform behaviours: the two animation generations' clocks, pausing and restarting, the
// followers' pivot alignment, smoothing and tag search, and re-parenting.
#include <gtest/gtest.h>

#include <cstring>

#include "_Skripty/Transform/AnimaceTransform_V2.h"
#include "_Skripty/Transform/KopirujTransform_V2.h"
#include "_Skripty/Transform/NastavPolohu.h"
#include "_Skripty/Transform/ParentTransform.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace {

using hra::AnimaceTransform;
using hra::AnimaceTransform_V2;
using hra::KopirujTransform;
using hra::KopirujTransform_V2;

constexpr float kDelka = 10;  // A at the origin, B 10 units along x: x / 10 is the weight

// An inactive object, so the component wakes only once it is configured.
template <class T>
T* Nova(const char* jmeno) {
    // The caller must call SetActive(true) after setting the fields; until then the component
    // stays asleep.
    eng::GameObject* go = eng::GameObject::Create(jmeno);
    go->SetActive(false);
    return go->AddComponent<T>();
}

// The straight curve from 0 to 1 leaves the weight as the clock gives it, so the position shows
// the clock directly. A keeps its default, the origin.
AnimaceTransform_V2* NovaAnimace(AnimaceTransform_V2::TypPosunu posun, float rychlost, float offset) {
    auto* a = Nova<AnimaceTransform_V2>("Plosina");
    a->pozice.aktivni = true;
    a->pozice.posun = posun;
    a->pozice.rychlost = rychlost;
    a->pozice.offset = offset;
    a->pozice.prubeh = eng::AnimationCurve::Linear(0, 0, 1, 1);
    a->pozice.B = {kDelka, 0, 0};
    a->gameObject().SetActive(true);
    return a;
}

AnimaceTransform* NovaStara(AnimaceTransform::TypPosunu posun, float rychlost, float offset) {
    auto* a = Nova<AnimaceTransform>("Plosina");
    a->typPosunu = posun;
    a->rychlostPosunu = rychlost;
    a->offsetPosunu = offset;
    a->prubehPozice = eng::AnimationCurve::Linear(0, 0, 1, 1);
    a->poziceB = {kDelka, 0, 0};
    a->gameObject().SetActive(true);
    return a;
}

// Reads the weight back from the world position: x = 6.5 means 0.65.
float Vaha(const eng::Component& c) { return c.transform().position().x / kDelka; }

// Both generations share the clocks: a weight per point in time, from creation.
TEST(AnimaceTransform, PingPongAndOnceFollowTheirClocksInBothGenerations) {
    struct Pripad {
        const char* jmeno;
        bool jednou;
        float rychlost, offset;
        std::vector<std::pair<double, float>> body;  // seconds since creation, weight
    };
    // The clock is offset + speed * time. Ping-pong: 0.5 + 0.5 * 1 = 1, and at 3 s the value 2 has
    // been folded back to 0. Once: 0.3 + 0.1 * 3.5 = 0.65, and at 9 s the value 1.2 is held at 1.
    const Pripad pripady[] = {
        {"ping-pong from the middle", false, 0.5f, 0.5f, {{0, 0.5f}, {1, 1}, {3, 0}}},
        {"once from 30 %", true, 0.1f, 0.3f, {{0, 0.3f}, {3.5, 0.65f}, {7, 1}, {9, 1}}},
    };
    for (bool stara : {false, true}) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(std::string(p.jmeno) + (stara ? ", older" : ", newer"));
            test::TestWorld tw;
            eng::Component* a = stara ? static_cast<eng::Component*>(NovaStara(
                                            p.jednou ? AnimaceTransform::TypPosunu::Jednou : AnimaceTransform::TypPosunu::PingPong,
                                            p.rychlost, p.offset))
                                      : NovaAnimace(p.jednou ? AnimaceTransform_V2::TypPosunu::Jednou
                                                             : AnimaceTransform_V2::TypPosunu::PingPong,
                                                    p.rychlost, p.offset);
            double cas = 0;
            for (auto [kdy, vaha] : p.body) {
                // Steps only the time since the previous point. The first point is at 0 s, so it
                // checks that waking already places the object at its offset.
                tw.StepSeconds(kdy - cas);
                cas = kdy;
                EXPECT_NEAR(Vaha(*a), vaha, 2e-3) << "at " << kdy << " s";
            }
        }
    }
}

TEST(AnimaceTransform, ARestartBeginsOnceAgainAtTheOffsetPoint) {
    test::TestWorld tw;
    auto* a = NovaAnimace(AnimaceTransform_V2::TypPosunu::Jednou, 0.1f, 0.3f);
    tw.StepSeconds(7);
    // 0.3 + 0.1 * 7 = 1: the run is over, and without a restart the object would stay there.
    ASSERT_NEAR(Vaha(*a), 1, 1e-3);
    a->Proved();
    tw.Step();
    // One frame after the restart the clock has moved one frame on from 0.3; a restart from 0
    // would give a weight near 0.
    EXPECT_NEAR(Vaha(*a), 0.3f + 0.1f * float(test::kFrame), 1e-4);
}

TEST(AnimaceTransform, AtTimeScaleZeroOnlyThePauseProofAnimationGoesOn) {
    for (bool stara : {false, true}) {
        for (bool priPauze : {false, true}) {
            SCOPED_TRACE(testing::Message() << (stara ? "older" : "newer") << ", animujPriPauze " << priPauze);
            test::TestWorld tw;
            eng::Component* a;
            if (stara) {
                auto* s = NovaStara(AnimaceTransform::TypPosunu::PingPong, 0.5f, 0);
                s->animujPriPauze = priPauze;
                // Turns on the axis without giving a speed, so the 200 degrees a second expected
                // below are the older type's default.
                s->rotY = true;
                a = s;
            } else {
                auto* n = NovaAnimace(AnimaceTransform_V2::TypPosunu::PingPong, 0.5f, 0);
                n->animujPriPauze = priPauze;
                n->rotace.aktivni = true;
                n->rotace.rotace = {0, 200, 0};
                a = n;
            }
            // Scaled time stops here while StepSeconds goes on in real time. In that second the
            // pause-proof animation gets to 0.5 * 1 = 0.5 and 200 degrees, the other stays at 0.
            eng::Time::SetTimeScale(0);
            tw.StepSeconds(1);
            EXPECT_NEAR(Vaha(*a), priPauze ? 0.5f : 0, 2e-3);
            EXPECT_LT(eng::Angle(a->transform().rotation(), eng::Euler(0, priPauze ? 200.f : 0.f, 0)), 0.5f)
                << "200 degrees a second";
            eng::Time::SetTimeScale(1);
        }
    }
}

TEST(AnimaceTransform, SizeAnimationOfItsOwnObjectStartsOnTheFirstKeyAndRotationSidesAreRandomised) {
    test::TestWorld tw(4);
    auto* a = Nova<AnimaceTransform_V2>("Srdce");
    a->velikost.aktivni = true;
    // From 2 to 3 within a second: 2 at the first key, 2.5 halfway.
    a->velikost.krivka = eng::AnimationCurve::Linear(0, 2, 1, 3);
    a->rotace.nahodnaStrana = {true, false, true};
    a->rotace.rotace = {200, 100, 50};
    a->gameObject().SetActive(true);
    EXPECT_EQ(a->VratTransformaci(), &a->transform());
    EXPECT_EQ(a->transform().localScale(), eng::Vector3(2)) << "the first key on enabling";
    tw.StepSeconds(0.5);
    EXPECT_NEAR(a->transform().localScale().x, 2.5f, 1e-3);
    // Only the sign is drawn, so the size of the angle has to stay. The y axis is left out of the
    // draw and keeps its sign too.
    EXPECT_EQ(std::abs(a->rotace.rotace.x), 200);
    EXPECT_EQ(a->rotace.rotace.y, 100) << "not randomised";
    EXPECT_EQ(std::abs(a->rotace.rotace.z), 50);

    // An even draw gives about 20 negatives out of 40; the bounds 5 and 35 are wide enough for
    // chance but catch a sign that hardly ever changes.
    int zaporne = 0;
    for (int i = 0; i < 40; ++i) {
        auto* b = Nova<AnimaceTransform_V2>("Vrtule");
        b->rotace.nahodnaStrana.X = true;
        b->gameObject().SetActive(true);
        zaporne += b->rotace.rotace.x < 0;
    }
    EXPECT_GT(zaporne, 5);
    EXPECT_LT(zaporne, 35);
}

// A driver, a pivot (the parent) and the controlled object under it, offset from the pivot.
struct Ruka {
    eng::GameObject* ridici;
    eng::GameObject* pivot;
    eng::GameObject* rizeny;
};

// The pivot stands at the origin with the model at (0, 0, 1) below it, and the driver at (5, 0,
// 0), so aligning has a distance to cover. The model is made after the other two because it needs
// the pivot as its parent.
Ruka NovaRuka() {
    Ruka r{eng::GameObject::Create("Kotva"), eng::GameObject::Create("Pivot"), nullptr};
    r.rizeny = eng::GameObject::Create("Model", &r.pivot->transform());
    r.rizeny->transform().SetLocalPosition({0, 0, 1});
    r.ridici->transform().SetPosition({5, 0, 0});
    return r;
}

// aktivni is left alone, so the follower wakes switched off until the test turns it on.
KopirujTransform_V2* NovyNasledovnik(const Ruka& r) {
    auto* k = Nova<KopirujTransform_V2>("Nasledovnik");
    k->ridici.objekt = &r.ridici->transform();
    k->rizeny.objekt = &r.rizeny->transform();
    k->rizeny.parent = &r.pivot->transform();
    k->gameObject().SetActive(true);
    return k;
}

// rizenyObjektOffset plays the part that rizeny.parent has in the newer type: the pivot that is
// moved.
KopirujTransform* NovyStary(const Ruka& r) {
    auto* k = Nova<KopirujTransform>("Nasledovnik");
    k->ridiciObjekt = &r.ridici->transform();
    k->rizenyObjekt = &r.rizeny->transform();
    k->rizenyObjektOffset = &r.pivot->transform();
    k->gameObject().SetActive(true);
    return k;
}

TEST(KopirujTransform, SwitchedOnThePivotAlignsThenFollowsTheDriverInBothGenerations) {
    for (bool stara : {false, true}) {
        SCOPED_TRACE(stara ? "older" : "newer");
        test::TestWorld tw;
        Ruka r = NovaRuka();
        eng::Component* k = stara ? static_cast<eng::Component*>(NovyStary(r)) : NovyNasledovnik(r);
        // The older type is switched by its field, the newer by Proved with the wanted state.
        auto zapni = [&](bool stav) {
            if (stara) static_cast<KopirujTransform*>(k)->aktivni = stav;
            else static_cast<KopirujTransform_V2*>(k)->Proved(stav);
        };
        tw.Step(3);
        EXPECT_EQ(r.pivot->transform().position(), eng::Vector3(0)) << "off: nothing moves";

        zapni(true);
        tw.Step();
        // On the switch-on frame the pivot jumps 5 along x and the model is held at (0, 0, 1), so
        // its local place becomes (-5, 0, 1), the point used in the check after the driver's next
        // move.
        EXPECT_EQ(r.pivot->transform().position(), eng::Vector3(5, 0, 0));
        EXPECT_EQ(r.rizeny->transform().position(), eng::Vector3(0, 0, 1)) << "the model keeps its world place";

        r.ridici->transform().SetPosition({5, 2, 0});
        r.ridici->transform().SetRotation(eng::Euler(0, 90, 0));
        tw.Step();
        EXPECT_EQ(r.pivot->transform().position(), eng::Vector3(5, 2, 0));
        EXPECT_LT(eng::Angle(r.pivot->transform().rotation(), eng::Euler(0, 90, 0)), 0.01f);
        EXPECT_LT(eng::Distance(r.rizeny->transform().position(), r.pivot->transform().TransformPoint({-5, 0, 1})), 1e-4f)
            << "the model moved with the pivot";
        // Taken before switching off. The pivot is then at (5, 2, 0), so that point plus this
        // difference is the model's world place, which the realignment must not move.
        const eng::Vector3 vzdalenostModelu = r.rizeny->transform().position() - r.pivot->transform().position();

        zapni(false);
        r.ridici->transform().SetPosition({0, 0, 0});
        tw.Step();
        EXPECT_EQ(r.pivot->transform().position(), eng::Vector3(5, 2, 0)) << "off again: it stays";
        zapni(true);
        tw.Step();
        EXPECT_EQ(r.pivot->transform().position(), eng::Vector3(0, 0, 0)) << "realigned on the driver";
        EXPECT_LT(eng::Distance(r.rizeny->transform().position(), eng::Vector3(5, 2, 0) + vzdalenostModelu), 1e-4f)
            << "and the model kept its world place again";
    }
}

TEST(KopirujTransform, SmoothingAtRateTenAndSixtyFramesCoversASixthEachFrameInBothGenerations) {
    constexpr double kSnimek = 1.0 / 60;
    for (bool stara : {false, true}) {
        SCOPED_TRACE(stara ? "older" : "newer");
        test::TestWorld tw;
        Ruka r = NovaRuka();
        if (stara) {
            auto* k = NovyStary(r);
            k->lerp = true;
            k->aktivni = true;
        } else {
            auto* k = NovyNasledovnik(r);
            k->lerp.aktivni = true;
            k->aktivni = true;
        }
        // The first active frame puts the pivot straight on the driver at x = 5, without
        // smoothing; the gap of 6 that follows is then exact.
        tw.Step(1, kSnimek);  // aligns on the driver
        r.ridici->transform().SetPosition({5 + 6, 0, 0});
        float zbyva = 6;
        for (int i = 0; i < 5; ++i) {
            tw.Step(1, kSnimek);
            // The share per frame is rate times frame time, 10 * 1/60 = 1/6, so 5/6 of the gap
            // remains: 6, 5, 4.17, 3.47 and so on.
            zbyva *= 5.f / 6;
            EXPECT_NEAR(11 - r.pivot->transform().position().x, zbyva, 1e-4) << "frame " << i;
        }
        eng::Time::SetTimeScale(0);
        tw.Step(1, kSnimek);
        EXPECT_NEAR(11 - r.pivot->transform().position().x, zbyva * 5 / 6, 1e-4) << "real frame time: paused, it keeps up";
        eng::Time::SetTimeScale(1);
    }
}

TEST(KopirujTransform, OffsetsAreAddedInWorldAxesAndComposedAfterTheDriversRotation) {
    test::TestWorld tw;
    Ruka r = NovaRuka();
    r.ridici->transform().SetRotation(eng::Euler(0, 90, 0));
    auto* k = NovyNasledovnik(r);
    k->rizeny.offset = {{0, 1, 0}, {30, 0, 0}};
    k->aktivni = true;
    tw.Step();
    EXPECT_EQ(r.pivot->transform().position(), eng::Vector3(5, 1, 0));
    // The driver's 90 degrees about y come first and the offset's 30 about x are applied in the
    // turned axes; multiplied the other way round, the result would differ.
    EXPECT_LT(eng::Angle(r.pivot->transform().rotation(), eng::Euler(0, 90, 0) * eng::Euler(30, 0, 0)), 0.01f);
    k->transformace = {false, false};
    r.ridici->transform().SetPosition({9, 9, 9});
    tw.Step();
    EXPECT_EQ(r.pivot->transform().position(), eng::Vector3(5, 1, 0)) << "neither copied";
}

// The offset's rotation follows every change of its angles, to the bit (a signed zero too).
TEST(KopirujTransform, AChangedOffsetAngleTurnsThePivotFromTheNextFrame) {
    test::TestWorld tw;
    Ruka r = NovaRuka();
    auto* k = NovyNasledovnik(r);
    k->aktivni = true;
    // The repeated first entry is an unchanged angle. Later -0 follows 0 and goes back again: ==
    // takes them as equal although their bits differ, so a comparison by value could keep an
    // outdated rotation. The last entry removes the offset.
    const eng::Vector3 uhly[] = {{30, 0, 0}, {30, 0, 0}, {0, 45, 0}, {-0.f, 45, 0}, {0, 45, 0}, {0, 0, 0}};
    for (const eng::Vector3& u : uhly) {
        k->rizeny.offset.rotace = u;
        tw.Step();
        // Multiplied in the same order as the offset is applied, driver first, since the result is
        // compared bit by bit.
        const eng::Quaternion cil = r.ridici->transform().rotation() * eng::Euler(u);
        const eng::Quaternion q = r.pivot->transform().rotation();
        EXPECT_EQ(std::memcmp(&q, &cil, sizeof q), 0) << u.x << " " << u.y << " " << u.z;
    }
}

TEST(KopirujTransform, UnfoundTagsAreLookedForEachFrameAndNothingMovesMeanwhile) {
    test::TestWorld tw;
    auto* k = Nova<KopirujTransform_V2>("Zbran drzak");
    k->ridici.najdi = {true, "Player"};
    k->rizeny.najdi = {true, "Zbran"};
    k->aktivni = true;
    k->gameObject().SetActive(true);
    auto* stara = Nova<KopirujTransform>("Stary drzak");
    stara->najdiRidiciObjekt = stara->najdiRizenyObjekt = true;
    stara->aktivni = true;
    stara->gameObject().SetActive(true);
    // Ten frames without tagged objects: the newer type keeps searching, the older has spent its
    // single attempt.
    tw.Step(10);
    EXPECT_FALSE(k->ridici.objekt);
    EXPECT_FALSE(stara->ridiciObjekt) << "the older one looks once";

    eng::GameObject* hrac = eng::GameObject::Create("Hrac");
    hrac->SetTag("Player");
    hrac->transform().SetPosition({1, 2, 3});
    tw.Step(3);
    EXPECT_EQ(k->ridici.objekt.get(), &hrac->transform());
    EXPECT_FALSE(k->rizeny.objekt) << "still looking for the controlled object";
    eng::GameObject* zbran = eng::GameObject::Create("Puska");
    zbran->SetTag("Zbran");
    tw.Step(3);
    EXPECT_EQ(k->rizeny.parent.get(), &zbran->transform()) << "an empty pivot is the controlled object";
    // With no pivot between them the controlled object itself takes the driver's place.
    EXPECT_EQ(zbran->transform().position(), eng::Vector3(1, 2, 3));
    // Player has been in the scene for six frames by now, and the older type still has not taken
    // it.
    EXPECT_FALSE(stara->ridiciObjekt);
}

TEST(KopirujTransform, TheOlderOneFallsBackOnItsOwnObjectAndClearsUnusedTags) {
    test::TestWorld tw;
    // Nothing is configured, so the driver and the pivot fall back on the follower's own
    // transform; with no search switched on the tags are emptied.
    auto* k = Nova<KopirujTransform>("Sam");
    k->gameObject().SetActive(true);
    tw.Step();
    EXPECT_EQ(k->ridiciObjekt.get(), &k->transform());
    EXPECT_EQ(k->rizenyObjektOffset.get(), &k->transform());
    EXPECT_EQ(k->ridiciObjektTag, "");
    EXPECT_EQ(k->rizenyObjektTag, "");
}

TEST(ParentTransform, ReparentsWhenAskedKeepingWorldOrLocalValuesAndPlaces) {
    struct Pripad {
        const char* jmeno;
        bool zachovej;
        hra::ParentTransform::PoziceNastaveni pozice;
        eng::Vector3 lokalne;
    };
    // The parent stands at (10, 0, 0) and the lamp at (1, 1, 0). Kept in the world, its local x is
    // 1 - 10 = -9; kept locally, (1, 1, 0) stays. A local position is taken as given, and a world
    // x of 12 becomes 12 - 10 = 2.
    const Pripad pripady[] = {
        {"world kept", true, {}, {-9, 1, 0}},
        {"local kept", false, {}, {1, 1, 0}},
        {"local position set", true, {true, true, {0, 3, 0}}, {0, 3, 0}},
        {"world position set", true, {true, false, {12, 0, 0}}, {2, 0, 0}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        test::TestWorld tw;
        eng::GameObject* rodic = eng::GameObject::Create("Drzak");
        rodic->transform().SetPosition({10, 0, 0});
        auto* pt = Nova<hra::ParentTransform>("Lampa");
        pt->eng::Component::transform().SetPosition({1, 1, 0});
        pt->autoProved = hra::ParentTransform::TypAutoProved::PrvniSnimek;
        pt->zachovejTransformaci = p.zachovej;
        pt->pozice = p.pozice;
        pt->rotace = {true, false, {0, 45, 0}};
        pt->parent = &rodic->transform();
        pt->gameObject().SetActive(true);
        EXPECT_EQ(pt->eng::Component::transform().parent(), nullptr) << "first frame, not creation";
        tw.Step();
        eng::Transform& t = pt->eng::Component::transform();
        EXPECT_EQ(t.parent(), &rodic->transform());
        EXPECT_LT(eng::Distance(t.localPosition(), p.lokalne), 1e-4f);
        EXPECT_LT(eng::Angle(t.rotation(), eng::Euler(0, 45, 0)), 0.01f);
    }
}

TEST(ParentTransform, AParentByTagIsAwaitedAndOffWaitsForTheCall) {
    test::TestWorld tw;
    auto* pt = Nova<hra::ParentTransform>("Stit");
    pt->autoProved = hra::ParentTransform::TypAutoProved::Vypnuto;
    pt->hledejParent = {true, "Player"};
    pt->gameObject().SetActive(true);
    tw.Step(2);
    // Asked for while no object has the tag: the request stays open and is fulfilled within two
    // frames after Player appears, without a second call.
    pt->Proved();
    tw.Step(5);
    EXPECT_EQ(pt->eng::Component::transform().parent(), nullptr);
    eng::GameObject* hrac = eng::GameObject::Create("Hrac");
    hrac->SetTag("Player");
    tw.Step(2);
    EXPECT_EQ(pt->parent.get(), &hrac->transform());
    EXPECT_EQ(pt->eng::Component::transform().parent(), &hrac->transform());
}

// The followers write their pose every frame: each write must leave what the transform's own
// setter leaves, to the bit, and only a write that changes nothing may leave it unmarked.
TEST(NastavPolohu, WritesWhatTheSettersWriteAndLeavesOnlyAnUnchangedPoseUnmarked) {
    test::TestWorld tw;
    eng::Transform& rodic = eng::GameObject::Create("Rodic")->transform();
    // An offset, a turn about three axes and an uneven scale make the change from world to local
    // values round off, so another way of calculating could show in the bits.
    rodic.SetPositionAndRotation({1.5f, -2, 7}, eng::Euler(10, 33, -70));
    rodic.SetLocalScale({0.5f, 2, 3});
    const struct {
        bool podRodicem;
        eng::Vector3 pozice;
        eng::Vector3 uhly;
    } cases[] = {
        {true, {0.1f, 0.2f, 0.3f}, {5, 6, 7}}, {true, {-4, 9, 1e-3f}, {0, 90, 0}}, {true, {0, 0, 0}, {0, 0, 0}},
        {false, {0.1f, 0.2f, 0.3f}, {5, 6, 7}}, {false, {3, -0.f, 2}, {-45, 0, 180}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.podRodicem << " " << c.pozice.x << " " << c.uhly.y);
        eng::Transform* rodicCase = c.podRodicem ? &rodic : nullptr;
        // vzor gets its pose from the transform's setters and t from the functions under test,
        // both below the same parent or none; equal bits in the local values then mean the same
        // result.
        eng::Transform& vzor = eng::GameObject::Create("Vzor", rodicCase)->transform();
        eng::Transform& t = eng::GameObject::Create("Sledujici", rodicCase)->transform();
        const eng::Quaternion rotace = eng::Euler(c.uhly);
        vzor.SetPosition(c.pozice);
        vzor.SetRotation(rotace);
        hra::NastavPozici(t, c.pozice);
        hra::NastavRotaci(t, rotace);
        const eng::Vector3 p = t.localPosition(), pv = vzor.localPosition();
        const eng::Quaternion q = t.localRotation(), qv = vzor.localRotation();
        EXPECT_EQ(std::memcmp(&p, &pv, sizeof p), 0) << "the setter's local position";
        EXPECT_EQ(std::memcmp(&q, &qv, sizeof q), 0) << "the setter's local rotation";
        // Read after the first writes, which may change the pose; the repeated ones must leave
        // this number as it is.
        const std::uint64_t stamp = t.changeStamp();
        hra::NastavPozici(t, c.pozice);
        hra::NastavRotaci(t, rotace);
        EXPECT_EQ(t.changeStamp(), stamp) << "the same pose again changes nothing";
        hra::NastavPozici(t, c.pozice + eng::Vector3(0, 0, 0.25f));
        EXPECT_GT(t.changeStamp(), stamp) << "a move is a change";
        // Read again because the move has already raised the stamp; compared with the earlier one,
        // a turn that left no mark would go unnoticed.
        const std::uint64_t posunuto = t.changeStamp();
        hra::NastavRotaci(t, rotace * eng::Euler(0, 1, 0));
        EXPECT_GT(t.changeStamp(), posunuto) << "a turn is a change";
    }
}

}  // namespace

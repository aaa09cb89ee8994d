/*
 * Builds five animator controllers in code, a fresh one on each call. Each declares its
 * parameters, adds states with their clips and links them by transitions that name a trigger and a
 * destination state. Curves address the animated objects by name, with an empty path in the
 * camera's case, so the hierarchy that gets a controller must use the same names.
 */
#include "scenes/menu/animations.h"

#include <memory>

namespace scenes {
namespace {

using eng::AnimatedProperty;
using eng::AnimatorController;
using eng::AnimatorParameterType;
using eng::AnimatorTransition;
using eng::ConditionMode;
using eng::LinearClip;

// The transition's only condition is the trigger.
AnimatorTransition On(const char* trigger, const char* destination) {
    return {destination, {{ConditionMode::If, trigger, 0}}};
}

// With no conditions and an exit time of 1, the state leaves by itself once its clip has played
// through.
AnimatorTransition AtEnd(const char* destination) { return {destination, {}, true, 1.f}; }

// A still pose: every curve holds its value.
eng::ClipPtr Pose(const char* name, const std::vector<eng::LinearCurve>& curves) { return LinearClip(name, 1, curves, true); }

}  // namespace

// One state without a clip of its own carries two blend trees, one per steering axis. "Strana" at
// 0.5 lies halfway between "rovne" at 0 and "vpravo" at -25, so the model rolls to -12.5 degrees.
eng::ControllerPtr MachineLean() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Litatko";
    c->AddParameter("Strana", AnimatorParameterType::Float);
    c->AddParameter("Vyska", AnimatorParameterType::Float);
    eng::AnimatorState& let = c->AddState("Let", nullptr);
    auto strana = [](const char* name, float z) {
        // This tree writes Z and Y and the other one X, so the two never set the same property.
        return Pose(name, {{"Model", AnimatedProperty::RotationZ, z, z}, {"Model", AnimatedProperty::RotationY, 0, 0}});
    };
    auto vyska = [](const char* name, float x) { return Pose(name, {{"Model", AnimatedProperty::RotationX, x, x}}); };
    let.blendTrees.push_back({"Strana", {{strana("vlevo", kNaklonStrana), -1}, {strana("rovne", 0), 0}, {strana("vpravo", -kNaklonStrana), 1}}});
    let.blendTrees.push_back({"Vyska", {{vyska("dolu", kNaklonVyska), -1}, {vyska("vodorovne", 0), 0}, {vyska("nahoru", -kNaklonVyska), 1}}});
    return c;
}

eng::ControllerPtr CameraShake() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Kamera";
    c->AddParameter("Shake", AnimatorParameterType::Trigger);
    c->AddParameter("FishEye", AnimatorParameterType::Trigger);
    // The rest pose holds X and Y at 0, the values at which the shake also begins and ends, so
    // returning here causes no jump.
    c->AddState("Klid", Pose("klid", {{"", AnimatedProperty::PositionX, 0, 0}, {"", AnimatedProperty::PositionY, 0, 0}}));
    auto shake = std::make_shared<eng::AnimationClip>();
    shake->name = "shake";
    eng::AnimationCurve x, y;
    const float kroky[][3] = {{0, 0, 0}, {0.05f, 0.3f, -0.2f}, {0.1f, -0.25f, 0.22f}, {0.16f, 0.18f, -0.12f},
                              {0.24f, -0.1f, 0.08f}, {0.32f, 0.04f, -0.03f}, {0.4f, 0, 0}};
    // Each row is time, x and y. The swings change sign and shrink, x going 0.3, -0.25, 0.18,
    // -0.1, 0.04, and reach 0 at 0.4 s.
    for (const auto& k : kroky) {
        x.AddKey(k[0], k[1]);
        y.AddKey(k[0], k[2]);
    }
    shake->curves = {{"", AnimatedProperty::PositionX, x}, {"", AnimatedProperty::PositionY, y}};
    c->AddState("ShakeKamera", shake).transitions.push_back(AtEnd("Klid"));
    c->anyState.push_back(On("Shake", "ShakeKamera"));
    return c;
}

// The gate climbs 9 units in 1.2 s. No transition leads out of "Odjezd", so the departure does not
// return to "Stoji" by itself.
eng::ControllerPtr GarageDeparture() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Garaz";
    c->AddParameter("Odjezd", AnimatorParameterType::Trigger);
    // The transition names "Odjezd" before that state is added; the destination is only a string
    // here, so both names must stay equal.
    c->AddState("Stoji", Pose("stoji", {{"Brana", AnimatedProperty::PositionY, 0, 0}}))
        .transitions.push_back(On("Odjezd", "Odjezd"));
    c->AddState("Odjezd", LinearClip("odjezd", 1.2f,
                                     {{"Brana", AnimatedProperty::PositionY, 0, 9},
                                      {"Brana", AnimatedProperty::Active, 1, 0.4f}}));
    return c;
}

eng::ControllerPtr DarkEdges() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "TmaveKraje";
    c->AddParameter("ZmizeniKraju", AnimatorParameterType::Trigger);
    std::vector<eng::LinearCurve> klid, zmizeni;
    // The rest pose holds only alpha. The slide starts at x -600 and 600, so the edges have to
    // stand there already or they would jump when it begins.
    for (const char* kraj : {"Levy", "Pravy"}) klid.push_back({kraj, AnimatedProperty::Alpha, 1, 1});
    zmizeni = {{"Levy", AnimatedProperty::Alpha, 1, 0},  {"Pravy", AnimatedProperty::Alpha, 1, 0},
               {"Levy", AnimatedProperty::PositionX, -600, -700}, {"Pravy", AnimatedProperty::PositionX, 600, 700}};
    c->AddState("Kraje", Pose("kraje", klid)).transitions.push_back(On("ZmizeniKraju", "ZmizeniKraju"));
    c->AddState("ZmizeniKraju", LinearClip("zmizeni", 0.6f, zmizeni));
    return c;
}

eng::ControllerPtr FadeBars() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Zatmivacka";
    c->AddParameter("Roztmivacka", AnimatorParameterType::Trigger);
    c->AddParameter("Zatmivacka", AnimatorParameterType::Trigger);
    // Each bar covers its half of the screen when closed and sits beyond its edge when open.
    auto bary = [](float od, float k) {
        // The offsets push both bars outwards from 180 and -180: bary(0, 400) moves the upper one
        // from 180 to 580 and the lower one from -180 to -580.
        return std::vector<eng::LinearCurve>{{"Horni", AnimatedProperty::PositionY, 180 + od, 180 + k},
                                             {"Dolni", AnimatedProperty::PositionY, -180 - od, -180 - k}};
    };
    c->AddState("Zavreno", Pose("zavreno", bary(0, 0)));
    c->AddState("Roztmivacka", LinearClip("roztmivacka", 0.5f, bary(0, 400)));
    // The same path as the opening, run backwards in the same time, so it ends exactly in the pose
    // of "Zavreno".
    c->AddState("Zatmivacka", LinearClip("zatmivacka", 0.5f, bary(400, 0)));
    c->anyState = {On("Roztmivacka", "Roztmivacka"), On("Zatmivacka", "Zatmivacka")};
    return c;
}

}  // namespace scenes

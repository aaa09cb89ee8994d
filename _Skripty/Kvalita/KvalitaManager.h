#pragma once
// The scene's quality: one record per graphics step (engine quality level, anti-aliasing
// override, fog, effect components per graphics API, the main camera's post-processing profile).
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/post_processing.h"

namespace hra {

class KvalitaManager : public eng::Component {
public:
    struct DebugKM {
        bool deaktivuj = false;
        bool desktop = false;
    };
    struct Stupne {
        enum class AntialiasingOverride { Vypnuto = 0, x0 = 1, x2 = 2, x4 = 3, x8 = 4 };
        struct Efekty {
            enum class TypGrafiky { Zakladni = 0, Desktop = 1, OpenGLES2 = 2, OpenGLES3 = 3 };
            TypGrafiky typGrafiky = TypGrafiky::Zakladni;
            std::vector<eng::Ref<eng::Component>> aktivniEfekty;
        };
        std::string popis;
        int ozmoStupen = 0;
        AntialiasingOverride antialiasingOverride = AntialiasingOverride::Vypnuto;
        bool fogDeaktivni = false;
        eng::PostProcessProfilePtr profil;
        std::vector<Efekty> efekty;
    };

    DebugKM debug;
    bool autoProved = true;
    std::vector<Stupne> stupne;

    bool Init() const { return init_; }
    void SetInit(bool init) { init_ = init; }

    void NastavGrafiku() { NastavGrafiku(-1); }
    // -1: the holder's step; 0 or more first becomes the holder's step.
    void NastavGrafiku(int vynucena);
    void NastavProfil(const std::vector<Stupne::Efekty>&) {}
    // The record a step uses (clamped into the records, with a logged error).
    const Stupne* Zaznam(int stupen) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PriNacteni();
    void Aplikuj(const Stupne& s);
    void Antialiasing(Stupne::AntialiasingOverride o) const;
    void Efekty(const Stupne& s) const;
    void Profil(const Stupne& s) const;

    bool puvodniNastaveniFog_ = false;
    bool fogZjisten_ = false;
    bool init_ = false;
    int posluchac_ = 0;
};

}  // namespace hra

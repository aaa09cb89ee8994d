#pragma once
// The run controller of the game scene: the menu state at scene start, the start of a run,
// the flight of the body that carries the current machine, the score and the world shift.
//
// Menu, garage and flight share one scene and every run ends in its reload, so what must
// survive the reload lives in statics.
#include <functional>
#include <string>
#include <vector>

#include "_Skripty/Frameworks/Hudba/HudbaSpoustec.h"
#include "_Skripty/GUI/Animace/GUIAnimaceTransform.h"
#include "_Skripty/GUI/Komponenty/GUIDrag.h"
#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V3.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "_Skripty/Managery/NejlepsiSkoreManager_V2.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/Scena/NactiScenu.h"
#include "_Skripty/_Engine/Engine/EngineAchievementy.h"
#include "_Skripty/_Engine/Engine/EngineGarage.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hra {

class Litatko;

class Engine : public eng::Component {
public:
    enum class Mode {
        Explorer = 0,
        Madness = 1,
        Destroyer = 2,
        Attacker = 3,
        Cannoneer = 4,
        Horizon = 5,
        Defender = 6,
        KOTH = 7,
        MOS = 8,
    };
    enum class SuperMode { Arkady = 0, Mise = 1, Event = 2 };

    struct Statistika {
        int sbirani = 0;
        int past = 0;
        int objekty = 0;
        int enemy = 0;
        int deloStrela = 0;
    };
    struct DebugEngine {
        bool nesmrtelnost = false;
        bool stujNaMiste = false;
    };
    struct BonusBody {
        int past = 0;
        int objekty = 0;
        int enemy = 0;
        int deloStrela = 0;
        int sbirani = 0;
        eng::Ref<PollManager> bonusBodyPM;
    };
    struct UIKomponenty {
        eng::Ref<PanelManager> panelManager;
        // Triggers "Odjezd", "ZmizeniKraju", and "Roztmivacka" and "Zatmivacka" of the fade bars.
        eng::Ref<eng::Animator> animatorGaraz;
        eng::Ref<eng::Animator> animatorTmaveKraje;
        // The new-record animations, started when a run sets a new best.
        std::vector<eng::Ref<GUIAnimaceTransform>> animacePadlRekord;
        eng::Ref<eng::GameObject> maska;
        eng::Ref<eng::Image> maskaImage;
        eng::Ref<GUIToggleNastaveni> guiToggleInvertY;
        eng::Ref<GUISliderNastaveni_V3> citlivostSlider;
        eng::Ref<GUIDrag> GUIDragVyberLitatka;
        eng::Ref<eng::GameObject> gradientSpodeni;
        eng::Ref<eng::Animator> zatmivackaPruhy;
        eng::Ref<eng::Text> textStatistika;
    };
    // The translation tables of the texts the run controller builds; each answers its
    // English text when it is missing or has no entry for the language.
    struct Lokalizace {
        eng::Ref<GUILokalizaceText> comingSoon;
        eng::Ref<GUILokalizaceText> bestScore;
        eng::Ref<GUILokalizaceText> increaseDifficulty;
        eng::Ref<GUILokalizaceText> deactivateCustom;
        eng::Ref<GUILokalizaceText> skore;
        eng::Ref<GUILokalizaceText> overcomedSkore;
        eng::Ref<GUILokalizaceText> overcomedSkoreWeek;
        eng::Ref<GUILokalizaceText> youHaveNewMachineNow;
        eng::Ref<GUILokalizaceText> playMissions;
    };
    struct Komponenty {
        eng::Ref<EngineAchievementy> engineAchievementy;
        eng::Ref<EngineGarage> garageManager;
        eng::Ref<HudbaSpoustec> hudbaSpoustec;
        eng::Ref<NactiScenu> restartSceny;
        eng::Ref<eng::Rigidbody> rigidBody;
        eng::Ref<eng::ParticleSystem> partiklyRychlost;
        eng::Ref<eng::Transform> litatkaParent;
        eng::Ref<eng::Transform> instanceParent;
        eng::Ref<eng::Transform> kokpit;
    };
    // One best-score keeper per mode, in mode order.
    struct NSMTyp {
        eng::Ref<NejlepsiSkoreManager_V2> explorer, madness, destroyer, attacker, canon, horizon, defender, koth, mos;
        // The keeper of a mode; null when the scene has none for it.
        NejlepsiSkoreManager_V2* Pro(Mode m) const;
    };
    // What world generation does for a run. It is built on its own side, which sets these
    // when its components wake; an unset hook is skipped.
    struct ProstrediHooky {
        std::function<void(bool)> menSvetlo;
        std::function<void()> blokDestroyTest;
        std::function<bool()> vlastniProstrediAktivni;
    };

    Statistika statistika;
    DebugEngine debug;
    BonusBody bonusBody;
    UIKomponenty UI;
    Lokalizace lokalizace;
    Komponenty komponenty;
    NSMTyp NSM;
    std::vector<eng::Ref<Litatko>> litatka;

    static constexpr float nasobicVelikost = 1.65f;
    // The body is brought back to the origin once it flies past this z.
    static constexpr float hraniceRebase = 1000;

    bool startHry = false;
    float x = 0;
    float y = 0;
    float citlivost = 1;
    float rychlostZataceni = 0;
    float obtiznost = 0;
    float invertControl = 1;
    bool muzuStart = true;
    int skoreVzdalenost = 0;
    int skoreVzdalenostUlozena = 0;
    int skore = 0;
    int bonusoveBody = 0;
    eng::Ref<eng::Transform> tr;
    bool konecHry = false;

    static inline bool playAgainArcade = false;
    static inline std::string klicZiskavanehoLitatka;
    static inline Mode mode = Mode::Explorer;
    static inline eng::Ref<Litatko> soucasneLitatko;
    static inline Engine* instance = nullptr;
    static inline ProstrediHooky prostredi;

    // Scene start (EngineStart.cpp) and run start (EngineHra.cpp).
    void Play();
    void PlayNaZmeneLitatka();
    // The garage's steps, for the scene's buttons.
    void ZmenaLitatka();
    void GamepadPosunLevy();
    void GamepadPosunPravy();
    void OdemkniLitatka();
    void UzamkniLitatka();
    void Odmena();
    void ZobrazUkazatele(bool zobraz);
    void SchovejUkazatele();
    void NastavSuperMode(int) {}

    // Flight (EngineLet.cpp).
    void Rebase();
    void BonusoveBody(int hodnota, eng::Vector3 pozice);

    // Game over and restart (EngineKonec.cpp).
    void KonecHryMetoda();
    void KonecHryNasilne();
    eng::Routine ZastavujPomalu();
    void PlayAgain();
    void RestartSceny();
    // The member name of a mode ("Explorer" for 0).
    static const char* JmenoModu(Mode m);

    float Citlivost() const { return citlivost; }
    void SetCitlivost(float c) { citlivost = c; }
    bool StartHry() const { return startHry; }
    void SetStartHry(bool s) { startHry = s; }
    bool ObtiznostSnizena() const { return obtiznost < 0.99f; }
    float Obtiznost() const { return obtiznost; }
    void SetObtiznost(float o) { obtiznost = o; }
    int Skore() const { return skore; }
    void SetSkore(int s) { skore = s; }
    bool MuzuStart() const { return muzuStart; }
    eng::Transform* VratTransform() const { return tr.get(); }
    void SetVratTransform(eng::Transform* t) { tr = t; }
    float InvertControl() const { return invertControl; }
    void SetInvertControl(float i) { invertControl = i; }
    bool KonecHry() const { return konecHry; }
    void SetKonecHry(bool k) { konecHry = k; }

    void Awake() override;
    void Start() override;
    void Update() override { Rebase(); }
    void FixedUpdate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    // Scene start.
    void VyberPrvniPanel();
    void ZobrazPanel(const char* jmeno);
    void SchovejOffsetPopisku();
    eng::Routine Roztmivacka();
    eng::Routine OdemkniLitatkaPoDohrani();

    // Run start.
    void NactiNastaveniHrace();
    eng::Routine NovaHra();
    bool LitatkoZiskano();
    void SpustMod();
    void PripravSoucasneLitatko();
    void OdstranOstatniLitatka();
    void UkazIngame();
    void VypniGarazTrigger();
    eng::Routine OdlozenyStart();
    void SpustLet();
    bool VlastniProstredi() const;

    // Flight.
    float RychlostLetu() const;
    void PosunKostkou();
    void LetZataceni();
    void PosunSvet(eng::Vector3 p);
    bool ZobrazitBonusText() const;

    // Game over.
    void ZastavLitatko();
    void ZastavTelo();
    void VysledekEventu();
    void VysledekMise();
    void VysledekArkady();
    void VysledekSkore(const std::string& zebricek);
    void PosliAnalytiku(const std::string& udalost);
    void ZastavHru();
    eng::Routine Restart();

    eng::RoutineHandle novaHra_;
    eng::RoutineHandle restart_;
};

}  // namespace hra

// Last: the machine needs Engine::Mode, and every user of Engine needs the whole machine.
#include "_Skripty/_Engine/Litatko/Litatko.h"

/*
 * Keeps the scene's panels as a vector of records and remembers the current and the previous one
 * by index, with -1 standing for none. Awake publishes the component through a static pointer,
 * Start then asks for the first panel, and OnDestroy withdraws the pointer. Panels can be
 * requested by object or by name, at once or after a delay. The accessors hand out pointers into
 * the vector, so a caller must not hold one while records are added or removed.
 */
#pragma once
// The per-scene panel switcher: exactly one current panel record, one remembered previous
// record, pause per panel, gamepad focus, panel sounds, and the back input.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "_Skripty/Metody/MetodyManager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace hra {

class PanelManager : public eng::Component {
public:
    using MetodaPauzaAktivace = std::function<void()>;
    using MetodaPauzaDeaktivace = std::function<void()>;

    struct Panely {
        // The explicit numbers keep each value fixed even if the entries are reordered.
        enum class Pauza { Vypnuto = 0, Aktivace = 1, Deaktivace = 2 };
        using MetodaZobrazPanel = std::function<void()>;
        struct VyberGUI {
            eng::Ref<eng::GameObject> vyber, vyberNahradni, vyberExit, vyberExitNahradni;
        };
        struct Zvuk {
            bool deaktivace = false;
            eng::AudioClipPtr vyber, vyberExit;
        };
        struct VRGUI {
            bool schovejKurzor = false;
            bool tlacitkoJeEscapeButton = false;
            std::string GUITransformace;
        };
        struct ZobrazSchovej {
            bool ostatniSchovej = false;
            std::vector<eng::Ref<eng::GameObject>> zobraz, schovej;
        };

        eng::Ref<eng::GameObject> panel;
        std::string popis;
        eng::Color barva = eng::Color::white();
        Pauza pauza = Pauza::Vypnuto;
        bool schovejKurzor = false;
        eng::Ref<eng::Button> escapeButton;
        eng::Ref<MetodyManager> escapeMetody;
        VyberGUI GUIVyber;
        Zvuk zvuk;
        VRGUI VR;
        ZobrazSchovej zobrazSchovej;
        eng::Event<> metody;
        bool muzuEscape = true;
        // May be empty, and calling an empty std::function throws, so test it before the call.
        MetodaZobrazPanel metodaZobrazPanel;

        // An unset panel gives an empty string, so a record without a panel can still be asked for
        // its name.
        std::string JmenoPanelu() const { return panel ? panel->name() : std::string(); }
        bool MuzuEscape() const { return muzuEscape; }
    };
    struct Audio {
        eng::AudioClipPtr highlight, highlightExit;
        eng::Ref<eng::AudioSource> source;
    };

    eng::Ref<eng::GameObject> prvniPanel;
    std::vector<Panely> panely;
    Audio audio;
    MetodaPauzaAktivace metodaPauzaAktivace;
    MetodaPauzaDeaktivace metodaPauzaDeaktivace;

    static inline PanelManager* instance = nullptr;

    void ZobrazPanel(eng::GameObject* jakyPanel);
    void ZobrazPanel(const std::string& jakyPanel);
    void ZobrazPanel(eng::GameObject* jakyPanel, float zaJakDlouhoZobrazit);
    void ZobrazPanel(const std::string& jakyPanel, float zaJakDlouhoZobrazit);
    void ZobrazPanelExit(eng::GameObject* jakyPanel);
    void ZobrazPanelExit(eng::GameObject* jakyPanel, float zaJakDlouhoZobrazit);
    void ZobrazMinulyPanel(bool highlightExit);
    void ZobrazSubPanel(eng::GameObject* jakyPanel, eng::GameObject* subPanel);
    void ZobrazSubPanel(eng::GameObject* jakyPanel, const std::string& subPanel);
    void ZobrazPrvniPanel(bool vynut);

    eng::GameObject* NajdiPanelPodleJmena(const std::string& jmenoPanelu) const;
    void ZobrazEscapePanel();
    void NastavEscapePanel(const std::string& jmenoPanelu, bool stav);
    void NastavMetoduPriZobrazeni(Panely::MetodaZobrazPanel metoda, bool pridejMetodu);
    void NastavMetoduPriZobrazeni(eng::GameObject* panel, Panely::MetodaZobrazPanel metoda, bool pridejMetodu);
    void NastavMetoduPriZobrazeni(const std::string& jmenoPanelu, Panely::MetodaZobrazPanel metoda, bool pridejMetodu);
    void SchovejPanely();
    // Same result as SoucasnyPanel: null while no panel is current.
    Panely* VratSoucasnyPanel() { return Zaznam(soucasny_); }
    Panely* SoucasnyPanel() { return Zaznam(soucasny_); }
    Panely* MinulyPanel() { return Zaznam(minuly_); }
    void HighlightTlacitka(const Panely& zaznam, bool exitHighlight);
    std::optional<bool> PrvniPanelZobrazen() const { return prvniPanelZobrazen_; }
    bool MuzuZobrazitPanel() const;

    // The latest Awake wins when two managers overlap.
    void Awake() override { instance = this; }
    void Start() override { ZobrazPrvniPanel(false); }
    void Update() override;
    // The comparison matters when a newer manager has already taken over the pointer: the older
    // one's destruction must not wipe it.
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    // One range check covers both the -1 start value and an index left past the end of a shortened
    // list. With 3 records, 0 to 2 give a pointer, while -1 and 3 give null.
    Panely* Zaznam(int i) { return i >= 0 && i < int(panely.size()) ? &panely[i] : nullptr; }
    void Prepni(eng::GameObject* jakyPanel, bool zvuk, bool exitFocus);
    void Aktivuj(int index, bool zvuk, bool exitFocus);
    void Pauza(const Panely& zaznam);
    void Fokus(const Panely& zaznam, bool zvuk, bool exitFocus);
    void Kurzor(const Panely& zaznam);
    void Objekty(const Panely& zaznam);
    void Zvuk(bool zvuk, bool exit);
    // The Ref is taken by value, so the routine owns its copy throughout the wait and does not
    // depend on the caller's variable.
    eng::Routine Pozdeji(eng::Ref<eng::GameObject> panel, float cas, bool exitFocus);
    void ZpetVstup();

    // Has three states: no value, false and true. Testing the optional itself only tells whether a
    // value is present, so a held false also passes such a test.
    std::optional<bool> prvniPanelZobrazen_;
    // Indices survive a reallocation of panely, but erasing or reordering records makes them point
    // at a different panel.
    int soucasny_ = -1;
    int minuly_ = -1;
};

// True while a dialog window is present in the scene; the back input waits for it.
bool DialogOknoJeZobrazeno();

}  // namespace hra

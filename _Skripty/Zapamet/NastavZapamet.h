/*
 * Holds the entries and decides when they are applied: in Awake, in Start, or, with Vypnuto, only
 * when other code calls Proved.
 */
#pragma once
// Writes or deletes a configured list of values, plain or protected, each time it runs.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace hra {

class NastavZapamet : public eng::Component {
public:
    enum class AutoProvadeni { Vypnuto = 0, Awake = 1, Start = 2 };
    // Only the value field that matches `typ` is used; the others are ignored, and the delete
    // types use just the key.
    struct UkladaneHodnoty {
        enum class Typ {
            String = 0, Float = 1, Int = 2, Delete = 3,
            EncryptedString = 4, EncryptedFloat = 5, EncryptedInt = 6, EncryptedDelete = 7
        };
        // An entry whose key is left unchanged works on the literal key "klic".
        std::string klic = "klic";
        Typ typ = Typ::String;
        std::string stringHodnota;
        int intHodnota = 0;
        float floatHodnota = 0;
    };

    std::string popis;
    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;
    std::vector<UkladaneHodnoty> ukladaneHodnoty;

    void Proved();
    void Awake() override {
        if (autoProvadeni == AutoProvadeni::Awake) Proved();
    }
    void Start() override {
        if (autoProvadeni == AutoProvadeni::Start) Proved();
    }

private:
    static void Aplikuj(const UkladaneHodnoty& h);
};

}  // namespace hra

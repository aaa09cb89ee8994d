/*
 * Holds the table of missions and the names of their goal kinds. A mission's place in the table is
 * its level number less one, so inserting or moving a row renumbers the ones after it.
 */
#include "scenes/menu/mise_data.h"

namespace scenes {

// The table is built on the first call and the same one is returned from then on, so references
// into it stay valid. Rows are filled by position: the second has enemak 4, past 6 and sbirani 6,
// then the times 60, 45 and 30, which fall as the stars rise.
const std::vector<MiseData>& Mise() {
    using T = hra::MiseNastaveni::Typ;
    using M = hra::Engine::Mode;
    // The first one is short and straight, to learn the flight.
    static const std::vector<MiseData> m = {
        {T::Body, 200, M::Explorer, "Vzhled Cannoneer", 0, 0, 0, {30, 20, 12}},
        {T::Objekty, 5, M::Destroyer, "Vzhled Attacker", 4, 6, 6, {60, 45, 30}},
        {T::Body, 600, M::Madness, "Vzhled Madness", 0, 0, 0, {40, 30, 20}},
        {T::Enemak, 3, M::Attacker, "Vzhled Attacker", 2, 0, 0, {60, 45, 30}},
        {T::Past, 2, M::Explorer, "Vzhled Explorer", 0, 3, 0, {60, 45, 30}},
        {T::Sbirani, 5, M::Horizon, "Vzhled Horizon", 0, 0, 2, {60, 45, 30}},
        {T::Enemak, 5, M::Cannoneer, "Vzhled Cannoneer", 1.5f, 0, 0, {70, 50, 35}},
        {T::Objekty, 10, M::Destroyer, "Vzhled Explorer", 3, 0, 5, {80, 60, 45}},
        {T::Sbirani, 10, M::Explorer, "Vzhled Horizon", 0, 4, 1.5f, {80, 60, 45}},
        {T::Past, 4, M::Madness, "Vzhled Madness", 0, 2.5f, 0, {70, 55, 40}},
        {T::Enemak, 8, M::Defender, "Vzhled Cannoneer", 1.2f, 0, 0, {90, 70, 50}},
        {T::Body, 2000, M::Madness, "Vzhled Madness", 3, 5, 4, {90, 70, 55}},
    };
    return m;
}

// The names follow the numeric order of Typ; a value outside 0 to 4 gives an empty string.
const char* JmenoTypu(hra::MiseNastaveni::Typ typ) {
    static const char* const jmena[] = {"Body", "Objekty", "Enemak", "Past", "Sbirani"};
    int i = int(typ);
    return i >= 0 && i < 5 ? jmena[i] : "";
}

}  // namespace scenes

#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu_V2.h"

#include <cmath>

namespace hra {
namespace {

void Nahrad(std::string& s, const std::string& co, const std::string& cim) {
    if (co.empty()) return;
    for (size_t i = s.find(co); i != std::string::npos; i = s.find(co, i + cim.size())) s.replace(i, co.size(), cim);
}

std::string Cele(float v) { return std::to_string(long(std::lround(v))); }

}  // namespace

std::string GUIZvetsujHodnotu_V2::Text() const {
    std::string s = maska.textCisla;
    Nahrad(s, maska.maskaCislaMaximum, Cele(rozsah.maximum));
    Nahrad(s, maska.maskaCisla, Cele(cislo_));
    return s;
}

}  // namespace hra

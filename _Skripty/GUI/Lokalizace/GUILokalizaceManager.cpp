#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"

#include <algorithm>

#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {

void GUILokalizaceManager::Awake() {
    instance = this;
    VyberJazyk();
}

bool GUILokalizaceManager::Podporovany(Jazyk j) const {
    return std::find(systemovyJazyk.begin(), systemovyJazyk.end(), j) != systemovyJazyk.end();
}

void GUILokalizaceManager::VyberJazyk() {
    if (eng::Prefs::HasKey("JazykNastaven")) {
        int index = eng::Prefs::GetInt("JazykNastaven");
        bool platny = index >= 0 && index < int(systemovyJazyk.size());
        soucasnyJazyk = platny ? systemovyJazyk[index] : systemovyJazyk.empty() ? Jazyk::English : systemovyJazyk[0];
        return;
    }
    Jazyk jazyk = eng::SystemInfo::systemLanguage();
    if (Podporovany(jazyk)) {
        soucasnyJazyk = jazyk;
        eng::Logf("GUILokalizaceManager: Jazyk byl nalezen {}", eng::LanguageName(jazyk));
    } else {
        eng::Logf("GUILokalizaceManager: Jazyk nebyl nalezen {}, nastavuji prvni jazyk", eng::LanguageName(jazyk));
        soucasnyJazyk = systemovyJazyk.empty() ? Jazyk::English : systemovyJazyk[0];
    }
    if (soucasnyJazyk == Jazyk::ChineseSimplified || soucasnyJazyk == Jazyk::ChineseTraditional)
        soucasnyJazyk = Jazyk::Chinese;
}

bool GUILokalizaceManager::CinskyJazyk() const {
    return soucasnyJazyk == Jazyk::Chinese || soucasnyJazyk == Jazyk::ChineseSimplified ||
           soucasnyJazyk == Jazyk::ChineseTraditional;
}

std::string GUILokalizaceManager::VratPreklad(const Preklady& p) const {
    if (!Podporovany(soucasnyJazyk)) return p.EN;
    switch (soucasnyJazyk) {
        case Jazyk::Chinese:
        case Jazyk::ChineseSimplified:
        case Jazyk::ChineseTraditional: return p.CN;
        case Jazyk::Czech: return p.CZ;
        case Jazyk::Japanese: return p.JP;
        case Jazyk::Portuguese: return p.PT;
        case Jazyk::Russian: return p.RU;
        case Jazyk::Slovak: return p.SK;
        case Jazyk::Spanish: return p.SP;
        default: return p.EN;
    }
}

std::string GUILokalizaceManager::LokalizaceNeniPodporovanVRMode(const std::string& vr) const {
    return VratPreklad({
        vr + " IS NOT SUPPORTED ON THIS DEVICE.\n\nCHOOSE ANOTHER VR MODE.",
        vr + " NIE JE PODPOROVANY NA TOMTO ZARIADENI.\n\nVYBERTE INY VR MOD.",
        vr + " NENI PODPOROVANY NA TOMTO ZARIZENI.\n\nVYBER JINY VR MOD.",
        vr + " 不支持此设备。.\n\n选择另一种VR模式.",
        vr + " NO ES APOYADO EN ESTE DISPOSITIVO.\n\nELIJA OTRO MODO DE VR.",
        vr + " NÃO É SUPORTADO NESTE DISPOSITIVO.\n\nESCOLHA OUTRO MODO VR.",
        "お使いの端末は" + vr + "に対応していません。\n\n他のVRモードを選択してください。",
        vr + " НЕ ПОДДЕРЖИВАЕТСЯ НА ЭТОМ УСТРОЙСТВЕ.\n\nВЫБЕРИТЕ ДРУГОЙ VR РЕЖИМ.",
    });
}

std::string GUILokalizaceManager::LokalizaceTroubleVR() const {
    return VratPreklad({
        "If you have any\ntrouble\nwith <color=red>VR</color>, try the\n<color=red>SAFE MODE</color>.",
        "Ak mate problem\ns rezimom <color=red>VR</color>,\nskuste <color=red>SAFE MODE</color>",
        "Pokud mate problem\ns <color=red>VR</color> modem,\nvyzkousejte <color=red>SAFE MODE</color>",
        "如果您对颜色有任何\n问题或不适\n <color=red>VR</color>，请尝试\n<color=red>安全模式</color>",
        diakritikaFont ? "Si tiene algún problema con la realidad virtual, pruebe el modo seguro."
                       : "Si tiene algun problema con la realidad virtual, pruebe el modo seguro.",
        diakritikaFont ? "Se você tiver algum problema com a realidade virtual, tente o modo de segurança."
                       : "Se voce tiver algum problema com a realidade virtual, tente o modo de seguranca.",
        "もし何かしら\n問題\nが<color=red>VR</color>にある場合、\n<color=red>セーフモード</color>をご利用ください",
        "Если у Вас есть какие-либо\nпроблемы\nс <color=red>VR</color>, попробуйте\n<color=red>БЕЗОПАСНЫЙ "
        "РЕЖИМ</color>.",
    });
}

std::string GUILokalizaceManager::LokalizaceVarovaniBezGyra() const {
    return VratPreklad({
        "YOU NEED DEVICE WITH GYROSCOPE\n\n<color=red>VR COULD NOT BE ACTIVATED</color>\n\nYOU CAN STILL PLAY IN 2D MODE",
        "POTREBUJES GYROSKOP\n\n<color=red>VR NEMOZE BYT AKTIVOVANA</color>\n\nMOZES HRAT VE 2D MODU",
        "POTREBUJES GYROSKOP\n\n<color=red>VR NEMUZE BYT AKTIVOVANO</color>\n\nMUZES HRAT VE 2D MODU",
        "你需要一个拥有陀螺仪的设备\n\n<color=red>VR无法启动</color>\n\n您仍然可以在2D模式下进行游戏",
        diakritikaFont
            ? "NECESITA DISPOSITIVO CON GIROSCOPIO\n\n<color=red>VR NO PUEDE ACTIVARSE</color>\n\nTODAVÍA PUEDES JUGAR EN MODO 2D"
            : "NECESITA DISPOSITIVO CON GIROSCOPIO\n\n<color=red>VR NO PUEDE ACTIVARSE</color>\n\nTODAVIA PUEDES JUGAR EN MODO 2D",
        diakritikaFont
            ? "PRECISA DE DISPOSITIVO COM GIROSCOPE\n\n<color=red>VR NÃO PODE SER ATIVADO</color>\n\nADDAVY VOCÊ PODE JOGAR NO MODO 2D"
            : "PRECISA DE DISPOSITIVO COM GIROSCOPE\n\n<color=red>VR NAO PODE SER ATIVADO</color>\n\nADDAVY VOCE PODE JOGAR NO MODO 2D",
        "ジャイロセンサー搭載のデバイスが必要です\n\n<color=red>VRを有効にできませんでした</color>\n\n2Dモードでプレイができます",
        "ВАМ НЕОБХОДИМО УСТРОЙСТВО С ГИРОСКОПОМ\n\n<color=red>VR НЕ МОЖЕТ БЫТЬ АКТИВИРОВАН</color>\n\nВЫ МОЖЕТЕ ИГРАТЬ В РЕЖИМЕ 2D",
    });
}

std::string GUILokalizaceManager::LokalizaceBezpecnaKvalitaSnizeno() const {
    return VratPreklad({
        "QUALITY HAS BEEN DECREASED DUE TO SOME ISSUES",
        "KVALITA BOLA ZNIZENA",
        "KVALITA BYLA SNIZENA",
        "因为某些原因品质已被调低",
        "LA CALIDAD HA DISMINUIDO DEBIDO A ALGUNOS PROBLEMAS",
        "QUALIDADE DIMINUIU DEVIDO A ALGUNS PROBLEMAS",
        "問題が生じているためクオリティーが低下しています",
        "КАЧЕСТВО СНИЗИЛОСЬ ПО ПРИЧИНЕ НЕКОТОРЫХ ПРОБЛЕМ",
    });
}

GUILokalizaceManager::Preklady GUILokalizaceManager::LevelZamcen(LevelJmeno jmeno, bool diakritika) {
    if (jmeno == LevelJmeno::Mission)
        return {
            "MISSION IS\nLOCKED",
            "MISIA JE ZAMKNUTA",
            diakritika ? "MISE JE ZAMČENA" : "MISE JE ZAMCENA",
            "任务\n尚未解锁",
            diakritika ? "LA MISION\nESTÁ BLOQUEADO" : "LA MISION\nESTA BLOQUEADO",
            diakritika ? "A MISSÃO\nESTÁ BLOQUEADA" : "A MISSAO\nESTA BLOQUEADA",
            "ミッションは\nロックされています",
            "МИССИЯ\nЗАБЛОКИРОВАНА",
        };
    return {
        "LEVEL IS\nLOCKED",
        "LEVEL JE ZAMKNUTY",
        diakritika ? "LEVEL JE ZAMČEN" : "LEVEL JE ZAMCEN",
        "关卡\n尚未解锁",
        diakritika ? "EL NIVEL\nESTÁ BLOQUEADO" : "EL NIVEL\nESTA BLOQUEADO",
        diakritika ? "O NÍVEL\nESTÁ BLOQUEADO" : "O NIVEL\nESTA BLOQUEADO",
        "レベルは\nロックされています",
        "УРОВЕНЬ\nЗАБЛОКИРОВАН",
    };
}

std::string GUILokalizaceManager::LokalizaceLMLevelZamcen() const { return VratPreklad(LevelZamcen(levelJmeno, diakritikaFont)); }

}  // namespace hra

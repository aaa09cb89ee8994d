// The fixed system messages in their eight languages: EN, SK, CZ, CN, SP, PT, JP, RU.
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"

namespace hra {

// GUIJazykVyber calls this after switching soucasnyJazyk, so the notice follows the new choice. As
// in the other messages, the strings fill Preklady by position, not by name: two swapped lines
// still compile but show the wrong language, and leaving one out shifts those after it and leaves
// RU empty.
std::string GUILokalizaceManager::LokalizaceRestart() const {
    // The whole set of eight strings is built on each call before VratPreklad picks one, so a
    // caller that needs the text every frame does better to keep the result.
    return VratPreklad({
        "Application will be restarted",
        "Aplikacia sa restartuje",
        "Aplikace bude restartovana",
        "应用程序将会重启",
        A("La aplicacion se reiniciara", "La aplicación se reiniciará"),
        A("O aplicativo sera reiniciado", "O aplicativo será reiniciado"),
        "アプリケーションが再起動されます",
        "ПРИЛОЖЕНИЕ БУДЕТ ПЕРЕЗАПУЩЕНО",
    });
}

// No entry goes through A, so diakritikaFont does not change this message. The Chinese, Japanese
// and Russian literals depend on the source encoding, which has to survive any edit of the file.
std::string GUILokalizaceManager::LokalizaceSelfpromoLoading() const {
    return VratPreklad({
        "LOADING",
        "NAHRAVAM",
        "NAHRAVAM",
        "載入中",
        "CARGANDO",
        "CARREGANDO",
        "ロード中",
        "ЗАГРУЗКА",
    });
}

// Spanish and Portuguese are spelled without accents here, so a font of either kind gets the same
// text. An accented form would need A, as in LokalizaceRestart.
std::string GUILokalizaceManager::LokalizaceSelfpromoNoInternet() const {
    return VratPreklad({
        "NO INTERNET CONNECTION",
        "INTERNET NIEJE DOSTUPNY",
        "INTERNET NENI DOSTUPNY",
        "没有网络连接",
        "SIN CONEXION A INTERNET",
        "SEM CONEXAO A INTERNET",
        "インターネットの接続がありません",
        "НЕТ ПОДКЛЮЧЕНИЯ К ИНТЕРНЕТУ",
    });
}

// This reports a server that cannot be used, as opposed to the missing connection of
// LokalizaceSelfpromoNoInternet. Nothing is tested here; the caller has to know which of the two
// applies.
std::string GUILokalizaceManager::LokalizaceSelfpromoServerUnavailable() const {
    return VratPreklad({
        "SERVER IS UNAVAILABLE",
        "SERVER NIEJE DOSTUPNY",
        "SERVER NENI DOSTUPNY",
        "服务器无法使用",
        "SERVIDOR NO ESTA DISPONIBLE",
        "O SERVIDOR NAO ESTA DISPONIVEL",
        "サーバーを使用できません",
        "СЕРВЕР НЕДОСТУПЕН",
    });
}

std::string GUILokalizaceManager::LokalizaceZarizeniNeniPodporovano() const {
    return VratPreklad({
        "Your device is not supported.",
        "Vase zariadenie nie je podporovane",
        "Vase zarizeni neni podporovano",
        "您的设备不受支持。",
        "Tu dispositivo no es soportado.",
        "Seu dispositivo não é suportado.",
        "お使いの端末ではサポートされていません。",
        "Ваше устройство не поддерживается.",
    });
}

// vrJmeno is inserted untranslated and unchecked. It opens the sentence in seven languages but
// stands inside it in Japanese, so it should be a bare name that reads well in both places. An
// empty name leaves the English text starting with a space.
std::string GUILokalizaceManager::LokalizaceNeniPodporovanVRMode(const std::string& vrJmeno) const {
    return VratPreklad({
        vrJmeno + " IS NOT SUPPORTED ON THIS DEVICE.\n\nCHOOSE ANOTHER VR MODE.",
        vrJmeno + " NIE JE PODPOROVANY NA TOMTO ZARIADENI.\n\nVYBERTE INY VR MOD.",
        vrJmeno + " NENI PODPOROVANY NA TOMTO ZARIZENI.\n\nVYBER JINY VR MOD.",
        vrJmeno + " 不支持此设备。.\n\n选择另一种VR模式.",
        vrJmeno + " NO ES APOYADO EN ESTE DISPOSITIVO.\n\nELIJA OTRO MODO DE VR.",
        vrJmeno + " NÃO É SUPORTADO NESTE DISPOSITIVO.\n\nESCOLHA OUTRO MODO VR.",
        "お使いの端末は" + vrJmeno + "に対応していません。\n\n他のVRモードを選択してください。",
        vrJmeno + " НЕ ПОДДЕРЖИВАЕТСЯ НА ЭТОМ УСТРОЙСТВЕ.\n\nВЫБЕРИТЕ ДРУГОЙ VR РЕЖИМ.",
    });
}

// The colour tags are part of the returned string, so the display has to interpret them or they
// appear as plain text. The Spanish and Portuguese entries have neither tags nor line breaks, so
// the target field must wrap long lines itself.
std::string GUILokalizaceManager::LokalizaceTroubleVR() const {
    return VratPreklad({
        "If you have any\ntrouble\nwith <color=red>VR</color>, try the\n<color=red>SAFE MODE</color>.",
        "Ak mate problem\ns rezimom <color=red>VR</color>,\nskuste <color=red>SAFE MODE</color>",
        "Pokud mate problem\ns <color=red>VR</color> modem,\nvyzkousejte <color=red>SAFE MODE</color>",
        "如果您对颜色有任何\n问题或不适\n <color=red>VR</color>，请尝试\n<color=red>安全模式</color>",
        A("Si tiene algun problema con la realidad virtual, pruebe el modo seguro.", "Si tiene algún problema con la realidad virtual, pruebe el modo seguro."),
        A("Se voce tiver algum problema com a realidade virtual, tente o modo de seguranca.", "Se você tiver algum problema com a realidade virtual, tente o modo de segurança."),
        "もし何かしら\n問題\nが<color=red>VR</color>にある場合、\n<color=red>セーフモード</color>をご利用ください",
        "Если у Вас есть какие-либо\nпроблемы\nс <color=red>VR</color>, попробуйте\n<color=red>БЕЗОПАСНЫЙ РЕЖИМ</color>.",
    });
}

// A chooses between two complete spellings: with diakritikaFont on, the Spanish text has ALGÚN,
// with it off ALGUN. A change of wording therefore has to be made in both arguments.
std::string GUILokalizaceManager::LokalizacePotrebujesGamepad() const {
    return VratPreklad({
        "YOU NEED SOME\nCONTROLLER (GAMEPAD)!",
        "POTREBUJES OVLADAC\n(GAMEPAD)",
        "POTREBUJES OVLADAC\n(GAMEPAD)",
        "您需要可以操控的设备（如手柄）！",
        A("NECESITAS ALGUN GAMEPAD!", "NECESITAS ALGÚN GAMEPAD!"),
        A("VOCE PRECISA DE ALGUM GAMEPAD!", "VOCÊ PRECISA DE ALGUM GAMEPAD!"),
        "コントローラー(ゲームパッド)が必要です!",
        "ВАМ НЕОБХОДИМ\nКОНТРОЛЛЕР (ГЕЙМПАД)!",
    });
}

// The English, Japanese and Russian texts add a second paragraph saying that the device has just
// an accelerometer; the other five state the requirement alone. Use it where that addition is
// true, since no sensor is queried here.
std::string GUILokalizaceManager::LokalizacePotrebujesGyroscope() const {
    return VratPreklad({
        "YOU NEED DEVICE WITH <color=red>GYROSCOPE</color>!\n\nYOU HAVE ONLY ACCELEROMETER",
        "POTREBUJES GYROSCOPE",
        "POTREBUJES GYROSCOPE",
        "您需要一个带陀螺仪的设备",
        "¡NECESITA DISPOSITIVO CON GIROSCOPIO!",
        "PRECISA DE DISPOSITIVO COM GIROSCOPE!",
        "<color=red>ジャイロセンサー</color>搭載のデバイスが必要です!\n\n現在、加速度センサーのみ搭載されています",
        "ВАМ НЕОБХОДИМО УСТРОЙСТВО С <color=red>ГИРОСКОПОМ</color>!\n\nВ ВАШЕМ УСТРОЙСТВЕ ЕСТЬ ТОЛЬКО АКСЕЛЕРОМЕТР",
    });
}

// uhel is the bare number as text, because the entries add the unit themselves: "90" gives
// "(ROTATE 90°)!" in English and "O 90 STUPNU" in Czech. Passing "90°" would double the sign.
std::string GUILokalizaceManager::LokalizaceLandscapeLeft(const std::string& uhel) const {
    return VratPreklad({
        "DEVICE HAS TO BE IN THE LANDSCAPE LEFT MODE!\n(ROTATE " + uhel + "°)!",
        "ZARIAZENIE MUSI BYT OTOCENO DOLAVA O " + uhel + " STUPNU",
        "ZARIZENI MUSI BYT OTOCENO DOLEVA O " + uhel + " STUPNU",
        "设备必须处于向左横置\n（请旋转" + uhel + "°）",
        "EL DISPOSITIVO TIENE QUE ESTAR EN EL MODO LANDSCAPE LEFT (" + uhel + "°)",
        "O DISPOSITIVO DEVE ESTAR NO MODO ESQUERDO DE PAISAGEM (" + uhel + "°)",
        "デバイスをランドスケープレフトモードにして下さい!\n(回転 " + uhel + "°)!",
        "УСТАНОВИТЕ УСТРОЙСТВО СПРАВО-НАЛЕВО В ГОРИЗОНТАЛЬНОЕ ПОЛОЖЕНИЕ!\n(ПОВЕРНИТЕ НА " + uhel + "°)!",
    });
}

// The counterpart of LokalizaceLandscapeLeft, with the same rule for uhel. The direction is fixed
// in the wording and is not derived from the angle, so a negative value does not turn one message
// into the other.
std::string GUILokalizaceManager::LokalizaceLandscapeRight(const std::string& uhel) const {
    return VratPreklad({
        "DEVICE HAS TO BE IN THE LANDSCAPE RIGHT MODE!\n(ROTATE " + uhel + "°)!",
        "ZARIAZENIE MUSI BYT OTOCENO DOPRAVA O " + uhel + " STUPNU",
        "ZARIZENI MUSI BYT OTOCENO DOPRAVA O " + uhel + " STUPNU",
        "设备必须处于向右横置\n（请旋转" + uhel + "°）",
        "EL DISPOSITIVO TIENE QUE ESTAR EN EL MODO LANDSCAPE RIGHT (" + uhel + "°)",
        "O DISPOSITIVO TEM QUE ESTAR NO MODO DIREITO DE PAISAGEM (" + uhel + "°)",
        "デバイスをランドスケープライトモードにして下さい！\n(回転 " + uhel + "°)!",
        "УСТАНОВИТЕ УСТРОЙСТВО СЛЕВА-НАПРАВО В ГОРИЗОНТАЛЬНОЕ ПОЛОЖЕНИЕ!\n(ПОВЕРНИТЕ НА " + uhel + "°)!",
    });
}

// Unlike LokalizacePotrebujesGyroscope, this one tells the player that the game still runs in 2D,
// so it fits where play may continue. The Spanish variants differ in a single word, TODAVIA or
// TODAVÍA, yet each is a full copy and must be edited along with the other.
std::string GUILokalizaceManager::LokalizaceVarovaniBezGyra() const {
    return VratPreklad({
        "YOU NEED DEVICE WITH GYROSCOPE\n\n<color=red>VR COULD NOT BE ACTIVATED</color>\n\nYOU CAN STILL PLAY IN 2D MODE",
        "POTREBUJES GYROSKOP\n\n<color=red>VR NEMOZE BYT AKTIVOVANA</color>\n\nMOZES HRAT VE 2D MODU",
        "POTREBUJES GYROSKOP\n\n<color=red>VR NEMUZE BYT AKTIVOVANO</color>\n\nMUZES HRAT VE 2D MODU",
        "你需要一个拥有陀螺仪的设备\n\n<color=red>VR无法启动</color>\n\n您仍然可以在2D模式下进行游戏",
        A("NECESITA DISPOSITIVO CON GIROSCOPIO\n\n<color=red>VR NO PUEDE ACTIVARSE</color>\n\nTODAVIA PUEDES JUGAR EN MODO 2D", "NECESITA DISPOSITIVO CON GIROSCOPIO\n\n<color=red>VR NO PUEDE ACTIVARSE</color>\n\nTODAVÍA PUEDES JUGAR EN MODO 2D"),
        A("PRECISA DE DISPOSITIVO COM GIROSCOPE\n\n<color=red>VR NAO PODE SER ATIVADO</color>\n\nADDAVY VOCE PODE JOGAR NO MODO 2D", "PRECISA DE DISPOSITIVO COM GIROSCOPE\n\n<color=red>VR NÃO PODE SER ATIVADO</color>\n\nADDAVY VOCÊ PODE JOGAR NO MODO 2D"),
        "ジャイロセンサー搭載のデバイスが必要です\n\n<color=red>VRを有効にできませんでした</color>\n\n2Dモードでプレイができます",
        "ВАМ НЕОБХОДИМО УСТРОЙСТВО С ГИРОСКОПОМ\n\n<color=red>VR НЕ МОЖЕТ БЫТЬ АКТИВИРОВАН</color>\n\nВЫ МОЖЕТЕ ИГРАТЬ В РЕЖИМЕ 2D",
    });
}

// Returns the bare word without a number or trailing space, so a caller that numbers its players
// has to add both.
std::string GUILokalizaceManager::LokalizaceHrac() const {
    return VratPreklad({
        "Player",
        "Hrac",
        "Hrac",
        "玩家",
        "Jugador",
        "Jogador",
        "プレイヤー",
        "ИГРОК",
    });
}

// Two choices are nested here: Mise selects by levelJmeno and, in Portuguese, A first settles the
// accents of each candidate. Mission with diakritikaFont on gives "A MISSÃO É\nDESBLOQUEADA
// AGORA". Both helpers return pointers to literals, so nesting them involves no temporary strings.
// The Chinese wording is the same for missions and levels.
std::string GUILokalizaceManager::LokalizaceLMRewardOdemknuti() const {
    return VratPreklad({
        Mise("MISSION IS\nUNLOCKED NOW",
             "LEVEL IS\nUNLOCKED NOW"),
        Mise("MISIA JE ODOMKNUTA",
             "LEVEL JE ODOMKNUTY"),
        Mise("MISE JE ODEMCENA",
             "LEVEL JE ODEMCEN"),
        Mise("关卡\n现已解锁",
             "关卡\n现已解锁"),
        Mise("LA MISION ES\nDESBLOQUEADA AHORA",
             "EL NIVEL SE\nDESBLOQUEA AHORA"),
        Mise(A("A MISSAO E\nDESBLOQUEADA AGORA", "A MISSÃO É\nDESBLOQUEADA AGORA"),
             A("O NIVEL ESTA\nDESLOCADO AGORA", "O NÍVEL ESTÁ\nDESLOCADO AGORA")),
        Mise("ミッションが\nアンロックされました",
             "レベルが\nアンロックされました"),
        Mise("МИССИЯ\nОТКРЫТА",
             "УРОВЕНЬ\nОТКРЫТ"),
    });
}

// Being static, this cannot use Mise or A, which read the instance; the word and the font come in
// as arguments and plain conditionals replace the helpers. It returns the full set instead of one
// text, so a caller can get the message in any language without a manager object or a change of
// soucasnyJazyk.
GUILokalizaceManager::Preklady GUILokalizaceManager::LevelZamcen(LevelJmeno jmeno, bool diakritika) {
    // Any value other than Mission falls through to the level texts below. With Mission and
    // diakritika on, the Czech field is "MISE JE ZAMČENA"; with diakritika off it is "MISE JE
    // ZAMCENA".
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

// Passes the instance settings to the static table and then picks the current language: Level, no
// accents and a listed Czech give "LEVEL JE ZAMCEN".
std::string GUILokalizaceManager::LokalizaceLMLevelZamcen() const { return VratPreklad(LevelZamcen(levelJmeno, diakritikaFont)); }

// Just supplies the text; clearing the progress is up to the caller, which should show this after
// the reset has been done.
std::string GUILokalizaceManager::LokalizaceProgressReset() const {
    return VratPreklad({
        "PROGRESS WAS RESET",
        "POSTUP RESETOVAN",
        "POSTUP RESETOVAN",
        "进度重新设置",
        "PROGRESO RESETEADO",
        "PROGRESSO REINICIADO",
        "進行状況がリセットされました",
        "СБРОС ПРОГРЕССА",
    });
}

// levelJmeno is not consulted, so one wording serves missions and levels alike.
// LokalizaceLMRewardOdemknuti is the variant that names what was unlocked.
std::string GUILokalizaceManager::LokalizaceOdemceno() const {
    return VratPreklad({
        "UNLOCKED",
        "ODEMCENO",
        "ODEMKNUTO",
        "解锁",
        "DESBLOQUEADO",
        "DESBLOQUEDA",
        "ロック解除",
        "ОТКРЫТ",
    });
}

// Six languages mark the refusal in red; Spanish and Portuguese carry no tags and take their
// accents from A instead. Code that looks for the colour tag in the result would fail for those
// two.
std::string GUILokalizaceManager::LokalizaceRewardNeniDustupny() const {
    return VratPreklad({
        "<color=red>REWARD IS NOT AVAILABLE</color> NOW, TRY IT LATER",
        "<color=red>Odmena nie je k dispozicii,</color> skuste to neskor",
        "<color=red>Odmena neni k dispozici</color> zkuste to pozdeji",
        "<color=red>该奖励现不可用</color>，\n请稍后重试",
        A("La recompensa no esta disponible ahora, pruebalo mas tarde", "La recompensa no está disponible ahora, pruébalo más tarde"),
        A("A recompensa nao esta disponivel agora, tente mais tarde", "A recompensa não está disponível agora, tente mais tarde"),
        "現在、<color=red>リワードを利用できません</color>。また後でお試し下さい",
        "<color=red>ВОЗНАГРАЖДЕНИЕ НЕ ДОСТУПНО</color> СЕЙЧАС, ПОПРОБУЙТЕ ПОЗЖЕ",
    });
}

// Portuguese alone depends on diakritikaFont here, because the Spanish sentence contains no
// accented letters. Unlike LokalizaceRewardNeniDustupny, the text does not ask the player to try
// later, since waiting does not help in VR mode.
std::string GUILokalizaceManager::LokalizaceRewardVRNemam() const {
    return VratPreklad({
        "<color=red>REWARD IS NOT SUPPORTED</color> IN VR MODE",
        "<color=red>Odmena nie je k dispozicii,</color> ve VR mode",
        "<color=red>Odmena neni k dispozici</color> ve VR modu",
        "<color=red>该奖励不支持</color>在VR模式下",
        "La recompensa no es compatible en el modo de realidad virtual",
        A("A recompensa nao e compativel no modo de realidade virtual", "A recompensa não é compatível no modo de realidade virtual"),
        "VRモードでは、<color=red>リワードは対応していません</color>",
        "<color=red>ВОЗНАГРАЖДЕНИЕ НЕ ПОДДЕРЖИВАЕТСЯ</color> В РЕЖИМЕ VR",
    });
}

// The Slovak and Czech texts say just that the quality was lowered, while the other six also
// mention a cause. The method does not change the quality itself.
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

// Anglicky copies one text into the eight fields, so VratPreklad returns English whatever the
// language is. Mise still applies, giving "ALL MISSIONS" or "ALL LEVELS". To translate the
// message, replace the Anglicky call with eight strings in field order.
std::string GUILokalizaceManager::LokalizaceLMVseMusiBytDohrano() const {
    return VratPreklad(Anglicky(Mise("YOU HAVE TO COMPLETE\nALL MISSIONS", "YOU HAVE TO COMPLETE\nALL LEVELS")));
}

// Adds to the locked message the way out for a player in VR, leaving that mode and watching an ad.
// It does not go through LevelZamcen, so a new wording there does not reach this text.
std::string GUILokalizaceManager::LokalizaceLMLevelZamcenVR() const {
    return VratPreklad(Anglicky(Mise("MISSION IS LOCKED\nSWITCH TO NON-VR MODE\nAND WATCH AD",
                                     "LEVEL IS LOCKED\nSWITCH TO NON-VR MODE\nAND WATCH AD")));
}

// Forms a pair with LokalizaceEPDeaktivni: same three lines, with the state in green here and in
// red there. Keep the line breaks alike so the label does not jump when the state changes.
std::string GUILokalizaceManager::LokalizaceEPAktivni() const {
    return VratPreklad(Anglicky("VIDEO\nRECORDING\n<color=green>ACTIVATED</color>"));
}

// The caller picks between this and LokalizaceEPAktivni, as neither method reads the recording
// state.
std::string GUILokalizaceManager::LokalizaceEPDeaktivni() const {
    return VratPreklad(Anglicky("VIDEO\nRECORDING\n<color=red>DEACTIVATED</color>"));
}

// A single line with a coloured word in the middle, so a narrow field has to wrap it without
// counting the tag characters as visible text.
std::string GUILokalizaceManager::LokalizaceEPMusisZapnout() const {
    return VratPreklad(Anglicky("YOU HAVE TO <color=green>ACTIVATE</color> RECORD VIDEO IN THE OPTIONS"));
}

std::string GUILokalizaceManager::LokalizaceEPNeniKompatibilni() const {
    return VratPreklad(Anglicky("EVERYPLAY IS NOT COMPATIBLE WITH THIS DEVICE"));
}

// The blank line separates the red heading from the explanation. The text is a plain warning, and
// whether the player may go on is left to the caller.
std::string GUILokalizaceManager::LokalizaceExtreme() const {
    return VratPreklad(Anglicky("<color=red>WARNING</color>\n\nYou need high-performance device"));
}

}  // namespace hra

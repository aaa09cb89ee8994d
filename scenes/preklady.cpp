// Every text the player sees in the game's scenes, in its eight languages:
// EN, SK, CZ, CN, SP, PT, JP, RU.
#include "scenes/preklady.h"

namespace scenes {

// Returns rows of one text in eight languages, with the language as the index into texty: in the
// row "Back", texty[0] is "Back", texty[2] is "Zpět" and texty[7] is "Назад". The English texts
// are all different, but translations can repeat: "任务" at index 3 stands in both the "MISSIONS"
// and the "Missions" row, so a search by a translated text can hit more than one. Upper and lower
// case forms have rows of their own. The yard's button labels "Crew yard" and "Back" are spelled
// here exactly as in postavy.cpp.
const std::vector<Preklad>& Preklady() {
    // Each row needs eight literals in column order. A ninth does not compile, but seven do, and
    // the last view is then empty. A lost comma has the same effect, because neighbouring literals
    // join: "Left" and "Vľavo" would become one text, the later languages would move one column
    // forward and the Russian column would be blank. Spaces, "\n" and "<br>" are part of the text:
    // "BEST SCORE " keeps its final space in all eight columns. The number of lines may differ, as
    // in "INCREASE...", with four in English and three in Chinese.
    static const std::vector<Preklad> p = {
        // Panel titles.
        {"GARAGE", "GARÁŽ", "GARÁŽ", "机库", "GARAJE", "GARAGEM", "ガレージ", "АНГАР"},
        {"MISSIONS", "MISIE", "MISE", "任务", "MISIONES", "MISSÕES", "ミッション", "МИССИИ"},
        {"EVENTS", "UDALOSTI", "UDÁLOSTI", "活动", "EVENTOS", "EVENTOS", "イベント", "СОБЫТИЯ"},
        {"PAUSE", "PAUZA", "PAUZA", "暂停", "PAUSA", "PAUSA", "ポーズ", "ПАУЗА"},
        {"GAME OVER", "KONIEC HRY", "KONEC HRY", "游戏结束", "FIN DEL JUEGO", "FIM DE JOGO", "ゲームオーバー",
         "ИГРА ОКОНЧЕНА"},
        {"SETTINGS", "NASTAVENIA", "NASTAVENÍ", "设置", "AJUSTES", "CONFIGURAÇÕES", "設定", "НАСТРОЙКИ"},
        {"LEADERBOARDS", "REBRÍČKY", "ŽEBŘÍČKY", "排行榜", "CLASIFICACIONES", "CLASSIFICAÇÕES", "ランキング",
         "ТАБЛИЦЫ ЛИДЕРОВ"},
        // Buttons.
        {"Arcade", "Arkáda", "Arkáda", "街机", "Arcade", "Arcade", "アーケード", "Аркада"},
        {"Missions", "Misie", "Mise", "任务", "Misiones", "Missões", "ミッション", "Миссии"},
        {"Events", "Udalosti", "Události", "活动", "Eventos", "Eventos", "イベント", "События"},
        {"Settings", "Nastavenia", "Nastavení", "设置", "Ajustes", "Configurações", "設定", "Настройки"},
        {"Leaderboards", "Rebríčky", "Žebříčky", "排行榜", "Clasificaciones", "Classificações", "ランキング",
         "Таблицы лидеров"},
        {"Crew yard", "Dvor posádky", "Dvůr posádky", "船员场地", "Patio de la tripulación", "Pátio da tripulação",
         "クルーの広場", "Двор экипажа"},
        {"Previous table", "Predchádzajúci", "Předchozí", "上一个", "Anterior", "Anterior", "前へ", "Предыдущая"},
        {"Next table", "Ďalší", "Další", "下一个", "Siguiente", "Próxima", "次へ", "Следующая"},
        {"Play", "Hrať", "Hrát", "开始", "Jugar", "Jogar", "プレイ", "Играть"},
        {"Left", "Vľavo", "Vlevo", "向左", "Izquierda", "Esquerda", "左", "Влево"},
        {"Right", "Vpravo", "Vpravo", "向右", "Derecha", "Direita", "右", "Вправо"},
        {"Back", "Späť", "Zpět", "返回", "Atrás", "Voltar", "戻る", "Назад"},
        {"King of the Hill", "Kráľ kopca", "Král kopce", "山丘之王", "Rey de la colina", "Rei da colina",
         "キング・オブ・ザ・ヒル", "Царь горы"},
        {"Master of Speed", "Majster rýchlosti", "Mistr rychlosti", "速度大师", "Maestro de la velocidad",
         "Mestre da velocidade", "スピードマスター", "Мастер скорости"},
        {"Pause", "Pauza", "Pauza", "暂停", "Pausa", "Pausa", "ポーズ", "Пауза"},
        {"Resume", "Pokračovať", "Pokračovat", "继续", "Continuar", "Continuar", "再開", "Продолжить"},
        {"Menu", "Menu", "Menu", "菜单", "Menú", "Menu", "メニュー", "Меню"},
        {"Play again", "Hrať znova", "Hrát znovu", "再玩一次", "Jugar de nuevo", "Jogar novamente", "もう一度プレイ",
         "Играть снова"},
        // Settings.
        {"Invert", "Invertovať", "Invertovat", "反转", "Invertir", "Inverter", "反転", "Инверсия"},
        {"Cockpit view", "Pohľad z kokpitu", "Pohled z kokpitu", "驾驶舱视角", "Vista de cabina", "Visão da cabine",
         "コックピット視点", "Вид из кабины"},
        {"Tilt", "Náklon", "Náklon", "倾斜", "Inclinación", "Inclinação", "傾き", "Наклон"},
        {"Tilt horizontal", "Náklon vodorovne", "Náklon vodorovně", "水平倾斜", "Inclinación horizontal",
         "Inclinação horizontal", "水平の傾き", "Горизонтальный наклон"},
        {"Tilt vertical", "Náklon zvisle", "Náklon svisle", "垂直倾斜", "Inclinación vertical", "Inclinação vertical",
         "垂直の傾き", "Вертикальный наклон"},
        {"Sensitivity", "Citlivosť", "Citlivost", "灵敏度", "Sensibilidad", "Sensibilidade", "感度", "Чувствительность"},
        {"Difficulty", "Obtiažnosť", "Obtížnost", "难度", "Dificultad", "Dificuldade", "難易度", "Сложность"},
        {"Music", "Hudba", "Hudba", "音乐", "Música", "Música", "音楽", "Музыка"},
        {"Sound", "Zvuk", "Zvuk", "音效", "Sonido", "Som", "サウンド", "Звук"},
        {"MUTE", "STLMIŤ", "ZTLUMIT", "静音", "SILENCIAR", "SILENCIAR", "ミュート", "БЕЗ ЗВУКА"},
        {"Graphics", "Grafika", "Grafika", "画质", "Gráficos", "Gráficos", "グラフィック", "Графика"},
        {"Resolution", "Rozlíšenie", "Rozlišení", "分辨率", "Resolución", "Resolução", "解像度", "Разрешение"},
        {"Anti-aliasing", "Vyhladzovanie", "Vyhlazování", "抗锯齿", "Antialiasing", "Antisserrilhamento",
         "アンチエイリアス", "Сглаживание"},
        // The garage's bars.
        {"Speed", "Rýchlosť", "Rychlost", "速度", "Velocidad", "Velocidade", "スピード", "Скорость"},
        {"Handling", "Ovládanie", "Ovládání", "操控", "Manejo", "Controle", "操作性", "Управление"},
        {"Stability", "Stabilita", "Stabilita", "稳定性", "Estabilidad", "Estabilidade", "安定性", "Устойчивость"},
        {"Cooling", "Chladenie", "Chlazení", "冷却", "Enfriamiento", "Resfriamento", "冷却", "Охлаждение"},
        {"Turbo", "Turbo", "Turbo", "涡轮", "Turbo", "Turbo", "ターボ", "Турбо"},
        // Messages of the scene's dialogs and the run controller.
        {"MISSIONS ARE ON THEIR WAY", "MISIE SÚ NA CESTE", "MISE JSOU NA CESTĚ", "任务即将推出",
         "LAS MISIONES ESTÁN EN CAMINO", "AS MISSÕES ESTÃO A CAMINHO", "ミッションは近日公開", "МИССИИ СКОРО ПОЯВЯТСЯ"},
        {"THE EVENT IS NOT RUNNING", "UDALOSŤ PRÁVE NEPREBIEHA", "UDÁLOST PRÁVĚ NEPROBÍHÁ", "活动尚未开始",
         "EL EVENTO NO ESTÁ ACTIVO", "O EVENTO NÃO ESTÁ ATIVO", "イベントは開催されていません", "СОБЫТИЕ НЕ ПРОХОДИТ"},
        {"SCORE", "SKÓRE", "SKÓRE", "分数", "PUNTUACIÓN", "PONTUAÇÃO", "スコア", "СЧЁТ"},
        {"INCREASE\nTHE DIFFICULTY\nTO COMPARE\nRESULTS", "ZVÝŠ\nOBTIAŽNOSŤ\nNA POROVNANIE\nVÝSLEDKOV",
         "ZVYŠ\nOBTÍŽNOST\nPRO POROVNÁNÍ\nVÝSLEDKŮ", "提高难度\n以比较\n成绩", "AUMENTA\nLA DIFICULTAD\nPARA COMPARAR\nRESULTADOS",
         "AUMENTE\nA DIFICULDADE\nPARA COMPARAR\nRESULTADOS", "結果を\n比較するには\n難易度を\n上げてください",
         "ПОВЫСЬТЕ\nСЛОЖНОСТЬ,\nЧТОБЫ СРАВНИТЬ\nРЕЗУЛЬТАТЫ"},
        {"DEACTIVATE\nCUSTOMIZE\nTO COMPARE\nRESULTS", "VYPNI\nVLASTNÉ PROSTREDIE\nNA POROVNANIE\nVÝSLEDKOV",
         "VYPNI\nVLASTNÍ PROSTŘEDÍ\nPRO POROVNÁNÍ\nVÝSLEDKŮ", "关闭自定义\n以比较\n成绩",
         "DESACTIVA\nLA PERSONALIZACIÓN\nPARA COMPARAR\nRESULTADOS", "DESATIVE\nA PERSONALIZAÇÃO\nPARA COMPARAR\nRESULTADOS",
         "結果を\n比較するには\nカスタマイズを\nオフにしてください", "ОТКЛЮЧИТЕ\nНАСТРОЙКУ МИРА,\nЧТОБЫ СРАВНИТЬ\nРЕЗУЛЬТАТЫ"},
        {"YOU HAVE A NEW MACHINE NOW!", "MÁŠ NOVÝ STROJ!", "MÁŠ NOVÝ STROJ!", "你获得了新飞机！",
         "¡YA TIENES UNA NUEVA MÁQUINA!", "AGORA VOCÊ TEM UMA NOVA MÁQUINA!", "新しいマシンを手に入れました！",
         "У ВАС НОВАЯ МАШИНА!"},
        {"PLAY MISSIONS TO UNLOCK", "ODOMKNI HRANÍM MISIÍ", "ODEMKNI HRANÍM MISÍ", "完成任务即可解锁",
         "JUEGA MISIONES PARA DESBLOQUEAR", "JOGUE MISSÕES PARA DESBLOQUEAR", "ミッションをプレイしてアンロック",
         "ИГРАЙТЕ В МИССИИ, ЧТОБЫ ОТКРЫТЬ"},
        {"BEST SCORE ", "NAJLEPŠIE SKÓRE ", "NEJLEPŠÍ SKÓRE ", "最高分 ", "MEJOR PUNTUACIÓN ", "MELHOR PONTUAÇÃO ",
         "ベストスコア ", "ЛУЧШИЙ СЧЁТ "},
        // The best-score labels; "<br>" is a line break.
        {"BEST<br>", "NAJLEPŠIE<br>", "NEJLEPŠÍ<br>", "最高分<br>", "MEJOR<br>", "MELHOR<br>", "ベスト<br>", "ЛУЧШИЙ<br>"},
        {"NO BEST", "ŽIADNY REKORD", "ŽÁDNÝ REKORD", "暂无最高分", "SIN RÉCORD", "SEM RECORDE", "ベストなし", "НЕТ РЕКОРДА"},
        {"NEW BEST SCORE<br>", "NOVÝ REKORD<br>", "NOVÝ REKORD<br>", "新的最高分<br>", "NUEVO RÉCORD<br>", "NOVO RECORDE<br>",
         "ベストスコア更新<br>", "НОВЫЙ РЕКОРД<br>"},
        {"YOUR BEST<br>", "TVOJE NAJLEPŠIE<br>", "TVOJE NEJLEPŠÍ<br>", "你的最高分<br>", "TU MEJOR<br>", "SEU MELHOR<br>",
         "あなたのベスト<br>", "ВАШ ЛУЧШИЙ<br>"},
        {"YOUR SCORE<br>", "TVOJE SKÓRE<br>", "TVOJE SKÓRE<br>", "你的分数<br>", "TU PUNTUACIÓN<br>", "SUA PONTUAÇÃO<br>",
         "あなたのスコア<br>", "ВАШ СЧЁТ<br>"},
        // The lock sign over a locked machine.
        {"WATCH AD\nTO UNLOCK", "POZRI REKLAMU\nNA ODOMKNUTIE", "PODÍVEJ SE NA REKLAMU\nA ODEMKNI", "观看广告\n即可解锁",
         "MIRA UN ANUNCIO\nPARA DESBLOQUEAR", "ASSISTA A UM ANÚNCIO\nPARA DESBLOQUEAR", "広告を見て\nアンロック",
         "ПОСМОТРИТЕ РЕКЛАМУ,\nЧТОБЫ ОТКРЫТЬ"},
        {"WATCH AD IN NON-VR\nMODE TO UNLOCK", "POZRI REKLAMU MIMO VR\nNA ODOMKNUTIE", "PODÍVEJ SE NA REKLAMU MIMO VR\nA ODEMKNI",
         "在非VR模式下\n观看广告即可解锁", "MIRA UN ANUNCIO FUERA DE VR\nPARA DESBLOQUEAR",
         "ASSISTA A UM ANÚNCIO FORA DO VR\nPARA DESBLOQUEAR", "VR以外のモードで\n広告を見てアンロック",
         "ПОСМОТРИТЕ РЕКЛАМУ ВНЕ VR,\nЧТОБЫ ОТКРЫТЬ"},
        {"SHOW MERGECUBE\nTO UNLOCK", "UKÁŽ MERGECUBE\nNA ODOMKNUTIE", "UKAŽ MERGECUBE\nA ODEMKNI", "展示MERGECUBE\n即可解锁",
         "MUESTRA EL MERGECUBE\nPARA DESBLOQUEAR", "MOSTRE O MERGECUBE\nPARA DESBLOQUEAR", "MERGECUBEを見せて\nアンロック",
         "ПОКАЖИТЕ MERGECUBE,\nЧТОБЫ ОТКРЫТЬ"},
        {"COMING SOON", "UŽ ČOSKORO", "JIŽ BRZY", "即将推出", "PRÓXIMAMENTE", "EM BREVE", "近日公開", "СКОРО"},
        {"YOUR SCORE WAS OVERCOMED", "TVOJE SKÓRE BOLO PREKONANÉ", "TVOJE SKÓRE BYLO PŘEKONÁNO", "你的分数已被超越",
         "TU PUNTUACIÓN FUE SUPERADA", "SUA PONTUAÇÃO FOI SUPERADA", "スコアが抜かれました", "ВАШ СЧЁТ ПОБИТ"},
        {"YOUR WEEK SCORE WAS OVERCOMED", "TVOJE TÝŽDENNÉ SKÓRE BOLO PREKONANÉ", "TVOJE TÝDENNÍ SKÓRE BYLO PŘEKONÁNO",
         "你的本周分数已被超越", "TU PUNTUACIÓN SEMANAL FUE SUPERADA", "SUA PONTUAÇÃO SEMANAL FOI SUPERADA",
         "今週のスコアが抜かれました", "ВАШ НЕДЕЛЬНЫЙ СЧЁТ ПОБИТ"},
        // Missions.
        {"Mission complete", "Misia splnená", "Mise splněna", "任务完成", "Misión cumplida", "Missão cumprida",
         "ミッション完了", "Миссия выполнена"},
        {"Mission failed", "Misia zlyhala", "Mise selhala", "任务失败", "Misión fallida", "Missão falhou", "ミッション失敗",
         "Миссия провалена"},
        {"Next mission", "Ďalšia misia", "Další mise", "下一个任务", "Siguiente misión", "Próxima missão", "次のミッション",
         "Следующая миссия"},
        {"Try again", "Skúsiť znova", "Zkusit znovu", "再试一次", "Intentar de nuevo", "Tentar novamente", "もう一度",
         "Попробовать снова"},
        {"ALL MISSIONS COMPLETED!", "VŠETKY MISIE SPLNENÉ!", "VŠECHNY MISE SPLNĚNY!", "所有任务已完成！",
         "¡TODAS LAS MISIONES CUMPLIDAS!", "TODAS AS MISSÕES CUMPRIDAS!", "全ミッション完了！", "ВСЕ МИССИИ ВЫПОЛНЕНЫ!"},
    };
    // Hands out a reference to the one table, built on the first call and kept until the program
    // ends; C++ initialises such a static once even if two threads arrive together. The views
    // point at string literals, which live for the whole run, so a view copied out of a row stays
    // valid. Their size counts bytes, not letters: in UTF-8 "Назад" takes 10 and "Back" takes 4.
    return p;
}

// Texts that read the same in every language: the game's name, the languages' own names, the
// OK button, the direction arrows, the completed mark and the stars.
const std::vector<std::string_view>& Jmena() {
    // None of these texts appears in a row of Preklady, so a text is either translated or listed
    // here; moving one means deleting it from the other place. A lost comma joins neighbours
    // without an error: "OK" and "ENGLISH" would become "OKENGLISH" and both entries would be
    // gone. The escapes keep the symbols readable in any editor; the four arrows come in the order
    // left, right, up, down. The last two strings contain the characters that close a block
    // comment, so this list can only be disabled with line comments.
    static const std::vector<std::string_view> j = {"LITATKO", "OK",        "ENGLISH",   "ČEŠTINA",
                                                    "SLOVENČINA", "中文",   "ESPAÑOL",   "PORTUGUÊS",
                                                    "日本語",     "РУССКИЙ",
                                                    "\u2190",    "\u2192",    "\u2191",    "\u2193",
                                                    // The leaderboard pages' titles: the modes' names.
                                                    "EXPLORER", "MADNESS", "DESTROYER", "ATTACKER", "CANNONEER",
                                                    "HORIZON", "DEFENDER", "KOTH", "MOS",
                                                    "\u2714",    "\u2605",    "\u2605\u2605", "\u2605\u2605\u2605",
                                                    "\u2714 */#", "\u2605 */#"};
    // Built once and returned by reference, like the table above. Comparing a string_view goes by
    // content and is case sensitive, so "OK" equals the entry here but "Ok" does not.
    return j;
}

}  // namespace scenes

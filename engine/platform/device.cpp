/*
 * Builds a description of the device from Linux system files, the host name and the locale
 * variables, and serves it through SystemInfo. The system is read once, on the first request, and
 * an override can take the place of the result at any time. A source that cannot be read gives an
 * empty string or zero, which the callers turn into a default or leave as it is. The language
 * helpers at the end map locale names to the enum and the enum to names.
 */
#include "engine/platform/device.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace eng {
namespace {

// A file that cannot be opened leaves the line empty, so callers need no separate error check.
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The "key : value" field of a /proc file, or "".
std::string ProcField(const char* path, const std::string& key) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // The key is matched as a prefix at the start of the line, and the first such line with a
        // colon wins; in /proc/cpuinfo that is the first processor listed.
        if (line.rfind(key, 0) != 0) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        // Skips the padding after the colon: "MemTotal:   16314520 kB" gives "16314520 kB".
        auto start = line.find_first_not_of(" \t", colon + 1);
        return start == std::string::npos ? "" : line.substr(start);
    }
    return "";
}

int ProcessorMHz() {
    std::string maxKHz = ReadFirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    // The cpufreq file counts in kHz, so 3600000 becomes 3600. Without it the current clock from
    // /proc/cpuinfo is used; atoi drops the fraction and turns an empty field into 0.
    if (!maxKHz.empty()) return std::atoi(maxKHz.c_str()) / 1000;
    return std::atoi(ProcField("/proc/cpuinfo", "cpu MHz").c_str());
}

int MemoryMB() {
    std::istringstream kb(ProcField("/proc/meminfo", "MemTotal"));
    long long v = 0;
    // Extraction stops at the space before "kB", and the division gives whole megabytes: 16314520
    // becomes 15932. An empty field leaves 0.
    kb >> v;
    return int(v / 1024);
}

std::string Locale() {
    // POSIX order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable
    // set to an empty string counts as unset.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "";
}

DeviceInfo FromSystem() {
    DeviceInfo d;
    std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    d.model = product.empty() ? "Linux PC" : product;
    // The zeroed buffer and the length one short of it keep the name terminated even when
    // gethostname cuts it off.
    char host[256] = {};
    d.name = gethostname(host, sizeof host - 1) == 0 ? host : "Linux";
    d.uniqueIdentifier = ReadFirstLine("/etc/machine-id");
    d.processorFrequencyMHz = ProcessorMHz();
    d.processorCount = int(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown; callers get at least 1.
    if (d.processorCount <= 0) d.processorCount = 1;
    d.systemMemoryMB = MemoryMB();
    d.language = LanguageFromLocale(Locale());
    return d;
}

std::optional<DeviceInfo>& Overridden() {
    static std::optional<DeviceInfo> o;
    return o;
}

}  // namespace

const DeviceInfo& SystemInfo::device() {
    // Initialised on the first call even when an override is in place, so going back to the
    // system's values later reads nothing again. A reference returned during an override points
    // into the optional and ends with it.
    static const DeviceInfo system = FromSystem();
    return Overridden() ? *Overridden() : system;
}

void SystemInfo::Override(std::optional<DeviceInfo> info) { Overridden() = std::move(info); }

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct, not the buffer shared by users of localtime.
    localtime_r(&now, &local);
    return local;
}

const char* SystemInfo::deviceTypeName() {
    switch (deviceType()) {
        case DeviceType::Handheld: return "Handheld";
        case DeviceType::Console: return "Console";
        case DeviceType::Desktop: return "Desktop";
        default: return "Unknown";
    }
}

SystemLanguage LanguageFromLocale(const std::string& locale) {
    // Cuts at the first territory, encoding or modifier mark: "cs_CZ.UTF-8" gives "cs" and
    // "C.UTF-8" gives "C". With no mark, find_first_of returns npos and the whole name is kept.
    std::string lang = locale.substr(0, locale.find_first_of("_.@"));
    if (lang == "zh") {
        // Chinese is split by territory, so it is handled before the table: "zh_TW" is
        // traditional, while "zh_CN" and a bare "zh" are simplified.
        bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic}, {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish}, {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English}, {"C", SystemLanguage::English}, {"POSIX", SystemLanguage::English},
        {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese}, {"fi", SystemLanguage::Finnish},
        {"fr", SystemLanguage::French}, {"de", SystemLanguage::German}, {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew}, {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian}, {"lt", SystemLanguage::Lithuanian},
        {"nb", SystemLanguage::Norwegian}, {"no", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian}, {"ru", SystemLanguage::Russian},
        {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish}, {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai}, {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
    };
    for (auto& [code, language] : table)
        if (lang == code) return language;
    // No locale at all counts as English, but a code the table lacks gives Unknown. The comparison
    // is case-sensitive.
    return lang.empty() ? SystemLanguage::English : SystemLanguage::Unknown;
}

const char* LanguageName(SystemLanguage language) {
    // Indexed by the enum's number, so the names must stay in the enum's order; a language added
    // to one has to go in the same place in the other.
    static const char* names[] = {
        "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
        "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
        "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish",
        "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai",
        "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Hindi", "Unknown"};
    // The number may come from stored data, so a value outside the enum gets a name too instead of
    // reading past the array.
    int i = int(language);
    return i >= 0 && i <= int(SystemLanguage::Unknown) ? names[i] : "Unknown";
}

}  // namespace eng

#pragma once
// What the device tells about itself. Read from the system once; tests may override.
#include <ctime>
#include <optional>
#include <string>

namespace eng {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

// The platform's language numbering; the numbers are stored in scene data.
enum class SystemLanguage {
    Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi, Unknown
};
const char* LanguageName(SystemLanguage language);
// A POSIX locale name ("cs_CZ.UTF-8", "zh_TW") as a language.
SystemLanguage LanguageFromLocale(const std::string& locale);

struct DeviceInfo {
    std::string model;
    std::string name;
    DeviceType type = DeviceType::Desktop;
    std::string uniqueIdentifier;
    int processorFrequencyMHz = 0;  // 0: not reported
    int processorCount = 1;
    int systemMemoryMB = 0;
    SystemLanguage language = SystemLanguage::English;
    bool gyroscope = false;
    bool accelerometer = false;
    bool televisionUiMode = false;  // the Android UI-mode service's television test
};

class SystemInfo {
public:
    static const DeviceInfo& device();
    // Replaces what the system reported (tests); nullopt goes back to the system's values.
    static void Override(std::optional<DeviceInfo> info);

    static const std::string& deviceModel() { return device().model; }
    static const std::string& deviceName() { return device().name; }
    static DeviceType deviceType() { return device().type; }
    static const char* deviceTypeName();
    static const std::string& deviceUniqueIdentifier() { return device().uniqueIdentifier; }
    static int processorFrequency() { return device().processorFrequencyMHz; }
    static int processorCount() { return device().processorCount; }
    static int systemMemorySize() { return device().systemMemoryMB; }
    static SystemLanguage systemLanguage() { return device().language; }
    static bool supportsGyroscope() { return device().gyroscope; }
    static bool supportsAccelerometer() { return device().accelerometer; }
};

// The device's local date and time now.
std::tm LocalTimeNow();

// Stand-in for the Android platform bridge calls the game makes.
class AndroidBridge {
public:
    // getSystemService(UI_MODE_SERVICE).getCurrentModeType() == UI_MODE_TYPE_TELEVISION
    static bool IsTelevisionUiMode() { return SystemInfo::device().televisionUiMode; }
};

}  // namespace eng

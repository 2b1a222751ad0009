#include "Data/DbUser/DbUserSetting.h"
#include "Utils/GameLanguages.h"

#include <climits>
#include <string>

#include "engine/Core/Log.h"
#include "engine/System/Prefs.h"
#include "engine/System/SystemLocale.h"

using Engine::Prefs;

namespace {

// Key gives a string_view into the enum table; the copy to std::string lets the callers join it
// with literals in their log texts.
std::string KeyText(SettingType type) { return std::string(DbUserSetting::Key(type)); }

// Volumes outside 0..1 come only from an edited or damaged store; they are pulled back in.
float ReadVolume(SettingType type) {
    float v = Prefs::GetFloat(KeyText(type));
    if (v >= 0.0f && v <= 1.0f) return v;
    // The nearer bound is used: 1.7 becomes 1 and -0.2 becomes 0. NaN fails both comparisons of
    // the range test and this one too, so it becomes 0.
    float fixed = v > 1.0f ? 1.0f : 0.0f;
    Engine::Log::Warning("Preferences: \"" + KeyText(type) + "\" = " + std::to_string(v) +
                         " is not a volume between 0 and 1; using " + std::to_string(fixed));
    return fixed;
}

// The screens offer steps of 1, 10 and 100; anything else would buy nothing or too much.
int32_t ReadStep(SettingType type) {
    int32_t v = Prefs::GetInt(KeyText(type));
    if (v == 1 || v == 10 || v == 100) return v;
    Engine::Log::Warning("Preferences: \"" + KeyText(type) + "\" = " + std::to_string(v) +
                         " is not a purchase step (1, 10 or 100); using 1");
    // The smallest step is the fallback, so a stored 50 buys one level at a time instead of more
    // than was asked for.
    return 1;
}

// Absent for every store written before the switch existed: off, said once in the log.
bool ReadOptionalSwitch(SettingType type) {
    const std::string key = KeyText(type);
    // The key is tested first so that an absent switch gets an Info line, while a stored value
    // that is neither 1 nor 0 gets a warning.
    if (!Prefs::HasKey(key)) {
        Engine::Log::Info("Preferences: \"" + key + "\" is not stored; off");
        return false;
    }
    // A value of another type reads as the sentinel (the store warns about its type itself).
    constexpr int32_t NotANumber = INT32_MIN;
    const int32_t v = Prefs::GetInt(key, NotANumber);
    if (v == 1) return true;
    if (v != 0)
        Engine::Log::Warning("Preferences: \"" + key + "\" = " + (v == NotANumber ? "a value" : std::to_string(v)) +
                             " is not 1 or 0; using off");
    return false;
}

// The match is exact and case-sensitive, so "Korean" is accepted, while "korean" or an empty text
// falls back to the device language.
Define::Language ReadLanguage() {
    std::string text = Prefs::GetString(KeyText(SettingType::Language));
    if (auto language = EnumTryParse<Define::Language>(text)) return *language;
    Define::Language device = DbUserSetting::DeviceLanguage();
    Engine::Log::Warning("Preferences: \"Language\" = \"" + text +
                         "\" is not a language of the game; using the "
                         "device language " +
                         std::string(EnumName(device)));
    return device;
}

} // namespace

DbUserSetting::DbUserSetting(int32_t id, bool isAutoProgress, bool isAutoSkill, Define::Language language,
                             float bgmSound, float sfxSound, int32_t statUpCount, int32_t levelUpCount,
                             bool isAutoEnergySave)
    : DbUserModel(id),
      IsAutoProgress(isAutoProgress, 0, this),
      IsAutoSkill(isAutoSkill, 0, this),
      BGMSound(bgmSound, 0, this),
      SfxSound(sfxSound, 0, this),
      Language(language, 0, this),
      StatUpCount(statUpCount, 0, this),
      LevelUpCount(levelUpCount, 0, this),
      IsAutoEnergySave(isAutoEnergySave, 0, this) {}

// Gives the stored version if it is 0 or more. Otherwise it looks for any other setting key: a
// store holding only "Language" counts as version 2, and a store with none of the keys counts as
// 0, a first start.
int32_t DbUserSetting::StoredVersion() {
    const std::string key = KeyText(SettingType::Setting);
    if (Prefs::HasKey(key)) {
        // The default -1 lies outside the valid versions, so an unreadable number takes the same
        // path as a negative one, the search below.
        const int32_t version = Prefs::GetInt(key, -1);
        if (version >= 0) return version;
    }
    for (SettingType type : EnumValues<SettingType>()) {
        // The version key itself is skipped, since its presence with an unusable value does not
        // prove that any settings are stored.
        if (type == SettingType::Setting || !Prefs::HasKey(KeyText(type))) continue;
        Engine::Log::Warning("Preferences: \"" + key + "\" is missing or unreadable; keeping the stored settings");
        // Returning 0 here would make VersionSetting overwrite the player's settings with the
        // first-start values. One key is enough to decide, so the loop ends at the first hit.
        return CurrentVersion;
    }
    return 0;
}

void DbUserSetting::Set() {
    VersionSetting(StoredVersion());

    // Only a stored 1 means on for these two switches; any other number means off, without a
    // warning.
    bool isAutoProgress = Prefs::GetInt(KeyText(SettingType::IsAutoProgress)) == 1;
    bool isAutoSkill = Prefs::GetInt(KeyText(SettingType::IsAutoSkill)) == 1;
    Define::Language language = ReadLanguage();
    float bgmSound = ReadVolume(SettingType::BGMSound);
    float sfxSound = ReadVolume(SettingType::SfxSound);
    int32_t statUpCount = ReadStep(SettingType::StatUpCount);
    int32_t levelUpCount = ReadStep(SettingType::LevelUpCount);
    // VersionSetting does not write this key, so after a first start it is absent and the switch
    // is off.
    bool isAutoEnergySave = ReadOptionalSwitch(SettingType::IsAutoEnergySave);

    List list;
    list.push_back(std::make_unique<DbUserSetting>(0, isAutoProgress, isAutoSkill, language, bgmSound, sfxSound,
                                                   statUpCount, levelUpCount, isAutoEnergySave));
    Init(std::move(list));
}

// Version 0 gets all the first-start values, version 1 gets only the two purchase steps, and
// version 2 or higher just has the version number written. A player coming from version 1 thus
// keeps sound, language and the automatic switches.
void DbUserSetting::VersionSetting(int32_t version) {
    Prefs::Batch batch; // one write of the file for the whole migration
    if (version <= 1) {
        Prefs::SetInt(KeyText(SettingType::StatUpCount), 1);
        Prefs::SetInt(KeyText(SettingType::LevelUpCount), 1);
        // Version 1 already holds the settings below, so writing them again would discard the
        // player's choices.
        if (version != 1) {
            Prefs::SetInt(KeyText(SettingType::Setting), CurrentVersion);
            Prefs::SetInt(KeyText(SettingType::IsAutoProgress), 1);
            Prefs::SetInt(KeyText(SettingType::IsAutoSkill), 1);
            Prefs::SetString(KeyText(SettingType::Language), EnumName(DeviceLanguage()));
            Prefs::SetFloat(KeyText(SettingType::BGMSound), 1.0f);
            Prefs::SetFloat(KeyText(SettingType::SfxSound), 1.0f);
        }
    }
    Prefs::SetInt(KeyText(SettingType::Setting), CurrentVersion);
}

// Set does not use this list; it builds its record from the preferences. The last constructor
// argument is left out, so IsAutoEnergySave takes its default, false.
DbUserSetting::List DbUserSetting::GetInitials() {
    List list;
    list.push_back(std::make_unique<DbUserSetting>(0, false, false, DeviceLanguage(), 1.0f, 1.0f, 1, 1));
    return list;
}

Define::Language DbUserSetting::DeviceLanguage() { return LanguageOfCode(Engine::SystemLanguage()); }

Define::Language DbUserSetting::LanguageOfCode(std::string_view code) { return GameLanguages::OfCode(code); }

std::string DbUserSetting::LanguageInUse() {
    return LanguageInUse(DbUserSetting::IsSet() ? DbUserSetting::Find(0) : nullptr);
}

std::string DbUserSetting::LanguageInUse(const DbUserSetting* settings) {
    if (settings) return std::string(EnumName(settings->Language.Value()));
    std::string stored = Engine::Prefs::GetString(EnumName(SettingType::Language));
    if (EnumTryParse<Define::Language>(stored)) return stored;
    return std::string(EnumName(GameLanguages::OfCode(Engine::SystemLanguage())));
}

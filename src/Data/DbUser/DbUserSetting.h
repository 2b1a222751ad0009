#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Data/Enums/SettingType.h"
#include "Data/Utils/DbField.h"
#include "Data/Utils/DbUserModel.h"
#include "Utils/Define.h"

// The device settings, kept in the local preferences (never in the cloud save). One record, Id 0.
// The preference keys are the member names of SettingType.
class DbUserSetting : public DbUserModel<DbUserSetting, int32_t> {
public:
    // Version of the stored preferences this build writes.
    static constexpr int32_t CurrentVersion = 2;

    DbUserSetting(int32_t id, bool isAutoProgress, bool isAutoSkill, Define::Language language, float bgmSound,
                  float sfxSound, int32_t statUpCount, int32_t levelUpCount, bool isAutoEnergySave = false);

    static std::string_view ClassName() { return "DbUserSetting"; }

    // Migrates the stored preferences to the current version, reads them into the one record and
    // reports one finished load. Engine::Prefs must be open.
    static void Set();
    // The settings never come from the cloud save: does nothing.
    static void Set(std::optional<List>) {}
    // Brings stored preferences of `version` up to the current version.
    static void VersionSetting(int32_t version);
    // The version the preference store holds (0: a first start). A store that lost or garbled
    // its version but still holds settings counts as current, so what it holds is kept.
    static int32_t StoredVersion();
    static List GetInitials();

    // The device's display language, English for any language the game has no texts for.
    static Define::Language DeviceLanguage();
    // The game language for a language code such as "zh" or "ko" (see Engine::SystemLanguage).
    static Define::Language LanguageOfCode(std::string_view code);
    // The language in use by member name: the settings record's once read, else the stored
    // preference, else the device's. For what shows before the settings are read: the login
    // screen, the service overlays, the store's prices.
    static std::string LanguageInUse();
    // The same from a given settings record (null: not read yet).
    static std::string LanguageInUse(const DbUserSetting* settings);

    static std::string_view Key(SettingType type) { return EnumName(type); }

    DbField<bool> IsAutoProgress;
    DbField<bool> IsAutoSkill;
    DbField<float> BGMSound;
    DbField<float> SfxSound;
    DbField<Define::Language> Language;
    DbField<int32_t> StatUpCount;
    DbField<int32_t> LevelUpCount;
    // Energy save on by itself after a spell without input (never written by the first start).
    DbField<bool> IsAutoEnergySave;

    template <typename Visitor>
    void VisitMembers(Visitor&& visit) const {
        visit("IsAutoProgress", IsAutoProgress);
        visit("IsAutoSkill", IsAutoSkill);
        visit("BGMSound", BGMSound);
        visit("SfxSound", SfxSound);
        visit("Language", Language);
        visit("StatUpCount", StatUpCount);
        visit("LevelUpCount", LevelUpCount);
        visit("IsAutoEnergySave", IsAutoEnergySave);
    }
};

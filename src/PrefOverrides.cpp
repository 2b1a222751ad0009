#include "PrefOverrides.h"

#include "Data/DbUser/DbUserSetting.h"
#include "Data/Enums/SettingType.h"
#include "Services/GameServices.h"
#include "Utils/Define.h"

#include "engine/System/NumberText.h"
#include "engine/System/Prefs.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

std::string Where(const std::pair<std::string, std::string>& pair) {
    return "option --pref " + pair.first + "=" + pair.second + ": ";
}

std::optional<int32_t> Integer(const std::string& text) { return Engine::NumberText::Integer<int32_t>(text); }

std::optional<float> Number(const std::string& text) { return Engine::NumberText::Decimal<float>(text); }

std::optional<int32_t> Switch(const std::string& text) {
    if (text == "1" || text == "true" || text == "on") return 1;
    if (text == "0" || text == "false" || text == "off") return 0;
    return std::nullopt;
}

std::string KnownKeys() {
    std::string out;
    for (SettingType t : EnumValues<SettingType>()) {
        if (!out.empty()) out += ", ";
        out += EnumName(t);
    }
    return out;
}

std::string Languages() {
    std::string out;
    for (Define::Language l : EnumValues<Define::Language>()) {
        if (!out.empty()) out += ", ";
        out += EnumName(l);
    }
    return out;
}

// Checks one pair and returns the write it stands for.
std::function<void()> Prepare(const std::pair<std::string, std::string>& pair) {
    const std::string& key = pair.first;
    const std::string& text = pair.second;
    // The platform stand-ins' test switches (the ads' fill, the automatic sign-in).
    if (key == GameServices::AdFillPref || key == GameServices::AutoSignInPref) {
        auto v = Switch(text);
        if (!v) throw PrefOverrideError(Where(pair) + "must be 1 or 0 (true/false, on/off)");
        return [key, v] { Engine::Prefs::SetInt(key, *v); };
    }
    auto type = EnumTryParse<SettingType>(key);
    if (!type)
        throw PrefOverrideError(Where(pair) + "unknown preference '" + key + "' (known: " + KnownKeys() + ", " +
                                GameServices::AdFillPref + ", " + GameServices::AutoSignInPref + ")");

    switch (*type) {
    case SettingType::Setting: {
        auto v = Integer(text);
        if (!v || *v < 0) throw PrefOverrideError(Where(pair) + "the version must be a non-negative integer");
        return [key, v] { Engine::Prefs::SetInt(key, *v); };
    }
    case SettingType::IsAutoProgress:
    case SettingType::IsAutoSkill:
    case SettingType::IsAutoEnergySave: {
        auto v = Switch(text);
        if (!v) throw PrefOverrideError(Where(pair) + "must be 1 or 0 (true/false, on/off)");
        return [key, v] { Engine::Prefs::SetInt(key, *v); };
    }
    case SettingType::SfxSound:
    case SettingType::BGMSound: {
        auto v = Number(text);
        if (!v || *v < 0.0f || *v > 1.0f) throw PrefOverrideError(Where(pair) + "a volume is a number from 0 to 1");
        return [key, v] { Engine::Prefs::SetFloat(key, *v); };
    }
    case SettingType::Language: {
        if (!EnumTryParse<Define::Language>(text))
            throw PrefOverrideError(Where(pair) + "unknown language (known: " + Languages() + ")");
        return [key, text] { Engine::Prefs::SetString(key, text); };
    }
    case SettingType::StatUpCount:
    case SettingType::LevelUpCount: {
        auto v = Integer(text);
        if (!v || (*v != 1 && *v != 10 && *v != 100))
            throw PrefOverrideError(Where(pair) + "a purchase step is 1, 10 or 100");
        return [key, v] { Engine::Prefs::SetInt(key, *v); };
    }
    }
    throw PrefOverrideError(Where(pair) + "unknown preference '" + key + "'");
}

} // namespace

void PrefOverrides::Check(const Pairs& pairs) {
    for (const auto& pair : pairs) Prepare(pair);
}

void PrefOverrides::Apply(const Pairs& pairs) {
    std::vector<std::function<void()>> writes;
    for (const auto& pair : pairs) writes.push_back(Prepare(pair));
    if (writes.empty()) return;
    Engine::Prefs::Batch batch;
    // Stored preferences are brought to the current version first, so the first-run defaults
    // written at start-up do not overwrite what was given here.
    DbUserSetting::VersionSetting(DbUserSetting::StoredVersion());
    for (auto& write : writes) write();
}

#pragma once

#include <cstdint>
#include <string>

#include "Controller/Utils/Controller.h"

class DbUserSetting;

// Changes the device settings. Each setting is written to its preference key the moment its field
// is assigned (from Init on), so it survives a restart whatever happens to the cloud save.
class SettingController : public Controller<SettingController> {
public:
    // The settings record, bound at the class's first use.
    static DbUserSetting& Data();
    // The player's backend account identifier once sign-in succeeded (empty before).
    static const std::string& Id();
    static void SetId(std::string id);

    // Subscribes the preference writers; the sound manager calls it when it starts. Later calls
    // do nothing.
    void Init();

    // Volumes between 0 and 1; values outside are pulled back in (NaN: 0).
    void SetSfxSound(float amount);
    void SetBGMSound(float amount);
    // Toggles automatic progress; switched on while standing on a cleared field stage (not in a
    // dungeon) it moves on to the next stage at once.
    void ChangeAutoProgress();
    void ChangeAutoSkill();
    // The settings popup's switch: energy save turns itself on after a spell without input.
    void SetAutoEnergySave(bool on);
    void ChangeStatUpCount(int32_t count);
    void ChangeLevelUpCount(int32_t count);
    // A failed field stage switches automatic progress off; the preference reaches the disk within
    // Prefs::SoonSeconds rather than at once.
    void OnStageFailed();

private:
    friend class Singleton<SettingController>;
    SettingController() = default;
};

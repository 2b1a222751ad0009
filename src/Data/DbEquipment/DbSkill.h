#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/DbEquipment/DbAwakeningMaterial.h"
#include "Data/DbEquipment/DbSkillAwakening.h"
#include "Data/DbEquipment/SkillTarget.h"
#include "Data/DbEquipment/SkillToDo.h"
#include "Data/Enums/EffectSound.h"
#include "Data/Enums/FullGradeType.h"
#include "Data/Enums/GradeType.h"
#include "Data/Utils/DbModel.h"

// A skill. Its targeting and action scripts (SkillTarget, ToDo) are read into Target and ToDos by Load.
class DbSkill : public DbModel<DbSkill, int32_t> {
public:
    DB_TABLE(DbSkill, "Skill", "DbEquipments");

    int32_t NameId = 0;
    GradeType Grade{};
    FullGradeType FullGrade{};
    EffectSound Sound{};
    int32_t ToDoCount = 0;
    int32_t CoolTime = 0;
    bool UseHit = false;
    bool CanMove = false;
    ::SkillTarget Target;
    std::vector<::SkillToDo> ToDos;
    std::string Animation;
    std::string EffectTemplate;
    int32_t OwnAttack = 0;
    int32_t OwnGrowthAttack = 0;
    int32_t OwnHp = 0;
    int32_t OwnGrowthHp = 0;
    std::string Resource;
    int32_t DescriptionId = 0;
    std::vector<int32_t> DescriptionValue;
    int32_t PrevSkill = -1;
    int32_t NextSkill = -1;
    int32_t Awakening = 0;
    int32_t AwakeningMaterial = 0;
    std::string SkillTarget;
    std::vector<std::string> ToDo;

    // Loads the table, then reads every record's scripts. A script that does not read is logged and thrown.
    static void Load();
    // Reads the scripts of every loaded record (also used after SetRecords in tests).
    static void BuildScripts();

    const DbSkillAwakening& AwakeningMeta() const { return DbSkillAwakening::Get(Awakening); }
    const DbAwakeningMaterial& AwakeningMaterialMeta() const { return DbAwakeningMaterial::Get(AwakeningMaterial); }

    // The description text of the loaded language with "{0}".."{2}" filled from DescriptionValue; with no
    // values, or more than three, the text is returned as it stands.
    std::string GetDescriptionString() const;

    static constexpr auto Columns() {
        return std::make_tuple(
            DB_COLUMN(Id), DB_COLUMN(NameId), DB_COLUMN(Grade), DB_COLUMN(FullGrade), DB_COLUMN(Sound),
            DB_COLUMN(ToDoCount), DB_COLUMN(CoolTime), DB_COLUMN(UseHit), DB_COLUMN(CanMove), DB_COLUMN(Animation),
            DB_COLUMN(EffectTemplate), DB_COLUMN(OwnAttack), DB_COLUMN(OwnGrowthAttack), DB_COLUMN(OwnHp),
            DB_COLUMN(OwnGrowthHp), DB_COLUMN(Resource), DB_COLUMN(DescriptionId), DB_COLUMN(DescriptionValue),
            DB_COLUMN(PrevSkill), DB_COLUMN(NextSkill), DB_COLUMN(Awakening), DB_COLUMN(AwakeningMaterial),
            DB_COLUMN(SkillTarget), DB_COLUMN(ToDo));
    }
};

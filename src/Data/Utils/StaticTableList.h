#pragma once

#include "Data/DbCharacter/DbAttackLevel.h"
#include "Data/DbCharacter/DbCharacterLevel.h"
#include "Data/DbCharacter/DbCriticalDamageRateLevel.h"
#include "Data/DbCharacter/DbCriticalProbabilityLevel.h"
#include "Data/DbCharacter/DbHpLevel.h"
#include "Data/DbCharacter/DbHpRecoveryLevel.h"
#include "Data/DbCharacter/DbLevelPoint.h"
#include "Data/DbDefinition/DbCost.h"
#include "Data/DbDefinition/DbCurrency.h"
#include "Data/DbDefinition/DbGrade.h"
#include "Data/DbDefinition/DbPlay.h"
#include "Data/DbDefinition/DbPower.h"
#include "Data/DbDefinition/DbSkillUpgrade.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbDungeon/DbAwakeningDungeonLevel.h"
#include "Data/DbDungeon/DbAwakeningDungeonReward.h"
#include "Data/DbDungeon/DbSkillGrowthDungeonLevel.h"
#include "Data/DbDungeon/DbSkillGrowthDungeonReward.h"
#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbEquipment/DbAccessoryAwakening.h"
#include "Data/DbEquipment/DbAwakeningMaterial.h"
#include "Data/DbEquipment/DbGrowthMaterial.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbSkillAwakening.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbEquipment/DbWeaponAwakening.h"
#include "Data/DbRecord/DbAttendance.h"
#include "Data/DbRecord/DbQuest.h"
#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Data/DbShop/DbShopItem.h"
#include "Data/DbStage/DbMonster.h"
#include "Data/DbStage/DbStageBase.h"
#include "Data/DbStage/DbStageLevel.h"
#include "Data/DbStage/DbStageReward.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbSummon/DbSummonGradeProbability.h"
#include "Data/DbSummon/DbSummonNumberProbability.h"
#include "Data/DbSummon/DbSummonProduct.h"
#include "Data/DbSummon/DbSummonSkillProbability.h"

#include "Data/Utils/DbTableList.h"

// The tables the login scene loads, in load order. The language table is loaded later, once the
// language setting is known, and is not in this list.
using StaticTableList =
    DbTableList<DbAccessory, DbAccessoryAwakening, DbAttackLevel, DbAwakeningMaterial, DbCharacterLevel, DbCost,
                DbCriticalDamageRateLevel, DbCriticalProbabilityLevel, DbCurrency, DbGrowthMaterial, DbHpLevel,
                DbHpRecoveryLevel, DbLevelPoint, DbMonster, DbSkill, DbSkillAwakening, DbStageBase, DbStageLevel,
                DbStageReward, DbStat, DbSummonGradeProbability, DbSummonNumberProbability, DbSummonSkillProbability,
                DbSummonProduct, DbPlay, DbPower, DbWeapon, DbWeaponAwakening, DbQuest, DbSkillUpgrade, DbGrade,
                DbAwakeningDungeonReward, DbAwakeningDungeonLevel, DbSkillGrowthDungeonLevel,
                DbSkillGrowthDungeonReward, DbInGameShop, DbInAppShop, DbShopItem, DbAttendance>;

static_assert(StaticTableList::Size == 39);

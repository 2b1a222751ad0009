#pragma once

// Every enumeration of Data/Enums, for code that handles them generically (table tools, tests).
// Define's own sit in Utils/Define.h.
#include "Data/Enums/BgSound.h"
#include "Data/Enums/CostType.h"
#include "Data/Enums/CurrencyType.h"
#include "Data/Enums/EffectSound.h"
#include "Data/Enums/FullGradeType.h"
#include "Data/Enums/GradeType.h"
#include "Data/Enums/PlayType.h"
#include "Data/Enums/PowerType.h"
#include "Data/Enums/QuestCycleType.h"
#include "Data/Enums/QuestType.h"
#include "Data/Enums/RenewalType.h"
#include "Data/Enums/SettingType.h"
#include "Data/Enums/SkillType.h"
#include "Data/Enums/SkillUpgradeType.h"
#include "Data/Enums/StageType.h"
#include "Data/Enums/StatType.h"
#include "Data/Enums/SummonFullType.h"
#include "Data/Enums/SummonType.h"
#include "Data/Enums/TargetType.h"

"""Names and texts of the content, Korean first (the game's own language), then English.

Text keys are laid out in ranges so a designer can find a text by its key:
    1..1999       fixed texts the screens look up by number
    10001..       weapon names          (10000 + weapon Id)
    11001..       accessory names       (11000 + accessory Id)
    12001..       skill names           (12000 + skill Id)
    12101..       skill descriptions    (12100 + skill Id)
    13001..       grade names           (13001 + GradeType value)
    13101..       currency names        (13101 + CurrencyType value)
    13200..       stat bonus formats    (13200 + StatType value)
    13300..       stat names            (13300 + StatType value)
    13500..       skill upgrade formats (13500 + SkillUpgradeType value)
    14000..       quest texts           (14000 + quest Id)
    15001..       shop item names
    16001..       awakening dungeon stage names (16000 + stage)
    16101..       skill growth dungeon stage names (16100 + stage)
    20001..       labels for screen templates (TextLanguageIdSetter)
"""

# Fixed texts looked up by number by the screens: key -> (Korean, English).
FIXED = {
    2: ("수령 완료", "Claimed"),
    14: ("보상 받기", "Claim"),
    111: ("최대 레벨", "Max Lv."),
    138: ("최초 클리어 보상", "First clear:"),
    144: ("진행 중", "In progress"),
    201: ("성장 한도 {0}", "Growth cap {0}"),
    205: ("각성", "★"),
    401: ("가격", "Price"),
    411: ("레벨 포인트", "Level Points"),
    503: ("전투력", "Power"),
    517: ("몬스터 {0}마리 처치", "Defeat {0} monsters"),
    518: ("제한 시간 안에 보스 처치", "Defeat the boss in time"),
    1001: ("{0}회 소환", "Summon x{0}"),
    1002: ("무기 소환", "Weapon Summon"),
    1003: ("장신구 소환", "Accessory Summon"),
    1004: ("스킬 소환", "Skill Summon"),
    1204: ("스킬 강화석 던전", "Skill Stone Dungeon"),
    1205: ("각성석 던전", "Awakening Stone Dungeon"),
    1601: ("광고 보고 받기", "Watch an ad"),
}

# Labels for the screen templates (buttons, titles, tabs). Key -> (Korean, English).
LABELS = {
    20001: ("캐릭터", "Character"),
    20002: ("인벤토리", "Inventory"),
    20003: ("스킬", "Skills"),
    20004: ("소환", "Summon"),
    20005: ("상점", "Shop"),
    20006: ("퀘스트", "Quests"),
    20007: ("던전", "Dungeons"),
    20008: ("설정", "Settings"),
    20009: ("무기", "Weapons"),
    20010: ("장신구", "Accessories"),
    20011: ("장착", "Equip"),
    20012: ("장착 중", "Equipped"),
    20013: ("성장", "Grow"),
    20014: ("각성", "Awaken"),
    20015: ("합성", "Merge"),
    20016: ("일괄 합성", "Merge All"),
    20017: ("레벨 업", "Level Up"),
    20018: ("초기화", "Reset"),
    20019: ("다음 스테이지", "Next Stage"),
    20020: ("자동 진행", "Auto Progress"),
    20021: ("자동 스킬", "Auto Skill"),
    20022: ("효과음", "Sound Effects"),
    20023: ("배경음", "Music"),
    20024: ("언어", "Language"),
    20025: ("확인", "OK"),
    20026: ("취소", "Cancel"),
    20027: ("닫기", "Close"),
    20028: ("일일", "Daily"),
    20029: ("주간", "Weekly"),
    20030: ("반복", "Repeat"),
    20031: ("일반 상점", "Shop"),
    20032: ("패키지", "Packages"),
    20033: ("입장", "Enter"),
    20034: ("소탕", "Sweep"),
    20035: ("보유 효과", "Owned Effect"),
    20036: ("장착 효과", "Equip Effect"),
    20037: ("각성 효과", "Awakening Effects"),
    20038: ("스테이지 클리어!", "Stage Clear!"),
    20039: ("스테이지 실패", "Stage Failed"),
    20040: ("보상", "Rewards"),
    20041: ("화면을 터치하여 시작", "Touch to start"),
    20042: ("게임 종료", "Quit Game"),
    20043: ("게임을 종료하시겠습니까?", "Do you want to quit the game?"),
    20044: ("레벨", "Level"),
    20045: ("경험치", "EXP"),
    20046: ("골드 스탯", "Gold Stats"),
    20047: ("레벨 포인트 스탯", "Level Point Stats"),
    20048: ("레벨 포인트를 초기화하시겠습니까?", "Reset the level points of this stat?"),
    20049: ("교체할 슬롯을 선택하세요", "Choose a slot to replace"),
    20050: ("소환 결과", "Summon Results"),
    20051: ("다시 소환", "Summon Again"),
    20052: ("보스 도전", "Challenge Boss"),
    20053: ("데이터를 불러오는 중...", "Loading data..."),
    20054: ("로그인", "Sign In"),
    20055: ("x1", "x1"),
    20056: ("x10", "x10"),
    20057: ("x100", "x100"),
    20058: ("보유", "Owned"),
    20059: ("미보유", "Not owned"),
    20060: ("최초 클리어 시 보상", "First clear reward"),
    20061: ("클리어 보상", "Clear reward"),
    20062: ("입장권", "Tickets"),
    20063: ("구매", "Buy"),
    20064: ("구매 완료", "Purchased"),
    20065: ("무료", "Free"),
    20066: ("이전", "Prev"),
    20067: ("다음", "Next"),
    20068: ("모두 받기", "Claim All"),
    20069: ("일반", "Normal"),
    20070: ("보스", "Boss"),
}

GRADES = [  # GradeType order
    ("일반", "Normal"), ("매직", "Magic"), ("레어", "Rare"), ("유니크", "Unique"),
    ("영웅", "Heroic"), ("전설", "Legendary"), ("신화", "Mythic"),
]

CURRENCIES = [  # CurrencyType order: member name, Korean, English
    ("Dia", "다이아", "Dia"),
    ("Gold", "골드", "Gold"),
    ("WeaponGrowthStone", "무기 강화석", "Weapon Growth Stone"),
    ("AwakeningStone", "각성석", "Awakening Stone"),
    ("AccessoryGrowthStone", "장신구 강화석", "Accessory Growth Stone"),
    ("SkillGrowthStone", "스킬 강화석", "Skill Growth Stone"),
    ("LevelPoint", "레벨 포인트", "Level Point"),
    ("SkillGrowthDungeonTicket", "스킬 강화석 던전 입장권", "Skill Stone Dungeon Ticket"),
    ("AwakeningDungeonTicket", "각성석 던전 입장권", "Awakening Dungeon Ticket"),
    ("ShowInUI", "표시", "Display"),
    ("AdSkip", "광고 제거", "Ad Skip"),
    ("Ad", "광고", "Ad"),
]

# StatType: member, value, bonus format (ko, en), name (ko, en)
STATS = [
    ("Attack", 0, ("공격력 +{0}%", "Attack +{0}%"), ("공격력", "Attack")),
    ("Hp", 1, ("체력 +{0}%", "HP +{0}%"), ("체력", "HP")),
    ("CriticalProbability", 2, ("치명타 확률 +{0}%", "Critical Chance +{0}%"), ("치명타 확률", "Critical Chance")),
    ("CriticalDamageRate", 3, ("치명타 피해 +{0}%", "Critical Damage +{0}%"), ("치명타 피해", "Critical Damage")),
    ("HpRecovery", 4, ("체력 회복 +{0}", "HP Regen +{0}"), ("체력 회복", "HP Regen")),
    ("ExpBonusRate", 5, ("경험치 획득량 +{0}%", "EXP Gain +{0}%"), ("경험치 획득량", "EXP Gain")),
    ("GoldBonusRate", 6, ("골드 획득량 +{0}%", "Gold Gain +{0}%"), ("골드 획득량", "Gold Gain")),
    ("MoveSpeedRate", 7, ("이동 속도 +{0}%", "Move Speed +{0}%"), ("이동 속도", "Move Speed")),
    ("AttackSpeedRate", 8, ("공격 속도 +{0}%", "Attack Speed +{0}%"), ("공격 속도", "Attack Speed")),
    ("GrowthStoneRate", 9, ("강화석 획득량 +{0}%", "Growth Stone Gain +{0}%"), ("강화석 획득량", "Growth Stone Gain")),
    ("WeaponGrowthDungeonRate", 10, ("무기 강화석 던전 보상 +{0}%", "Weapon Stone Dungeon Reward +{0}%"), ("무기 강화석 던전 보상", "Weapon Stone Dungeon Reward")),
    ("SkillGrowthDungeonRate", 11, ("스킬 강화석 던전 보상 +{0}%", "Skill Stone Dungeon Reward +{0}%"), ("스킬 강화석 던전 보상", "Skill Stone Dungeon Reward")),
    ("AccessoryGrowthDungeonRate", 12, ("장신구 강화석 던전 보상 +{0}%", "Accessory Stone Dungeon Reward +{0}%"), ("장신구 강화석 던전 보상", "Accessory Stone Dungeon Reward")),
    ("GoldDungeonRate", 13, ("골드 던전 보상 +{0}%", "Gold Dungeon Reward +{0}%"), ("골드 던전 보상", "Gold Dungeon Reward")),
    ("ExpDungeonRate", 14, ("경험치 던전 보상 +{0}%", "EXP Dungeon Reward +{0}%"), ("경험치 던전 보상", "EXP Dungeon Reward")),
    ("AwakeningDungeonRate", 15, ("각성석 던전 보상 +{0}%", "Awakening Dungeon Reward +{0}%"), ("각성석 던전 보상", "Awakening Dungeon Reward")),
    ("BossAttackRate", 16, ("보스 피해 +{0}%", "Boss Damage +{0}%"), ("보스 피해", "Boss Damage")),
    ("HpRecoveryRate", 17, ("체력 회복량 +{0}%", "HP Regen Rate +{0}%"), ("체력 회복량", "HP Regen Rate")),
    ("DarkSkillDamageRate", 18, ("암흑 스킬 피해 +{0}%", "Dark Skill Damage +{0}%"), ("암흑 스킬 피해", "Dark Skill Damage")),
    ("LightSkillDamageRate", 19, ("빛 스킬 피해 +{0}%", "Light Skill Damage +{0}%"), ("빛 스킬 피해", "Light Skill Damage")),
    ("ElementSkillDamageRate", 20, ("원소 스킬 피해 +{0}%", "Elemental Skill Damage +{0}%"), ("원소 스킬 피해", "Elemental Skill Damage")),
    ("SoulSkillDamageRate", 21, ("영혼 스킬 피해 +{0}%", "Soul Skill Damage +{0}%"), ("영혼 스킬 피해", "Soul Skill Damage")),
    ("SkillCoolTime", 22, ("스킬 재사용 대기시간 -{0}%", "Skill Cooldown -{0}%"), ("스킬 재사용 대기시간", "Skill Cooldown")),
    ("SkillSpecific", 23, ("스킬 고유 효과 {0}", "Skill effect {0}"), ("스킬 고유 효과", "Skill Effect")),
    ("SkillDamageRate", 24, ("스킬 피해 +{0}%", "Skill Damage +{0}%"), ("스킬 피해", "Skill Damage")),
]

# SkillUpgradeType: member, value, format (ko, en)
UPGRADES = [
    ("Heal", 0, ("피해량의 {0}%만큼 체력 회복", "Heal {0}% of damage dealt")),
    ("ResetCoolTime", 1, ("{0}% 확률로 재사용 대기시간 초기화", "{0}% chance to reset the cooldown")),
    ("AddTime", 2, ("지속 시간 {0}% 증가", "Duration +{0}%")),
    ("AddAttackRate", 3, ("스킬 피해 {0}% 증가", "Skill damage +{0}%")),
    ("AddNumber", 4, ("공격 대상 {0} 증가", "Targets +{0}")),
    ("Poison", 5, ("적중한 적 중독 (3초)", "Poisons targets (3s)")),
    ("Electric", 6, ("적중한 적 감전 (2초)", "Shocks targets (2s)")),
    ("Chill", 7, ("적중한 적 빙결 (2초)", "Chills targets (2s)")),
    ("Airborne", 8, ("적중한 적 에어본 (1초)", "Knocks targets airborne (1s)")),
    ("Panic", 9, ("적중한 적 공포 (2초)", "Panics targets (2s)")),
    ("Blind", 10, ("적중한 적 실명 (2초)", "Blinds targets (2s)")),
    ("ReduceCoolTime", 11, ("재사용 대기시간 {0}% 감소", "Cooldown -{0}%")),
    ("NextAddAttackRate17", 12, ("사용 후 모든 스킬 피해 {0}% 증가", "After use: all skills deal +{0}% damage")),
    ("NextIsCritical", 13, ("사용 후 모든 스킬 치명타 확정", "After use: all skill hits are critical")),
    ("NextAddAttackRate", 14, ("사용 후 심판의 낫 피해 {0}% 증가", "After use: Judgement Scythe deals +{0}% damage")),
    ("AddAttackToChill", 15, ("빙결 상태의 적에게 피해 {0}% 증가", "+{0}% damage to chilled enemies")),
    ("AddAttackToPoison", 16, ("중독 상태의 적에게 피해 {0}% 증가", "+{0}% damage to poisoned enemies")),
    ("AddAttackToElectric", 17, ("감전 상태의 적에게 피해 {0}% 증가", "+{0}% damage to shocked enemies")),
    ("AddAttackToBlind", 18, ("실명 상태의 적에게 피해 {0}% 증가", "+{0}% damage to blinded enemies")),
    ("AddAttackToAirborne", 19, ("에어본 상태의 적에게 피해 {0}% 증가", "+{0}% damage to airborne enemies")),
    ("AddAttackToPanic", 20, ("공포 상태의 적에게 피해 {0}% 증가", "+{0}% damage to panicked enemies")),
]

WEAPONS = [  # Id 1..35, one per full grade
    ("낡은 목검", "Worn Wooden Sword"), ("녹슨 단검", "Rusty Dagger"), ("견습 기사의 검", "Squire's Sword"),
    ("사냥꾼의 활", "Hunter's Bow"), ("참나무 지팡이", "Oak Staff"),
    ("강철 장검", "Steel Longsword"), ("전투 도끼", "Battle Axe"), ("바람의 창", "Wind Spear"),
    ("푸른 숲의 활", "Greenwood Bow"), ("마력의 지팡이", "Mana Staff"),
    ("청강검", "Bluesteel Blade"), ("서리 도끼", "Frost Axe"), ("번개 창", "Thunder Spear"),
    ("매의 눈 장궁", "Hawkeye Longbow"), ("현자의 지팡이", "Sage's Staff"),
    ("월광검", "Moonlight Sword"), ("흑요석 전투망치", "Obsidian Warhammer"), ("그림자 쌍검", "Twin Shadow Blades"),
    ("별빛 활", "Starlight Bow"), ("비전 지팡이", "Arcane Staff"),
    ("용사의 대검", "Hero's Greatsword"), ("화염 도끼", "Flame Axe"), ("폭풍 창", "Storm Lance"),
    ("불사조 활", "Phoenix Bow"), ("대마법사의 지팡이", "Archmage's Staff"),
    ("용살검", "Dragonslayer"), ("거인의 망치", "Titan's Hammer"), ("천공의 창", "Skypiercer"),
    ("태양의 활", "Sunfire Bow"), ("세월의 지팡이", "Staff of Ages"),
    ("성검 아스트라", "Astra, the Holy Blade"), ("혼돈의 낫", "Scythe of Chaos"), ("세계수의 창", "World Tree Spear"),
    ("별을 삼킨 활", "Starswallower Bow"), ("창세의 지팡이", "Staff of Genesis"),
]

ACCESSORIES = [  # Id 1..35, one per full grade
    ("구리 반지", "Copper Ring"), ("가죽 팔찌", "Leather Bracelet"), ("나무 부적", "Wooden Charm"),
    ("조개 귀걸이", "Seashell Earring"), ("천 머리띠", "Cloth Headband"),
    ("은 반지", "Silver Ring"), ("수호 부적", "Guardian Amulet"), ("청동 팔찌", "Bronze Bangle"),
    ("진주 귀걸이", "Pearl Earring"), ("깃털 브로치", "Feather Brooch"),
    ("사파이어 반지", "Sapphire Ring"), ("파도의 목걸이", "Necklace of Tides"), ("마력 팔찌", "Mana Bracelet"),
    ("달의 귀걸이", "Moon Earring"), ("기사의 휘장", "Knight's Insignia"),
    ("루비 반지", "Ruby Ring"), ("생명의 펜던트", "Pendant of Life"), ("룬 팔찌", "Rune Bracelet"),
    ("별의 귀걸이", "Star Earring"), ("은빛 서클릿", "Silver Circlet"),
    ("에메랄드 인장 반지", "Emerald Signet"), ("불꽃 심장 목걸이", "Flameheart Necklace"), ("폭풍 팔찌", "Stormbound Bracer"),
    ("여명의 귀걸이", "Dawn Earring"), ("영웅의 왕관", "Hero's Crown"),
    ("용의 눈 반지", "Dragon Eye Ring"), ("불멸의 목걸이", "Immortal Necklace"), ("태양 팔찌", "Sunforged Bracer"),
    ("천사의 귀걸이", "Angel's Earring"), ("왕의 왕관", "Crown of Kings"),
    ("무한의 반지", "Ring of Infinity"), ("창세의 목걸이", "Necklace of Genesis"), ("시간의 팔찌", "Bracelet of Time"),
    ("은하의 귀걸이", "Galaxy Earring"), ("신들의 왕관", "Crown of the Gods"),
]

# Chapters: background place (ko, en) and monsters: three kinds, then the boss.
CHAPTERS = [
    (("푸른 초원", "Green Meadow"), ["Slime", "Mushroom", "Bunny", "KingSlime"]),
    (("속삭이는 숲", "Whispering Forest"), ["Wolf", "Sprout", "Boar", "Treant"]),
    (("태양 사막", "Sun Desert"), ["Scorpion", "Cactus", "SandBat", "SandWorm"]),
    (("눈꽃 설원", "Snowflake Plains"), ["SnowImp", "Penguin", "IceWolf", "Yeti"]),
    (("불꽃 화산", "Ember Volcano"), ["FireImp", "MagmaSlug", "LavaCrab", "FireDrake"]),
    (("안개 늪", "Misty Swamp"), ["Frog", "Leech", "BogWisp", "SwampHydra"]),
    (("수정 동굴", "Crystal Caves"), ["CrystalBat", "Gemling", "CaveSpider", "CrystalGolem"]),
    (("구름 위 하늘섬", "Sky Islands"), ["Harpy", "CloudSprite", "StormBird", "Griffin"]),
    (("잊힌 유적", "Forgotten Ruins"), ["Skeleton", "Gargoyle", "Ghost", "Lich"]),
    (("어둠의 심연", "Dark Abyss"), ["ShadowImp", "VoidEye", "AbyssHound", "AbyssLord"]),
    (("망자의 묘지", "Graveyard of the Lost"), ["Zombie", "Bat", "Wraith", "DeathKnight"]),
    (("산호 해안", "Coral Coast"), ["Crab", "Fishman", "Starfish", "Kraken"]),
    (("태고의 밀림", "Primal Jungle"), ["Monkey", "Snake", "Mantis", "KingApe"]),
    (("태엽 도시", "Clockwork City"), ["Gearbot", "CogSpider", "Automaton", "SteamTitan"]),
    (("버섯 왕국", "Mushroom Kingdom"), ["Sporeling", "Toadstool", "Myconid", "SporeQueen"]),
    (("가라앉은 신전", "Sunken Temple"), ["Naga", "Jellyfish", "SeaSerpent", "Leviathan"]),
    (("얼어붙은 성채", "Frozen Citadel"), ["IceKnight", "FrostWisp", "SnowOwl", "IceQueen"]),
    (("불지옥", "Inferno"), ["Demon", "Hellhound", "FireElemental", "InfernoKing"]),
    (("별빛 정원", "Starlight Garden"), ["StarSprite", "MoonMoth", "SunWisp", "Seraph"]),
    (("혼돈의 왕좌", "Throne of Chaos"), ["VoidKnight", "ChaosOrb", "NightTerror", "ChaosDragon"]),
]

# Dungeon monsters: the awakening dungeon's guardians, the skill dungeon's horde.
AWAKENING_DUNGEON_MONSTERS = ["RuneGolem", "AncientGuardian"]
SKILL_DUNGEON_MONSTERS = ["Grimoire", "ArcaneWisp", "ManaSlime"]

DUNGEON_NAMES = {
    "awakening": ("각성의 제단 {0}단계", "Altar of Awakening {0}"),
    "skill": ("비전 서고 {0}단계", "Arcane Library {0}"),
}

#include "Data/DbUser/DbUserBadge.h"

DbUserBadge::DbUserBadge(int32_t id, const std::vector<bool>& stats, bool levelPoint, bool levelUp, bool dungeon,
                         const std::vector<bool>& quests, bool summon, const std::vector<bool>& weapons,
                         const std::vector<bool>& accessories, const std::vector<bool>& skills)
    : DbUserModel(id),
      Stats(stats, 0, this),
      LevelPoint(levelPoint, 0, this),
      LevelUp(levelUp, 0, this),
      Dungeon(dungeon, 0, this),
      Quests(quests, 0, this),
      Summon(summon, 0, this),
      Weapons(weapons, 0, this),
      Accessories(accessories, 0, this),
      Skills(skills, 0, this),
      Attendance(false, 0, this),
      Mail(false, 0, this) {}

DbUserBadge::List DbUserBadge::GetInitials() {
    List list;
    // All flags start off and all lists start empty, not filled with false, so an index is valid
    // only after the badge rules have filled the list.
    list.push_back(std::make_unique<DbUserBadge>(0, std::vector<bool>{}, false, false, false, std::vector<bool>{},
                                                 false, std::vector<bool>{}, std::vector<bool>{}, std::vector<bool>{}));
    return list;
}

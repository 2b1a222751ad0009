#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Controller/Utils/Controller.h"
#include "Data/Enums/QuestCycleType.h"
#include "Data/Utils/DbField.h"

class DbUserBadge;
class DbEventArgs;

// The red dots: a stat that can be bought, level points to spend, a level-up to take, an affordable
// summon, dungeon tickets, a quest to collect, a check-in to claim, and new weapons, accessories and
// skills. Each badge is
// recomputed when its source changes and written only when it flips (new marks are always written).
class BadgeController : public Controller<BadgeController> {
public:
    using BadgeList = std::vector<std::unique_ptr<DbField<bool>>>;

    // The player's badge record (never saved), bound at the class's first use.
    static DbUserBadge& Data();

    // The aggregates read the badge record only (empty lists until the instance builds them).
    static bool IsStatBadgeOn();
    static bool IsQuestBadgeOn();
    // Some quest of that cycle can be collected.
    static bool IsQuestBadgeOn(QuestCycleType cycle);
    static bool IsWeaponBadgeOn();
    static bool IsAccessoryBadgeOn();
    static bool IsSkillBadgeOn();

    // The item's details were shown: its new mark goes off.
    void CheckWeapon(int32_t id);
    void CheckAccessory(int32_t id);
    void CheckSkill(int32_t id);

    // The recomputations, each used as the change handler of its source.
    void OnStatUpdated();
    void OnLevelPointUpdated();
    void OnExpUpdated();
    void OnSummonUpdated();
    void OnDungeonUpdated();
    // Unread mail in the mailbox (MailController).
    void OnMailUpdated();
    void OnQuestUpdated(const DbEventArgs& e);
    void OnWeaponUpdated(const DbEventArgs& e);
    void OnAccessoryUpdated(const DbEventArgs& e);
    void OnSkillUpdated(const DbEventArgs& e);
    // Called by the check-in rules whenever the backend's day or the last claim changes.
    void OnAttendanceUpdated();

    // The badge lists, attached to the badge record. Stats: one per gold stat, entry k for StatType k;
    // quests: entry i for quest Id i; items: entry Id - 1, off, carrying the Id, with off fillers for
    // Ids missing below the highest.
    BadgeList GetAllStatBadges() const;
    BadgeList GetAllQuestBadges() const;
    BadgeList GetAllWeaponsBadges() const;
    BadgeList GetAllAccessoriesBadges() const;
    BadgeList GetAllSkillsBadges() const;

private:
    friend class Singleton<BadgeController>;
    BadgeController();
};

#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Controller/Ports/FieldPort.h"
#include "Managers/Game/FieldView.h"
#include "Managers/Game/MonsterTable.h"
#include "Utils/Define.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"
#include "engine/Core/Vec3.h"

class Monster;
namespace Engine {
class SpriteRenderer;
}

// The battle field: its rectangle and background map, the table of live monsters and the routine
// that spawns their waves, the searches the hero and the skills pick targets with, the clamps that
// keep movement on the field, and the end of an attempt (game over) with the start of the next.
// Main thread only. Searches may run callbacks that kill monsters or ask for a wave: those changes
// wait until the walk is over (the iteration guard), so the table never changes under a walk.
class FieldManager : public FieldPort {
public:
    // World units. x grows right from 0, y grows up and the field lies at y <= 0.
    static constexpr float Width = 24.32f;
    static constexpr float Height = 6.84f;
    // Limits of monster positions and pushes: x in [0, BoundaryX], y in [BoundaryY, 0].
    static constexpr float BoundaryX = 22.32f;
    static constexpr float BoundaryY = -5.34f;
    // Ids run 1 .. MaxMonsterId, then 0, 1, ...
    static constexpr int32_t MaxMonsterId = 10000;
    // Seconds from a game over to the reset of the field, and to the next wave.
    static constexpr float ResetDelay = 1.0f;
    static constexpr float SpawnDelay = 2.0f;
    // The boss stage's spawn point, (Width / 2 + 3, -Height / 2).
    static constexpr Engine::Vec3 CenterSpawn{Width * 0.5f + 3.0f, -Height * 0.5f, 0.0f};

    using MonsterAction = std::function<void(Monster*)>;

    FieldManager();
    ~FieldManager() override;
    FieldManager(const FieldManager&) = delete;
    FieldManager& operator=(const FieldManager&) = delete;

    // CurDungeon and CurStage, where the player fights, are the rules' part (FieldPort).

    static constexpr float MaxX() { return Width; }
    static constexpr float MinY() { return -Height; }
    static constexpr float CenterX() { return Width * 0.5f; }
    static constexpr float CenterY() { return -Height * 0.5f; }
    bool IsGameOver() const { return _isGameOver; }
    // Game overs since the field was made (the state report shows it).
    int32_t GameOverCount() const { return _gameOverCount; }
    // Monsters killed since the field was made (progress lines and the state report).
    int64_t Kills() const { return _kills; }
    void CountKill() { ++_kills; }

    // The parent of every monster: "@Monster_Root", made when the scene has none.
    Engine::GameObject* MonsterParent();
    Engine::GameObject* Map() const { return _map.Get(); }

    // Takes the fade sprite, lays the map and starts spawning (the first wave comes at once).
    void Init();
    // Ends the current attempt: spawning stops, skill effects and monsters are cleared, the hero
    // freezes; leaving a dungeon (any end but entering one) returns to the field; a loss reports
    // the place that was left to the level rules. Fade; reset after ResetDelay, next wave after
    // SpawnDelay.
    void GameOver(bool isWin, bool enterDungeon = false, Define::DungeonType prevType = Define::DungeonType::Field,
                  int32_t prevStage = 1) override;
    // Ends the current attempt as a loss of the place the player leaves and plays the dungeon stage.
    void EnterDungeon(Define::DungeonType dungeonType, int32_t curStage);
    // The game-over timeline's two steps.
    void ResetGame();
    void SpawnGame();
    // Replaces the background with the one of the current stage or dungeon.
    void SetMap();
    // Puts the hero at its start point (Width / 2, 1.4 - Height / 2).
    void SetPlayer();
    static constexpr Engine::Vec3 PlayerStart{Width * 0.5f, 1.4f - Height * 0.5f, 0.0f};

    // One wave, unless a walk is in progress (then right after it) or the table is too full.
    void SpawnMonsters(bool isFirst);
    // Fills slots[0 .. count) with wave positions on a rough one-unit grid around a random point
    // within 4 units of base, inside SpawnArea, and returns how many could be placed: when the field has no free
    // neighbour left, the rest are dropped (logged once per field) rather than searched for ever.
    int32_t PickSpawnPositions(int32_t count, Engine::Vec3 base, std::vector<Engine::Vec3>& slots);
    // Where waves stand: the monsters' limits, within the part of the field in sight (FieldView)
    // when there is a camera. World units, y up.
    Engine::Rect SpawnArea() const;
    // The part of the field in sight, and the monsters kept in it.
    const FieldView& View() const { return _view; }

    // A monster leaves the table (its clear). Ignored during a game over; deferred during a walk.
    void MonsterDie(int32_t id);
    // Releases the iteration guard, runs what waited for it, and tells whether id was removed
    // meanwhile (-1: no question).
    bool FinishForLoop(int32_t id);

    // Searches: dead monsters are skipped, distances are squared, the table is walked in
    // insertion order (so ties keep the earlier monster).
    bool HaveMonster();
    // The first monster closer than sqrThreshold, else the nearest; null when none lives.
    Monster* GetNearestMonster(Engine::Vec3 pos, float sqrThreshold);
    Monster* GetNearestMonsterExcept(Engine::Vec3 pos, float sqrThreshold, std::span<const int32_t> exceptions);
    // Every live monster within range of the hero (nearMe, or no monster) or of the monster
    // nearest to the hero; range < 0 means the whole field.
    void ForEachMonstersInRange(float range, bool nearMe, const MonsterAction& action);
    // Live monsters in a vertical band of widthRange around the line from the hero through the
    // nearest monster, on that monster's side, within range of the hero (range < 0: any).
    void ForEachMonstersInStraight(float range, float widthRange, const MonsterAction& action);
    // The count nearest monsters, taking the same ones again when fewer live; an entry dead by its
    // turn is skipped.
    void ForEachNearestMonsters(int32_t count, const MonsterAction& action);

    // Shortens diff so that position + diff stays within the monsters' limits.
    Engine::Vec3 GetInnerDiff(Engine::Vec3 diff, Engine::Vec3 position) const;
    // x shaken by up to half a unit, then kept within [0, BoundaryX]; y likewise in [BoundaryY, 0].
    float SelfClampX(float x) const;
    float SelfClampY(float y) const;
    static float ClampX(float x);
    static float ClampY(float y);
    // The fade sprite to opaque black over 1 s and back over 1 s.
    void FadeInOut();

    // The live-monster table (dying monsters included until their clear).
    const MonsterTable& Monsters() const { return _monsters; }
    Monster* FindMonster(int32_t id) const { return _monsters.Find(id); }
    // The last Id handed out, and the next one (tests start the count elsewhere).
    int32_t LastMonsterId() const { return _nextMonsterId; }
    void SetLastMonsterId(int32_t id) { _nextMonsterId = id; }
    int32_t TakeMonsterId();
    // Adds a monster made elsewhere under a new Id (what a wave does after making it).
    int32_t AddMonster(Monster* monster);
    bool IsInForLoop() const { return _isInForLoop; }
    bool IsSpawning() const { return Engine::Routines::IsRunning(_spawnHandle); }

private:
    // Every monster still in the table back to its pool.
    void ClearListedMonsters();
    static Engine::Routine MonsterSpawnRoutine(FieldManager* field, bool isFirst);
    Monster* Nearest(Engine::Vec3 pos, float sqrThreshold, std::span<const int32_t> exceptions);

    Engine::Ref<Engine::SpriteRenderer> _fade;
    Engine::Ref<Engine::GameObject> _monsterParent;
    MonsterTable _monsters;
    Engine::RoutineHandle _spawnHandle;
    Engine::Ref<Engine::GameObject> _map;
    int32_t _nextMonsterId = 0;
    bool _isInForLoop = false;
    // Searches nest when an action searches again; the guard holds until the outermost ends.
    int32_t _forLoopDepth = 0;
    bool _isGameOver = false;
    std::vector<int32_t> _toRemove;
    bool _needSpawnAfterForLoop = false;
    int32_t _gameOverCount = 0;
    int64_t _kills = 0;
    bool _warnedNoRoom = false;
    // Scratch space of the searches and waves, kept so a steady frame allocates nothing.
    std::vector<Engine::Vec3> _slots;
    std::vector<int32_t> _chosen;
    std::vector<Monster*> _picked;
    // The delayed steps of game overs not yet run; they must not outlive the field.
    std::vector<Engine::RoutineHandle> _pending;
    // Keeps the monsters in sight after each frame's moves.
    FieldView _view;
    uint64_t _viewHook = 0;
};

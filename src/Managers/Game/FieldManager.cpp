#include "Managers/Game/FieldManager.h"

#include "Controller/LevelController.h"
#include "Controller/Ports/SkillBarPort.h"
#include "Data/DbStage/DbMonster.h"
#include "Data/DbStage/DbStageBase.h"
#include "Data/DbStage/DbStageLevel.h"
#include "Field/Monster.h"
#include "Managers/Base/PoolManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/FieldHero.h"
#include "Managers/Game/SkillManager.h"
#include "Managers/Manager.h"

#include "engine/Core/FrameHooks.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Resources/Resources.h"
#include "engine/Tweens/ColorTween.h"
#include "engine/Tweens/Tweens.h"

#include <algorithm>
#include <cmath>

namespace {
// Releases the iteration guard on every way out of a search.
class ForLoopScope {
public:
    // The depth and the flag are private members of the field, so its own methods pass them in by
    // reference.
    explicit ForLoopScope(FieldManager& field, int32_t& depth, bool& flag) : _field(field) {
        ++depth;
        flag = true;
    }
    // The spawns and removals that waited run from here, after the search has computed its return
    // value.
    ~ForLoopScope() { _field.FinishForLoop(-1); }
    ForLoopScope(const ForLoopScope&) = delete;
    ForLoopScope& operator=(const ForLoopScope&) = delete;

private:
    FieldManager& _field;
};

// Ignores Z and skips the square root, so limits compared with it must be squared too: 0.1 means
// about 0.32 units.
float SqrDistance(Engine::Vec3 a, Engine::Vec3 b) {
    const float dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}
} // namespace

FieldManager::FieldManager() : _monsters(MaxMonsterId) {
    _toRemove.reserve(256);
    _chosen.reserve(64);
    _picked.reserve(64);
    _slots.reserve(64);
    // After every move of the frame (the camera's too), before the draw.
    _viewHook = Engine::FrameHooks::Add(Engine::FramePhase::AfterLateUpdate, [this] { _view.Keep(_monsters); });
}

FieldManager::~FieldManager() {
    Engine::FrameHooks::Remove(_viewHook);
    Engine::Routines::Kill(_spawnHandle);
    for (Engine::RoutineHandle handle : _pending) Engine::Routines::Kill(handle);
}

Engine::GameObject* FieldManager::MonsterParent() {
    if (Engine::GameObject* parent = _monsterParent.Get()) return parent;
    Engine::GameObject* found = Engine::GameObject::Find("@Monster_Root");
    if (found == nullptr) found = Engine::GameObject::Create("@Monster_Root");
    _monsterParent = found;
    return found;
}

void FieldManager::Init() {
    if (Engine::GameObject* fade = Engine::GameObject::Find("@Fade")) {
        if (auto* sprite = fade->GetComponent<Engine::SpriteRenderer>()) {
            _fade = sprite;
            sprite->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        }
    }
    SetMap();
    // Stopping the old routine first keeps a second Init from leaving two of them spawning side by
    // side.
    Engine::Routines::Kill(_spawnHandle);
    _spawnHandle = Engine::Routines::Run(MonsterSpawnRoutine(this, true));
}

void FieldManager::SetMap() {
    const std::string chapter = "Chapter" + LevelController::I().GetBackground();
    if (Engine::GameObject* old = _map.Get()) {
        const std::string left = old->Name();
        Manager::Resource().Destroy(old);
        // A chapter's picture is megabytes: the chapter left goes with its pool.
        if (left != chapter) Manager::Pool().Drop(left);
    }
    // Pictures of backgrounds no longer shown (the login's, chapters left before) leave the cache.
    Engine::Resources::UnloadUnused("Backgrounds/");
    _map = Manager::Resource().Instantiate("Backgrounds/" + chapter, 1);
    if (Engine::GameObject* map = _map.Get()) {
        map->GetTransform()->SetPosition({Width * 0.5f, 3.44f - Height * 0.5f, 0.0f});
        const float s = std::max(Width / 40.0f, 1.0f);
        map->GetTransform()->SetLocalScale({s, s, 1.0f});
    }
}

void FieldManager::SetPlayer() { FieldHero::Spawn(PlayerStart.X, PlayerStart.Y); }

Engine::Routine FieldManager::MonsterSpawnRoutine(FieldManager* field, bool isFirst) {
    // Read once per routine, so a changed cool-down takes effect when the routine is started
    // again, as SpawnGame does.
    const float interval = static_cast<float>(LevelController::I().GetSpawnCoolTime());
    while (true) {
        field->SpawnMonsters(isFirst);
        isFirst = false;
        co_await Engine::WaitSeconds(interval);
    }
}

int32_t FieldManager::TakeMonsterId() {
    // After 9999 comes 10000, then 0, so Ids come round again.
    _nextMonsterId = _nextMonsterId + 1 > MaxMonsterId ? 0 : _nextMonsterId + 1;
    return _nextMonsterId;
}

// The 10001 tries cover each Id once, so the throw is reached only when no Id could be used.
int32_t FieldManager::AddMonster(Monster* monster) {
    // An Id still held (a monster older than 10001 spawns) is passed over.
    for (int32_t tries = 0; tries <= MaxMonsterId; ++tries) {
        const int32_t id = TakeMonsterId();
        if (!_monsters.Contains(id)) {
            _monsters.Add(id, monster);
            return id;
        }
    }
    throw std::runtime_error("the monster table is full");
}

void FieldManager::SpawnMonsters(bool isFirst) {
    // Adding entries now could invalidate the iterators of the walk in progress. It is a flag and
    // not a counter: several requests during one walk end in a single wave.
    if (_isInForLoop) {
        _needSpawnAfterForLoop = true;
        return;
    }
    LevelController& level = LevelController::I();
    const int32_t max = level.GetMaxMonsterCount();
    const int32_t min = level.GetMinSpawnCount();
    // Room is tested for the smallest wave: with a maximum of 20 and a minimum of 5, 15 listed
    // monsters let a wave through and 16 block it.
    if (static_cast<int32_t>(_monsters.Count()) + min > max) return;
    const int32_t count = Engine::Random::Range(min, level.GetMaxSpawnCount());
    if (count <= 0) return;
    const bool center = DbStageBase::Get(level.GetStageType()).IsCenterSpawn;

    Engine::Vec3 base{CenterX(), CenterY(), 0.0f};
    // The first wave gathers around the field's centre, later ones around the hero when there is
    // one.
    if (!isFirst)
        if (std::optional<Engine::Vec3> hero = FieldHero::Position()) base = *hero;
    const int32_t placed = PickSpawnPositions(count, base, _slots);
    // With no room for the whole wave, the positions that fit are used.
    const int32_t spawned = center ? count : placed;

    Engine::Transform* parent = MonsterParent()->GetTransform();
    // Slots are used from the last to the first, so the monster at the wave's starting point
    // enters the table last and loses ties in distance to the rest of its wave.
    for (int32_t k = spawned - 1; k >= 0; --k) {
        const DbMonster& record = level.GetRandomMonster();
        Engine::GameObject* root = Manager::Resource().Instantiate("Characters/" + record.Resource, 5, parent);
        if (root == nullptr) {
            Engine::Log::Error("monster template Characters/" + record.Resource + " is missing");
            return;
        }
        // The Monster component sits on the first child when the template has one, otherwise on
        // the root itself.
        Engine::Transform* body =
            root->GetTransform()->ChildCount() > 0 ? root->GetTransform()->GetChild(0) : root->GetTransform();
        Monster* monster = body->Owner()->GetOrAddComponent<Monster>();
        const Engine::Vec3 at = center ? CenterSpawn : _slots[static_cast<size_t>(k)];
        monster->Spawn(at.X, at.Y);
        // Init needs the Id, so the monster has to be listed before it is initialised.
        const int32_t id = AddMonster(monster);
        monster->Init(id, record, center);
    }
}

int32_t FieldManager::PickSpawnPositions(int32_t count, Engine::Vec3 base, std::vector<Engine::Vec3>& slots) {
    slots.assign(static_cast<size_t>(std::max(count, 0)), Engine::Vec3{});
    if (count <= 0) return 0;
    const Engine::Rect area = SpawnArea();
    auto inX = [&area](float x) { return std::clamp(x, area.X, area.XMax()); };
    auto inY = [&area](float y) { return std::clamp(y, area.Y, area.YMax()); };
    Engine::Vec3& first = slots[0];
    first.X = inX(Engine::Random::Range(base.X - 4.0f, base.X + 4.0f) + Engine::Random::Range(-0.5f, 0.5f));
    first.Y = inY(Engine::Random::Range(base.Y - 4.0f, base.Y + 4.0f) + Engine::Random::Range(-0.5f, 0.5f));
    first.Z = 0.0f;

    static constexpr float Offsets[4][2] = {{-1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
    int32_t placed = 1;
    int32_t source = 0;
    while (placed < count) {
        if (source >= placed) {
            // Every placed position is boxed in: the rest of the wave does not fit.
            if (!_warnedNoRoom) {
                Engine::Log::Warning("wave of " + std::to_string(count) + " monsters: room for only " +
                                     std::to_string(placed) + " positions in sight on the field");
                _warnedNoRoom = true;
            }
            break;
        }
        const int32_t before = placed;
        const Engine::Vec3 from = slots[static_cast<size_t>(source)];
        for (const auto& offset : Offsets) {
            if (placed >= count) break;
            const float g = from.X + offset[0];
            const float h = from.Y + offset[1];
            if (!(g >= area.X && g < area.XMax() && h >= area.Y && h < area.YMax())) continue;
            // Unfilled slots stand at the origin and count too.
            const bool taken = std::any_of(slots.begin(), slots.end(), [g, h](const Engine::Vec3& s) {
                return std::fabs(s.X - g) + std::fabs(s.Y - h) < 0.5f;
            });
            if (taken) continue;
            Engine::Vec3& slot = slots[static_cast<size_t>(placed)];
            slot.X = inX(g + Engine::Random::Range(-0.5f, 0.5f));
            slot.Y = inY(h + Engine::Random::Range(-0.5f, 0.5f));
            slot.Z = 0.0f;
            ++placed;
        }
        source = placed == before ? source + 1 : 0;
    }
    return placed;
}

Engine::Rect FieldManager::SpawnArea() const {
    const Engine::Rect field{0.0f, BoundaryY, BoundaryX, -BoundaryY};
    const std::optional<Engine::Rect> visible = _view.VisibleWorld();
    if (!visible) return field;
    const float x0 = std::max(field.X, visible->X), x1 = std::min(field.XMax(), visible->XMax());
    const float y0 = std::max(field.Y, visible->Y), y1 = std::min(field.YMax(), visible->YMax());
    // Out of sight of the field's limits (a camera looking elsewhere): the whole field.
    if (x1 <= x0 || y1 <= y0) return field;
    return {x0, y0, x1 - x0, y1 - y0};
}

void FieldManager::MonsterDie(int32_t id) {
    // The entry stays listed until ResetGame empties the whole table.
    if (_isGameOver) return;
    if (_isInForLoop) {
        // Erasing now would shift the entries under the running walk, so the Id waits for
        // FinishForLoop.
        _toRemove.push_back(id);
        return;
    }
    _monsters.Remove(id);
}

bool FieldManager::FinishForLoop(int32_t id) {
    // Has to be answered before the queue is emptied below.
    const bool removed = id != -1 && std::find(_toRemove.begin(), _toRemove.end(), id) != _toRemove.end();
    // A search run by an action of another search leaves the outer walk guarded.
    if (_forLoopDepth > 0) --_forLoopDepth;
    if (_forLoopDepth > 0) return removed;
    // Must be cleared before the waiting work runs, or SpawnMonsters and MonsterDie would put it
    // off again.
    _isInForLoop = false;
    // The wave comes before the removals, so monsters about to leave still count towards the
    // maximum. Their Ids are still held too, so no newcomer can receive an Id that is then
    // removed.
    if (_needSpawnAfterForLoop) {
        SpawnMonsters(false);
        _needSpawnAfterForLoop = false;
    }
    while (!_toRemove.empty()) {
        const int32_t next = _toRemove.back();
        _toRemove.pop_back();
        MonsterDie(next);
    }
    return removed;
}

bool FieldManager::HaveMonster() {
    ForLoopScope guard(*this, _forLoopDepth, _isInForLoop);
    for (const MonsterTable::Entry& e : _monsters)
        if (!e.Value->IsDead()) return true;
    return false;
}

// Takes no guard itself; both callers hold one around it. The strict comparison keeps the earlier
// of two equally near monsters.
Monster* FieldManager::Nearest(Engine::Vec3 pos, float sqrThreshold, std::span<const int32_t> exceptions) {
    Monster* best = nullptr;
    float bestSqr = 0.0f;
    for (const MonsterTable::Entry& e : _monsters) {
        Monster* m = e.Value;
        if (m->IsDead()) continue;
        if (!exceptions.empty() && std::find(exceptions.begin(), exceptions.end(), e.Id) != exceptions.end()) continue;
        const float sqr = SqrDistance(m->Position(), pos);
        if (best == nullptr || sqr < bestSqr) {
            best = m;
            bestSqr = sqr;
        }
        // Close enough ends the walk early: with a threshold of 0.1 and squared distances 0.5,
        // 0.08 and 0.01 in table order, the second monster is returned, not the third.
        if (bestSqr < sqrThreshold) break;
    }
    return best;
}

Monster* FieldManager::GetNearestMonster(Engine::Vec3 pos, float sqrThreshold) {
    ForLoopScope guard(*this, _forLoopDepth, _isInForLoop);
    return Nearest(pos, sqrThreshold, {});
}

Monster* FieldManager::GetNearestMonsterExcept(Engine::Vec3 pos, float sqrThreshold,
                                               std::span<const int32_t> exceptions) {
    ForLoopScope guard(*this, _forLoopDepth, _isInForLoop);
    return Nearest(pos, sqrThreshold, exceptions);
}

void FieldManager::ForEachMonstersInRange(float range, bool nearMe, const MonsterAction& action) {
    const Engine::Vec3 hero = FieldHero::Position().value_or(Engine::Vec3{CenterX(), CenterY(), 0.0f});
    Engine::Vec3 center = hero;
    // This search opens and closes its own guard before the walk below begins. If it finds
    // nothing, the centre stays at the hero.
    if (!nearMe)
        if (Monster* nearest = GetNearestMonster(hero, 0.1f)) center = nearest->Position();
    ForLoopScope guard(*this, _forLoopDepth, _isInForLoop);
    const float sqrRange = range * range;
    for (const MonsterTable::Entry& e : _monsters) {
        Monster* m = e.Value;
        if (m->IsDead()) continue;
        // The sign is tested on range itself, since squaring loses it: -1 would become a radius of
        // 1.
        if (range < 0.0f || SqrDistance(m->Position(), center) < sqrRange) action(m);
    }
}

void FieldManager::ForEachMonstersInStraight(float range, float widthRange, const MonsterAction& action) {
    const Engine::Vec3 mine = FieldHero::Position().value_or(Engine::Vec3{CenterX(), CenterY(), 0.0f});
    Monster* nearest = GetNearestMonster(mine, 0.1f);
    if (nearest == nullptr) return;
    const Engine::Vec3 yours = nearest->Position();
    ForLoopScope guard(*this, _forLoopDepth, _isInForLoop);
    const bool isRight = mine.X < yours.X;
    // The same x gives no finite slope: every lineY is NaN and no comparison holds.
    const float slope = (yours.Y - mine.Y) / (yours.X - mine.X);
    const float half = widthRange / 2.0f;
    const float sqrRange = range * range;
    for (const MonsterTable::Entry& e : _monsters) {
        Monster* m = e.Value;
        if (m->IsDead()) continue;
        const Engine::Vec3 p = m->Position();
        // Height of the aiming line at this monster's x. With the hero at (10, -3) and the nearest
        // monster at (12, -2) the slope is 0.5, so at x = 14 the line is at -1, and a widthRange
        // of 1 accepts y between -1.5 and -0.5.
        const float lineY = mine.Y + (p.X - mine.X) * slope;
        if (!(lineY - half < p.Y && p.Y < lineY + half)) continue;
        // The line runs on behind the hero, where (8, -4) would also lie on it; this drops such
        // monsters.
        if ((mine.X < p.X) != isRight) continue;
        if (range >= 0.0f && !(SqrDistance(p, mine) < sqrRange)) continue;
        action(m);
    }
}

void FieldManager::ForEachNearestMonsters(int32_t count, const MonsterAction& action) {
    const Engine::Vec3 hero = FieldHero::Position().value_or(Engine::Vec3{CenterX(), CenterY(), 0.0f});
    _picked.clear();
    _chosen.clear();
    for (int32_t i = 0; i < count; ++i) {
        Monster* m = GetNearestMonsterExcept(hero, 0.1f, _chosen);
        // Everyone alive has been picked, so the exclusions start afresh: with two monsters A and
        // B and a count of 5 the picks are A, B, A, B, A.
        if (m == nullptr && !_chosen.empty()) {
            _chosen.clear();
            m = GetNearestMonsterExcept(hero, 0.1f, _chosen);
        }
        if (m == nullptr) break;
        _picked.push_back(m);
        _chosen.push_back(m->Id());
    }
    // The actions may run searches of their own, which reuse the scratch lists: walk a copy of
    // the count on the stack (few entries; a skill picks a handful).
    Monster* local[32];
    // The array bounds the work: picks beyond the 32nd are dropped.
    const size_t n = std::min(_picked.size(), std::size(local));
    std::copy_n(_picked.begin(), n, local);
    ForLoopScope guard(*this, _forLoopDepth, _isInForLoop);
    for (size_t i = 0; i < n; ++i)
        if (!local[i]->IsDead()) action(local[i]);
}

// Cuts each axis separately, so the direction may change. From x = 21 a push of 3 would end at 24
// and is cut to 1.32; from y = -5 a push of -1 becomes -0.34.
Engine::Vec3 FieldManager::GetInnerDiff(Engine::Vec3 diff, Engine::Vec3 position) const {
    if (position.X + diff.X < 0.0f)
        diff.X = -position.X;
    else if (position.X + diff.X > BoundaryX)
        diff.X = BoundaryX - position.X;
    if (position.Y + diff.Y < BoundaryY)
        diff.Y = BoundaryY - position.Y;
    else if (position.Y + diff.Y > 0.0f)
        diff.Y = -position.Y;
    return diff;
}

float FieldManager::ClampX(float x) { return std::clamp(x, 0.0f, BoundaryX); }
float FieldManager::ClampY(float y) { return std::clamp(y, BoundaryY, 0.0f); }
// Clamping comes after the shake, so the result keeps to the limits even when x starts on the
// edge.
float FieldManager::SelfClampX(float x) const { return ClampX(x + Engine::Random::Range(-0.5f, 0.5f)); }
float FieldManager::SelfClampY(float y) const { return ClampY(y + Engine::Random::Range(-0.5f, 0.5f)); }

void FieldManager::FadeInOut() {
    Engine::SpriteRenderer* fade = _fade.Get();
    if (fade == nullptr) return;
    // Stops a fade still under way, so that two tweens do not pull at the same colour.
    Engine::Tweens::KillTarget(fade);
    // The callback runs a second later, when the sprite may be gone; the Ref lets it check first.
    Engine::Ref<Engine::SpriteRenderer> ref(fade);
    Engine::ColorTween::Tint(fade, {0.0f, 0.0f, 0.0f, 1.0f}, 1.0f).OnComplete([ref] {
        if (Engine::SpriteRenderer* f = ref.Get()) Engine::ColorTween::Tint(f, {0.0f, 0.0f, 0.0f, 0.0f}, 1.0f);
    });
}

void FieldManager::GameOver(bool isWin, bool enterDungeon, Define::DungeonType prevType, int32_t prevStage) {
    _isGameOver = true;
    ++_gameOverCount;
    Engine::Routines::Kill(_spawnHandle);
    Engine::Routines::KillTag(Define::KillWhenPlayerDieTag);
    Manager::Skill().ClearAll();
    ClearListedMonsters();
    FieldHero::GameOver();

    if (!enterDungeon && CurDungeon.Value() != Define::DungeonType::Field)
        CurDungeon.SetValue(Define::DungeonType::Field);
    if (!isWin) LevelController::I().OnStageFailed(prevType, prevStage);
    // A win is the move on after a clear (the clear itself is logged by the rules).
    Engine::Log::Info(std::string("field: ") +
                      (isWin          ? "moving on after a clear"
                       : enterDungeon ? "game over (to a dungeon)"
                                      : "game over (lost)") +
                      "; the next attempt, on stage " + std::to_string(LevelController::StageMeta().Id) +
                      ", starts in 2 s");
    FadeInOut();

    // Plain delayed calls: killing tagged routines does not cancel them. A game over inside the
    // timeline of an earlier one starts the timeline again: the earlier spawn, running after this
    // one cleared the field, would put monsters on it that the later reset then forgets while they
    // go on walking and striking.
    for (Engine::RoutineHandle h : _pending) Engine::Routines::Kill(h);
    _pending.clear();
    _pending.push_back(Engine::Routines::CallDelayed(ResetDelay, [this] { ResetGame(); }));
    _pending.push_back(Engine::Routines::CallDelayed(SpawnDelay, [this] { SpawnGame(); }));
    SkillBarPort::Current().StopSkillTimers();
}

void FieldManager::EnterDungeon(Define::DungeonType dungeonType, int32_t curStage) {
    // Both values are read before they are overwritten, since GameOver reports the old place as
    // lost.
    const Define::DungeonType prevType = CurDungeon.Value();
    const int32_t prevStage = CurStage;
    // The stage is set before CurDungeon, so listeners told of the new dungeon already find its
    // stage number.
    CurStage = curStage;
    CurDungeon.SetValue(dungeonType);
    GameOver(false, true, prevType, prevStage);
}

// Taken from the table first: clearing a monster may change the table.
void FieldManager::ClearListedMonsters() {
    for (const MonsterTable::Entry& e : _monsters) _picked.push_back(e.Value);
    for (Monster* m : _picked) m->Clear();
    _picked.clear();
}

void FieldManager::ResetGame() {
    // Whatever is still listed goes back to its pool first: a monster dropped from the table alive
    // would fight on unseen by every search.
    ClearListedMonsters();
    // Monsters cleared during a game over are still listed, so the table is emptied here in one
    // go, along with any removals that were waiting.
    _monsters.Clear();
    _toRemove.clear();
    SetMap();
    SetPlayer();
}

void FieldManager::SpawnGame() {
    // From here on MonsterDie removes entries again.
    _isGameOver = false;
    // Drops a wave request left from the previous attempt; the new routine brings its own first
    // wave.
    _needSpawnAfterForLoop = false;
    Engine::Routines::Kill(_spawnHandle);
    // Passing false makes this wave gather around the hero, whom ResetGame has already put back at
    // the start point.
    _spawnHandle = Engine::Routines::Run(MonsterSpawnRoutine(this, false));
    SkillBarPort::Current().RestartSkillTimers();
}

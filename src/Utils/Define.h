#pragma once

#include <cstdint>
#include <memory>

#include "Data/Enums/EnumTraits.h"

#include "engine/Core/Color.h"
#include "engine/Core/Vec2.h"
#include "engine/Core/Vec3.h"

namespace Engine {
struct ColorGradient;
}

// Game-wide definitions. A struct rather than a namespace so that constants can join as static members.
struct Define {
    // Pointer event a UI element is bound to.
    enum class UIEvent : int32_t { Click = 0, Down = 1, Up = 2, LongClick = 3 };
    // Press effect of a UI element.
    enum class UIEffect : int32_t { None = 0, Bounce = 1, BiBounce = 2 };
    // Pointer event outside the UI.
    enum class MouseEvent : int32_t { Press = 0, PointerDown = 1, PointerUp = 2, Click = 3 };
    // The member name is the engine's scene name.
    enum class Scene : int32_t { Unknown = 0, Field = 1, Login = 2 };
    // MaxCount is the number of kinds.
    enum class Sound : int32_t { Bgm = 0, Effect = 1, MaxCount = 2 };
    // The member name is the stored preference, the text style suffix and the language table's asset name.
    enum class Language : int32_t { Thai = 0, Chinese = 1, English = 2, French = 3, Japanese = 4, Korean = 5 };
    // What the field is playing.
    enum class DungeonType : int32_t { Field = 0, AwakeningStone = 1, SkillGrowthStone = 2 };

    // Scales of a character facing each way.
    static constexpr Engine::Vec3 LookLeft{-1.0f, 1.0f, 1.0f};
    static constexpr Engine::Vec3 LookRight{1.0f, 1.0f, 1.0f};
    static constexpr Engine::Vec2 Zero2{0.0f, 0.0f};
    static constexpr Engine::Vec3 Zero3{0.0f, 0.0f, 0.0f};
    // The reference resolution every screen canvas scales from.
    static constexpr Engine::Vec3 Resolution{922.0f, 2048.0f, 0.0f};
    // Scale of a pressed element.
    static constexpr Engine::Vec3 Shrink{0.9f, 0.9f, 1.0f};
    static constexpr Engine::Vec3 One{1.0f, 1.0f, 1.0f};
    static constexpr Engine::Vec3 Half{0.5f, 0.5f, 1.0f};
    static constexpr Engine::Vec3 OnePointFive{1.5f, 1.5f, 1.0f};
    // Awakening bonuses not reached yet.
    static constexpr Engine::Color DisableTextColor{0.73f, 0.64f, 0.64f, 1.0f};
    // A monster flashing when hit.
    static constexpr Engine::Color AttackedColor{0.9f, 0.9f, 0.9f, 1.0f};
    static constexpr Engine::Color BlackClear{0.0f, 0.0f, 0.0f, 0.0f};
    // Where the hit effect sits above a monster.
    static constexpr Engine::Vec3 HitParticlePoistionDiff{0.0f, 0.8f, 0.0f};

    // Routine tags: every routine of the player character's life, one monster's (followed by
    // its Id) and the periodic save.
    static constexpr const char* KillWhenPlayerDieTag = "killWhenDiePlayer";
    static constexpr const char* KillWhenMonsterDieTag = "killWhenDieMonster";
    static constexpr const char* KillSaveTag = "killWhenSave";

    // Damage-number gradients.
    static constexpr const char* PlayerAttackColorPath = "Prefabs/Fonts/PlayerAttack";
    static constexpr const char* CriticalAttackColorPath = "Prefabs/Fonts/PlayerAttack_critical";
    static constexpr const char* MonsterAttackColorPath = "Prefabs/Fonts/MonsterAttack";

    // Size of a damage number: the hero's hits stand out over the hits the hero takes.
    static constexpr float DamageSize(bool isPlayerAttack) { return isPlayerAttack ? 6.0f : 3.0f; }
    // Critical hits have their own gradient whoever strikes. A missing gradient reads as plain
    // white (the store logs it once).
    static std::shared_ptr<const Engine::ColorGradient> DamageColor(bool isPlayerAttack, bool isCritical);
};

IDLE_RPG_ENUM_INFO(Define::UIEvent, "Define.UIEvent", {E::Click, "Click"}, {E::Down, "Down"}, {E::Up, "Up"},
                   {E::LongClick, "LongClick"});
IDLE_RPG_ENUM_INFO(Define::UIEffect, "Define.UIEffect", {E::None, "None"}, {E::Bounce, "Bounce"},
                   {E::BiBounce, "BiBounce"});
IDLE_RPG_ENUM_INFO(Define::MouseEvent, "Define.MouseEvent", {E::Press, "Press"}, {E::PointerDown, "PointerDown"},
                   {E::PointerUp, "PointerUp"}, {E::Click, "Click"});
IDLE_RPG_ENUM_INFO(Define::Scene, "Define.Scene", {E::Unknown, "Unknown"}, {E::Field, "Field"}, {E::Login, "Login"});
IDLE_RPG_ENUM_INFO(Define::Sound, "Define.Sound", {E::Bgm, "Bgm"}, {E::Effect, "Effect"}, {E::MaxCount, "MaxCount"});
IDLE_RPG_ENUM_INFO(Define::Language, "Define.Language", {E::Thai, "Thai"}, {E::Chinese, "Chinese"},
                   {E::English, "English"}, {E::French, "French"}, {E::Japanese, "Japanese"}, {E::Korean, "Korean"});
IDLE_RPG_ENUM_INFO(Define::DungeonType, "Define.DungeonType", {E::Field, "Field"},
                   {E::AwakeningStone, "AwakeningStone"}, {E::SkillGrowthStone, "SkillGrowthStone"});

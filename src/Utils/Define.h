#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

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
};

IDLE_RPG_ENUM_INFO(Define::UIEvent, "Define.UIEvent",
    {E::Click, "Click"}, {E::Down, "Down"}, {E::Up, "Up"}, {E::LongClick, "LongClick"});
IDLE_RPG_ENUM_INFO(Define::UIEffect, "Define.UIEffect",
    {E::None, "None"}, {E::Bounce, "Bounce"}, {E::BiBounce, "BiBounce"});
IDLE_RPG_ENUM_INFO(Define::MouseEvent, "Define.MouseEvent",
    {E::Press, "Press"}, {E::PointerDown, "PointerDown"}, {E::PointerUp, "PointerUp"}, {E::Click, "Click"});
IDLE_RPG_ENUM_INFO(Define::Scene, "Define.Scene",
    {E::Unknown, "Unknown"}, {E::Field, "Field"}, {E::Login, "Login"});
IDLE_RPG_ENUM_INFO(Define::Sound, "Define.Sound",
    {E::Bgm, "Bgm"}, {E::Effect, "Effect"}, {E::MaxCount, "MaxCount"});
IDLE_RPG_ENUM_INFO(Define::Language, "Define.Language",
    {E::Thai, "Thai"}, {E::Chinese, "Chinese"}, {E::English, "English"},
    {E::French, "French"}, {E::Japanese, "Japanese"}, {E::Korean, "Korean"});
IDLE_RPG_ENUM_INFO(Define::DungeonType, "Define.DungeonType",
    {E::Field, "Field"}, {E::AwakeningStone, "AwakeningStone"}, {E::SkillGrowthStone, "SkillGrowthStone"});

#pragma once

#include "Data/Enums/GradeType.h"

#include "engine/Core/Color.h"

// The colour of each grade, for grade texts beside the grade frames (the frames differ in shape
// too, so colour is never the only sign).
struct GradeColors {
    static constexpr Engine::Color Of(GradeType grade) {
        switch (grade) {
        case GradeType::Normal: return Engine::Color::FromRgb(0x9AA0A6);
        case GradeType::Magic: return Engine::Color::FromRgb(0x4CAF50);
        case GradeType::Rare: return Engine::Color::FromRgb(0x2F80ED);
        case GradeType::Unique: return Engine::Color::FromRgb(0x9B51E0);
        case GradeType::Heroic: return Engine::Color::FromRgb(0xF2994A);
        case GradeType::Legendary: return Engine::Color::FromRgb(0xF2C94C);
        case GradeType::Mythic: return Engine::Color::FromRgb(0xEB5757);
        }
        return Engine::Color::White();
    }
};

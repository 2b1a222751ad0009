#pragma once

#include <cstdint>
#include <string>

#include "Data/Enums/CurrencyType.h"
#include "Utils/Define.h"

// What the cheat console grants, apart from its screen. Each returns the result line it shows.
namespace CheatGrant {

// Category indices of the console's first drop-down.
enum class Category : int32_t { Currency = 0, Weapon = 1, Accessory = 2, Skill = 3, Level = 4, Language = 5 };

// The amounts of the third drop-down, in order.
inline constexpr int32_t Counts[] = {1, 3, 5, 10, 50, 100, 500, 1000, 10000, 1000000, 2147483647};

// count + amount, stopping at the 32-bit limits: a wrapped count would lose every copy held.
int32_t AddCopies(int32_t count, int64_t amount);

std::string Currency(CurrencyType type, int32_t amount);
// The first weapon, accessory or skill record whose row shows `name` gains `amount` copies and is
// owned from then on. No such record: the lookup's error, and nothing is granted.
std::string Item(Category category, const std::string& name, int32_t amount);
std::string Experience(int32_t amount);
// Stored at once; the screens change language at the next start.
std::string Language(Define::Language language, const std::string& optionText);

} // namespace CheatGrant

#pragma once

#include <cstdint>
#include <string>

namespace Server {

// The item ids of the game's tables (weapons, accessories, skills), taken from the table sources
// when the server is built, so mail never carries an item the game does not have.
class ItemCatalogue {
public:
    // `kind`: "Weapon", "Accessory" or "Skill"; any other kind holds nothing.
    static bool Has(const std::string& kind, int64_t id);
};

} // namespace Server

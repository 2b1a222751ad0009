/*
 * Turns an awakening level into the matching numbered cost column. Both getters check the level
 * first, then index a local array whose order follows the column numbers.
 */
#include "Data/DbEquipment/DbAwakeningMaterial.h"

#include <string>

namespace {

// Must run before the array access, because a level of 0 or 8 would index outside the seven
// entries.
void CheckAwakening(const char* operation, int32_t awakening) {
    if (awakening < 1 || awakening > DbAwakeningMaterial::MaxAwakening)
        throw DbArgumentOutOfRangeError(std::string("DbAwakeningMaterial.") + operation, "awakening",
                                        std::to_string(awakening) + " is outside 1.." +
                                            std::to_string(DbAwakeningMaterial::MaxAwakening));
}

} // namespace

int32_t DbAwakeningMaterial::GetEquipment(int32_t awakening) const {
    CheckAwakening("GetEquipment", awakening);
    const int32_t counts[] = {EquipmentCount1, EquipmentCount2, EquipmentCount3, EquipmentCount4,
                              EquipmentCount5, EquipmentCount6, EquipmentCount7};
    // Levels start at 1 and the array at 0: reaching level 3 reads counts[2], which is
    // EquipmentCount3.
    return counts[awakening - 1];
}

int32_t DbAwakeningMaterial::GetStone(int32_t awakening) const {
    CheckAwakening("GetStone", awakening);
    const int32_t counts[] = {StoneCount1, StoneCount2, StoneCount3, StoneCount4,
                              StoneCount5, StoneCount6, StoneCount7};
    return counts[awakening - 1];
}

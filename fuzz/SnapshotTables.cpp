/*
 * Loads the static tables on the first call; later calls return at once.
 */
#include "SnapshotTables.h"

#include "Data/Utils/StaticTables.h"
#include "FuzzTarget.h"

namespace Fuzz {

void LoadShippedTables() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    QuietLog();
    StaticTables::LoadAll();
}

} // namespace Fuzz

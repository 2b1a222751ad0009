// The saved "Info" object: it reads (and converts to records on any day) or is refused with our
// own errors; what reads writes back and reads back the same.
#include "FuzzTarget.h"
#include "SnapshotTables.h"

#include "Data/Stores/Info.h"
#include "Data/Stores/SaveTime.h"
#include "Data/Utils/DbErrors.h"
#include "Data/Utils/DbUserError.h"
#include "engine/System/BadInputError.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::LoadShippedTables();
    try {
        Stores::Info info = Stores::Info::FromJson(Fuzz::Text(data, size));
        Fuzz::Require(Stores::Info::FromJson(info.ToJson()) == info, "a read Info writes back as itself");
        SaveTime saved = SaveTime::FromJsonText(info.time, Stores::Info::Key, ".time");
        for (int32_t dayDiff : {INT_MIN, -1, 0, 1, 7, SaveTime::DayDiff(SaveTime(), saved), INT_MAX}) {
            Stores::Info copy = info;
            (void)copy.ConvertToCurrency(dayDiff);
        }
        (void)info.ConvertToEquip();
        (void)info.ConvertToLevel();
        (void)info.ConvertToLevelPoint();
        (void)info.ConvertToStat();
    } catch (const Engine::BadInputError&) {
    } catch (const DbError&) {
    } catch (const DbUserError&) {}
    return 0;
}

/*
 * Registers the script command that adds copies of a weapon or accessory to the player's records.
 * The check rejects malformed kinds, ids and counts beforehand, and the action passes the same
 * texts to one template that serves both record types. Whether the id has a record is tested only
 * in the action, where a missing one is thrown as an error.
 */
#include "Automation/ItemCommands.h"

#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserWeapon.h"

#include <stdexcept>
#include <string>

namespace {

// Copies through the record, as the console does: the first copy goes through the item's first
// acquisition like any other.
template <class Record>
void Grant(const std::string& id, int32_t count) {
    Record* item = Record::Find(std::stoi(id));
    if (!item) throw std::runtime_error(std::string(Record::ClassName()) + " has no record " + id);
    // Count goes up before Have is set, so whatever reacts to the new ownership finds the copies
    // already there. A count of 0 leaves Count as it was but still makes the item owned.
    item->Count.SetValue(item->Count.Value() + count);
    if (!item->Have.Value()) item->Have.SetValue(true);
}

} // namespace

void ItemCommands::AddTo(ScriptCommandSet& set) {
    set.Add(
        "grant-copies",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.size() != 3) return "usage: grant-copies weapon|accessory ID COUNT";
            if (args[0] != "weapon" && args[0] != "accessory") return "the kind is weapon or accessory";
            auto id = ScriptCommandSet::NonNegativeInteger(args[1]);
            // The upper bound also keeps std::stoi in Grant within the range of int.
            if (!id || *id < 1 || *id > 1'000'000) return "'" + args[1] + "' is not an item id";
            auto count = ScriptCommandSet::NonNegativeInteger(args[2]);
            if (!count || *count > 1'000'000) return "'" + args[2] + "' is not a count from 0 to 1000000";
            return {};
        },
        [](const ScriptCommand& c) {
            const auto count = static_cast<int32_t>(*ScriptCommandSet::NonNegativeInteger(c.args[2]));
            if (c.args[0] == "weapon")
                Grant<DbUserWeapon>(c.args[1], count);
            else
                Grant<DbUserAccessory>(c.args[1], count);
            return ScriptStep::Next();
        });
}

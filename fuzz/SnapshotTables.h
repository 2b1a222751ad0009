#pragma once

// The shipped static tables, loaded once, for the snapshot targets' conversions to records.
namespace Fuzz {
void LoadShippedTables();
}

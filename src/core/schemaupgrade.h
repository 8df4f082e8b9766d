#pragma once

namespace rivo::core {

class Context;

// Brings an older data file up to this version's schema: when the settings row's Version is
// not this version, every catalogue field that a data table lacks is added (nothing is ever
// created, dropped or changed otherwise). Always ends by writing the version into the
// settings row, adding the row when the table is empty.
void CreateNewTable(Context& ctx);

}  // namespace rivo::core

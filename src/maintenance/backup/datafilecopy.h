#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// The hard-disk buttons of the save/load page. The save writes a consistent copy of the data
// file to a file the operator chooses; saving onto the data file itself is refused. The load
// asks before it replaces the data file, copies the chosen file in, and puts it in place only
// when it is a usable data file, which is then brought up to date and its settings loaded;
// anything else leaves the data as it was and says so. The load is true when it replaced the
// data file.
void SaveDataFileToHdd(core::Context& ctx);
bool ReadDataFileFromHdd(core::Context& ctx);

}  // namespace rivo::maintenance

#pragma once

namespace rivo::test {

// From here on, Qt's warning that an item view was handed a cell editor it does not own
// ("commitData/closeEditor called with an editor that does not belong to this view") fails the
// running test: the text typed into that editor was about to be lost or land in another cell.
// Other messages go on to the handler that was there before. Call once, in main().
void failOnForeignEditorWarnings();

}  // namespace rivo::test

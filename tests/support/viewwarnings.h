#pragma once

namespace rivo::test {

// From here on, any warning Qt gives about an item view or a cell editor fails the running test:
// an editor the view does not own ("commitData/closeEditor called with an editor that does not
// belong to this view"), an edit that failed to open, a delegate handed the wrong editor. The
// text typed into that editor was about to be lost or land in another cell. Other messages go
// on to the handler that was there before. Call once, in main().
void failOnForeignEditorWarnings();

}  // namespace rivo::test

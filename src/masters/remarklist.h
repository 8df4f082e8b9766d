#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::masters {

// The slip remark history "売伝備考" as the remark tab edits it in the work table "w売伝備考".

// Empties the list.
[[nodiscard]] bool Clearコード売伝備考明細(core::Context& ctx);
// The whole history, the most used first.
[[nodiscard]] bool Read売伝備考(core::Context& ctx);
// Appends an empty line.
[[nodiscard]] bool AddNewRec売伝備考(core::Context& ctx);

enum class [[nodiscard]] RemarkEntryOutcome{
    Stored,    // the history is now the list's lines, reported after the commit
    Refused,   // two lines hold the same text (message shown); nothing asked or changed
    Declined,  // the operator answered No
    Failed,    // rolled back; the stored history is as it was
};

// Replaces the stored history by the list after asking. Lines without text are left out:
// the text is the history's key, as is why two lines of one text are refused.
RemarkEntryOutcome Entry売伝備考(core::Context& ctx);

}  // namespace rivo::masters

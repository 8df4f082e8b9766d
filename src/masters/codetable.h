#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/messages/rowsread.h"
#include "core/messages/told.h"

namespace rivo::core {
class Context;
}

namespace rivo::masters {

// The code list of one kind as the code tab edits it: its 99 slots "01".."99" in the work
// table "wコードマスタ", the kind they were read or cleared under, and the steps that store
// them back as the kind's slots. Storing asks, checks and reports through the catalogue. A
// clear or read that failed is told, and the list is then stored or deleted from only after a
// read succeeds: it may hold another kind's values, or a part of this kind's.
class CodeTable {
public:
    enum class [[nodiscard]] Outcome{
        Stored,     // the kind's slots were rewritten and the list cleared to blank slots
        NoKind,     // no kind chosen ("区分なし" shown)
        WrongKind,  // the list belongs to another kind than the one chosen (message shown)
        Nothing,    // no value to store, or no row marked
        Declined,   // the operator answered No
        Failed,     // rolled back; the stored list and the work table are as they were
        NotRead,    // the last clear or read failed, or the work file was made again since
                    // (message shown, the list read again); nothing asked or changed
    };
    enum class [[nodiscard]] ReadOutcome{
        Stored,      // the kind's stored values fill the list
        NoneStored,  // the kind has no stored row (or none is chosen): the list is blank
        Failed,      // the list could not be cleared or filled (message shown)
    };

    explicit CodeTable(core::Context& ctx);

    // The kinds the screen offers, in the order of its kind combo.
    static const QStringList& kinds();

    // The blank list: 99 free slots, which now belong to `kind`. A failure is told.
    core::Told Clearコード明細(const QString& kind);
    // The blank list filled with the stored values of `kind` by slot number; a stored slot
    // outside "01".."99" is passed over.
    [[nodiscard]] ReadOutcome Readコードマスタ(const QString& kind);
    // Stores the list as the slots of `kind`. With `ask` the kind and the list are checked
    // and the operator asked first; without it the list is written at once.
    Outcome Entryコードマスタ(const QString& kind, bool ask);
    // Frees the marked slots of `kind` after asking; every other value keeps its slot.
    Outcome Deleteコードマスタ(const QString& kind);

    // The kind the list was last read or cleared under.

private:
    // Shows why the list cannot be stored under `kind`; nullopt when it can.
    std::optional<Outcome> refuseKind(const QString& kind, const QString& wrongKindText);
    [[nodiscard]] bool write(const QString& kind, bool freeMarked);

    core::Context& m_ctx;
    QString m_heldKind;
    core::RowsRead m_rows;
};

}  // namespace rivo::masters

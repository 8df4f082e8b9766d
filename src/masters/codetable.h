#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::masters {

// The code list of one kind as the code tab edits it: its 99 slots "01".."99" in the work
// table "wコードマスタ", the kind they were read or cleared under, and the steps that store
// them back as the kind's slots. Storing asks, checks and reports through the catalogue.
class CodeTable {
public:
    enum class Outcome {
        Stored,     // the kind's slots were rewritten and the list cleared to blank slots
        NoKind,     // no kind chosen ("区分なし" shown)
        WrongKind,  // the list belongs to another kind than the one chosen (message shown)
        Nothing,    // no value to store, or no row marked
        Declined,   // the operator answered No
        Failed,     // rolled back; the stored list and the work table are as they were
    };

    explicit CodeTable(core::Context& ctx);

    // The kinds the screen offers, in the order of its kind combo.
    static const QStringList& kinds();

    // The blank list: 99 free slots, which now belong to `kind`.
    bool Clearコード明細(const QString& kind);
    // The blank list filled with the stored values of `kind` by slot number; a stored slot
    // outside "01".."99" is passed over. True when the kind had a stored row.
    bool Readコードマスタ(const QString& kind);
    // Stores the list as the slots of `kind`. With `ask` the kind and the list are checked
    // and the operator asked first; without it the list is written at once.
    Outcome Entryコードマスタ(const QString& kind, bool ask);
    // Frees the marked slots of `kind` after asking; every other value keeps its slot.
    Outcome Deleteコードマスタ(const QString& kind);

    // The kind the list was last read or cleared under.
    const QString& heldKind() const { return m_heldKind; }

private:
    // Shows why the list cannot be stored under `kind`; nullopt when it can.
    std::optional<Outcome> refuseKind(const QString& kind, const QString& wrongKindText);
    bool write(const QString& kind, bool freeMarked);

    core::Context& m_ctx;
    QString m_heldKind;
};

}  // namespace rivo::masters

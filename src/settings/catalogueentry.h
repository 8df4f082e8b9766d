#pragma once

#include <QString>
#include <QVariant>

namespace rivo::settings {

// One row of the form catalogue as its picture window shows it: the description and the
// model whose sample pictures the row's No selects.
struct CatalogueEntry {
    QString description;  // 伝票区分, two blanks, 伝票名, CR LF, 備考
    QString model;        // lower-case model code ("d620"); empty when No selects no picture

    static CatalogueEntry of(const QVariant& kind, const QVariant& name, const QVariant& remark,
                             const QVariant& no);
    // The model owning a No: the k-th model owns 2k-1 and 2k (1..38); empty for any other.
    static QString modelOf(const QVariant& no);
    // The explanation above the list.
    static QString explanationText();
};

}  // namespace rivo::settings

#pragma once

#include <QMap>
#include <QString>

#include "platform/db/recordset.h"

namespace rivo::core {
class Context;
}

namespace rivo::test {

// Stored print-form rows written as "field=value;…" texts, "<null>" standing for Null, so a
// dialog's expected columns read like its table.
inline const QString kNullText = QStringLiteral("<null>");

QMap<QString, QString> parseRow(const QString& expected);
QString rowText(const QVariant& value);
// Replaces every stored row by the one row of `code` with these columns.
void storeOnlyRow(core::Context& ctx, const QString& code, const db::FieldValues& values);
// Every column of the row of `code` but 型番 as `expected` says, else as `kept` says, else Null.
void expectRow(core::Context& ctx, const QString& code, const QString& expected,
               const QMap<QString, QString>& kept = {});

}  // namespace rivo::test

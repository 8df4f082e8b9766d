#pragma once

#include <QString>

namespace rivo::db {
class RecordSet;
}

namespace rivo::core {

class Context;

// The text before the first `separator`; the whole text when there is none.
QString SplitText(const QString& text, const QString& separator);

// Size of a file in bytes; -1 when it cannot be opened.
qint64 FileSizeOf(const QString& path);

// The help text of a layout-settings dialog: `内容` of the first `専用伝票HELP` row of the
// form code when `kind` is "印刷設定"; the empty text otherwise or when there is none.
QString GetHelpText(Context& ctx, const QString& kind, const QString& paperFormCode);

// 1 when a row of the set has `field` true (the set then stands on it), else 0.
int FindChecked(db::RecordSet& rows, const QString& field);

}  // namespace rivo::core

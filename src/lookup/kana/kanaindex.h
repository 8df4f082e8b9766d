#pragma once

#include <QString>
#include <QStringList>

namespace rivo::lookup {

// The kana index of both lookup dialogs: 50 buttons captioned with hiragana, each listing
// the readings that begin with its kana as hiragana, full-width or half-width katakana.
enum class KanaIndexKind { Product, Customer };

// Captions by button index (0..49); the last two differ between the two dialogs.
QStringList kanaCaptions(KanaIndexKind kind);

struct KanaForms {
    QString katakana;
    QString halfWidth;
};

// The katakana and half-width forms of a caption through the index's own tables, not a
// general conversion: ゐ, ゑ and the spaces map as the stored readings were always searched.
// A caption the table lacks gives one half-width space for both; the empty caption gives the
// first position (ア, ｱ).
KanaForms GetKanaStr(const QString& caption, KanaIndexKind kind);

}  // namespace rivo::lookup

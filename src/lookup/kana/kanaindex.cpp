#include "lookup/kana/kanaindex.h"

namespace rivo::lookup {

namespace {

// Three parallel tables; the や and わ rows carry fillers that repeat earlier characters, so a
// search never lands on them. The two katakana tables differ only at those fillers.
const QString kHiragana = QStringLiteral(
    "あいうえおかきくけこさしすせそたちつてと"
    "なにぬねのはひふへほまみむめも"
    "やいゆえよらりるれろわいうゑをん");
const QString kKatakanaProduct = QStringLiteral(
    "アイウエオカキクケコサシスセソタチツテト"
    "ナニヌネノハヒフヘホマミムメモ"
    "ヤイユヱヨラリルレロワヰユヱヲン");
const QString kKatakanaCustomer = QStringLiteral(
    "アイウエオカキクケコサシスセソタチツテト"
    "ナニヌネノハヒフヘホマミムメモ"
    "ヤイユエヨラリルレロワイユヱヲン");
const QString kHalfWidth = QStringLiteral(
    "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ"
    "ﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓ"
    "ﾔｲﾕｴﾖﾗﾘﾙﾚﾛﾜｲｳｴｦﾝ");

}  // namespace

QStringList kanaCaptions(KanaIndexKind kind) {
    QStringList captions;
    const QString rows = QStringLiteral(
        "あいうえおかきくけこさしすせそたちつてとなにぬねの"
        "はひふへほまみむめもやゐゆゑよらりるれろわをん");
    for (QChar c : rows) captions << QString(c);
    captions << QStringLiteral("　");
    captions << (kind == KanaIndexKind::Product ? QStringLiteral("") : QStringLiteral("　"));
    return captions;
}

KanaForms GetKanaStr(const QString& caption, KanaIndexKind kind) {
    KanaForms forms{QStringLiteral(" "), QStringLiteral(" ")};
    const qsizetype p = kHiragana.indexOf(caption);  // exact codes; "" is found at the start
    if (p < 0) return forms;
    const QString& katakana = kind == KanaIndexKind::Product ? kKatakanaProduct : kKatakanaCustomer;
    forms.katakana = katakana.mid(p, 1);
    forms.halfWidth = kHalfWidth.mid(p, 1);
    return forms;
}

}  // namespace rivo::lookup

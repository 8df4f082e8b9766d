/*
 * Builds the field lists for the header and receipt text blocks out of the field factories,
 * handing the caller's size lists and key filters through unchanged. The three numbers given to a
 * size field are, in order, its cleared, read and empty-entry defaults. EntryFields emits columns
 * in list order, so moving an entry here moves its column in the write.
 */
#include "printsettings/common/blockfields.h"

namespace rivo::printsettings {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

QList<PrintFormField> headerBlockFields(const QList<int>& customerNames,
                                        const QList<int>& companyNames,
                                        const QList<int>& information, KeyFilter faces,
                                        KeyFilter sizes) {
    return {
        faceField(s(u"自社名フォント"), faces),
        sizeField(s(u"自社名サイズ"), companyNames, 14, 14, 14, sizes),
        boldField(s(u"自社名太字")),
        faceField(s(u"顧客名フォント"), faces),
        sizeField(s(u"顧客名サイズ"), customerNames, 14, 14, 14, sizes),
        boldField(s(u"顧客名太字")),
        sizeField(s(u"顧客情報サイズ"), information, 11, 12, 11, sizes),
        faceField(s(u"顧客情報フォント"), faces),
        faceField(s(u"自社情報フォント"), faces),
        sizeField(s(u"自社情報サイズ"), information, 11, 12, 12, sizes),
    };
}

QList<PrintFormField> receiptBlockFields(KeyFilter faces, KeyFilter sizes) {
    // The range adds 14, 16 and so on up to 32, so the list runs 11, 12, 14, 16 … 32 without 13.
    const QList<int> names = QList<int>{11, 12} + sizeRange(14, 32, 2);
    // Defaults may differ by step: the amount size clears to 20, shows 12 for a stored Null or 0,
    // and stores 20 when left empty.
    return {
        faceField(s(u"領収書自社名フォント"), faces),
        sizeField(s(u"領収書自社名サイズ"), names, 14, 14, 14, sizes),
        faceField(s(u"領収書自社情報フォント"), faces),
        sizeField(s(u"領収書自社情報サイズ"), sizeRange(8, 14) + QList<int>{16, 18, 20}, 11, 12, 12,
                  sizes),
        faceField(s(u"領収書顧客名フォント"), faces),
        sizeField(s(u"領収書顧客名サイズ"), names, 14, 12, 14, sizes),
        faceField(s(u"領収書金額フォント"), faces),
        sizeField(s(u"領収書金額サイズ"), sizeRange(14, 38, 2), 20, 12, 20, sizes),
    };
}

}  // namespace rivo::printsettings

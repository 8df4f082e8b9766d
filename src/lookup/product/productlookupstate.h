#pragma once

#include <QString>

#include "platform/com/variant.h"
#include "platform/db/database.h"
#include "platform/types/money.h"

namespace rivo::lookup {

// The record through which the product lookup class and its dialog talk: one per loaded
// library, used by every object and every showing of the dialog.
struct ProductLookupState {
    // Inputs, written by show().
    com::Variant DataFileName;
    com::Variant アプリモード;
    com::Variant FrmStyle;
    com::Variant 単数選択;
    com::Variant 小数モード;
    // The single choice, written by the dialog.
    com::Variant 商品名;
    com::Variant 商品区分;
    com::Variant 単位;
    Money 単価;
    bool 非課税 = false;
    com::Variant ふりがな;
    com::Variant クイック;
    // The marking result.
    com::Variant MarkCnt;
    com::Variant Codes;
    db::Database LookupDataDb;
    QString LookupSql;

    // The dialog's clear step: nothing chosen, no marks.
    void clearChoice();
};

ProductLookupState& productLookupState();

}  // namespace rivo::lookup

#pragma once

#include <QString>

namespace rivo::shell {

// What a caller hands to the save and open dialogs and reads back.
struct FileDialogInfo {
    // Pairs of description and pattern, each item ended by "|": "MDB ファイル(*.mdb)|*.mdb|".
    QString Filter;
    int FilterIndex = 1;  // 1-based pair shown first
    QString Title;
    QString DefaultName;  // proposed by the save dialog
    QString FilePath;     // out: the chosen file
    QString FileTitle;    // out: always empty
    QString InitialDir;
};

}  // namespace rivo::shell

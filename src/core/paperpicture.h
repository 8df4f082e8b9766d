#pragma once

#include <QString>

namespace rivo::core {

// The two sample pictures of a paper form: the large one ("<code>k.jpg") and the small one
// ("<code>.jpg").
enum class PaperPicture { Large, Small };

// Where a form's sample picture lives: the picture folder (AppPaths::PaperFolder, ending in a
// separator) and the lower-case form code ("D610", "d-610" and "DA4" as well), then "k.jpg"
// or ".jpg". Empty for a code that is not letters and digits (a dash aside), so a code read
// from a stored row never names a file outside the folder.
QString PaperPicturePath(const QString& paperFolder, const QString& code, PaperPicture which);

// The form catalogue's background picture in the picture folder; a folder without it leaves
// the catalogue on its plain panel.
QString CatalogueBackgroundPath(const QString& paperFolder);

}  // namespace rivo::core

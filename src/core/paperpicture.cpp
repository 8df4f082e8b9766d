/*
 * Composes picture paths as text from a folder and a form code, without checking that the file
 * exists.
 */
#include "core/paperpicture.h"

namespace rivo::core {

namespace {

bool isPlainCode(const QString& code) {
    if (code.isEmpty()) return false;
    for (const QChar c : code)
        if (!(c >= u'a' && c <= u'z') && !(c >= u'0' && c <= u'9')) return false;
    return true;
}

}  // namespace

QString PaperPicturePath(const QString& paperFolder, const QString& code, PaperPicture which) {
    // Dashes and case are settled before the check, so "D-610" becomes "d610" and its large
    // picture "d610k.jpg"; a code of dashes alone is empty by then and refused.
    const QString plain = QString(code).remove(u'-').toLower();
    if (paperFolder.isEmpty() || !isPlainCode(plain)) return {};
    return paperFolder + plain +
           (which == PaperPicture::Large ? QStringLiteral("k.jpg") : QStringLiteral(".jpg"));
}

QString CatalogueBackgroundPath(const QString& paperFolder) {
    return paperFolder.isEmpty() ? QString() : paperFolder + QStringLiteral("senyolist.jpg");
}

}  // namespace rivo::core

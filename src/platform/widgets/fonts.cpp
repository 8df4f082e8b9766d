/*
 * Fills Qt's application-wide substitution table with an IPA face for each of four Japanese faces,
 * and builds fonts by face name.
 */
#include "platform/widgets/fonts.h"

namespace rivo::widgets {

void registerFontSubstitutions() {
    static const struct {
        const char16_t* face;
        const char* substitute;
    } table[] = {
        {kGothic, "IPAGothic"},
        {kPGothic, "IPAPGothic"},
        {kMincho, "IPAMincho"},
        {kPMincho, "IPAPMincho"},
    };
    for (const auto& row : table)
        QFont::insertSubstitution(QString::fromUtf16(row.face),
                                  QString::fromLatin1(row.substitute));
}

QFont layoutFont(const char16_t* face, double pointSize, bool bold) {
    QFont font(QString::fromUtf16(face));
    // Sizes can be fractions such as 9.75, which the integer setPointSize() could not hold.
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace rivo::widgets

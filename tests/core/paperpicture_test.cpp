/*
 * Checks how a form code and a picture size become a file path: the code is lower-cased, its
 * hyphen dropped, "k" added for the large picture and ".jpg" put last.
 */
#include "core/paperpicture.h"

#include <gtest/gtest.h>

using rivo::core::PaperPicture;
using rivo::core::PaperPicturePath;

TEST(PaperPicturePath, names_the_lower_case_code_in_the_picture_folder) {
    const QString folder = QStringLiteral("/opt/販売 ソフト/");
    struct Case {
        const char16_t* code;
        PaperPicture which;
        const char16_t* file;
    };
    // D-610 loses its hyphen, so it names the same small picture as D610 would.
    for (const Case& c : {Case{u"D620", PaperPicture::Large, u"d620k.jpg"},
                          Case{u"D620", PaperPicture::Small, u"d620.jpg"},
                          Case{u"lc610", PaperPicture::Large, u"lc610k.jpg"},
                          Case{u"D-610", PaperPicture::Small, u"d610.jpg"},
                          Case{u"DA4", PaperPicture::Large, u"da4k.jpg"}})
        EXPECT_EQ(PaperPicturePath(folder, QString::fromUtf16(c.code), c.which),
                  folder + QString::fromUtf16(c.file));
}

TEST(PaperPicturePath, refuses_a_code_that_could_leave_the_folder) {
    // A bad character refuses the whole code and is not stripped: "d610 " gives an empty path, not
    // d610k.jpg.
    for (const char16_t* code : {u"", u"../data/RivoData2K", u"d610/..", u"A4白紙", u"Ｄ６１０",
                                 u"d610 ", u"/etc/passwd", u"..", u"d610\\x"})
        EXPECT_EQ(
            PaperPicturePath(QStringLiteral("/p/"), QString::fromUtf16(code), PaperPicture::Large),
            QString())
            << QString::fromUtf16(code).toStdString();
    // Without a folder even a good code gives no path.
    EXPECT_EQ(PaperPicturePath(QString(), QStringLiteral("d610"), PaperPicture::Small), QString());
}

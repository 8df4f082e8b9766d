/*
 * Drives the catalogue of special forms from a double click in its grid to the pictures in a
 * second window. Most cases open the list through a shell, choose a row and look at what the
 * picture window then shows. That window is shared and keeps its last pictures, so the order of
 * the steps within a case decides the expected result. The test's own paper folder starts without
 * the pictures used here, and install() copies in just those a case wants. The last list case
 * checks the shipped rows and pictures themselves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTest>

#include "core/context.h"
#include "core/paperpicture.h"
#include "core/ui/appshell.h"
#include "platform/db/query.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/picturebutton.h"
#include "settings/catalogueentry.h"
#include "settings/ui/denpyoimg.h"
#include "settings/ui/senyodenpyolist.h"
#include "settings/ui/setdenpyo.h"
#include "support/buildfolder.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

using namespace rivo;
using core::PaperPicture;
using settings::DenpyoImg;
using settings::SenyoDenpyoList;

namespace {

const QString kList = QString::fromUtf16(settings::kSenyoDenpyoListName);
const QString kPictures = QString::fromUtf16(settings::kDenpyoImgName);
const QString kShipped = test::programBuildFolder() + u'/';

// Members are built in this order and destroyed in reverse: the shell refers to the context and
// the input method, so it must come last.
struct Fixture {
    test::TestContext tc;
    test::RecordingInputMethod ime;
    core::AppShell shell{tc.ctx(), ime};
    Fixture() {
        shell.addScreen(kList, [](core::AppShell& s) { return new SenyoDenpyoList(s); });
        shell.addScreen(kPictures, [](core::AppShell& s) { return new DenpyoImg(s); });
    }
    // Closing only schedules deletion, and no event loop runs here to carry it out. Delivering the
    // events by hand removes the windows while the shell and the context still exist.
    ~Fixture() {
        shell.windows.closeAllExcept(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SenyoDenpyoList* list() { return static_cast<SenyoDenpyoList*>(shell.showScreen(kList)); }
    // Only looks the window up and never opens it, so the result is null until a row with a known
    // number has been chosen.
    DenpyoImg* pictures() { return static_cast<DenpyoImg*>(shell.windows.find(kPictures)); }
    // A shipped picture of a model copied into this test's program folder.
    void install(const QString& model, PaperPicture which) {
        // QFile::copy refuses to overwrite, so a picture can be installed only once per fixture.
        ASSERT_TRUE(QFile::copy(shipped(model, which), local(model, which)));
    }
    QString local(const QString& model, PaperPicture which) {
        return core::PaperPicturePath(tc->paths.PaperFolder, model, which);
    }
    // Static, so that the case on the shipped rows can build paths without opening a shell.
    static QString shipped(const QString& model, PaperPicture which) {
        return core::PaperPicturePath(kShipped, model, which);
    }
    // A double click on the row's 伝票名 cell, as the operator gives it.
    void doubleClick(SenyoDenpyoList* list, int row) {
        grid::DataGrid* g = list->TDBGrid;
        // visualRect is in viewport coordinates, so the click below goes to the viewport and not
        // to the grid itself. The row has to be in view, or the point would miss it.
        const QPoint at = g->visualRect(g->model()->index(row, 2)).center();
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    }
    void setNo(int row, const QVariant& no) {
        // Row counts from 0 in rowid order, the order the grid rows are expected in. This changes
        // the table only, so the cases call it before they open the list.
        ASSERT_TRUE(tc->WorkDb.exec(
            QStringLiteral("UPDATE \"専用伝票\" SET \"No\" = ? WHERE rowid = "
                           "(SELECT rowid FROM \"専用伝票\" ORDER BY rowid LIMIT 1 OFFSET ?)"),
            {no, row}));
    }
    void screenshot(QWidget* w, const QString& file) {
        if (const QString dir = qEnvironmentVariable("RIVO_SCREENSHOT_DIR"); !dir.isEmpty())
            w->grab().save(QDir(dir).filePath(file));
    }
};

// Gives a null image when the file is missing or cannot be decoded, which the check of the shipped
// pictures relies on.
QImage imageOf(const QString& path) { return QImageReader(path).read(); }

}  // namespace

// Row 1 is D-620 (No 3); rows 0 and 2 are given No 0 and 39.
TEST(SenyoDenpyoList, a_double_click_shows_the_label_and_the_pictures_of_a_known_number_only) {
    Fixture f;
    f.setNo(0, 0);
    f.setNo(2, 39);
    f.install(QStringLiteral("d620"), PaperPicture::Large);
    f.install(QStringLiteral("d620"), PaperPicture::Small);
    SenyoDenpyoList* list = f.list();
    EXPECT_EQ(list->TDBGrid->rowCount(), 15);
    EXPECT_EQ(list->TDBGrid->text(1, 3), QStringLiteral("¥7,800"));

    f.doubleClick(list, 1);
    DenpyoImg* pictures = f.pictures();
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->description(), QStringLiteral("売上伝票  D-620 売上伝票（A4・2面）\r\n"
                                                      "2枚複写（売上伝票(控)・納品書）、1枚2面"));
    const QImage large = imageOf(f.local(QStringLiteral("d620"), PaperPicture::Large));
    const QImage small = imageOf(f.local(QStringLiteral("d620"), PaperPicture::Small));
    EXPECT_EQ(pictures->Picture1->picture(), large);
    EXPECT_EQ(pictures->Picture2->picture(), small);
    // The small box takes the size of its picture, while the large box stays fixed, here narrower
    // than the picture it shows.
    EXPECT_EQ(pictures->Picture2->size(), small.size());
    const QSize fixedBox = pictures->Picture1->size();
    EXPECT_LT(fixedBox.width(), large.width());
    f.screenshot(pictures, QStringLiteral("denpyoimg.png"));

    // Numbers 0 and 39 lie just outside the known range of 1 to 38. The same window takes the new
    // label, but with no model to load both pictures of D-620 stay.
    for (const int row : {0, 2}) {
        SCOPED_TRACE(row);
        f.doubleClick(list, row);
        EXPECT_EQ(f.pictures(), pictures);
        EXPECT_TRUE(pictures->description().startsWith(
            list->TDBGrid->text(row, 1) + QStringLiteral("  ") + list->TDBGrid->text(row, 2)));
        EXPECT_EQ(pictures->Picture1->picture(), large);
        EXPECT_EQ(pictures->Picture2->picture(), small);
        EXPECT_EQ(pictures->Picture1->size(), fixedBox);
    }
    f.screenshot(list, QStringLiteral("senyodenpyolist.png"));
}

TEST(SenyoDenpyoList, a_missing_or_corrupt_picture_keeps_its_box_and_the_other_still_loads) {
    Fixture f;
    SenyoDenpyoList* list = f.list();
    // D-610 (No 1): no files at all, on a fresh window.
    list->openPictures(0);
    // A window that has shown nothing yet has no earlier picture to keep, so both boxes are empty.
    // The later steps start from filled boxes.
    EXPECT_FALSE(f.pictures()->Picture1->hasPicture());
    EXPECT_FALSE(f.pictures()->Picture2->hasPicture());

    f.install(QStringLiteral("d620"), PaperPicture::Large);
    f.install(QStringLiteral("d620"), PaperPicture::Small);
    list->openPictures(1);
    // Kept as an image because the next step must still show it after another row was chosen.
    const QImage d620large = f.pictures()->Picture1->picture();
    // D-630 (No 5): only the small picture.
    f.install(QStringLiteral("d630"), PaperPicture::Small);
    list->openPictures(2);
    EXPECT_EQ(f.pictures()->Picture1->picture(), d620large);
    EXPECT_EQ(f.pictures()->Picture2->picture(),
              imageOf(f.local(QStringLiteral("d630"), PaperPicture::Small)));
    // D-640 (No 7): the large one, and a small one that is no JPEG.
    f.install(QStringLiteral("d640"), PaperPicture::Large);
    // This file exists and opens, so it is the decoding that fails, unlike the missing files
    // above.
    QFile corrupt(f.local(QStringLiteral("d640"), PaperPicture::Small));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    // The space after the last escape is needed: a 'b' directly behind it would be read as one
    // more hex digit.
    corrupt.write("\xFF\xD8\xFF broken");
    corrupt.close();
    list->openPictures(3);
    EXPECT_EQ(f.pictures()->Picture1->picture(),
              imageOf(f.local(QStringLiteral("d640"), PaperPicture::Large)));
    // The small box still shows D-630 from the step before, although the large one has moved on to
    // D-640.
    EXPECT_EQ(f.pictures()->Picture2->picture(),
              imageOf(f.local(QStringLiteral("d630"), PaperPicture::Small)));
}

TEST(SenyoDenpyoList, the_picture_window_outlives_the_list_and_only_its_own_close_unloads_it) {
    Fixture f;
    SenyoDenpyoList* list = f.list();
    list->openPictures(1);
    list->cmd閉じる->click();
    // Carries out the deletion that the close button scheduled. From here on the old list pointer
    // is dead, and the list is fetched anew below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f.shell.windows.isLoaded(kList));
    ASSERT_TRUE(f.shell.windows.isLoaded(kPictures));
    EXPECT_TRUE(f.pictures()->isVisible());

    // A list opened again reuses the open picture window.
    DenpyoImg* pictures = f.pictures();
    f.list()->openPictures(2);
    EXPECT_EQ(f.pictures(), pictures);
    EXPECT_TRUE(pictures->description().contains(QStringLiteral("D-630")));
    pictures->cmd閉じる->click();
    // The reverse of the first half: closing the picture window leaves the list loaded.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f.shell.windows.isLoaded(kPictures));
    EXPECT_TRUE(f.shell.windows.isLoaded(kList));
}

TEST(SenyoDenpyoList, a_missing_catalogue_table_leaves_the_grid_empty_under_the_explanation) {
    Fixture f;
    // Dropped before the list opens, so that it is the opening itself that meets the missing
    // table.
    ASSERT_TRUE(f.tc->WorkDb.exec(QStringLiteral("DROP TABLE \"専用伝票\"")));
    SenyoDenpyoList* list = f.list();
    EXPECT_EQ(list->TDBGrid->rowCount(), 0);
    EXPECT_EQ(list->Label1->text(), settings::CatalogueEntry::explanationText());
    // With no rows there is nothing to open, so the picture window must not be loaded at all.
    list->openPictures(0);
    EXPECT_FALSE(f.shell.windows.isLoaded(kPictures));
}

// The build draws a picture pair for every shipped row, where the program folder holds them.
// The list lies on the catalogue's background picture when the program folder has it (the
// build draws it there), and on its plain panel when it does not.
TEST(SenyoDenpyoList, the_background_picture_is_shown_when_present_and_optional) {
    {
        // The inner block ends this fixture, and with it the list, before the second one begins
        // with a folder of its own.
        Fixture f;
        EXPECT_FALSE(f.list()->hasBackground());
    }
    Fixture f;
    // Copied before the list opens; the first fixture shows what an opening without the file looks
    // like.
    ASSERT_TRUE(QFile::copy(core::CatalogueBackgroundPath(kShipped),
                            core::CatalogueBackgroundPath(f.tc->paths.PaperFolder)));
    SenyoDenpyoList* list = f.list();
    EXPECT_TRUE(list->hasBackground());
    EXPECT_TRUE(list->Label1->isVisible());
    f.screenshot(list, "senyodenpyolist.png");
}

TEST(SenyoDenpyoList, every_shipped_row_has_both_pictures_in_the_program_folder) {
    test::TestContext tc;
    db::Query rows = tc->WorkDb.query(QStringLiteral("SELECT \"No\" FROM \"専用伝票\""));
    int count = 0;
    while (rows.next()) {
        const QString model = settings::CatalogueEntry::modelOf(rows.value(0));
        // An ASSERT, because without a model no picture path could be formed for the row.
        ASSERT_FALSE(model.isEmpty()) << rows.value(0).toString().toStdString();
        for (const PaperPicture which : {PaperPicture::Large, PaperPicture::Small})
            EXPECT_FALSE(imageOf(Fixture::shipped(model, which)).isNull())
                << Fixture::shipped(model, which).toStdString();
        // An empty table would pass the loop without a single check; the count of 15 rules that
        // out.
        ++count;
    }
    EXPECT_EQ(count, 15);
    // The blank-A4 pages have theirs for the layout settings.
    for (const char16_t* code : {u"DA4", u"BA4"})
        EXPECT_TRUE(QFile::exists(Fixture::shipped(QString::fromUtf16(code), PaperPicture::Large)));
}

TEST(SetDenpyo, the_usable_forms_button_opens_the_catalogue_once) {
    Fixture f;
    f.shell.addScreen(QStringLiteral("SetDenpyo"),
                      [](core::AppShell& s) { return new settings::SetDenpyo(s); });
    auto* screen =
        static_cast<settings::SetDenpyo*>(f.shell.showScreen(QStringLiteral("SetDenpyo")));
    ASSERT_TRUE(screen->cmd伝票リスト->isEnabled());
    screen->cmd伝票リスト->click();
    QWidget* list = f.shell.windows.find(kList);
    ASSERT_NE(list, nullptr);
    // The second click must bring back the same window, which the equal pointers show.
    screen->cmd伝票リスト->click();
    EXPECT_EQ(f.shell.windows.find(kList), list);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("専用伝票リスト"));
}

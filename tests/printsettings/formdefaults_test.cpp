// One set of defaults per form: the dialogs, the prints and a new data file agree.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/printform/loadprintform.h"
#include "core/printform/printformdefaults.h"
#include "core/shippedfiles.h"
#include "platform/db/database.h"
#include "printsettings/common/printformentry.h"
#include "printsettings/common/printformrows.h"
#include "printsettings/common/printformstore.h"
#include "printsettings/invoices/invoiceprofiles.h"
#include "printsettings/slips/slipprofiles.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::printsettings;

namespace {

QList<PrintFormProfile> everyDialog() {
    return slips::SlipFormProfiles() + invoices::InvoiceFormProfiles();
}

ShownValues cleared(const PrintFormProfile& p) {
    ShownValues shown = InitialShown(p);
    ClearShown(p, {}, shown);
    return shown;
}

// A row as column → value whatever the columns' order, Null apart from the empty text and
// numbers apart from texts.
QMap<QString, QString> byColumn(const db::FieldValues& row) {
    QMap<QString, QString> columns;
    for (const auto& [column, value] : row)
        columns.insert(column, value.isNull() ? QStringLiteral("<Null>")
                               : value.typeId() == QMetaType::QString
                                   ? "text " + value.toString()
                                   : QString::number(value.toDouble()));
    return columns;
}

const core::PrintFormRecord& loaded(core::Context& ctx, const QString& code) {
    return *ctx.printForms.at(core::LoadPrintForm(ctx, code));
}

// Every dialog opened on a form without a row shows, and stores unchanged, the form's default
// row; a dialog never stores a column the default row lacks.
TEST(FormDefaults, each_dialog_shows_and_stores_its_forms_default_row) {
    QStringList codes;
    for (const PrintFormProfile& p : everyDialog()) {
        SCOPED_TRACE(p.code.toStdString());
        codes << p.code;
        const auto row = core::DefaultPrintFormRow(p.code);
        ASSERT_TRUE(row);
        EXPECT_EQ(byColumn(EntryFields(p, cleared(p))), byColumn(*row));
    }
    EXPECT_EQ(codes, core::DefaultPrintFormCodes());
}

// Changing one value in a dialog changes only that value of the print: the left margin of
// D610 moves, its titles and name sizes stay; DA4 keeps its title when only its colour is
// stored, and its colour box starts with the colour it prints in.
TEST(FormDefaults, registering_one_change_changes_only_that_value_of_the_print) {
    struct Case {
        PrintFormProfile profile;
        QString field;
        ShownValue changed;
    };
    ShownValue lm;
    lm.number = 200;
    ShownValue red;
    red.number = 255;
    red.swatch = 255;
    const Case cases[] = {{slips::SetPrnD610(), "LM", lm},
                          {slips::SetPrnDA4(), "白紙罫線色", red},
                          {invoices::SetPrnB650(), "LM", lm}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile.code.toStdString());
        test::TestContext t;
        t.messages().answer(true);
        core::PrintFormRecord before = loaded(t.ctx(), c.profile.code);
        ShownValues shown = cleared(c.profile);
        shown[c.field] = c.changed;
        ASSERT_TRUE(RegisterPrintForm(t.ctx(), c.profile, shown));
        const core::PrintFormRecord after = loaded(t.ctx(), c.profile.code);
        if (c.field == "LM")
            before.LM = 200;
        else
            before.白紙罫線色 = 255;
        EXPECT_EQ(after, before);
    }
    const ShownValue colour = cleared(slips::SetPrnDA4()).value("白紙罫線色");
    EXPECT_EQ(colour.swatch, 0);
    EXPECT_EQ(colour.number, 0);
}

// A new shop's data file holds every form's row, so DA4 prints its title from the first day;
// the dialogs read those rows back as they show them after clearing.
TEST(FormDefaults, a_new_data_file_holds_every_forms_default_row) {
    QTemporaryDir dir;
    const QString path = dir.filePath("RivoData2K.mdb");
    ASSERT_TRUE(core::createDataDatabase(path));
    test::TestContext t;
    ASSERT_TRUE(t->DataDb.exec("ATTACH DATABASE ? AS shipped", {path}));
    ASSERT_TRUE(
        t->DataDb.exec("INSERT INTO main.\"印刷フォーム\" SELECT * FROM shipped.\"印刷フォーム\""));
    for (const PrintFormProfile& p : everyDialog()) {
        SCOPED_TRACE(p.code.toStdString());
        const auto row = ReadPrintFormRow(t.ctx(), p.code);
        ASSERT_TRUE(row);
        ShownValues shown = InitialShown(p);
        ReadShown(p, *row, shown);
        ShownValues clearedShown = cleared(p);
        for (auto it = clearedShown.begin(); it != clearedShown.end(); ++it)
            EXPECT_EQ(shown.value(it.key()).text, it->text) << it.key().toStdString();
    }
    EXPECT_EQ(loaded(t.ctx(), "DA4").タイトル1, "売上伝票");
}

}  // namespace

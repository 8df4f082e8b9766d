/*
 * Gives the conversion tests a target data file in a test context and a source file built on
 * demand in a temporary folder. A test fills the source through old(), converts it with run(),
 * then compares the target through rows() and scalar().
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "conversion/predecessorconversion.h"
#include "core/context.h"
#include "platform/db/query.h"
#include "support/legacyfilebuilder.h"
#include "support/testcontext.h"

namespace rivo::test {

// A blank data file and an old file of a predecessor product built beside it.
class ConversionTest : public ::testing::Test {
protected:
    QString oldPath() const { return m_dir.filePath(QStringLiteral("OrmData2K.mdb")); }
    // Built on first use. As run() drops the builder, a later old() constructs another one on the
    // same path.
    LegacyFileBuilder& old() {
        if (!m_old) m_old = std::make_unique<LegacyFileBuilder>(oldPath());
        return *m_old;
    }
    conversion::ConversionOutcome run(conversion::Predecessor p = conversion::Predecessor::Orm) {
        m_old.reset();  // the file is complete before it is read
        return p == conversion::Predecessor::Orm ? conversion::ConvertOrm(t.ctx(), oldPath())
                                                 : conversion::ConvertOrma(t.ctx(), oldPath());
    }
    // Every row of a data-file table, in storage order.
    QList<QVariantList> rows(const QString& table, const QString& fields = QStringLiteral("*"),
                             const QString& order = QStringLiteral("rowid")) {
        QList<QVariantList> out;
        db::Query q =
            t->DataDb.query(u"SELECT " + fields + u" FROM \"" + table + u"\" ORDER BY " + order);
        while (q.next()) {
            QVariantList r;
            for (int i = 0; i < q.fieldCount(); ++i) r.append(q.value(i));
            out.append(r);
        }
        return out;
    }
    QVariant scalar(const QString& sql, const QVariantList& params = {}) {
        return t->DataDb.scalar(sql, params).value_or(QVariant(QStringLiteral("<none>")));
    }

    TestContext t;
    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the builder is gone when the folder is
    // removed.
    std::unique_ptr<LegacyFileBuilder> m_old;
};

inline QVariant null() { return {}; }
inline QString qs(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace rivo::test

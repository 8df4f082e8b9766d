#include "support/testcontext.h"

#include <gtest/gtest.h>

#include <QDir>

#include "core/companysettings.h"
#include "core/schemaupgrade.h"
#include "core/shippedfiles.h"

namespace rivo::test {

TestContext::TestContext(bool open) : m_now(QDate(2026, 12, 17), QTime(10, 0, 0)) {
    m_folder = m_dir.path() + QStringLiteral("/販売 Rivo");
    QDir().mkpath(m_folder);
    m_ctx = std::make_unique<core::Context>(m_folder, m_dir.path() + QStringLiteral("/店 データ"));
    m_ctx->clock = [this] { return m_now; };
    m_ctx->messages = &m_messages;
    m_ctx->dialogs = &m_dialogs;
    if (open) {
        // As installed: an (empty) postal dictionary beside the data files.
        QDir().mkpath(m_ctx->paths.DataFolder);
        EXPECT_TRUE(core::createPostalDatabase(m_ctx->paths.PostalDbPath));
        m_ctx->openDatabases();
        // Each test states the settings, code lists and form rows it relies on, so the shop
        // starts blank: without the starting settings, code lists and print-form rows a new
        // data file ships with (the upgrade below writes a settings row holding only the
        // version).
        EXPECT_TRUE(m_ctx->DataDb.exec(QStringLiteral("DELETE FROM \"自社情報\"")));
        EXPECT_TRUE(m_ctx->DataDb.exec(QStringLiteral("DELETE FROM \"コードマスタ\"")));
        EXPECT_TRUE(m_ctx->DataDb.exec(QStringLiteral("DELETE FROM \"印刷フォーム\"")));
        core::CreateNewTable(*m_ctx);
        core::LoadJisyaInfo(*m_ctx);
    }
}

void TestContext::setNow(const QDateTime& now) { m_now = now; }

}  // namespace rivo::test

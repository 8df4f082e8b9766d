#pragma once

#include <QStringList>
#include <QtGlobal>

namespace rivo::test {

// Collects the warnings Qt prints while it lives (one at a time), such as an item view told
// to commit an editor that is not its own; every message still reaches the handler before.
class QtWarnings {
public:
    QtWarnings() : m_previous(qInstallMessageHandler(&QtWarnings::collect)) { s_current = this; }
    ~QtWarnings() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    const QStringList& all() const { return m_warnings; }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!s_current) return;
        if (type == QtWarningMsg) s_current->m_warnings.append(text);
        if (s_current->m_previous) s_current->m_previous(type, context, text);
    }

    static inline QtWarnings* s_current = nullptr;
    QtMessageHandler m_previous;
    QStringList m_warnings;
};

}  // namespace rivo::test

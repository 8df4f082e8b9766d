#include "core/datafile/versionmark.h"

#include <QRegularExpression>
#include <optional>

#include "core/schemaversion.h"

namespace rivo::core {

namespace {

// A plain version number as its whole part without leading zeros and its decimals.
struct Plain {
    QString whole;
    QString decimals;
};

std::optional<Plain> plain(const QString& mark) {
    static const QRegularExpression form(QStringLiteral("^([0-9]+)(?:\\.([0-9]+))?$"));
    const auto match = form.match(mark);
    if (!match.hasMatch()) return std::nullopt;
    QString whole = match.captured(1);
    while (whole.size() > 1 && whole.front() == u'0') whole.remove(0, 1);
    return Plain{whole, match.captured(2)};
}

// Negative, zero or positive as `a` is below, equal to or above `b`.
int compare(const Plain& a, const Plain& b) {
    if (a.whole.size() != b.whole.size()) return a.whole.size() < b.whole.size() ? -1 : 1;
    if (const int c = a.whole.compare(b.whole); c != 0) return c;
    const qsizetype places = std::max(a.decimals.size(), b.decimals.size());
    return a.decimals.leftJustified(places, u'0').compare(b.decimals.leftJustified(places, u'0'));
}

}  // namespace

VersionMark JudgeVersionMark(const QString& mark) {
    if (mark.isEmpty()) return VersionMark::Accepted;
    const auto stored = plain(mark);
    if (!stored) return VersionMark::Unknown;
    return compare(*stored, *plain(QString::fromUtf16(kSchemaVersion))) > 0 ? VersionMark::Newer
                                                                            : VersionMark::Accepted;
}

}  // namespace rivo::core

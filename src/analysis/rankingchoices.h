#pragma once

#include <QDate>
#include <QStringList>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::analysis {

// The pick lists of the two ranking screens and how a read takes them.
class RankingChoices {
public:
    // "すべて", "１０", "５０", "１００".
    static QStringList limits();
    // Rows a ranking keeps: all for "すべて" (or a text that spells no number), else the
    // number its digits spell, full-width ones included.
    static int limitOf(const QString& text);

    // The period a ranking read takes from its boxes: both empty, the current month; only
    // the end empty, the end of the start's month; otherwise the boxes as they are.
    struct Period {
        std::optional<QDate> start;
        std::optional<QDate> end;
    };
    static Period completed(const core::Context& ctx, Period boxes);
};

}  // namespace rivo::analysis

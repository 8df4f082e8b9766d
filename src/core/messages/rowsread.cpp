#include "core/messages/rowsread.h"

#include "core/context.h"
#include "core/messages/showmsg.h"

namespace rivo::core {

QString RowsRead::remadeRefusal(Step step, bool refilled) {
    const char16_t* refused = step == Step::Delete  ? kRemadeDeleteText
                              : step == Step::Print ? kRemadePrintText
                                                    : kRemadeRegisterText;
    return QString::fromUtf16(refused) +
           QString::fromUtf16(refilled ? kRemadeRefilledText : kRemadeReadAgainText);
}

bool RowsRead::note(Context& ctx, bool ok) {
    m_usable = ok;
    m_generation = ctx.workFileGeneration;
    if (!ok) ShowReadFailed(ctx);
    return ok;
}

bool RowsRead::noteWrite(Context& ctx, bool ok) { return ok || note(ctx, false); }

bool RowsRead::outdated(const Context& ctx) const {
    return m_generation && *m_generation != ctx.workFileGeneration;
}

bool RowsRead::mayUse(Context& ctx, Step step) {
    if (outdated(ctx)) {
        // Until the refill reads, nothing of the old rows may be taken.
        m_usable = false;
        if (m_refill) m_refill();
        // Told after the refill, so the screen already shows what the message says; a refill
        // that failed has told its own failure, and the operator is asked to read again.
        const bool refilled = m_refill && m_usable && !outdated(ctx);
        MsgOther(ctx, QStringLiteral("メッセージ"), remadeRefusal(step, refilled));
        return false;
    }
    if (!m_usable) ShowNotReadRefusal(ctx);
    return m_usable;
}

}  // namespace rivo::core

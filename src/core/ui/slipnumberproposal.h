#pragma once

#include <QMetaObject>
#include <QString>

namespace rivo::widgets {
class TextBox;
}

namespace rivo::core {

class Context;

// The slip number a screen proposes from the counter. When the stored slips change under an
// open screen (a restore, a bulk deletion), a box still holding its proposal takes the
// counter's number again; a number the operator typed in stays, and so does one the screen
// read a slip under (the screen says so with forget()).
class SlipNumberProposal {
public:
    SlipNumberProposal(Context& ctx, widgets::TextBox& box);
    ~SlipNumberProposal();
    SlipNumberProposal(const SlipNumberProposal&) = delete;
    SlipNumberProposal& operator=(const SlipNumberProposal&) = delete;

    // The box takes the counter's next number.
    void propose();
    // After the stored slips changed: true when the box still held the last proposal and has
    // taken the counter's number again.
    bool renew();
    // The number in the box is no longer a proposal.
    void forget() { m_proposed.clear(); }

private:
    Context& m_ctx;
    widgets::TextBox& m_box;
    QString m_proposed;
    QMetaObject::Connection m_typing;
};

}  // namespace rivo::core

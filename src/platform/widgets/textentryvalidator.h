#pragma once

#include <QValidator>

namespace rivo::widgets {

// The validator of every line edit the operator types into: whatever is typed, pasted,
// dropped or committed by the input method is taken with its lone surrogates replaced, so
// a broken half never reaches the program.
class TextEntryValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;

    // Only the digits 0-9 may stand in the text; full-width digits from the input method
    // are taken as their half-width forms.
    void setDigitsOnly(bool on) { m_digitsOnly = on; }

private:
    bool m_digitsOnly = false;
};

}  // namespace rivo::widgets

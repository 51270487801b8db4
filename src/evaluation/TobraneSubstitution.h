#pragma once
// A value request on a text that differs from one request to the next only
// in the numbers written in for its letters: "SIN(K)*K^2" sent as
// "SIN((0.5))*(0.5)^2", then as "SIN((0.534))*(0.534)^2", one per sample of
// a plot. The text is compiled once with the letters as variables; each
// request binds the numbers and evaluates, without writing or reading text.
//
// What the evaluator component gives for the written text, this gives to
// the bit: the number bound is the one the written text denotes (the value's
// 15-digit text read back as the component reads numbers), and the control
// is left as the text would leave it. Where that cannot be had without the
// text (an undefined value, whose text is no number; a number text that
// overflows; a text the component refuses or reads as a command; a text
// near the length limit), the request answers nothing, and the caller sends
// the text as before.

#include "evaluation/TobraneEvaluator.h"

#include <QString>
#include <optional>

namespace Tobrane {

class SubstitutedText {
public:
    static constexpr int MaxLetters = 2;

    // templateText: the text as the component is to get it, with the
    // letters still in it. letters: each is replaced, in this order, by "("
    // & the value's text & ")"; none may be a letter a number text holds
    // (E) or a digit. limits: the receiving control's.
    SubstitutedText(const QString &templateText, QStringView letters, const Limits &limits);

    // Whether the compiled form answers requests; if not, every request
    // has to be sent as text.
    bool compiled() const { return compiled_; }
    // Whether the text holds the letter of that index.
    bool uses(int letter) const { return used_[letter]; }

    // Formula := the text with the values written in, Result read, Formula
    // := "PopAll()", all on control, for a compiled text. numbers: the
    // NumberOfText of each value, one per letter (any for a letter the text
    // does not hold).
    double answer(Evaluator &control, const double *numbers) const
    {
        return control.answer(program_.evaluate(numbers));
    }

    // The number the component reads from the text of v ("(" & CStr(v) &
    // ")"); nullopt when that text is no number: the request has to be sent
    // as text then.
    static std::optional<double> NumberOfText(double v);

private:
    Program program_;
    bool compiled_ = false;
    int letterCount_ = 0;
    bool used_[MaxLetters] = {};
};

} // namespace Tobrane

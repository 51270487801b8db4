#pragma once
// Texts that can grow (result lines, formulas drawn in a fixed frame) are
// measured with the font actually installed and shown whole: a text too wide
// for its room is shown in a smaller size of its font, never cut at its start,
// and it never widens its window or runs over the controls beside it.

#include <QLabel>
#include <functional>

namespace vb {

// The largest size, from size down to minimum in steps of half a point, at
// which widthAt(size) (the text's width at that size, measured with the font
// as installed) fits room; minimum when none does.
double FittingSize(double size, double minimum, double room, const std::function<double(double)> &widthAt);

// A one-line label that shows its whole text: a text wider than the label is
// drawn in a smaller size of the label's font (its style sheet's too), and
// the label's size hints do not follow its text, so a long text never widens
// its window. Its contents margins keep the text clear of controls lying on it.
class FittingLabel : public QLabel {
public:
    explicit FittingLabel(QWidget *parent = nullptr);

    // The point size the text is drawn at now (the font's own when it fits).
    double ShownPointSize() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // A text shown smaller than the label's font shows whole in its tool tip
    // (when the label has none of its own).
    bool event(QEvent *event) override;

private:
    // The room for the text: the contents less the margin and indent.
    QRect TextArea() const;
};

} // namespace vb

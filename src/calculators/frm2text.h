#pragma once
// The complex calculator's history panel: a narrow borderless window beside
// the calculator holding a record of every calculation made while it is
// shown, with a toolbar to start afresh, copy, erase a selection and bring
// up the notepad (which is handed nothing).

#include <QWidget>

class QTextEdit;
class QToolBar;
class frmComplex;

class frm2text : public QWidget {
    Q_OBJECT

public:
    explicit frm2text(frmComplex *calculator);

    QToolBar *Toolbar1 = nullptr;
    QTextEdit *rt1 = nullptr;

    // A toolbar button by key: "New", "Copy", "Clear", "Pad".
    void Toolbar1_ButtonClick(const QString &key);
    // Appends text at the end of the record.
    void Append(const QString &text);
    // The record as plain text.
    QString Text() const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Activate();
    frmComplex *calculator_;
};

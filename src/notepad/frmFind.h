#pragma once
// "Find & Replace": searches the notepad's text and replaces the current
// match or all of them. It keeps the position of the last match between
// commands, so Find Next, Replace and Replace All go on from there. Modeless
// and above the other windows; Cancel hides it and keeps its state.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class frmMaPuskice;

class frmFind : public QWidget {
    Q_OBJECT

public:
    // The notepad's search window, created (hidden) on first use.
    static frmFind *Instance(frmMaPuskice *notepad);
    static frmFind *Existing();
    ~frmFind() override;

    QComboBox *Text1 = nullptr; // find what
    QComboBox *Text2 = nullptr; // replace with
    QCheckBox *Check1 = nullptr; // case sensitive
    QCheckBox *Check2 = nullptr; // whole word only
    QPushButton *FindButton = nullptr, *FindNextButton = nullptr, *ReplaceButton = nullptr,
                *ReplaceAllButton = nullptr, *Command5 = nullptr;

    // The position where the last match began; -1 after a search that found nothing.
    int KeptPosition() const { return kept_; }
    // The search options of the check boxes (2 whole word, 4 match case).
    int Options() const;

    void ShowFind();
    void Find();
    void FindNext();
    void Replace();
    void ReplaceAll();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    explicit frmFind(frmMaPuskice *notepad);
    void SetMatchButtons(bool enabled);
    void MirrorFindNext();
    void FocusNotepadText();
    // Whether the notepad's selection is a match of the find text under the options.
    bool SelectionIsMatch() const;
    frmMaPuskice *notepad_;
    int kept_ = 0;
};

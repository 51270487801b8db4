#pragma once
// The about box: the program's picture, its version, a legal line and a link
// to the maker's web page. A click on the box itself or Esc closes it.

#include <QDialog>

class QLabel;

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

    // The maker's web page (the Help menu's web item opens it too).
    static QString MakerWebPage();

    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;  // "Version: " and the program's version
    QLabel *Label2 = nullptr;  // legal line
    QLabel *Label22 = nullptr; // link to the maker's web page

    void Label22_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
};

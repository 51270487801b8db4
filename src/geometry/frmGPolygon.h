#pragma once
// "N-Sided Polygon": the dialog that starts placing a regular polygon by
// mouse on the geometry window's drawing box, and the holder of several of
// the geometry window's pop-up menus (polygon, cone, ellipse and ellipsoid
// cases, "Copy", "Save Picture As"). Its items run members of the geometry
// window's single instance, creating it when there is none.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class frmGeo;

class frmGPolygon : public QDialog {
    Q_OBJECT

public:
    // The single instance, created hidden on first use.
    static frmGPolygon *Instance();
    static frmGPolygon *Existing();

    QCheckBox *chugao = nullptr, *chDiag = nullptr, *chkIn = nullptr, *chkOut = nullptr, *chApotema = nullptr,
              *chtext = nullptr;
    QLineEdit *txtNumside = nullptr;
    QPushButton *Command10 = nullptr, *Command6 = nullptr;

    QMenu *mnupolygon = nullptr, *mnuKupa = nullptr, *mnuElipsoid = nullptr, *mnuelipsa = nullptr,
          *mnucopy = nullptr, *mnusavepic = nullptr;

    // OK and Cancel of the dialog.
    void Command10_Click();
    void Command6_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit frmGPolygon(QWidget *parent = nullptr);
    void CopySwitches(frmGeo &geo) const;
    QMenu *Menu(const char *name, const char *header, const QList<QPair<const char *, const char *>> &items);
};

#pragma once
// The geometry calculator: eight tabs of figures, each solving its figure
// from a chosen set of given quantities, and a square drawing box showing
// the tab's formula schematic or, after a case, the result drawing.
//
// The window is split over several files:
//   frmGeo.cpp          layout, tabs, toolbar, modes, Reset and Calculate
//                       buttons, the case runner (read, check, compute,
//                       write, draw)
//   frmGeoDrawings.cpp  formula schematics and result drawings of the plane
//                       figures
//   frmGeoSolids.cpp    schematics and drawings of the solids
//   frmGeoPolygon.cpp   the polygon drawing and its placement by mouse
//   frmGeoOutput.cpp    result text, picture copy, BMP and JPEG, printing
// The cases themselves are widget-free (GeoCases.h).

#include "geometry/GeoCases.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;

namespace vb {
class PictureBox;
class LineControl;
} // namespace vb

class frmGeo : public QWidget {
    Q_OBJECT

public:
    // The single window, created (and loaded) on first use.
    static frmGeo *Instance();
    // The window when it exists, else null.
    static frmGeo *Existing();
    // Shows the window in its normal state and brings it forward.
    static void ShowRestored();

    // ---- controls -------------------------------------------------------
    QTabWidget *SSTab1 = nullptr;
    QToolBar *Toolbar1 = nullptr;
    vb::PictureBox *Picture1 = nullptr;
    QPlainTextEdit *rtG = nullptr;

    // Triangle
    QRadioButton *optionE = nullptr, *optionR = nullptr;
    QLineEdit *txtta = nullptr, *txttb = nullptr, *txttc = nullptr;
    QLineEdit *txtta1 = nullptr, *txttb1 = nullptr, *txttc1 = nullptr;
    QLineEdit *txttha = nullptr, *txtthb = nullptr, *txtthc = nullptr;
    QLineEdit *txtts = nullptr, *txttRv = nullptr, *txtRm = nullptr, *txttobim = nullptr, *txttarea = nullptr;
    QPushButton *Command53 = nullptr, *Command61 = nullptr, *Command54 = nullptr, *Command56 = nullptr,
                *Command55 = nullptr;
    // Euclid
    QLineEdit *txtecm = nullptr, *txtecn = nullptr, *txteca = nullptr, *txtecb = nullptr, *txtecc = nullptr,
              *txtech = nullptr, *txtP1 = nullptr, *txtO1 = nullptr;
    QPushButton *Command31 = nullptr, *Command33 = nullptr;
    // Circle, arc, ring
    std::array<QRadioButton *, 3> Option6{};
    QLineEdit *txtKR = nullptr, *txtKD = nullptr, *txtKFi = nullptr, *txtKrmalo = nullptr, *txtKRR = nullptr,
              *txtKArea = nullptr, *txtKobim = nullptr;
    QLabel *Label40 = nullptr;
    QPushButton *Command8 = nullptr, *Command7 = nullptr, *Command44 = nullptr;
    // Sphere
    QLineEdit *txtSR = nullptr, *txtSD = nullptr, *txtSArea = nullptr, *txtSzap = nullptr, *txtSK1 = nullptr,
              *txtSK2 = nullptr;
    QCheckBox *Check3 = nullptr;
    QPushButton *Command12 = nullptr, *Command1 = nullptr;
    // Ellipsoid
    std::array<QRadioButton *, 2> Option4{};
    QLineEdit *txtRe1 = nullptr, *txtRe2 = nullptr, *txtRe3 = nullptr, *txtELaREA = nullptr, *txtEvolume = nullptr;
    QLabel *lblEobim = nullptr, *lblArea = nullptr;
    QPushButton *Command13 = nullptr, *Command11 = nullptr;
    // Frustrum
    std::array<QRadioButton *, 2> Option1{};
    QLineEdit *txtFR = nullptr, *txtFH = nullptr, *txtFA = nullptr, *txtFQ = nullptr, *txtFArea = nullptr;
    QPushButton *Command30 = nullptr, *Command9 = nullptr;
    // Cone
    QLineEdit *txtCR = nullptr, *txtCH = nullptr, *txtCB = nullptr, *txtCa = nullptr, *txtCFi = nullptr,
              *txtCS = nullptr, *txtCV = nullptr;
    QPushButton *Command4 = nullptr, *Command3 = nullptr;
    // Polygon, its hidden element switches and the placement's side count
    QLineEdit *txtPA = nullptr, *txtPN = nullptr, *txtPalfa = nullptr, *txtPFi = nullptr, *txtPR = nullptr,
              *txtPodnos = nullptr, *txtPNd = nullptr, *txtPH = nullptr, *txtpSuma = nullptr, *txtPArea = nullptr,
              *txtPobim = nullptr;
    QPushButton *Command5 = nullptr, *Command10 = nullptr, *Command6 = nullptr;
    QCheckBox *chDiag = nullptr, *chkOut = nullptr, *chkIn = nullptr, *chApotema = nullptr, *chugao = nullptr,
              *chtext = nullptr;
    QLineEdit *txtNumside = nullptr;
    // The polygon's sides as line controls over the drawing box (0 to 15).
    std::array<vb::LineControl *, 16> PolySide{};

    // The pop-up menus of the window's own cases.
    QMenu *mnuTrougao = nullptr, *mnuprav = nullptr, *mnujednako = nullptr, *mnukrug = nullptr, *mnuluk = nullptr,
          *mnuprsten = nullptr, *mnulopta = nullptr, *mnufrustrumsphere = nullptr, *mnufrusrumcone = nullptr;

    // Polygon placement finished (false while a placement waits for its release).
    bool stani = true;

    // ---- public members -------------------------------------------------
    // Clears the drawing box and draws the current tab's formula schematic.
    void Figure();
    // The frame around every drawing.
    void Okvir();
    // Runs a case by the name of its menu item (GeoCases.h).
    void RunCase(const QString &caseName);
    // The case menus on frmGPolygon run these.
    void poly1() { RunCase(QStringLiteral("mnupoly1")); }
    void poly2() { RunCase(QStringLiteral("mnupoly2")); }
    void poly3() { RunCase(QStringLiteral("mnupoly3")); }
    void KupaRH() { RunCase(QStringLiteral("mnuK1")); }
    void KupaAH() { RunCase(QStringLiteral("mnuK2")); }
    void KupaAR() { RunCase(QStringLiteral("mnuK3")); }
    void KupaBH() { RunCase(QStringLiteral("mnuK4")); }
    void ElipsoidOkoR1() { RunCase(QStringLiteral("mnuElipsoid1")); }
    void ElipsoidokoR2() { RunCase(QStringLiteral("mnuElipsoid2")); }
    void ElipsoidVolume() { RunCase(QStringLiteral("mnuElipsoidVolume")); }
    void mnuelipsa1f() { RunCase(QStringLiteral("mnuelipsaf1")); }
    void mnuelipsa2f() { RunCase(QStringLiteral("mnuelipsaf2")); }
    void mnuelipsa3f() { RunCase(QStringLiteral("mnuelipsaf3")); }

    // Output.
    void Kopiraj();          // the current tab's result text on the clipboard
    void kopypic();          // the drawing on the clipboard
    void SaveSliku();        // the drawing as a bitmap file
    void SaveJpeg();         // the drawing as a JPEG file, through the quality dialog
    void GeoPrintPicture();  // the drawing on the printer
    void Toolbar1_ButtonClick(const QString &key);

    // The polygon's result drawing (also used by the placement).
    void CrtajPolygon2();

    // Every box of the window by name.
    const QHash<QString, QLineEdit *> &BoxesByName() const { return boxes_; }
    // The current tab's caption.
    QString CurrentTab() const;
    // The selected option of the Circle tab (0 when none).
    int CircleMode() const;

    // Click handlers of the mode switches and buttons.
    void optionE_Click();
    void optionR_Click();
    void Command61_Click();
    void Option6_Click(int index);
    void Command7_Click();
    void Command8_Click();
    void Command33_Click();
    void Command6_Click();
    void Command10_Click();
    void Command1_Click();
    void Command11_Click();
    void Option4_Click(int index);
    void Command9_Click();
    void Option1_Click(int index);
    void Command3_Click();
    // Degrees to radians in a box, in place.
    void ConvertToRadians(QLineEdit *box);

    // The polygon placement, driven by the drawing box's mouse.
    void Picture1_MouseMove(double x, double y);
    void Picture1_MouseUp(double x, double y);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit frmGeo(QWidget *parent = nullptr);
    void Form_Load();
    void BuildTabs();
    void BuildToolbar();
    void BuildMenus();
    QLineEdit *AddBox(const QString &name);
    QMenu *CaseMenu(const QString &name, const QString &header, const QList<QPair<QString, QString>> &items);
    void Popup(QMenu *menu);
    geo::Boxes ReadBoxes() const;
    void WriteBoxes(const geo::Writes &writes);
    void ClearBoxes(const QList<QLineEdit *> &boxes);
    // The result drawing of a case.
    void DrawResult(const QString &caseName);

    // Small drawing helpers (twips unless the box's scale says otherwise).
    void Text(double x, double y, double size, const QString &text);

    // Formula schematics and result drawings.
    void GeoTriangleSchematic();
    void GeoRightTriangleSchematic();
    void GeoEquilateralSchematic();
    void GeoTriangleDrawing();
    void TriangleAngleLines(double A, double B, double C);
    void GeoRightTriangleDrawing();
    void GeoEquilateralDrawing();
    void EquilateralFigure();
    void GeoEuclidSchematic();
    void GeoEuclidDrawing();
    void EuclidFigure();
    void CircleFigure();
    void GeoCircleSchematic();
    void GeoCircleDrawing();
    void GeoArcSchematic();
    void GeoArcDrawing();
    void ArcFigure(double fi);
    void GeoRingSchematic();
    void GeoRingDrawing();
    void GeoPolygonSchematic();
    void GeoSphereSchematic();
    void GeoSphereDrawing();
    void SphereFigure();
    void GeoEllipsoidSchematic();
    void GeoEllipseSchematic();
    void GeoEllipsoidDrawing(const QString &caseName);
    void GeoEllipseDrawing();
    void EllipsoidFigure(bool withR3);
    void GeoSphereFrustumSchematic();
    void GeoSphereFrustumDrawing();
    void SphereFrustumFigure();
    void GeoConeFrustumSchematic();
    void GeoConeFrustumDrawing();
    void ConeFrustumFigure();
    void GeoConeSchematic();
    void GeoConeDrawing();
    void ConeFigure();

    // Polygon layout and elements.
    void LayOutPolygon(double cx, double cy, double rho, int n);
    void DrawPolygonElements(double cx, double cy, double rho, int n);
    double PolyN = 5;
    double PolyHalfAngle = 0;
    double PolyInRadius = 0;

    QHash<QString, QLineEdit *> boxes_;
    // The menu items by name (cases included).
    QHash<QString, QAction *> items_;
};

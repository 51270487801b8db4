/*
 * Builds and runs a single-instance geometry calculator window: a tab control of eight figure
 * pages made of named line-edit boxes, a twip-scaled picture box beside it that shows a schematic
 * of the current figure, a toolbar, and a set of case pop-up menus. Every box made through AddBox
 * is registered by name in boxes_, so the solver sees all inputs as one name-to-text map
 * (ReadBoxes) and answers with name-keyed writes (WriteBoxes). A Calculate button opens a case
 * menu, some of which live on frmGPolygon; an item passes its object name to RunCase, which
 * solves, writes, may offer a second triangle solution, then draws by name prefix and rolls the
 * boxes back if drawing throws. Reset buttons and mode options clear their page and redraw its
 * schematic, Figure redraws on every tab change, and Okvir frames the picture. Instance runs
 * Form_Load once right after construction, which makes the tab-change connection.
 */
#include "geometry/frmGeo.h"

#include "geometry/frmGPolygon.h"
#include "platform/dialogs.h"
#include "platform/ownedwindow.h"
#include "platform/picturebox.h"
#include "platform/vb.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Guarded pointer: it becomes null when the window is destroyed, which WA_DeleteOnClose makes
// happen on close, so the next Instance call builds a new window.
QPointer<frmGeo> g_instance;

// The tab control is wide enough to show all eight tabs side by side.
constexpr int kTabWidth = 540;

// Screen pixels of a length in twips.
int Px(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }

} // namespace

// Creates the window on first use, parented to the shell's main window when shell services exist
// and top-level otherwise, and runs Form_Load once on the new window so its tab-change connection
// is made exactly once.
frmGeo *frmGeo::Instance()
{
    if (!g_instance) {
        QWidget *parent = shell::Services() ? shell::Services()->MainWindow() : nullptr;
        g_instance = new frmGeo(parent);
        g_instance->Form_Load();
    }
    return g_instance;
}

// Unlike Instance, never creates the window; returns null when there is none.
frmGeo *frmGeo::Existing() { return g_instance; }

void frmGeo::ShowRestored()
{
    // Instance creates the window first if it is missing, so this always shows a window.
    vb::ShowOwnedWindow(Instance(), true);
}

// Qt::Window makes this a separate top-level window even though it has a parent.
frmGeo::frmGeo(QWidget *parent) : QWidget(parent, Qt::Window)
{
    vb::MakeOwnedWindow(this, parent);
    setObjectName(QStringLiteral("frmGeo"));
    setWindowTitle(QStringLiteral("Geometry Calculator"));
    // Closing deletes the object, which clears g_instance.
    setAttribute(Qt::WA_DeleteOnClose);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The tab control is 540 by 420 pixels at the window's top-left corner.
    SSTab1->setGeometry(4, 4, kTabWidth, 420);
    SSTab1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));

    Picture1 = new vb::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The drawing box sits right of the tabs and below the toolbar; at 4515 twips each side it is
    // 301 pixels square, a little larger than the 4480-twip frame that Okvir draws.
    Picture1->setGeometry(kTabWidth + 12, 37, Px(4515), Px(4515));
    Picture1->SetBackColor(0xFFFFFF);
    Picture1->SetForeColor(0x80000008);
    Picture1->SetFontName(QStringLiteral("Tahoma"));
    Picture1->SetFontSize(8.25);
    // From here on, drawing coordinates on Picture1 are in twips, like the 4480 used by Okvir.
    Picture1->SetScaleMode(vb::vbTwips);
    // Sixteen line objects are created once, hidden and grey; PolySide holds exactly these, so
    // valid indices are 0 through 15.
    for (int i = 0; i < 16; ++i) {
        PolySide[i] = Picture1->AddLine(QStringLiteral("PolySide%1").arg(i));
        PolySide[i]->SetVisible(false);
        PolySide[i]->SetBorderColor(0x808080);
    }
    // Only the scaled x and y reach the handlers; the two leading integer arguments are ignored.
    // Each handler runs through TryStep, as the click handlers do.
    connect(Picture1, &vb::PictureBox::MouseMove, this,
            [this](int, int, double x, double y) { TryStep([&] { Picture1_MouseMove(x, y); }); });
    connect(Picture1, &vb::PictureBox::MouseUp, this,
            [this](int, int, double x, double y) { TryStep([&] { Picture1_MouseUp(x, y); }); });

    // A hidden text control that is never laid out or shown by this file.
    rtG = new QPlainTextEdit(this);
    rtG->setObjectName(QStringLiteral("rtG"));
    rtG->hide();

    BuildToolbar();
    BuildMenus();
    BuildTabs();
    // Fixed window size: 540 + 12 + 301 + 10 = 863 pixels wide and 430 high, so the tabs, the
    // picture box and a right margin fit exactly.
    setFixedSize(kTabWidth + 12 + Px(4515) + 10, 430);
}

// The tab is set before the currentChanged connection is made, so switching to the Circle tab
// (index 2, the third tab added) here does not trigger Figure; the explicit call draws once, and
// after that every tab switch redraws.
void frmGeo::Form_Load()
{
    stani = true;
    SSTab1->setCurrentIndex(2);
    Figure();
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { Figure(); });
}

void frmGeo::closeEvent(QCloseEvent *event)
{
    // Uses Existing rather than Instance so that closing never creates the polygon dialog just to
    // hide it.
    if (frmGPolygon *dialog = frmGPolygon::Existing())
        dialog->hide();
    // Accepting lets the close go ahead, and with WA_DeleteOnClose the window is then deleted.
    event->accept();
}

// ---- building ---------------------------------------------------------------------

QLineEdit *frmGeo::AddBox(const QString &name)
{
    // The box has no parent until a layout places it on a page, which then owns it.
    auto *box = new QLineEdit;
    box->setObjectName(name);
    // Only boxes made here are read by ReadBoxes and written by WriteBoxes; inserting an existing
    // name replaces the earlier box in the map.
    boxes_.insert(name, box);
    return box;
}

namespace {

// An empty tip leaves the button without a tooltip.
QPushButton *MakeButton(const QString &name, const QString &caption, const QString &tip = {})
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

QLabel *MakeLabel(const QString &caption, const QString &name = {})
{
    auto *l = new QLabel(caption);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// Auto-exclusivity is off, so Qt does not group these options; the click handlers uncheck the
// others themselves, and the triangle page can have both options unchecked.
QRadioButton *MakeOption(const QString &name, const QString &caption)
{
    auto *o = new QRadioButton(caption);
    o->setObjectName(name);
    o->setAutoExclusive(false);
    return o;
}

// A tab page: a grid of labelled boxes above a row of buttons.
struct Page {
    QWidget *widget = new QWidget;
    QGridLayout *grid = new QGridLayout;
    QHBoxLayout *buttons = new QHBoxLayout;
    Page()
    {
        auto *v = new QVBoxLayout(widget);
        v->addLayout(grid);
        v->addStretch();
        v->addLayout(buttons);
    }
};

} // namespace

// Tabs are added in a fixed order (Triangle, Euclid, Circle, Sphere, Ellipsoid, Frustrum, Cone,
// Polygon), and Figure dispatches on these tab texts, so renaming a tab stops its schematic being
// drawn.
void frmGeo::BuildTabs()
{
    // A column of labelled boxes from a row on; the next free row.
    const auto labelledRows = [this](Page &p, int row, std::initializer_list<std::pair<const char *, const char *>> rows) {
        for (auto [label, name] : rows) {
            p.grid->addWidget(MakeLabel(QString::fromUtf8(label)), row, 0);
            p.grid->addWidget(AddBox(QString::fromLatin1(name)), row++, 1);
        }
        return row;
    };
    // Two mode options side by side, the first selected.
    const auto modeOptions = [](Page &p, std::array<QRadioButton *, 2> &options, const char *name, const char *first,
                                const char *second) {
        auto *row = new QHBoxLayout;
        options[0] = MakeOption(QStringLiteral("%1_0").arg(QLatin1String(name)), QString::fromLatin1(first));
        options[1] = MakeOption(QStringLiteral("%1_1").arg(QLatin1String(name)), QString::fromLatin1(second));
        options[0]->setChecked(true);
        row->addWidget(options[0]);
        row->addWidget(options[1]);
        p.grid->addLayout(row, 0, 0, 1, 2);
    };
    // Triangle
    {
        Page p;
        // Both triangle options start unchecked, which Figure and the Calculate button treat as
        // the general triangle.
        optionE = MakeOption(QStringLiteral("optionE"), QStringLiteral("Equilateral"));
        optionR = MakeOption(QStringLiteral("optionR"), QStringLiteral("Right-angled"));
        p.grid->addWidget(optionE, 0, 0, 1, 3);
        p.grid->addWidget(optionR, 0, 3, 1, 3);
        // Fills one grid row with label/box pairs in columns 0 to 5.
        const auto row = [&](int r, const QList<QPair<QString, QString>> &cells) {
            int c = 0;
            for (const auto &[label, name] : cells) {
                p.grid->addWidget(MakeLabel(label), r, c++);
                p.grid->addWidget(AddBox(name), r, c++);
            }
        };
        row(1, {{"a", "txtta"}, {"b", "txttb"}, {"c", "txttc"}});
        // The members are fetched back from boxes_ by name after row registers them, so these
        // names must match the ones passed to row exactly.
        txtta = boxes_["txtta"], txttb = boxes_["txttb"], txttc = boxes_["txttc"];
        txttb->setToolTip(QStringLiteral("Side b"));
        txttc->setToolTip(QStringLiteral("Side c"));
        Command54 = MakeButton(QStringLiteral("Command54"), QStringLiteral("A"), QStringLiteral("Convert to Radians"));
        Command56 = MakeButton(QStringLiteral("Command56"), QStringLiteral("B"), QStringLiteral("Convert to Radians"));
        Command55 = MakeButton(QStringLiteral("Command55"), QStringLiteral("C"), QStringLiteral("Convert to Radians"));
        int c = 0;
        // Angle buttons go in columns 0, 2 and 4 of row 2, each followed by its angle box; the
        // buttons are capped at 28 pixels wide.
        for (auto [button, name, tip] : {std::tuple{Command54, "txtta1", "Angle A"}, std::tuple{Command56, "txttb1", "Angle B"},
                                         std::tuple{Command55, "txttc1", "Angle C"}}) {
            button->setMaximumWidth(28);
            p.grid->addWidget(button, 2, c++);
            QLineEdit *box = AddBox(QString::fromLatin1(name));
            box->setToolTip(QString::fromLatin1(tip));
            p.grid->addWidget(box, 2, c++);
        }
        txtta1 = boxes_["txtta1"], txttb1 = boxes_["txttb1"], txttc1 = boxes_["txttc1"];
        row(3, {{"Ha", "txttha"}, {"Hb", "txtthb"}, {"Hc", "txtthc"}});
        row(4, {{"p", "txtts"}, {"R", "txttRv"}, {"r", "txtRm"}});
        txttha = boxes_["txttha"], txtthb = boxes_["txtthb"], txtthc = boxes_["txtthc"];
        txtts = boxes_["txtts"], txttRv = boxes_["txttRv"], txtRm = boxes_["txtRm"];
        txtts->setToolTip(QStringLiteral("Half-Perimeter"));
        txttRv->setToolTip(QStringLiteral("Circumscribed Circle"));
        txtRm->setToolTip(QStringLiteral("Inscribed Circle"));
        for (QLineEdit *h : {txttha, txtthb, txtthc})
            h->setToolTip(QStringLiteral("Height"));
        // Perimeter and area labels span two columns and their boxes span four, below the
        // three-column rows.
        p.grid->addWidget(MakeLabel(QStringLiteral("Perimeter")), 5, 0, 1, 2);
        p.grid->addWidget(txttobim = AddBox(QStringLiteral("txttobim")), 5, 2, 1, 4);
        p.grid->addWidget(MakeLabel(QStringLiteral("Area")), 6, 0, 1, 2);
        p.grid->addWidget(txttarea = AddBox(QStringLiteral("txttarea")), 6, 2, 1, 4);
        txttobim->setToolTip(QStringLiteral("Tringle perimeter"));
        txttarea->setToolTip(QStringLiteral("Tringle area"));
        p.buttons->addWidget(Command53 = MakeButton(QStringLiteral("Command53"), QStringLiteral("Calculate")));
        p.buttons->addWidget(Command61 = MakeButton(QStringLiteral("Command61"), QStringLiteral("Reset")));
        SSTab1->addTab(p.widget, QStringLiteral("Triangle"));
    }
    // Euclid
    {
        Page p;
        // Eight rows starting at row 0; the returned next row is not needed here.
        labelledRows(p, 0, {{"Segment    m =", "txtecm"}, {"Segment    n =", "txtecn"},
                                   {"a =", "txteca"}, {"b =", "txtecb"}, {"c =", "txtecc"},
                                   {"h =", "txtech"}, {"Area          S =", "txtP1"},
                                   {"Perimeter   P =", "txtO1"}});
        txtecm = boxes_["txtecm"], txtecn = boxes_["txtecn"], txteca = boxes_["txteca"], txtecb = boxes_["txtecb"];
        txtecc = boxes_["txtecc"], txtech = boxes_["txtech"], txtP1 = boxes_["txtP1"], txtO1 = boxes_["txtO1"];
        p.buttons->addWidget(Command31 = MakeButton(QStringLiteral("Command31"), QStringLiteral("Calculate")));
        p.buttons->addWidget(Command33 = MakeButton(QStringLiteral("Command33"), QStringLiteral("Reset")));
        SSTab1->addTab(p.widget, QStringLiteral("Euclid"));
    }
    // Circle
    {
        Page p;
        // Option6 index 0 is circle, 1 arc and 2 ring; CircleMode returns these indices.
        const char *modes[] = {"Circle", "Arc", "Ring"};
        auto *modeRow = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            Option6[i] = MakeOption(QStringLiteral("Option6_%1").arg(i), QString::fromLatin1(modes[i]));
            modeRow->addWidget(Option6[i]);
        }
        Option6[0]->setChecked(true);
        p.grid->addLayout(modeRow, 0, 0, 1, 4);
        const auto line = [&](int r, const QString &label, const QString &name) {
            p.grid->addWidget(MakeLabel(label), r, 0);
            QLineEdit *box = AddBox(name);
            p.grid->addWidget(box, r, 1, 1, 3);
            return box;
        };
        txtKR = line(1, QStringLiteral("Radius       R ="), QStringLiteral("txtKR"));
        txtKD = line(2, QStringLiteral("Diameter    D ="), QStringLiteral("txtKD"));
        p.grid->addWidget(MakeLabel(QString::fromUtf8("Angle         ø =")), 3, 0);
        // The angle box spans two columns so the Rad button fits in column 3 of the same row.
        p.grid->addWidget(txtKFi = AddBox(QStringLiteral("txtKFi")), 3, 1, 1, 2);
        p.grid->addWidget(Command44 = MakeButton(QStringLiteral("Command44"), QStringLiteral("Rad"),
                                                 QStringLiteral("Convert to radians")),
                          3, 3);
        p.grid->addWidget(MakeLabel(QStringLiteral("Ring parameters:")), 4, 0, 1, 4);
        auto *ring = new QHBoxLayout;
        ring->addWidget(MakeLabel(QStringLiteral("r ")));
        ring->addWidget(txtKrmalo = AddBox(QStringLiteral("txtKrmalo")));
        ring->addWidget(MakeLabel(QStringLiteral("(R+r), (R-r)")));
        ring->addWidget(txtKRR = AddBox(QStringLiteral("txtKRR")));
        p.grid->addLayout(ring, 5, 0, 1, 4);
        txtKArea = line(6, QStringLiteral("Area"), QStringLiteral("txtKArea"));
        // Kept as a member because Figure and Command7_Click rename it for arc mode.
        p.grid->addWidget(Label40 = MakeLabel(QStringLiteral("Circumference"), QStringLiteral("Label40")), 7, 0);
        p.grid->addWidget(txtKobim = AddBox(QStringLiteral("txtKobim")), 7, 1, 1, 3);
        p.buttons->addWidget(Command8 = MakeButton(QStringLiteral("Command8"), QStringLiteral("Calculate")));
        p.buttons->addWidget(Command7 = MakeButton(QStringLiteral("Command7"), QStringLiteral("Reset")));
        SSTab1->addTab(p.widget, QStringLiteral("Circle"));
    }
    // Sphere
    {
        Page p;
        // Six rows from 0 return 6, so the shading check box lands on row 6.
        int r = labelledRows(p, 0, {{"Radius      R =", "txtSR"}, {"Diameter   D =", "txtSD"},
                                   {"Surface     S =", "txtSArea"}, {"Volume      V =", "txtSzap"},
                                   {"V/S =", "txtSK1"}, {"S/V =", "txtSK2"}});
        txtSR = boxes_["txtSR"], txtSD = boxes_["txtSD"], txtSArea = boxes_["txtSArea"], txtSzap = boxes_["txtSzap"];
        txtSK1 = boxes_["txtSK1"], txtSK2 = boxes_["txtSK2"];
        Check3 = new QCheckBox(QStringLiteral("Shade Sphere"));
        Check3->setObjectName(QStringLiteral("Check3"));
        // Shading starts on; clicking the box redraws the sphere schematic.
        Check3->setChecked(true);
        p.grid->addWidget(Check3, r, 0, 1, 2);
        p.buttons->addWidget(Command12 = MakeButton(QStringLiteral("Command12"), QStringLiteral("Calculate")));
        p.buttons->addWidget(Command1 = MakeButton(QStringLiteral("Command1"), QStringLiteral("Reset")));
        SSTab1->addTab(p.widget, QStringLiteral("Sphere"));
    }
    // Ellipsoid
    {
        Page p;
        // Option4[0] is ellipsoid and Option4[1] ellipse; the radius rows then start at 1 and
        // return 4, so the surface row is 4 and the volume row 5.
        modeOptions(p, Option4, "Option4", "Ellipsoid", "Ellipse");
        int r = labelledRows(p, 1, {{"Radius      R1 =", "txtRe1"}, {"Radius      R2 =", "txtRe2"},
                                   {"Radius      R3 =", "txtRe3"}});
        txtRe1 = boxes_["txtRe1"], txtRe2 = boxes_["txtRe2"], txtRe3 = boxes_["txtRe3"];
        // Both labels are members because Option4_Click renames them in ellipse mode.
        p.grid->addWidget(lblArea = MakeLabel(QStringLiteral("Surface"), QStringLiteral("lblArea")), r, 0);
        p.grid->addWidget(txtELaREA = AddBox(QStringLiteral("txtELaREA")), r++, 1);
        p.grid->addWidget(lblEobim = MakeLabel(QStringLiteral("Volume"), QStringLiteral("lblEobim")), r, 0);
        p.grid->addWidget(txtEvolume = AddBox(QStringLiteral("txtEvolume")), r++, 1);
        p.buttons->addWidget(Command13 = MakeButton(QStringLiteral("Command13"), QStringLiteral("Calculate")));
        p.buttons->addWidget(Command11 = MakeButton(QStringLiteral("Command11"), QStringLiteral("Reset")));
        SSTab1->addTab(p.widget, QStringLiteral("Ellipsoid"));
    }
    // Frustrum
    {
        Page p;
        // Option1[0] is the sphere frustum and Option1[1] the cone frustum.
        modeOptions(p, Option1, "Option1", "Sphere", "Cone");
        labelledRows(p, 1, {{"Radius      R =", "txtFR"}, {"Height       H =", "txtFH"},
                                   {"Height       a =", "txtFA"}, {"Radius      q =", "txtFQ"},
                                   {"Surface     S =", "txtFArea"}});
        txtFR = boxes_["txtFR"], txtFH = boxes_["txtFH"], txtFA = boxes_["txtFA"], txtFQ = boxes_["txtFQ"];
        txtFArea = boxes_["txtFArea"];
        p.buttons->addWidget(Command30 = MakeButton(QStringLiteral("Command30"), QStringLiteral("Calculate")));
        p.buttons->addWidget(Command9 = MakeButton(QStringLiteral("Command9"), QStringLiteral("Reset")));
        SSTab1->addTab(p.widget, QStringLiteral("Frustrum"));
    }
    // Cone
    {
        Page p;
        labelledRows(p, 0, {{"Radius        R =", "txtCR"}, {"Height         H =", "txtCH"},
              {"Base           B =", "txtCB"}, {"Apothem     a =", "txtCa"},
              {"Angle          \xc3\xb8 =", "txtCFi"}, {"Surface       S =", "txtCS"},
              {"Volume        V =", "txtCV"}});
        txtCR = boxes_["txtCR"], txtCH = boxes_["txtCH"], txtCB = boxes_["txtCB"], txtCa = boxes_["txtCa"];
        txtCFi = boxes_["txtCFi"], txtCS = boxes_["txtCS"], txtCV = boxes_["txtCV"];
        p.buttons->addWidget(Command4 = MakeButton(QStringLiteral("Command4"), QStringLiteral("Calculate")));
        p.buttons->addWidget(Command3 = MakeButton(QStringLiteral("Command3"), QStringLiteral("Reset")));
        SSTab1->addTab(p.widget, QStringLiteral("Cone"));
    }
    // Polygon
    {
        Page p;
        // Label at column c and box at c + 1, so each row holds two pairs, at columns 0–1 and 2–3.
        const auto cell = [&](int r, int c, const QString &label, const QString &name) {
            p.grid->addWidget(MakeLabel(label), r, c);
            QLineEdit *box = AddBox(name);
            p.grid->addWidget(box, r, c + 1);
            return box;
        };
        txtPA = cell(0, 0, QStringLiteral("a  ="), QStringLiteral("txtPA"));
        txtPN = cell(0, 2, QStringLiteral("N ="), QStringLiteral("txtPN"));
        txtPalfa = cell(1, 0, QString::fromUtf8("α ="), QStringLiteral("txtPalfa"));
        txtPFi = cell(1, 2, QString::fromUtf8("ø ="), QStringLiteral("txtPFi"));
        txtPR = cell(2, 0, QStringLiteral("R ="), QStringLiteral("txtPR"));
        txtPodnos = cell(2, 2, QStringLiteral("P/(2R) ="), QStringLiteral("txtPodnos"));
        // The label spans two columns, so the Nd pair is placed in columns 2 and 3 of the same
        // row.
        p.grid->addWidget(MakeLabel(QStringLiteral("Number of Diagonals")), 3, 0, 1, 2);
        txtPNd = cell(3, 2, QStringLiteral("Nd ="), QStringLiteral("txtPNd"));
        txtPH = cell(4, 0, QStringLiteral("H ="), QStringLiteral("txtPH"));
        txtpSuma = cell(4, 2, QString::fromUtf8("Σα ="), QStringLiteral("txtpSuma"));
        p.grid->addWidget(MakeLabel(QStringLiteral("Area              S =")), 5, 0, 1, 2);
        p.grid->addWidget(txtPArea = AddBox(QStringLiteral("txtPArea")), 5, 2, 1, 2);
        p.grid->addWidget(MakeLabel(QStringLiteral("Perimeter       P =")), 6, 0, 1, 2);
        p.grid->addWidget(txtPobim = AddBox(QStringLiteral("txtPobim")), 6, 2, 1, 2);
        p.buttons->addWidget(Command5 = MakeButton(QStringLiteral("Command5"), QStringLiteral("Calculate")));
        // Draw runs frmGeo::Command10_Click, connected below.
        p.buttons->addWidget(Command10 = MakeButton(QStringLiteral("Command10"), QStringLiteral("Draw")));
        p.buttons->addWidget(Command6 = MakeButton(QStringLiteral("Command6"), QStringLiteral("Reset")));
        SSTab1->addTab(p.widget, QStringLiteral("Polygon"));
    }

    // The polygon's hidden element switches and the placement's side count.
    const auto hiddenSwitch = [this](const char *name, bool on) {
        auto *c = new QCheckBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(on);
        c->hide();
        return c;
    };
    chDiag = hiddenSwitch("chDiag", true);
    chkOut = hiddenSwitch("chkOut", true);
    chkIn = hiddenSwitch("chkIn", false);
    chApotema = hiddenSwitch("chApotema", true);
    chugao = hiddenSwitch("chugao", false);
    chtext = hiddenSwitch("chtext", true);
    // Not made by AddBox, so it is not in boxes_ and the solver never reads it.
    txtNumside = new QLineEdit(this);
    txtNumside->setObjectName(QStringLiteral("txtNumside"));
    txtNumside->hide();

    // Handlers.
    const auto onClick = [this](QAbstractButton *b, auto handler) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { TryStep([&] { (this->*handler)(); }); });
    };
    onClick(optionE, &frmGeo::optionE_Click);
    onClick(optionR, &frmGeo::optionR_Click);
    onClick(Command61, &frmGeo::Command61_Click);
    onClick(Command7, &frmGeo::Command7_Click);
    onClick(Command8, &frmGeo::Command8_Click);
    onClick(Command33, &frmGeo::Command33_Click);
    onClick(Command6, &frmGeo::Command6_Click);
    onClick(Command10, &frmGeo::Command10_Click);
    onClick(Command1, &frmGeo::Command1_Click);
    onClick(Command11, &frmGeo::Command11_Click);
    onClick(Command9, &frmGeo::Command9_Click);
    onClick(Command3, &frmGeo::Command3_Click);
    connect(Command31, &QPushButton::clicked, this, [this] { RunCase(QStringLiteral("Command31")); });
    // Right-angled is tested first, then equilateral; with neither checked, the general triangle
    // menu is shown.
    connect(Command53, &QPushButton::clicked, this, [this] {
        Popup(optionR->isChecked() ? mnuprav : optionE->isChecked() ? mnujednako : mnuTrougao);
    });
    connect(Command12, &QPushButton::clicked, this, [this] { Popup(mnulopta); });
    connect(Command30, &QPushButton::clicked, this,
            [this] { Popup(Option1[0]->isChecked() ? mnufrustrumsphere : mnufrusrumcone); });
    // The polygon, cone and ellipse/ellipsoid menus belong to frmGPolygon; Instance creates that
    // dialog, hidden, when it does not exist yet.
    connect(Command5, &QPushButton::clicked, this, [this] { Popup(frmGPolygon::Instance()->mnupolygon); });
    connect(Command4, &QPushButton::clicked, this, [this] { Popup(frmGPolygon::Instance()->mnuKupa); });
    connect(Command13, &QPushButton::clicked, this, [this] {
        frmGPolygon *holder = frmGPolygon::Instance();
        Popup(Option4[1]->isChecked() ? holder->mnuelipsa : holder->mnuElipsoid);
    });
    // Each angle button converts its own box in place; box is captured by initialiser because a
    // structured binding cannot be captured directly before C++20.
    for (auto [button, box] : {std::pair{Command54, txtta1}, std::pair{Command56, txttb1}, std::pair{Command55, txttc1},
                               std::pair{Command44, txtKFi}})
        connect(button, &QPushButton::clicked, this, [this, box = box] { ConvertToRadians(box); });
    // Each option passes its own index, and the handler rebuilds the exclusivity that
    // autoExclusive would otherwise give.
    for (int i = 0; i < 3; ++i)
        connect(Option6[i], &QRadioButton::clicked, this, [this, i] { Option6_Click(i); });
    for (int i = 0; i < 2; ++i) {
        connect(Option4[i], &QRadioButton::clicked, this, [this, i] { Option4_Click(i); });
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    connect(Check3, &QCheckBox::clicked, this, [this] { GeoSphereSchematic(); });
}

// The toolbar sits above the picture box, at the same x and width, with 30 pixels of height that
// end just above the box's top at 37.
void frmGeo::BuildToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(kTabWidth + 12, 4, Px(4515), 30);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each action's object name is its key, and triggering it passes that key to
    // Toolbar1_ButtonClick.
    for (auto [key, tip, caption] : {std::tuple{"Save", "Save", "Save"}, std::tuple{"Print", "Print", "Print"},
                                     std::tuple{"Copy", "Copy", "Copy"},
                                     std::tuple{"Convert", "Geometry units converter", "Convert"}}) {
        QAction *a = Toolbar1->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(key));
        a->setToolTip(QString::fromLatin1(tip));
        const QString k = QString::fromLatin1(key);
        connect(a, &QAction::triggered, this, [this, k] { Toolbar1_ButtonClick(k); });
    }
}

// A non-empty header becomes a first action followed by a separator; it has no handler, so
// choosing it only closes the menu. Each item's object name is registered in items_ and passed to
// RunCase when chosen.
QMenu *frmGeo::CaseMenu(const QString &name, const QString &header, const QList<QPair<QString, QString>> &items)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(name);
    if (!header.isEmpty()) {
        menu->addAction(header);
        menu->addSeparator();
    }
    for (const auto &[item, caption] : items) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(item);
        items_.insert(item, a);
        connect(a, &QAction::triggered, this, [this, item = item] { RunCase(item); });
    }
    return menu;
}

// The item names are the case names given to geo::Solve and DrawResult; for example mnupravbc4
// starts with mnuprav, so its result is drawn as a right triangle.
void frmGeo::BuildMenus()
{
    const QString sc = QStringLiteral("Select Case"), scc = QStringLiteral("Select Case:");
    mnuTrougao = CaseMenu(QStringLiteral("mnuTrougao"), sc,
                          {{"mnuabc", "Sides: a, b, c"},
                           {"mnuabc2", "Side a, Angles: B, C"},
                           {"mnuabc3", "Sides: b,c Angle: A"},
                           {"mnuabc4", "Sides: a,b Angle: A"}});
    mnuprav = CaseMenu(QStringLiteral("mnuprav"), sc,
                       {{"mnupravaB1", "Hypotenuse: a, Angle: B"},
                        {"mnupravbB2", "Side: b, Angle B"},
                        {"mnupravab3", "Hypotenuse: a, Side: b"},
                        {"mnupravbc4", "Sides: b, c"}});
    mnujednako = CaseMenu(QStringLiteral("mnujednako"), scc,
                          {{"mnujednaka1", "Side: a = L"},
                           {"mnujednakh2", "Height: Ha"},
                           {"mnujednakR3", "Circumscribed: R"},
                           {"mnujednakrm4", "Inscribed: r"},
                           {"mnujednakP5", "Area: S"},
                           {"mnujednakO6", "Perimeter: P"}});
    mnukrug = CaseMenu(QStringLiteral("mnukrug"), scc,
                       {{"mnukrug1", "Radius: R"},
                        {"mnukrug2", "Diameter: D"},
                        {"mnukrug3", "Area: S"},
                        {"mnukrug4", "Circumference: C"}});
    mnuluk = CaseMenu(QStringLiteral("mnuluk"), scc,
                      {{"mnuluk1", QString::fromUtf8("Radius: R, Angle ø")},
                       {"mnuluk2", "Area: S, Radius: R"},
                       {"mnuluk3", QString::fromUtf8("Area S, Angle ø")},
                       {"mnuluk4", QString::fromUtf8("Lenght L, Angle ø")},
                       {"mnuluk5", "Lenght L, Radius R"},
                       {"mnuluk6", "Area S, Lenght L"}});
    mnuprsten = CaseMenu(QStringLiteral("mnuprsten"), scc,
                         {{"mnuprsten1", "R, r"},
                          {"mnuprsten2", "Circumference C, (R - r)"},
                          {"mnuprsten3", "Area S, (R + r)"},
                          {"mnuprsten4", "Circumference C, Area S"}});
    mnulopta = CaseMenu(QStringLiteral("mnulopta"), scc,
                        {{"mnulopta1", "Radius: R"},
                         {"mnulopta2", "Diameter: D"},
                         {"mnulopta3", "Area: S"},
                         {"mnulopta4", "Volume: V"},
                         {"mnulopta5", "Relation: K = V / S"},
                         {"mnulopta6", "Relation: K = S /V"}});
    mnufrustrumsphere = CaseMenu(QStringLiteral("mnufrustrumsphere"), scc,
                                 {{"mnufrsphere1", "Radius: R, Height: H"},
                                  {"mnufrsphere2", "Area: S, Radius: R"},
                                  {"mnufrsphere3", "Area: S, Heght: H"}});
    mnufrusrumcone = CaseMenu(QStringLiteral("mnufrusrumcone"), scc,
                              {{"mnufrcone1", "R, H, a"},
                               {"mnufrcone2", "R, q, a"},
                               {"mnufrcone3", "R, q, H"},
                               {"mnufrcone4", "R, q, a"},
                               {"mnufrcone5", "H, q, a"}});
}

// popup does not block, so the choice arrives later through the chosen action's triggered signal.
void frmGeo::Popup(QMenu *menu) { menu->popup(QCursor::pos()); }

// ---- boxes -----------------------------------------------------------------------

geo::Boxes frmGeo::ReadBoxes() const
{
    geo::Boxes boxes;
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it)
        boxes.insert(it.key(), it.value()->text());
    return boxes;
}

void frmGeo::WriteBoxes(const geo::Writes &writes)
{
    // A name with no registered box is skipped, because value returns a null pointer for a missing
    // key.
    for (const auto &[name, text] : writes)
        if (QLineEdit *box = boxes_.value(name))
            box->setText(text);
}

void frmGeo::ClearBoxes(const QList<QLineEdit *> &boxes)
{
    for (QLineEdit *box : boxes)
        box->clear();
}

QString frmGeo::CurrentTab() const { return SSTab1->tabText(SSTab1->currentIndex()); }

// The last checked option wins, and with none checked the mode is 0 (circle); Option6_Click keeps
// exactly one checked, and option 0 starts checked.
int frmGeo::CircleMode() const
{
    int mode = 0;
    for (int i = 0; i < 3; ++i)
        if (Option6[i]->isChecked())
            mode = i;
    return mode;
}

// ---- the solver scheme ----------------------------------------------------------

void frmGeo::RunCase(const QString &caseName)
{
    // An unsolved case only shows the outcome's message with its icon; no box is changed and
    // nothing is drawn.
    const geo::Outcome outcome = geo::Solve(caseName, ReadBoxes());
    if (!outcome.solved()) {
        vb::MsgBox(outcome.message, vb::vbOKOnly | outcome.icon);
        return;
    }
    // What the boxes held, so that a drawing that fails leaves no new
    // numbers beside an old picture.
    geo::Writes before;
    // Only boxes named in the first outcome's writes that exist in boxes_ are recorded, in write
    // order.
    const auto remember = [&](const geo::Writes &writes) {
        for (const auto &[name, text] : writes)
            if (QLineEdit *box = boxes_.value(name))
                before.emplace_back(name, box->text());
    };
    remember(outcome.writes);
    WriteBoxes(outcome.writes);
    // When askSecondSolution is set, second must hold an outcome, since it is dereferenced once
    // the user answers Yes.
    if (outcome.askSecondSolution &&
        vb::MsgBox(QStringLiteral("Try to find another solution?"), vb::vbYesNo,
                   QStringLiteral("Second solution for triangle")) == vb::vbYes) {
        const geo::Outcome &second = *outcome.second;
        if (second.solved()) {
            // The second solution overwrites the first in the boxes before drawing.
            WriteBoxes(second.writes);
        } else {
            // The first solution stays: it is drawn after the message.
            vb::MsgBox(second.message, vb::vbOKOnly | second.icon);
        }
    }
    // Only a vb::RuntimeError thrown while drawing is caught here; any other exception leaves this
    // method.
    try {
        DrawResult(caseName);
    } catch (const vb::RuntimeError &) {
        // Restoring in reverse order means that if a name was written twice, its oldest recorded
        // text is set last and stays; value cannot return null here because only names found in
        // boxes_ were recorded.
        for (auto it = before.rbegin(); it != before.rend(); ++it)
            boxes_.value(it->first)->setText(it->second);
        // Redraws the schematic for the current tab so that the picture matches the restored
        // boxes.
        Figure();
        vb::MsgBox(geo::FailureMessage(caseName), vb::vbCritical);
    }
}

// The first matching prefix decides the drawing, and a name matching none draws nothing; the
// ellipsoid drawing also receives the name itself.
void frmGeo::DrawResult(const QString &name)
{
    if (name.startsWith(QLatin1String("mnuabc")))
        GeoTriangleDrawing();
    else if (name.startsWith(QLatin1String("mnuprav")))
        GeoRightTriangleDrawing();
    else if (name.startsWith(QLatin1String("mnujednak")))
        GeoEquilateralDrawing();
    else if (name == QLatin1String("Command31"))
        GeoEuclidDrawing();
    else if (name.startsWith(QLatin1String("mnukrug")))
        GeoCircleDrawing();
    else if (name.startsWith(QLatin1String("mnuluk")))
        GeoArcDrawing();
    else if (name.startsWith(QLatin1String("mnuprsten")))
        GeoRingDrawing();
    else if (name.startsWith(QLatin1String("mnupoly")))
        CrtajPolygon2();
    else if (name.startsWith(QLatin1String("mnulopta")))
        GeoSphereDrawing();
    else if (name.startsWith(QLatin1String("mnuelipsaf")))
        GeoEllipseDrawing();
    else if (name.startsWith(QLatin1String("mnuElipsoid")))
        GeoEllipsoidDrawing(name);
    else if (name.startsWith(QLatin1String("mnufrsphere")))
        GeoSphereFrustumDrawing();
    else if (name.startsWith(QLatin1String("mnufrcone")))
        GeoConeFrustumDrawing();
    else if (name.startsWith(QLatin1String("mnuK")))
        GeoConeDrawing();
}

// ---- Figure, frame, modes -----------------------------------------------------

void frmGeo::Figure()
{
    // Cleared first so the schematic is drawn on an empty box.
    Picture1->Cls();
    const QString tab = CurrentTab();
    if (tab == QLatin1String("Triangle")) {
        // With neither triangle option checked, the general triangle schematic is drawn.
        if (optionE->isChecked())
            GeoEquilateralSchematic();
        else if (optionR->isChecked())
            GeoRightTriangleSchematic();
        else
            GeoTriangleSchematic();
    } else if (tab == QLatin1String("Circle")) {
        const int mode = CircleMode();
        // Mode 1 (arc) relabels the last box as arc length; the other modes call it circumference.
        Label40->setText(mode == 1 ? QStringLiteral("Arc Lenght") : QStringLiteral("Circumference"));
        if (mode == 0)
            GeoCircleSchematic();
        else if (mode == 1)
            GeoArcSchematic();
        else
            GeoRingSchematic();
    } else if (tab == QLatin1String("Sphere")) {
        GeoSphereSchematic();
    } else if (tab == QLatin1String("Frustrum")) {
        if (Option1[0]->isChecked())
            GeoSphereFrustumSchematic();
        else
            GeoConeFrustumSchematic();
    } else if (tab == QLatin1String("Euclid")) {
        GeoEuclidSchematic();
    } else if (tab == QLatin1String("Ellipsoid")) {
        if (Option4[0]->isChecked())
            GeoEllipsoidSchematic();
        else
            GeoEllipseSchematic();
    } else if (tab == QLatin1String("Polygon")) {
        GeoPolygonSchematic();
    } else if (tab == QLatin1String("Cone")) {
        GeoConeSchematic();
    }
    // The frame is drawn last so that it sits on top of any schematic.
    Okvir();
}

void frmGeo::Okvir()
{
    // Four sides of a 4480-twip square from the origin, about 299 pixels, inside the 301-pixel
    // box.
    Picture1->Line(0, 0, 4480, 0, 0u);
    Picture1->Line(0, 0, 0, 4480, 0u);
    Picture1->Line(0, 4480, 4480, 4480, 0u);
    Picture1->Line(4480, 4480, 4480, 0, 0u);
}

void frmGeo::ConvertToRadians(QLineEdit *box)
{
    double value = 0;
    // If the text cannot be read as a number, TryStep reports failure and the box keeps its text.
    if (!TryStep([&] { value = vb::ValTyped(box->text()); }))
        return;
    // Degrees to radians: 60 becomes 60 × π / 180 ≈ 1.0472 before geo::Text5 formats it.
    box->setText(geo::Text5(value * (geo::Pi / 180)));
}

namespace {
// The fourteen boxes of the triangle page that the reset and the option clicks clear.
const QList<QLineEdit *> TriangleBoxes(const frmGeo &g)
{
    return {g.txtta, g.txttb, g.txttc, g.txttb1, g.txtta1, g.txttc1, g.txtts,
            g.txttha, g.txtthb, g.txtthc, g.txttobim, g.txttarea, g.txttRv, g.txtRm};
}
} // namespace

void frmGeo::optionE_Click()
{
    // Exclusivity is kept by hand because the options are not auto-exclusive.
    optionE->setChecked(true);
    optionR->setChecked(false);
    ClearBoxes(TriangleBoxes(*this));
    GeoEquilateralSchematic();
    // The angles are filled in after the clear, which would otherwise wipe them: each is 1.0472,
    // π/3 rounded.
    for (QLineEdit *b : {txtta1, txttb1, txttc1})
        b->setText(QStringLiteral("1.0472"));
    Okvir();
}

void frmGeo::optionR_Click()
{
    optionR->setChecked(true);
    optionE->setChecked(false);
    ClearBoxes(TriangleBoxes(*this));
    GeoRightTriangleSchematic();
    // Angle A is preset after the clear to 1.5708, π/2 rounded.
    txtta1->setText(QStringLiteral("1.5708"));
    Okvir();
}

void frmGeo::Command61_Click()
{
    ClearBoxes(TriangleBoxes(*this));
    // Unchecking both options returns the page to the general triangle, so Calculate then offers
    // the general case menu.
    optionE->setChecked(false);
    optionR->setChecked(false);
    GeoTriangleSchematic();
}

void frmGeo::Option6_Click(int index)
{
    // Checks only the clicked option and unchecks the other two, then resets the page for the new
    // mode.
    for (int i = 0; i < 3; ++i)
        Option6[i]->setChecked(i == index);
    Command7_Click();
}

void frmGeo::Command7_Click()
{
    ClearBoxes({txtKR, txtKD, txtKFi, txtKrmalo, txtKArea, txtKobim, txtKRR});
    const int mode = CircleMode();
    // Same relabelling as Figure, so the label matches the mode after a reset.
    Label40->setText(mode == 1 ? QStringLiteral("Arc Lenght") : QStringLiteral("Circumference"));
    if (mode == 0)
        GeoCircleSchematic();
    else if (mode == 1)
        GeoArcSchematic();
    else
        GeoRingSchematic();
}

void frmGeo::Command8_Click()
{
    const int mode = CircleMode();
    // The menu follows the mode: circle, arc or ring.
    Popup(mode == 0 ? mnukrug : mode == 1 ? mnuluk : mnuprsten);
}

void frmGeo::Command33_Click()
{
    ClearBoxes({txtecm, txtecn, txteca, txtecb, txtecc, txtech, txtP1, txtO1});
    GeoEuclidSchematic();
}

void frmGeo::Command6_Click()
{
    // Clears all eleven polygon boxes before redrawing the polygon schematic.
    ClearBoxes({txtPFi, txtPalfa, txtPA, txtPNd, txtPH, txtPArea, txtPobim, txtpSuma, txtPodnos, txtPR, txtPN});
    GeoPolygonSchematic();
}

void frmGeo::Command1_Click()
{
    ClearBoxes({txtSR, txtSD, txtSK1, txtSArea, txtSzap, txtSK2});
    GeoSphereSchematic();
}

void frmGeo::Command11_Click()
{
    ClearBoxes({txtELaREA, txtRe1, txtRe2, txtRe3, txtEvolume});
    // The schematic follows Option4[0], the ellipsoid option.
    if (Option4[0]->isChecked())
        GeoEllipsoidSchematic();
    else
        GeoEllipseSchematic();
}

void frmGeo::Option4_Click(int index)
{
    // Labels and the third radius are set before Command11_Click clears and redraws; an ellipse
    // uses only two radii, so R3 is disabled in ellipse mode.
    for (int i = 0; i < 2; ++i)
        Option4[i]->setChecked(i == index);
    const bool ellipse = index == 1;
    lblEobim->setText(ellipse ? QStringLiteral("Perimeter") : QStringLiteral("Volume"));
    lblArea->setText(ellipse ? QStringLiteral("Area") : QStringLiteral("Surface"));
    txtRe3->setEnabled(!ellipse);
    Command11_Click();
    Okvir();
}

void frmGeo::Command9_Click()
{
    ClearBoxes({txtFA, txtFR, txtFQ, txtFArea, txtFH});
    if (Option1[0]->isChecked())
        GeoSphereFrustumSchematic();
    else
        GeoConeFrustumSchematic();
}

void frmGeo::Option1_Click(int index)
{
    for (int i = 0; i < 2; ++i)
        Option1[i]->setChecked(i == index);
    // q and a are used only by the cone frustum (index 1), so they are disabled in sphere mode.
    txtFQ->setEnabled(index == 1);
    txtFA->setEnabled(index == 1);
    Command9_Click();
    Okvir();
}

void frmGeo::Command3_Click()
{
    ClearBoxes({txtCR, txtCH, txtCB, txtCa, txtCFi, txtCS, txtCV});
    GeoConeSchematic();
}

void frmGeo::Toolbar1_ButtonClick(const QString &key)
{
    // A failure of a command here ends it quietly.
    if (key == QLatin1String("Save")) {
        // Save and Copy pop up menus held by frmGPolygon, creating that dialog hidden first if
        // needed.
        TryStep([&] { frmGPolygon::Instance()->mnusavepic->popup(QCursor::pos()); });
    } else if (key == QLatin1String("Print")) {
        TryStep([&] { GeoPrintPicture(); });
    } else if (key == QLatin1String("Copy")) {
        TryStep([&] { frmGPolygon::Instance()->mnucopy->popup(QCursor::pos()); });
    } else if (key == QLatin1String("Convert")) {
        TryStep([&] {
            // Without shell services, Convert does nothing.
            if (shell::Services())
                shell::Services()->ShowUnitsConverter();
        });
    }
}

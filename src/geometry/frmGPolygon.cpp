/*
 * A modal dialog asks for a polygon's side count and its drawing elements, and hands them to the
 * geometry window on OK. A single instance lives in g_dialog; it is parented to the geometry
 * window and deleted when the application quits. The dialog also owns the popup menus of several
 * geometry cases and of copy and save, and each menu action calls a member of frmGeo::Instance()
 * when it is triggered. OK and Cancel both copy the check boxes to the geometry window and only
 * hide the dialog, so its menus stay alive.
 */
#include "geometry/frmGPolygon.h"

#include "geometry/frmGeo.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/vb.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
// QPointer clears itself when the dialog is deleted, so Instance then builds a new dialog instead
// of returning a dangling pointer.
QPointer<frmGPolygon> g_dialog;
} // namespace

frmGPolygon *frmGPolygon::Instance()
{
    // Owned by the geometry window: centred over it, and its questions come back to it.
    if (!g_dialog) {
        g_dialog = new frmGPolygon(frmGeo::Existing());
        // deleteLater on aboutToQuit destroys the dialog at shutdown whether or not it got a
        // parent.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_dialog, &QObject::deleteLater);
    }
    return g_dialog;
}

// Unlike Instance, this never creates the dialog, so it returns null before the first Instance
// call.
frmGPolygon *frmGPolygon::Existing() { return g_dialog; }

frmGPolygon::frmGPolygon(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGPolygon"));
    setWindowTitle(QStringLiteral("N-Sided Polygon"));
    setModal(true);

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Select drawing element")), 0, 0, 1, 2);
    // Each check box gets its object name as well as its caption, so it can be found by name.
    const auto check = [&](const char *name, const char *caption, int row, int col) {
        auto *c = new QCheckBox(QString::fromLatin1(caption));
        c->setObjectName(QString::fromLatin1(name));
        grid->addWidget(c, row, col);
        return c;
    };
    chDiag = check("chDiag", "Radius", 1, 0);
    chugao = check("chugao", "Central Angle", 1, 1);
    chkIn = check("chkIn", "Inscribed Circle", 2, 0);
    chkOut = check("chkOut", "Cirumscribed Circle", 2, 1);
    chApotema = check("chApotema", "Apothem", 3, 0);
    chtext = check("chtext", "Labels", 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Define the number of polygon sides (3 <= N <= 16)")), 4, 0, 1, 2);
    auto *nLabel = new QLabel(QStringLiteral("N ="));
    QFont f = nLabel->font();
    f.setPointSize(12);
    nLabel->setFont(f);
    grid->addWidget(nLabel, 5, 0);
    txtNumside = new QLineEdit(QStringLiteral("3"));
    txtNumside->setObjectName(QStringLiteral("txtNumside"));
    grid->addWidget(txtNumside, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("Click on drawing area to place the polygon.")), 6, 0, 1, 2);
    Command10 = new QPushButton(QStringLiteral("OK"));
    Command10->setObjectName(QStringLiteral("Command10"));
    Command6 = new QPushButton(QStringLiteral("Cancel"));
    Command6->setObjectName(QStringLiteral("Command6"));
    grid->addWidget(Command10, 7, 0);
    grid->addWidget(Command6, 7, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    connect(Command10, &QPushButton::clicked, this, &frmGPolygon::Command10_Click);
    connect(Command6, &QPushButton::clicked, this, &frmGPolygon::Command6_Click);

    using G = frmGeo;
    // The window is looked up through frmGeo::Instance() each time an action fires; it is not
    // captured when the dialog is built.
    const auto run = [](void (G::*member)()) { return [member] { (frmGeo::Instance()->*member)(); }; };
    mnupolygon = Menu("mnupolygon", "Select Case", {{"mnupoly1", "a, n"}, {"mnupoly2", "R, n"}, {"mnupoly3", "H, n"}});
    mnuKupa = Menu("mnuKupa", "Select Case", {{"mnuK1", "R, H"}, {"mnuK2", "a, H"}, {"mnuK3", "a, R"}, {"mnuK4", "B, H"}});
    mnuElipsoid = Menu("mnuElipsoid", nullptr,
                       {{"mnuElipsoid1", "Rotating aroud R1"}, {"mnuElipsoid2", "Rotating around R2"}, {nullptr, "-"},
                        {"mnuElipsoidVolume", "Volume"}});
    mnuelipsa = Menu("mnuelipsa", "Select Case:",
                     {{"mnuelipsaf1", "R1, R2"}, {"mnuelipsaf2", "S, R1"}, {"mnuelipsaf3", "S, R2"}});
    mnucopy = Menu("mnucopy", nullptr, {{"mnucopyres", "Copy current result"}, {"mnucopypic", "Copy picture"}});
    mnusavepic = Menu("mnusavepic", "Save Picture As", {{"mnubnp", "BMP"}, {"mnujpg", "JPEG"}});
    const auto wire = [&](QMenu *menu, const char *item, std::function<void()> handler) {
        // Finds the action by the object name that Menu gave it.
        connect(menu->findChild<QAction *>(QString::fromLatin1(item)), &QAction::triggered, this, handler);
    };
    wire(mnupolygon, "mnupoly1", run(&G::poly1));
    wire(mnupolygon, "mnupoly2", run(&G::poly2));
    wire(mnupolygon, "mnupoly3", run(&G::poly3));
    wire(mnuKupa, "mnuK1", run(&G::KupaRH));
    wire(mnuKupa, "mnuK2", run(&G::KupaAH));
    wire(mnuKupa, "mnuK3", run(&G::KupaAR));
    wire(mnuKupa, "mnuK4", run(&G::KupaBH));
    wire(mnuElipsoid, "mnuElipsoid1", run(&G::ElipsoidOkoR1));
    wire(mnuElipsoid, "mnuElipsoid2", run(&G::ElipsoidokoR2));
    wire(mnuElipsoid, "mnuElipsoidVolume", run(&G::ElipsoidVolume));
    wire(mnuelipsa, "mnuelipsaf1", run(&G::mnuelipsa1f));
    wire(mnuelipsa, "mnuelipsaf2", run(&G::mnuelipsa2f));
    wire(mnuelipsa, "mnuelipsaf3", run(&G::mnuelipsa3f));
    wire(mnucopy, "mnucopyres", run(&G::Kopiraj));
    wire(mnucopy, "mnucopypic", run(&G::kopypic));
    wire(mnusavepic, "mnubnp", run(&G::SaveSliku));
    wire(mnusavepic, "mnujpg", run(&G::SaveJpeg));
}

QMenu *frmGPolygon::Menu(const char *name, const char *header, const QList<QPair<const char *, const char *>> &items)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    // A header becomes a plain first action followed by a separator, and nothing is wired to it.
    if (header) {
        menu->addAction(QString::fromLatin1(header));
        menu->addSeparator();
    }
    for (const auto &[item, caption] : items) {
        // An entry with a null item name stands for a separator.
        if (!item) {
            menu->addSeparator();
            continue;
        }
        QAction *a = menu->addAction(QString::fromLatin1(caption));
        // The object name is what wire looks up with findChild, so item names must be unique
        // within a menu.
        a->setObjectName(QString::fromLatin1(item));
    }
    return menu;
}

// The dialog's drawing elements become the geometry window's switches.
void frmGPolygon::CopySwitches(frmGeo &geo) const
{
    geo.chDiag->setChecked(chDiag->isChecked());
    geo.chugao->setChecked(chugao->isChecked());
    geo.chkIn->setChecked(chkIn->isChecked());
    geo.chApotema->setChecked(chApotema->isChecked());
    geo.chkOut->setChecked(chkOut->isChecked());
    geo.chtext->setChecked(chtext->isChecked());
}

void frmGPolygon::Command10_Click()
{
    const QString text = txtNumside->text();
    bool whole = false;
    double n = 0;
    // Non-numeric text leaves whole false, and the value must be a whole number from 3 to 16. Both
    // "4.5" and "17" are refused.
    if (vb::IsNumericTyped(text)) {
        n = vb::ValTyped(text);
        whole = n >= 3 && n <= 16 && n == std::floor(n);
    }
    if (!whole) {
        vb::MsgBox(QStringLiteral("Invalid input for N."), vb::vbCritical);
        return;
    }
    // A central angle without the radius only warns. Answering No keeps the dialog open and copies
    // nothing.
    if (chugao->isChecked() && !chDiag->isChecked() &&
        vb::MsgBox(QStringLiteral("It is recommended to draw raduis and angle. Continue?"),
                   vb::vbYesNo | vb::vbInformation) == vb::vbNo)
        return;
    frmGeo *geo = frmGeo::Instance();
    CopySwitches(*geo);
    // Both side-count boxes of the geometry window get the text as typed, not a reformatted
    // number.
    geo->txtPN->setText(text);
    geo->txtNumside->setText(text);
    geo->Picture1->Cls();
    // The picture is cleared and stani set false before Okvir runs, and the dialog hides only
    // afterwards.
    geo->stani = false;
    geo->Okvir();
    hide();
}

void frmGPolygon::Command6_Click()
{
    frmGeo *geo = frmGeo::Instance();
    // Cancel still copies the check boxes, so their changes reach the geometry window either way.
    CopySwitches(*geo);
    geo->stani = true;
    hide();
}

void frmGPolygon::closeEvent(QCloseEvent *event)
{
    // Closing it through its frame is a Cancel; the window stays for its menus.
    Command6_Click();
    // Ignoring the event keeps the dialog object alive instead of letting the frame close it.
    event->ignore();
}

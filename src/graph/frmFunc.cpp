#include "frmFunc.h"

#include "app/frmMain.h"
#include "app/modNew.h"
#include "app/modRecent.h"
#include "app/TryStep.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace {

QComboBox *formulaBox(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

QLabel *caption(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

frmFunc::frmFunc(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmFunc"));

    auto *kinds = new QGroupBox(this);
    kinds->setObjectName(QStringLiteral("Picture1"));
    auto *kindRow = new QHBoxLayout(kinds);
    auto *group = new QButtonGroup(this);
    const char *kindCaptions[] = {"", "&Cartesian", "&Parametric", "P&olar"};
    for (int i = 1; i <= 3; ++i) {
        optFunkcije[i] = new QRadioButton(QString::fromLatin1(kindCaptions[i]), kinds);
        optFunkcije[i]->setObjectName(QStringLiteral("optFunkcije(%1)").arg(i));
        group->addButton(optFunkcije[i], i);
        kindRow->addWidget(optFunkcije[i]);
    }
    kindRow->addStretch();
    // Setting an item from code runs the kind change as a click does.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            TryStep([&] { optFunkcije_Click(id); });
    });

    labY = caption(QStringLiteral("labY"), QStringLiteral("Y (K) ="), this);
    LABx = caption(QStringLiteral("LABx"), QStringLiteral("X (K) ="), this);
    txtY = formulaBox(QStringLiteral("txtY"), this);
    txtX = formulaBox(QStringLiteral("txtX"), this);

    auto *formulas = new QGridLayout;
    formulas->addWidget(labY, 0, 0);
    formulas->addWidget(txtY, 0, 1);
    formulas->addWidget(LABx, 1, 0);
    formulas->addWidget(txtX, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(kinds);
    layout->addLayout(formulas);
    layout->addStretch();
    // The design size: 11400 by 6960 twips.
    resize(760, 464);

    Form_Load();
}

frmFunc::~frmFunc()
{
    // A window destroyed without closing (its frame went first) still leaves the count.
    if (!unloaded_ && modNew::GraphWindowCount > 0)
        --modNew::GraphWindowCount;
}

void frmFunc::Form_Load()
{
    TryStep([&] { Zezaj = true; });
    TryStep([&] { KolkoFunkc = 0; });
    TryStep([&] {
        GridStep = 30;
        zlevel = 30;
    });
    TryStep([&] { optFunkcije[1]->setChecked(true); });
    TryStep([&] {
        modRecent::LoadRecentFunctions();
        modRecent::RefreshRecentFunctionsMenu();
    });
    TryStep([&] {
        FirstActivation = true;
        MovedText = QStringLiteral("Moved:");
    });
}

void frmFunc::Form_Activate()
{
    TryStep([&] { zlevel = GridStep; });
    TryStep([&] {
        if (frmMain *frame = frmMain::Instance()) {
            frame->Movetext = MovedText;
            frame->Statusbarka();
        }
    });
    if (FirstActivation) {
        FirstActivation = false;
        TryStep([&] { LayoutPanes(); });
    }
}

void frmFunc::LayoutPanes()
{
    if (frmMain *frame = frmMain::Instance())
        frame->showMaximized();
}

void frmFunc::optFunkcije_Click(int index)
{
    static const char *yCaptions[] = {"", "Y (X) =", "Y (K) =", "R (K) ="};
    if (index < 1 || index > 3)
        return;
    labY->setText(QString::fromLatin1(yCaptions[index]));
    const bool parametric = index == 2;
    if (!parametric)
        txtX->setEditText(QStringLiteral("K"));
    txtX->setEnabled(parametric);
    LABx->setEnabled(parametric);
}

int frmFunc::functionKind() const
{
    for (int kind : {Cartesian, Parametric, Polar})
        if (optFunkcije[kind]->isChecked())
            return kind;
    return Cartesian;
}

QMdiSubWindow *frmFunc::SubWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void frmFunc::Unload()
{
    if (QMdiSubWindow *sub = SubWindow())
        sub->close();
    else
        close();
}

void frmFunc::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (unloaded_)
        return;
    Form_Unload();
    // Closed on its own rather than through its child window: the child
    // window (which owns this one) goes as well.
    if (QMdiSubWindow *sub = SubWindow()) {
        sub->hide();
        sub->deleteLater();
    }
}

void frmFunc::Form_Unload()
{
    unloaded_ = true;
    if (modNew::GraphWindowCount > 0)
        --modNew::GraphWindowCount;
    TryStep([&] {
        if (frmMain *frame = frmMain::Instance())
            frame->Statusbarka();
    });
}

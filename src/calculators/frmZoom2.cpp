/*
 * Builds the hidden window's "Mode" menu and connects every item to the evaluator window returned
 * by frmTast::Instance(). The two constant submenus are filled from the PhysicalConstants lists.
 * Each action keeps its position in the list, so its click handler fetches the same list again and
 * reads that entry's value text. The four base items pass their index and the evaluator's last
 * full-precision result to ConvertCalculatorResult. That function asks Convert what to do: it
 * shows a message box on refusal, puts the text into the result label, or does nothing.
 */
#include "calculators/frmZoom2.h"

#include "calculators/EvaluatorText.h"
#include "calculators/PhysicalConstants.h"
#include "calculators/frmTast.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace calculators {

namespace {

// Adds a titled submenu to parent and gives it an object name, so the item can be found by name
// like the other menu objects.
QMenu *subMenu(QMenu *parent, const char *name, const char *caption)
{
    QMenu *menu = parent->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

frmZoom2::frmZoom2(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmZoom2"));
    hide();

    mnumode = new QMenu(QStringLiteral("Mode"), this);
    mnumode->setObjectName(QStringLiteral("mnumode"));
    mnuen2 = subMenu(mnumode, "mnuen2", "Constants &A - J");
    mnuconstmz = subMenu(mnumode, "mnuconstmz", "Constants &M - S");
    mnumode->addSeparator();
    mnuconv0 = subMenu(mnumode, "mnuconv0", "&Convert Result");

    // The constants parameter is generic, so it accepts whichever list type ConstantsAJ and
    // ConstantsMS return. The index counts items in the list's order, so action n stands for entry
    // n, which is what the click handlers expect. Object names come out as "mnuconst_0",
    // "mnuconst_1" and so on.
    const auto fill = [this](QMenu *menu, const char *name, auto constants, void (frmZoom2::*run)(int)) {
        int index = 0;
        for (const PhysicalConstants::Constant &c : constants) {
            QAction *item = menu->addAction(QString::fromUtf8(c.caption));
            item->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
            // Index and the member pointer are captured by value, so each action calls its own
            // handler with its own position.
            connect(item, &QAction::triggered, this, [this, run, index] { (this->*run)(index); });
            ++index;
        }
    };
    fill(mnuen2, "mnuconst", PhysicalConstants::ConstantsAJ(), &frmZoom2::mnuconst_Click);
    fill(mnuconstmz, "mnuconst2", PhysicalConstants::ConstantsMS(), &frmZoom2::mnuconst2_Click);

    // The array order fixes the indices: 0 decimal, 1 binary, 2 hexadecimal, 3 octal.
    const char *bases[] = {"&Decimal", "&Binary", "&Hexadecimal", "&Octadecimal"};
    for (int index = 0; index < 4; ++index) {
        QAction *item = mnuconv0->addAction(QString::fromLatin1(bases[index]));
        item->setObjectName(QStringLiteral("mnuconv_%1").arg(index));
        connect(item, &QAction::triggered, this, [this, index] { mnuconv_Click(index); });
    }
}

void frmZoom2::mnuconst_Click(int index)
{
    // The constant's value text, not its caption, replaces the "Value for X:" text.
    frmTast::Instance()->Text2->setText(QString::fromLatin1(PhysicalConstants::ConstantsAJ()[index].valueText));
}

void frmZoom2::mnuconst2_Click(int index)
{
    frmTast::Instance()->Text2->setText(QString::fromLatin1(PhysicalConstants::ConstantsMS()[index].valueText));
}

void frmZoom2::mnuconv_Click(int index)
{
    const frmTast *evaluator = frmTast::Instance();
    // TmpRez is empty until the first evaluation, so a base chosen before then does nothing.
    if (evaluator->TmpRez)
        modConvert::ConvertCalculatorResult(*evaluator->TmpRez, index);
}

} // namespace calculators

namespace modConvert {

void ConvertCalculatorResult(double value, int index)
{
    const Conversion c = Convert(value, index);
    switch (c.kind) {
    case Conversion::Refused: vb::MsgBox(BinaryBoundMessage(), vb::vbCritical); break;
    case Conversion::Text:
        // Decimal goes through ShowNumber instead of c.text, so the chosen accuracy applies to it.
        if (index == 0)
            frmTast::Instance()->ShowNumber(value);
        else
            frmTast::Instance()->lbRezultat->setText(c.text);
        break;
    // The label keeps its current text.
    case Conversion::Nothing: break;
    }
}

} // namespace modConvert

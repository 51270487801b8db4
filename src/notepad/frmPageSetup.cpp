/*
 * A modal dialog for the four print margins, each picked from a list of entries supplied by
 * PrintMargine. The constructor builds the lists, sets them around a box that stands for the page,
 * and then loads the stored values from the "Print" settings section. OK saves the chosen entries
 * and closes, Cancel closes without saving, and "Printer..." opens the printer dialog. A table
 * pairing each list with its setting name lets loading and saving walk all four margins the same
 * way.
 */
#include "notepad/frmPageSetup.h"

#include "notepad/PrintMargine.h"
#include "platform/dialogs.h"
#include "shell/modRegisryAll.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pairs a pointer-to-member naming one of the dialog's lists with the address of the setting name
// it is stored under.
struct MarginBox {
    QComboBox *frmPageSetup::*box;
    const char *const *name;
};

// Both LoadMarginSettings and SaveMarginSettings iterate this table, so a margin that is missing
// here is neither loaded nor saved.
const MarginBox kBoxes[] = {
    {&frmPageSetup::txtlevo, &PrintMargine::kLeft},
    {&frmPageSetup::txtDesno, &PrintMargine::kRight},
    {&frmPageSetup::txtgore, &PrintMargine::kTop},
    {&frmPageSetup::txtdole, &PrintMargine::kBottom},
};

} // namespace

frmPageSetup::frmPageSetup(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPageSetup"));
    setWindowTitle(QStringLiteral("Print Setup"));
    auto *frame = new QGroupBox(QStringLiteral("Margins"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    const QStringList entries = PrintMargine::MarginEntries();
    const auto makeBox = [&](const char *name) {
        auto *box = new QComboBox(frame);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(entries);
        // Each list starts with no selection; LoadMarginSettings sets the index afterwards from
        // the stored value.
        box->setCurrentIndex(-1);
        return box;
    };
    txtgore = makeBox("txtgore");
    txtlevo = makeBox("txtlevo");
    txtDesno = makeBox("txtDesno");
    txtdole = makeBox("txtdole");
    // Set out as on a page: top above, left and right beside, bottom below.
    auto *grid = new QGridLayout(frame);
    const auto labelled = [&](const char *caption, QComboBox *box, int row, int column) {
        auto *cell = new QVBoxLayout;
        auto *label = new QLabel(QString::fromLatin1(caption), frame);
        label->setBuddy(box);
        cell->addWidget(label, 0, Qt::AlignHCenter);
        cell->addWidget(box);
        grid->addLayout(cell, row, column);
    };
    labelled("&Top", txtgore, 0, 1);
    labelled("&Left", txtlevo, 1, 0);
    labelled("&Right", txtDesno, 1, 2);
    labelled("&Bottom", txtdole, 2, 1);
    auto *page = new QLabel(frame);
    page->setFrameStyle(QFrame::Box | QFrame::Plain);
    page->setMinimumSize(60, 80);
    // The page box takes the centre cell (1, 1), so the four lists sit on its sides, as on a page.
    grid->addWidget(page, 1, 1, Qt::AlignCenter);

    Command1 = new QPushButton(QStringLiteral("Printer..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [] { vb::ShowPrinter(); });
    // Saving runs before accept(), so the settings are already written when exec() returns.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        SaveMarginSettings();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Loading must come after the lists exist and are filled, because it sets their current
    // indices.
    LoadMarginSettings();
}

void frmPageSetup::LoadMarginSettings()
{
    for (const MarginBox &m : kBoxes) {
        QComboBox *box = this->*m.box;
        const QString stored =
            modRegisryAll::GetSetting(QStringLiteral("Print"), QString::fromLatin1(*m.name), QStringLiteral("1"));
        box->setCurrentIndex(PrintMargine::EntryIndexOf(PrintMargine::MarginEntries(), stored));
    }
}

void frmPageSetup::SaveMarginSettings()
{
    for (const MarginBox &m : kBoxes) {
        const QComboBox *box = this->*m.box;
        // A list with no selection (index -1) is skipped, so its stored value is left as it was
        // rather than overwritten with empty text.
        if (box->currentIndex() >= 0)
            modRegisryAll::SaveSetting(QStringLiteral("Print"), QString::fromLatin1(*m.name), box->currentText());
    }
}

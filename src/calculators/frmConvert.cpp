/*
 * Builds and runs a fixed-size dialog that turns degrees, minutes and seconds into radians and
 * grads, and converts values between units on the Angle, Area and Distance tabs as the user types.
 * The constructor lays out the degrees section above a tab widget whose three pages come from
 * BuildTab, fills each tab's pair of unit lists from UnitConverter, and routes every edit, list
 * choice and copy through TryStep. A change in a tab's input box calls TabConvert, which reads the
 * selected rows of the tab's two lists and writes the result to the read-only output box. Choosing
 * a unit reruns that conversion by resetting the input text. A file-level QPointer holds the
 * shared converter that Instance creates and Existing returns.
 */
#include "calculators/frmConvert.h"

#include "calculators/UnitConverter.h"
#include "platform/dialogs.h"
#include "platform/ownedwindow.h"
#include "platform/vb.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// QPointer turns null when the dialog is deleted on close, so the next Instance call builds a new
// one.
QPointer<frmConvert> theConverter;

// Names the label and hands it back, so a label can be created, named and placed in one
// expression.
QLabel *named(QLabel *label, const char *name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Creates a line edit owned by owner with its object name, initial text and read-only flag; the
// converter's output boxes pass true.
QLineEdit *box(QWidget *owner, const char *name, const QString &text, bool readOnly)
{
    auto *b = new QLineEdit(text, owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(readOnly);
    return b;
}

// Clears the clipboard, then puts the box's whole text on it; an empty box copies an empty string.
void copyText(const QLineEdit *from)
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(from->text());
}

// The leading number of a box; a number beyond the range of numbers reads 0.
double leadingNumber(const QString &text)
{
    // Used for the degrees, minutes and seconds boxes that did not change, so a partly typed
    // neighbour still counts as far as it reads.
    try {
        return vb::ValTyped(text);
    } catch (const vb::RuntimeError &) {
        return 0;
    }
}

} // namespace

// Returns the live converter, creating one only when none exists; its owner is the main window
// when shell services are present, otherwise it is top-level.
frmConvert *frmConvert::Instance()
{
    // The constructor also records itself in theConverter; this assignment stores the same
    // pointer.
    if (!theConverter) {
        QWidget *owner = shell::Services() ? shell::Services()->MainWindow() : nullptr;
        theConverter = new frmConvert(owner);
    }
    return theConverter;
}

// Never creates a converter: returns null when none is open.
frmConvert *frmConvert::Existing()
{
    return theConverter;
}

// Builds one tab page and hands its widgets back through the reference parameters, so the caller's
// member pointers are set. names is read in this order: input list, output list, input frame,
// output frame, input box, output box, input label, output label, copy button.
QWidget *frmConvert::BuildTab(Tab tab, QListWidget *&input, QListWidget *&output, QLineEdit *&inBox,
                              QLineEdit *&outBox, QLabel *&inLabel, QLabel *&outLabel, QPushButton *&copy,
                              const char *names[9])
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    auto *inFrame = new QGroupBox(QStringLiteral("Input"), page);
    inFrame->setObjectName(QString::fromLatin1(names[2]));
    auto *outFrame = new QGroupBox(QStringLiteral("Output"), page);
    outFrame->setObjectName(QString::fromLatin1(names[3]));
    input = new QListWidget(inFrame);
    output = new QListWidget(outFrame);
    input->setObjectName(QString::fromLatin1(names[0]));
    output->setObjectName(QString::fromLatin1(names[1]));
    for (QListWidget *list : {input, output}) {
        // Each list shows seven rows of text plus 6 pixels, and is as wide as the caption "Nautic
        // mile ( M )" plus 24 pixels; both lists of a tab get the same size.
        list->setFixedHeight(list->fontMetrics().height() * 7 + 6);
        list->setFixedWidth(list->fontMetrics().horizontalAdvance(QStringLiteral("Nautic mile ( M )")) + 24);
    }
    (new QVBoxLayout(inFrame))->addWidget(input);
    (new QVBoxLayout(outFrame))->addWidget(output);
    // The two frames split the four grid columns: input in columns 0–1, output in columns 2–3.
    grid->addWidget(inFrame, 0, 0, 1, 2);
    grid->addWidget(outFrame, 0, 2, 1, 2);
    // Only the Angle input starts with "1"; this text is set before any signal is connected, so it
    // converts only once List_Click resets it.
    inBox = box(page, names[4], tab == Tab::Angle ? QStringLiteral("1") : QString(), false);
    outBox = box(page, names[5], QString(), true);
    inLabel = named(new QLabel(page), names[6]);
    outLabel = named(new QLabel(page), names[7]);
    copy = new QPushButton(QStringLiteral("Copy"), page);
    copy->setObjectName(QString::fromLatin1(names[8]));
    // The Distance copy button gets no tooltip.
    if (tab != Tab::Distance)
        copy->setToolTip(QStringLiteral("Copy result"));
    grid->addWidget(inBox, 1, 0, 1, 2);
    grid->addWidget(inLabel, 1, 2, 1, 2);
    grid->addWidget(outBox, 2, 0, 1, 2);
    // The output label keeps column 2 so the copy button can sit in column 3 beside it.
    grid->addWidget(outLabel, 2, 2);
    grid->addWidget(copy, 2, 3);
    // Only columns 0 and 2 stretch, so the boxes and labels take up the extra width while the copy
    // button keeps its size.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

// A dialog window with a title and a close button only, marked as fixed size.
frmConvert::frmConvert(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    vb::MakeOwnedWindow(this, parent);
    setObjectName(QStringLiteral("frmConvert"));
    setWindowTitle(QStringLiteral("Geometry Units Converter"));
    // Closing deletes the dialog, which also nulls theConverter.
    setAttribute(Qt::WA_DeleteOnClose);
    // A converter built directly, not through Instance, becomes the shared one when none is live.
    if (!theConverter)
        theConverter = this;

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    outer->addWidget(Frame1);
    auto *column = new QVBoxLayout(Frame1);
    column->setContentsMargins(0, 0, 0, 0);

    // Degrees, minutes and seconds.
    Picture1 = new QWidget(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto *dms = new QGridLayout(Picture1);
    Label13 = named(new QLabel(QStringLiteral("Degrees (Deg+Min+Sec) to Radians/Grads"), Picture1), "Label13");
    QFont bold = Label13->font();
    bold.setBold(true);
    Label13->setFont(bold);
    dms->addWidget(Label13, 0, 0, 1, 6);
    txtDeg = box(Picture1, "txtDeg", QStringLiteral("0"), false);
    txtMin = box(Picture1, "txtMin", QStringLiteral("0"), false);
    txtSec = box(Picture1, "txtSec", QStringLiteral("0"), false);
    dms->addWidget(named(new QLabel(QStringLiteral("Deg"), Picture1), "Label44"), 1, 0);
    dms->addWidget(txtDeg, 1, 1);
    dms->addWidget(named(new QLabel(QStringLiteral("Min"), Picture1), "Label1"), 1, 2);
    dms->addWidget(txtMin, 1, 3);
    dms->addWidget(named(new QLabel(QStringLiteral("Sec"), Picture1), "Label2"), 1, 4);
    dms->addWidget(txtSec, 1, 5);
    // The radian and grad boxes are read-only; only DegreesMinutesSeconds_Change writes them.
    txtRad = box(Picture1, "txtRad", QString(), true);
    txtGrad = box(Picture1, "txtGrad", QString(), true);
    dms->addWidget(named(new QLabel(QStringLiteral("="), Picture1), "Label5"), 2, 0, Qt::AlignRight);
    dms->addWidget(txtRad, 2, 1, 1, 3);
    dms->addWidget(named(new QLabel(QStringLiteral("radian (rad)"), Picture1), "Label3"), 2, 4, 1, 2);
    dms->addWidget(named(new QLabel(QStringLiteral("="), Picture1), "Label6"), 3, 0, Qt::AlignRight);
    dms->addWidget(txtGrad, 3, 1, 1, 3);
    dms->addWidget(named(new QLabel(QStringLiteral("grad (g)"), Picture1), "Label4"), 3, 4);
    Command1 = new QPushButton(QStringLiteral("Copy"), Picture1);
    Command1->setObjectName(QStringLiteral("Command1"));
    dms->addWidget(Command1, 3, 5);
    // The menu is not placed in any bar; Command1 pops it up at the cursor to choose which result
    // to copy.
    mnuCopy1 = new QMenu(QStringLiteral("Copy"), this);
    mnuCopy1->setObjectName(QStringLiteral("mnuCopy1"));
    mnurad = mnuCopy1->addAction(QStringLiteral("Radians"));
    mnurad->setObjectName(QStringLiteral("mnurad"));
    mnugrad = mnuCopy1->addAction(QStringLiteral("Grads"));
    mnugrad->setObjectName(QStringLiteral("mnugrad"));
    column->addWidget(Picture1);

    SSTab1 = new QTabWidget(Frame1);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Each array follows BuildTab's name order; Area's copy button is Command5 and Distance's is
    // Command4.
    const char *angleNames[] = {"List1", "List2", "Frame2", "Frame3", "Text1", "Text2", "Label7", "Label8", "Command3"};
    const char *areaNames[] = {"List3", "List4", "Frame4", "Frame6", "Text3", "Text4", "Label9", "Label10", "Command5"};
    const char *distanceNames[] = {"List5", "List6", "Frame7", "Frame8", "Text5", "Text6", "Label11", "Label12", "Command4"};
    SSTab1->addTab(BuildTab(Tab::Angle, List1, List2, Text1, Text2, Label7, Label8, Command3, angleNames),
                   QStringLiteral("Angle"));
    SSTab1->addTab(BuildTab(Tab::Area, List3, List4, Text3, Text4, Label9, Label10, Command5, areaNames),
                   QStringLiteral("Area"));
    SSTab1->addTab(BuildTab(Tab::Distance, List5, List6, Text5, Text6, Label11, Label12, Command4, distanceNames),
                   QStringLiteral("Distance"));
    column->addWidget(SSTab1);

    // Loading: the lists in the order List1, List2, List5, List6, List3, List4.
    for (QListWidget *list : {List1, List2})
        for (const char *unit : UnitConverter::AngleUnits())
            list->addItem(QString::fromUtf8(unit));
    for (QListWidget *list : {List5, List6})
        for (const UnitConverter::Unit &unit : UnitConverter::DistanceUnits())
            list->addItem(QString::fromUtf8(unit.caption));
    for (QListWidget *list : {List3, List4})
        for (const UnitConverter::Unit &unit : UnitConverter::AreaUnits())
            list->addItem(QString::fromUtf8(unit.caption));

    // Only the three input boxes drive conversion; the output boxes are read-only and have no
    // handlers.
    connect(Text1, &QLineEdit::textChanged, this, [this] { TryStep([this] { Text1_Change(); }); });
    connect(Text3, &QLineEdit::textChanged, this, [this] { TryStep([this] { Text3_Change(); }); });
    connect(Text5, &QLineEdit::textChanged, this, [this] { TryStep([this] { Text5_Change(); }); });
    const QListWidget *lists[] = {List1, List2, List3, List4, List5, List6};
    // The handler receives i + 1, so List_Click gets 1 to 6 to match List1 to List6.
    for (int i = 0; i < 6; ++i)
        connect(lists[i], &QListWidget::currentRowChanged, this, [this, i] { TryStep([this, i] { List_Click(i + 1); }); });
    const QLineEdit *dmsBoxes[] = {txtDeg, txtMin, txtSec};
    // Each degrees, minutes or seconds box passes its index 0, 1 or 2, which
    // DegreesMinutesSeconds_Change uses to pick the box and its message.
    for (int i = 0; i < 3; ++i)
        connect(dmsBoxes[i], &QLineEdit::textChanged, this,
                [this, i] { TryStep([this, i] { DegreesMinutesSeconds_Change(i); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { TryStep([this] { copyText(Text2); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { TryStep([this] { copyText(Text4); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { TryStep([this] { copyText(Text6); }); });
    connect(mnurad, &QAction::triggered, this, [this] { TryStep([this] { copyText(txtRad); }); });
    connect(mnugrad, &QAction::triggered, this, [this] { TryStep([this] { copyText(txtGrad); }); });
    // Command1 only pops up mnuCopy1 at the cursor; the copying is done by the menu's own actions.
    connect(Command1, &QPushButton::clicked, this, [this] { mnuCopy1->exec(QCursor::pos()); });

    // Set after the connections so currentRowChanged fires: List_Click(1) and List_Click(2) set
    // Label7 and Label8 and reset Text1 ("1"), so the Angle tab converts at once. The Area and
    // Distance lists start with no current row, so TabConvert returns early until both of a tab's
    // units are chosen.
    List1->setCurrentRow(0);
    List2->setCurrentRow(3);

    // The degrees, minutes and seconds boxes are capped at the width of ten zeros.
    for (QLineEdit *b : {txtDeg, txtMin, txtSec})
        b->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    // Fixed at the finished layout's size hint, then centred in the primary screen's available
    // area when there is one.
    setFixedSize(sizeHint());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Each input box handler only names its tab for TabConvert.
void frmConvert::Text1_Change() { TabConvert(Tab::Angle); }
void frmConvert::Text3_Change() { TabConvert(Tab::Area); }
void frmConvert::Text5_Change() { TabConvert(Tab::Distance); }

// Converts one tab's input. Unreadable or negative input shows "Invalid input." and leaves the
// output box unchanged.
void frmConvert::TabConvert(Tab tab)
{
    // Picks the tab's input box, output box and its from and to lists.
    QLineEdit *in = tab == Tab::Angle ? Text1 : tab == Tab::Area ? Text3 : Text5;
    QLineEdit *out = tab == Tab::Angle ? Text2 : tab == Tab::Area ? Text4 : Text6;
    QListWidget *from = tab == Tab::Angle ? List1 : tab == Tab::Area ? List3 : List5;
    QListWidget *to = tab == Tab::Angle ? List2 : tab == Tab::Area ? List4 : List6;

    double x = 0;
    bool readable = true;
    try {
        x = vb::ValTyped(in->text());
    } catch (const vb::RuntimeError &) {
        readable = false; // beyond the range of numbers
    }
    if (!readable || x < 0) {
        vb::MsgBox(QStringLiteral("Invalid input."), vb::vbCritical);
        return;
    }
    // The lists were filled in table order, so each row is the unit's index in the UnitConverter
    // table.
    const int a = from->currentRow();
    const int b = to->currentRow();
    // With no unit chosen on either side, nothing is written and the output keeps its old text.
    if (a < 0 || b < 0)
        return;
    // With the same unit on both sides, the input text is copied as typed, not reformatted: "2.50"
    // stays "2.50".
    if (a == b) {
        out->setText(in->text());
        return;
    }
    if (tab == Tab::Angle) {
        // Angles use their own conversion; Area and Distance share ConvertScaled over their unit
        // tables.
        out->setText(vb::CStr(UnitConverter::ConvertAngle(x, a, b)));
        return;
    }
    const auto result = UnitConverter::ConvertScaled(
        tab == Tab::Area ? UnitConverter::AreaUnits() : UnitConverter::DistanceUnits(), x, a, b);
    // ConvertScaled returns an empty optional when it cannot convert; this shows the same message
    // as bad input.
    if (!result) {
        vb::MsgBox(QStringLiteral("Invalid input."), vb::vbCritical);
        return;
    }
    out->setText(vb::CStr(*result));
}

// Makes the tab convert again after a unit change and shows the chosen unit's caption in the
// matching label.
void frmConvert::List_Click(int list)
{
    // Entry 0 is null, so list numbers 1 to 6 index the arrays directly; both lists of a tab share
    // that tab's input box.
    QListWidget *lists[] = {nullptr, List1, List2, List3, List4, List5, List6};
    QLineEdit *inputs[] = {nullptr, Text1, Text1, Text3, Text3, Text5, Text5};
    QLabel *labels[] = {nullptr, Label7, Label8, Label9, Label10, Label11, Label12};
    // The tab converts again: the input is emptied and put back (an empty one becomes 1).
    QLineEdit *in = inputs[list];
    const QString kept = in->text();
    // Emptying the box first makes the restore a real change, so textChanged fires and TabConvert
    // reruns with the new units.
    in->setText(QString());
    in->setText(kept.isEmpty() ? QStringLiteral("1") : kept);
    QListWidget *l = lists[list];
    const QListWidgetItem *item = l->currentItem();
    QString caption = item ? item->text() : QString();
    // Row 4 of either Distance list labels as "( M )" instead of its full caption.
    if ((list == 5 || list == 6) && l->currentRow() == 4)
        caption = QStringLiteral("( M )");
    // The caption is empty when the list has no current item.
    labels[list]->setText(caption);
}

// Recomputes radians and grads from all three boxes after one of them changes.
void frmConvert::DegreesMinutesSeconds_Change(int which)
{
    using UnitConverter::Typed;
    const QLineEdit *boxes[] = {txtDeg, txtMin, txtSec};
    const char *messages[] = {"Invalid input for Degrees (Deg > 0).", "Invalid input for Minutes (Min > 0).",
                              "Invalid input for Seconds (Sec > 0)."};
    // A negative or unreadable value in the changed box shows that box's message and leaves the
    // radian and grad boxes as they were.
    const UnitConverter::TypedValue own = UnitConverter::ReadWhileTyping(boxes[which]->text());
    if (own.kind == Typed::Negative || own.kind == Typed::NotNumber) {
        vb::MsgBox(QString::fromLatin1(messages[which]), vb::vbCritical);
        return;
    }
    // All three boxes count, whichever changed; a box still being typed reads as far as it goes.
    double parts[3] = {};
    // The changed box uses its typed value, the others their leading numbers: with Deg "30", Min
    // being typed as "1" and Sec "0", parts is {30, 1, 0}.
    for (int i = 0; i < 3; ++i)
        parts[i] = i == which ? own.value : leadingNumber(boxes[i]->text());
    // Both results are written back as text through vb::CStr.
    const UnitConverter::RadiansGrads r = UnitConverter::FromDegreesMinutesSeconds(parts[0], parts[1], parts[2]);
    txtRad->setText(vb::CStr(r.radians));
    txtGrad->setText(vb::CStr(r.grads));
}

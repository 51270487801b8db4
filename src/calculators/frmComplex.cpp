/*
 * Builds the complex calculator, a frameless tool window whose face FacePicture paints and
 * BuildFace lays out from twip measures. The operand texts in lblZ1 and lblZ2 are split by
 * PodeliZ1 and PodeliZ2 into the hidden part labels lbla to lbld. The checked selector A to D
 * decides which part the keypad edits, and the operand text is rebuilt after each edit. ResultRe
 * and ResultIm reach the result line through the hidden holders, whose change handlers redraw
 * LabelRezultat. The history panel, the panel toggle and the menus are created on first use, and
 * key shortcuts arrive through eventFilter.
 */
#include "calculators/frmComplex.h"

#include "calculators/ComplexEntry.h"
#include "calculators/frm2text.h"
#include "calculators/frmHelp.h"
#include "calculators/frmmenu.h"
#include "platform/dialogs.h"
#include "platform/fittingtext.h"
#include "platform/ownedwindow.h"
#include "platform/vb.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

// A QPointer, so it becomes null when the calculator is destroyed and Instance can build a new
// one.
QPointer<frmComplex> theCalculator;

// Design measures are in twips; the face is laid out at 15 twips a pixel.
int px(int twips) { return qRound(twips / 15.0); }
// Each measure is rounded on its own, so a width is not always the difference of two rounded
// edges.
QRect twipsRect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

constexpr int FaceWidth = 4335;
constexpr int FaceHeight = 5850;

// The calculator's face: a rounded body with the display well. A press on
// it moves the window.
class FacePicture : public QWidget {
public:
    explicit FacePicture(frmComplex *owner) : QWidget(owner), owner_(owner) {}

    std::function<void(QMouseEvent *)> pressed;
    std::function<void(QMouseEvent *)> moved;
    std::function<void(QMouseEvent *)> released;

protected:
    // The outer corners are filled dark first, so that the rounded body, inset by one pixel, shows
    // rounded edges.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient body(0, 0, 0, height());
        body.setColorAt(0, QColor(0x4a, 0x52, 0x5e));
        body.setColorAt(1, QColor(0x2c, 0x31, 0x38));
        p.fillRect(rect(), QColor(0x1c, 0x1f, 0x24));
        p.setPen(QPen(QColor(0x1c, 0x1f, 0x24), 2));
        p.setBrush(body);
        p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 14, 14);
        // The display well around the result line.
        p.setPen(QPen(QColor(0x18, 0x1a, 0x1e), 1));
        p.setBrush(QColor(0x22, 0x26, 0x2b));
        // The well surrounds LabelRezultat, which sits at 180 and 195 twips, inside this
        // rectangle.
        p.drawRoundedRect(QRect(px(120), px(120), px(4065), px(525)), 6, 6);
        // A groove between the keypad and the command block.
        p.setPen(QPen(QColor(0x23, 0x27, 0x2d), 1));
        p.drawLine(px(1830), px(3150), px(1830), px(5520));
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        // The callbacks are set by BuildFace. While they are unset, the mouse events are dropped.
        if (pressed)
            pressed(e);
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (moved)
            moved(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (released)
            released(e);
    }

private:
    frmComplex *owner_;
};

// The stylesheet is set on Picture1, so it styles all of Picture1's children. The [role=...] rules
// read the "role" property that BuildFace gives each key.
const char *FaceStyle = R"(
QToolButton { color: #1b1b1b; border: 1px solid #15181c; border-radius: 4px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f2f2, stop:1 #c9c9c9); font-size: 8pt; }
QToolButton:pressed { background: #9c9c9c; }
QToolButton:focus { border: 1px solid #f0b040; }
QToolButton[role="digit"] { font-size: 10pt; font-weight: bold; }
QToolButton[role="op"] { color: white; font-size: 11pt; font-weight: bold;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6d8fc4, stop:1 #3f5f96); }
QToolButton[role="op"]:pressed { background: #2e4773; }
QToolButton[role="fn"] { font-size: 7pt; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dfe4ea, stop:1 #aab3bd); }
QToolButton[role="edit"] { color: white; font-size: 7pt; font-weight: bold;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d9795a, stop:1 #a4452a); }
QPushButton { color: #1b1b1b; border: 1px solid #15181c; border-radius: 3px; font-size: 7pt; font-weight: bold;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e8e8e8, stop:1 #b8b8b8); }
QPushButton:checked { background: #f0b040; }
QPushButton#cmdOff { color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c65050, stop:1 #8e2a2a); }
QLabel { color: #e8ecf0; font-size: 8pt; }
QLabel#LabelRezultat { color: #10240f; font-size: 10pt; font-weight: bold; padding-right: 4px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c9dcb6, stop:1 #a9c292); border: 1px solid #11140f; border-radius: 3px; }
QLabel#lblSta, QLabel#Label4 { color: #26401f; font-size: 7pt; background: transparent; }
QLineEdit { font-size: 9pt; background: #fbfbf3; color: black; border: 1px solid #15181c; border-radius: 3px; padding-left: 3px; }
)";

// The hidden widgets are never shown. Their text is the calculator's state.
QLabel *hiddenLabel(QWidget *owner, const char *name, const QString &text)
{
    auto *label = new QLabel(text, owner);
    label->setObjectName(QString::fromLatin1(name));
    label->hide();
    return label;
}

QLineEdit *hiddenBox(QWidget *owner, const char *name, const QString &text)
{
    auto *box = new QLineEdit(text, owner);
    box->setObjectName(QString::fromLatin1(name));
    box->hide();
    return box;
}

} // namespace

frmComplex *frmComplex::Instance()
{
    // The first call creates the calculator, owned by the main window when services are available.
    if (!theCalculator) {
        QWidget *owner = shell::Services() ? shell::Services()->MainWindow() : nullptr;
        theCalculator = new frmComplex(owner);
    }
    return theCalculator;
}

frmComplex *frmComplex::Existing()
{
    // Unlike Instance, this never creates a calculator and may return null.
    return theCalculator;
}

// Owned by the frame: it stays in front of it.
frmComplex::frmComplex(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    vb::MakeOwnedWindow(this, parent);
    setObjectName(QStringLiteral("frmComplex"));
    setWindowTitle(QStringLiteral("Complex Calculator"));
    // A calculator built directly also becomes the one Instance and Existing return.
    if (!theCalculator)
        theCalculator = this;
    BuildFace();

    // Loading: the holders already show the pair 0, 0; the mark goes on A.
    PutTextInChart();
    cmdBroj_Click(1);
    lblZ1->setCursorPosition(lblZ1->text().size());
    // The face fills the window exactly.
    setFixedSize(Picture1->size());
}

frmComplex::~frmComplex() = default;

QToolButton *frmComplex::PictureButton(const char *name, const QString &face, const QString &tooltip, int left,
                                       int top)
{
    auto *button = new QToolButton(Picture1);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(face);
    if (!tooltip.isEmpty())
        button->setToolTip(tooltip);
    // Every key is 400 twips square (27 pixels). Strong focus lets a focused key receive key
    // presses for the event filter.
    button->setGeometry(twipsRect(left, top, 400, 400));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void frmComplex::BuildFace()
{
    auto *face = new FacePicture(this);
    Picture1 = face;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(0, 0, FaceWidth, FaceHeight));
    Picture1->setFocusPolicy(Qt::ClickFocus);
    Picture1->setStyleSheet(QString::fromLatin1(FaceStyle));
    // Only key presses are watched on the face. Mouse presses reach it through the FacePicture
    // callbacks.
    Picture1->installEventFilter(this);
    face->pressed = [this](QMouseEvent *e) { StartDrag(e); };
    face->moved = [this](QMouseEvent *e) {
        // Moves follow the mouse only between a left press and its release.
        if (dragging_)
            move(e->globalPosition().toPoint() - dragOffset_);
    };
    face->released = [this](QMouseEvent *) { dragging_ = false; };

    LabelRezultat = new vb::FittingLabel(Picture1);
    LabelRezultat->setObjectName(QStringLiteral("LabelRezultat"));
    LabelRezultat->setGeometry(twipsRect(180, 195, 3945, 375));
    // A long result is shown whole, right of the status text and memory mark lying on the line.
    LabelRezultat->setContentsMargins(px(375 + 705 - 180), 0, 0, 0);
    LabelRezultat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelRezultat->setToolTip(QStringLiteral(" Result "));
    LabelRezultat->installEventFilter(this);

    lblSta = new QLabel(Picture1);
    lblSta->setObjectName(QStringLiteral("lblSta"));
    lblSta->setGeometry(twipsRect(375, 360, 705, 195));
    lblSta->setToolTip(QStringLiteral("Current operation"));

    Label4 = new QLabel(QStringLiteral("M"), Picture1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(twipsRect(210, 345, 165, 195));
    Label4->installEventFilter(this);
    // The memory mark starts hidden. On hover its tooltip shows lblMemory1.
    Label4->hide();

    cmdOff = new QPushButton(QStringLiteral("OFF"), Picture1);
    cmdOff->setObjectName(QStringLiteral("cmdOff"));
    cmdOff->setToolTip(QStringLiteral("Close"));
    cmdOff->setGeometry(twipsRect(3660, 780, 465, 255));
    connect(cmdOff, &QPushButton::clicked, this, [this] { TryStep([this] { cmdOff_Click(); }); });

    cmdPan = new QToolButton(Picture1);
    cmdPan->setObjectName(QStringLiteral("cmdPan"));
    cmdPan->setText(QStringLiteral("\u00bb"));
    cmdPan->setToolTip(QStringLiteral("Toggle Panel"));
    cmdPan->setGeometry(twipsRect(120, 795, 240, 240));
    cmdPan->installEventFilter(this);
    connect(cmdPan, &QToolButton::clicked, this, [this] { TryStep([this] { cmdPan_Click(); }); });

    Label2 = new QLabel(QStringLiteral("Complex 1:"), Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(px(225), px(1200));
    lblZ1 = new QLineEdit(QStringLiteral("0+i0"), Picture1);
    lblZ1->setObjectName(QStringLiteral("lblZ1"));
    lblZ1->setGeometry(twipsRect(225, 1500, 3855, 375));
    Label5 = new QLabel(QStringLiteral("Complex 2:"), Picture1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->move(px(225), px(1860));
    lblZ2 = new QLineEdit(QStringLiteral("0+i0"), Picture1);
    lblZ2->setObjectName(QStringLiteral("lblZ2"));
    lblZ2->setGeometry(twipsRect(225, 2160, 3855, 435));
    // The tooltip follows the text, so an operand longer than its box can still be read in full.
    for (QLineEdit *box : {lblZ1, lblZ2}) {
        box->setToolTip(box->text());
        connect(box, &QLineEdit::textChanged, box, [box](const QString &text) { box->setToolTip(text); });
    }

    const auto memoryButton = [this](const char *name, const char *caption, const char *tip, int left) {
        auto *b = new QPushButton(QString::fromLatin1(caption), Picture1);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(tip));
        b->setGeometry(twipsRect(left, 2730, 400, 315));
        return b;
    };
    cmdMemory1 = memoryButton("cmdMemory1", "M+", "Add to Memory", 270);
    cmdMemory2 = memoryButton("cmdMemory2", "MR", "Read Memory", 795);
    cmdMemory3 = memoryButton("cmdMemory3", "MC", "Clear Memory", 1320);
    connect(cmdMemory1, &QPushButton::clicked, this, [this] { TryStep([this] { cmdMemory1_Click(); }); });
    connect(cmdMemory2, &QPushButton::clicked, this, [this] { TryStep([this] { cmdMemory2_Click(); }); });
    connect(cmdMemory3, &QPushButton::clicked, this, [this] { TryStep([this] { cmdMemory3_Click(); }); });

    // Index 0 of both arrays is unused, because selectors are numbered 1 to 4. An empty tip (C)
    // sets no tooltip.
    const char *selectorTips[] = {"", "Real A of Z1", "Imaginary B of Z1", "", "Imaginary D of Z2"};
    const int selectorLeft[] = {0, 1995, 2520, 3045, 3570};
    for (int i = 1; i <= 4; ++i) {
        auto *b = new QPushButton(QString(QChar(u'A' + i - 1)), Picture1);
        b->setObjectName(QStringLiteral("cmdBroj%1").arg(i));
        b->setCheckable(true);
        if (*selectorTips[i])
            b->setToolTip(QString::fromLatin1(selectorTips[i]));
        b->setGeometry(twipsRect(selectorLeft[i], 2730, 400, 315));
        connect(b, &QPushButton::clicked, this, [this, i] { TryStep([this, i] { cmdBroj_Click(i); }); });
        cmdBroj[i] = b;
    }

    // The keypad.
    const int keyLeft[] = {270, 795, 1320};
    const int rows[] = {3180, 3645, 4125, 4605, 5070};
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits 1 to 3 go in the bottom row (rows[2]) and 7 to 9 in the top row (rows[0]). Digit
        // 5 lands at 795 and rows[1] = 3645, and 0 takes rows[3] in the first column.
        const int left = digit == 0 ? keyLeft[0] : keyLeft[(digit - 1) % 3];
        const int top = digit == 0 ? rows[3] : rows[2 - (digit - 1) / 3];
        // The name passed here is replaced at once with "Number" followed by the digit.
        QToolButton *b = PictureButton("Number", QString::number(digit), {}, left, top);
        b->setObjectName(QStringLiteral("Number%1").arg(digit));
        b->setProperty("role", "digit");
        connect(b, &QToolButton::clicked, this, [this, digit] { TryStep([this, digit] { Number_Click(digit); }); });
        b->installEventFilter(this);
        Number[digit] = b;
    }
    Decimal = PictureButton("Decimal", QStringLiteral("."), {}, keyLeft[1], rows[3]);
    Decimal->setProperty("role", "digit");
    connect(Decimal, &QToolButton::clicked, this, [this] { TryStep([this] { Decimal_Click(); }); });
    cmdPlusMinus = PictureButton("cmdPlusMinus", QStringLiteral("\u00b1"), {}, keyLeft[2], rows[3]);
    cmdPlusMinus->setProperty("role", "digit");
    connect(cmdPlusMinus, &QToolButton::clicked, this, [this] { TryStep([this] { cmdPlusMinus_Click(); }); });

    // The command block.
    const int cmdLeft[] = {1995, 2520, 3045, 3570};
    struct Key {
        QToolButton **button;
        const char *name, *face, *tip, *role;
        int column, row;
    };
    // Each column and row indexes cmdLeft and rows. The button pointer is filled in by the loop
    // below.
    const Key keys[] = {
        {&cmdconv, "cmdconv", "\u21c4", " Replace/Swap", "edit", 0, 0},
        {&cmdcopy, "cmdcopy", "Copy", "Copy  Result ", "edit", 1, 0},
        {&cmdClearAll, "cmdClearAll", "CA", " Clear All ", "edit", 2, 0},
        {&CancelEntry, "CancelEntry", "CE", " Clear Last Entry ", "edit", 3, 0},
        {&cmdzbir, "cmdzbir", "+", "", "op", 0, 1},
        {&cmdrazlika, "cmdrazlika", "\u2212", "", "op", 1, 1},
        {&cmdmnozenje, "cmdmnozenje", "\u00d7", "", "op", 2, 1},
        {&cmddeljenje, "cmddeljenje", "\u00f7", "", "op", 3, 1},
        {&cmdOver, "cmdOver", "1/z", " 1 / ( A + i B ) ", "fn", 0, 2},
        {&cmdSin, "cmdSin", "sin", " Sinus of Complex ( A + i B ) ", "fn", 1, 2},
        {&cmdCos, "cmdCos", "cos", "", "fn", 2, 2},
        {&cmdtang, "cmdtang", "tan", "", "fn", 3, 2},
        {&pi, "pi", "|z|", " Magnitude of ( A + i B ) ", "fn", 0, 3},
        {&cmdSinh, "cmdSinh", "sinh", "", "fn", 1, 3},
        {&cmdCosh, "cmdCosh", "cosh", "", "fn", 2, 3},
        {&cmdTanh, "cmdTanh", "tanh", "", "fn", 3, 3},
        {&cmdExp, "cmdExp", "z\u2081^z\u2082", " ( A + i B )^( C + i D ) ", "fn", 0, 4},
        {&cmde, "cmde", "e^z", " e^( A + i B ) ", "fn", 1, 4},
        {&cmdlog, "cmdlog", "log", " Log (A+iB) to the base e or (C+iD) ", "fn", 2, 4},
        {&Command1, "Command1", "arg", " Argument of (A + i B)", "fn", 3, 4},
    };
    for (const Key &k : keys) {
        *k.button = PictureButton(k.name, QString::fromUtf8(k.face), QString::fromLatin1(k.tip), cmdLeft[k.column],
                                  rows[k.row]);
        (*k.button)->setProperty("role", k.role);
    }
    Command3 = PictureButton("Command3", QStringLiteral("\u221az"), QStringLiteral("Square Root (A+iB)"), keyLeft[0], rows[4]);
    Command2 = PictureButton("Command2", QStringLiteral("z\u00b2"), QStringLiteral("(A + i B) power 2"), keyLeft[1], rows[4]);
    Command4 = PictureButton("Command4", QStringLiteral("z\u00b3"), QStringLiteral("(A + i B) power 3"), keyLeft[2], rows[4]);
    for (QToolButton *b : {Command2, Command3, Command4})
        b->setProperty("role", "fn");

    for (QToolButton *b : {cmdzbir, cmdrazlika, cmdmnozenje, cmddeljenje, cmdExp, cmdSin, cmdCos, cmdtang, cmdSinh,
                           cmdCosh, cmdTanh, cmde, cmdOver, pi}) {
        const QString name = b->objectName();
        // These buttons dispatch by object name, so the names in this table and in ShortcutKeyDown
        // must match the ones RunOperation expects.
        connect(b, &QToolButton::clicked, this, [this, name] { RunOperation(name); });
    }
    connect(Command2, &QToolButton::clicked, this, [this] { PowerTwo(); });
    connect(Command4, &QToolButton::clicked, this, [this] { PowerThree(); });
    connect(Command3, &QToolButton::clicked, this, [this] { SquareRootZ1(); });
    connect(cmdcopy, &QToolButton::clicked, this, [this] { TryStep([this] { cmdcopy_Click(); }); });
    connect(cmdClearAll, &QToolButton::clicked, this, [this] { TryStep([this] { cmdClearAll_Click(); }); });
    connect(CancelEntry, &QToolButton::clicked, this, [this] { CancelEntry_Click(); });
    cmdconv->installEventFilter(this);
    // The three menu buttons open their menu on the press of the left button.
    connect(cmdconv, &QToolButton::pressed, this, [this] { PopUp(Menus(), "mnumenu"); });
    connect(cmdlog, &QToolButton::pressed, this, [this] { PopUp(Menus(), "mnulog"); });
    connect(Command1, &QToolButton::pressed, this, [this] { PopUp(Menus(), "mnuraddeg"); });

    // Hidden holders of the parts, the result and the memory.
    lbla = hiddenLabel(this, "lbla", QStringLiteral("0"));
    lblb = hiddenLabel(this, "lblb", QStringLiteral("0"));
    lblc = hiddenLabel(this, "lblc", QStringLiteral("0"));
    lbld = hiddenLabel(this, "lbld", QStringLiteral("0"));
    TextResultReal = hiddenBox(this, "TextResultReal", QStringLiteral("0"));
    TextResultImaginary = hiddenBox(this, "TextResultImaginary", QStringLiteral("0"));
    lblMemory1 = hiddenLabel(this, "lblMemory1", QString());
    txtmemoryReal = hiddenBox(this, "txtmemoryReal", QString());
    txtmemoryImaginar = hiddenBox(this, "txtmemoryImaginar", QString());
    Label1c = hiddenBox(this, "Label1c", QString());
    Label2c = hiddenBox(this, "Label2c", QString());
}

// ---- parts of the operands -------------------------------------------------------

QString frmComplex::ReplaceAll(const QString &text, const QString &find, const QString &replacement)
{
    // QString::replace with an empty pattern would insert the replacement between every character,
    // so an empty find returns the text unchanged.
    if (find.isEmpty())
        return text;
    return QString(text).replace(find, replacement);
}

namespace {

void showParseMessage(ComplexEntry::ParseMessage message)
{
    using ComplexEntry::ParseMessage;
    if (message == ParseMessage::None)
        return;
    // Only BracketFirst carries the information icon. The other messages show a plain OK box.
    frmComplex::Message(ComplexEntry::MessageText(message), message == ParseMessage::BracketFirst ? vb::vbInformation : vb::vbOKOnly);
}

bool parseInto(QString &text, bool second, QLabel *real, QLabel *imaginary)
{
    // The caller's text loses its blanks too, because it is passed by reference.
    text = frmComplex::ReplaceAll(text, QStringLiteral(" "), QString());
    const ComplexEntry::ParsedOperand parsed = ComplexEntry::ParseOperand(text, second);
    // Only the parts the parser found are written. A part it did not find keeps the label's
    // previous text.
    if (parsed.real)
        real->setText(*parsed.real);
    if (parsed.imaginary)
        imaginary->setText(*parsed.imaginary);
    showParseMessage(parsed.message);
    // True only when there is no message to show.
    return parsed.message == ComplexEntry::ParseMessage::None;
}

} // namespace

bool frmComplex::PodeliZ1(QString &text)
{
    return parseInto(text, false, lbla, lblb);
}

bool frmComplex::PodeliZ2(QString &text)
{
    // The second operand is parsed with the stricter bracket check.
    return parseInto(text, true, lblc, lbld);
}

int frmComplex::MarkedSelector() const
{
    // Returns the first checked selector, or 0 when none is checked.
    for (int i = 1; i <= 4; ++i)
        if (cmdBroj[i]->isChecked())
            return i;
    return 0;
}

void frmComplex::cmdBroj_Click(int index)
{
    // Checks only the chosen selector, which keeps the A to D buttons exclusive.
    for (int i = 1; i <= 4; ++i)
        cmdBroj[i]->setChecked(i == index);
    CancelEntry_Click();
}

void frmComplex::ChangeMarkedPart(const std::function<void(QLabel &)> &change)
{
    // With no selector checked, keypad presses change nothing.
    const int target = MarkedSelector();
    if (target == 0)
        return;
    const bool first = target <= 2;
    // The operand is parsed again before each edit, so that the parts match what the user may have
    // typed into the box.
    QString text = first ? lblZ1->text() : lblZ2->text();
    if (first)
        PodeliZ1(text);
    else
        PodeliZ2(text);
    // Indexed by the selector number 1 to 4, so A and B pick the parts of Z1, and C and D pick
    // those of Z2.
    change(*std::array<QLabel *, 5>{nullptr, lbla, lblb, lblc, lbld}[target]);
    // The operand is rewritten in the "+j" form. With B marked and the parts 3 and 4, pressing 5
    // gives the parts 3 and 45 and the text "3+j45".
    if (first)
        lblZ1->setText(ComplexEntry::JoinParts(lbla->text(), lblb->text()));
    else
        lblZ2->setText(ComplexEntry::JoinParts(lblc->text(), lbld->text()));
}

void frmComplex::PartEntry(const QString &piece)
{
    ChangeMarkedPart([&](QLabel &part) {
        // A part that is exactly "0" is replaced, not extended: "0" then 7 gives "7", and "0" then
        // "." gives ".".
        if (part.text() == QStringLiteral("0"))
            part.clear();
        part.setText(part.text() + piece);
    });
}

void frmComplex::Number_Click(int index)
{
    PartEntry(QString::number(index));
}

void frmComplex::Decimal_Click()
{
    PartEntry(QStringLiteral("."));
}

void frmComplex::CancelEntry_Click()
{
    // Clears nothing that is shown: every selector click runs it.
}

bool frmComplex::ShortcutKeyDown(int key, bool keypad)
{
    // A to D select a part and Delete asks to clear all, whether or not the key is on the keypad.
    if (key >= Qt::Key_A && key <= Qt::Key_D) {
        cmdBroj_Click(key - Qt::Key_A + 1);
        return true;
    }
    if (key == Qt::Key_Delete) {
        cmdClearAll_Click();
        return true;
    }
    // Digits, operators and the point count only with the keypad modifier. Other keys are left for
    // the widget.
    if (!keypad)
        return false;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        Number_Click(key - Qt::Key_0);
    else if (key == Qt::Key_Asterisk)
        RunOperation(QStringLiteral("cmdmnozenje"));
    else if (key == Qt::Key_Plus)
        RunOperation(QStringLiteral("cmdzbir"));
    else if (key == Qt::Key_Minus)
        RunOperation(QStringLiteral("cmdrazlika"));
    else if (key == Qt::Key_Slash)
        RunOperation(QStringLiteral("cmddeljenje"));
    else if (key == Qt::Key_Period || key == Qt::Key_Comma)
        Decimal_Click();
    else
        return false;
    // True tells the event filter that the key was consumed.
    return true;
}

// ---- the result line ---------------------------------------------------------

void frmComplex::PutTextInChart()
{
    // SetHolderText fires a holder's change handler only when its text actually changes.
    SetHolderText(TextResultReal, vb::CStr(ResultRe));
    SetHolderText(TextResultImaginary, vb::CStr(ResultIm));
}

void frmComplex::UpdateDisplay()
{
    // The comparison is made before writing. When nothing differs no handler fires, so the line is
    // redrawn directly.
    const bool unchanged =
        TextResultReal->text() == vb::CStr(ResultRe) && TextResultImaginary->text() == vb::CStr(ResultIm);
    PutTextInChart();
    // A result equal to the last one is shown all the same (the line may
    // have been emptied by Clear All meanwhile).
    if (unchanged)
        ShowResultLine();
}

void frmComplex::SetHolderText(QLineEdit *holder, const QString &text)
{
    // This early return ends the recursion. The change handlers call back in with the same texts,
    // which then match.
    if (holder->text() == text)
        return;
    holder->setText(text);
    // Any holder other than TextResultReal is treated as the imaginary one.
    if (holder == TextResultReal)
        TextResultReal_Change();
    else
        TextResultImaginary_Change();
}

void frmComplex::TextResultReal_Change()
{
    // Both holders are brought up to date before the line is redrawn, so a change to either one
    // shows the whole pair.
    SetHolderText(TextResultReal, vb::CStr(ResultRe));
    SetHolderText(TextResultImaginary, vb::CStr(ResultIm));
    ShowResultLine();
}

void frmComplex::TextResultImaginary_Change()
{
    SetHolderText(TextResultReal, vb::CStr(ResultRe));
    SetHolderText(TextResultImaginary, vb::CStr(ResultIm));
    ShowResultLine();
}

void frmComplex::ShowResultLine()
{
    // Always the result as computed (6 decimals), whichever part changed.
    LabelRezultat->setText(ComplexEntry::ResultLineText(ResultRe, ResultIm));
}

void frmComplex::LabelRezultat_Click()
{
    // A click on an empty result line also clears the status text. Focus moves to the face, so the
    // next keys reach the event filter.
    if (LabelRezultat->text().isEmpty())
        lblSta->clear();
    Picture1->setFocus();
}

// ---- Clear All, copy, close, panel ----------------------------------------------

void frmComplex::cmdClearAll_Click()
{
    // Only OK proceeds. The results and their holders are left as they are, and UpdateDisplay
    // relies on that.
    if (frmComplex::Message(QStringLiteral("Clear All?"), vb::vbOKCancel | vb::vbCritical) != vb::vbOK)
        return;
    LabelRezultat->clear();
    lblZ1->setText(QStringLiteral("0+j0"));
    lblZ2->setText(QStringLiteral("0+j0"));
    for (QLabel *part : {lbla, lblb, lblc, lbld})
        part->setText(QStringLiteral("0"));
    // Clear All ends with selector A checked, as the calculator does after loading.
    cmdBroj_Click(1);
}

void frmComplex::cmdcopy_Click()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    // Copies the line as shown, even when it is empty.
    clipboard->setText(LabelRezultat->text());
}

void frmComplex::cmdOff_Click()
{
    HidePanel();
    // Hides and does not destroy, so the operands and results remain for the next showing.
    hide();
}

void frmComplex::HidePanel()
{
    // The toggle follows: the next press of the panel button shows the panel again.
    HistoryPanel()->hide();
    PanelToggle()->mnupanel->setText(QStringLiteral("&Show Panel"));
}

void frmComplex::cmdPan_Click()
{
    PanelToggle()->PokPanel2();
}

frm2text *frmComplex::HistoryPanel()
{
    // The panel, the toggle and the menus are parented to the calculator and built only on first
    // use.
    if (!panel_)
        panel_ = new frm2text(this);
    return panel_;
}

frmHelp *frmComplex::PanelToggle()
{
    if (!help_)
        help_ = new frmHelp(this);
    return help_;
}

frmmenu *frmComplex::Menus()
{
    if (!menus_)
        menus_ = new frmmenu(this);
    return menus_;
}

void frmComplex::PopUp(frmmenu *menus, const char *menuName)
{
    // The press that opened the menu is over once the menu has closed.
    if (auto *button = qobject_cast<QToolButton *>(sender()))
        button->setDown(false);
    // The menu is looked up by object name among frmmenu's children. A name with no match opens
    // nothing.
    if (auto *menu = menus->findChild<QMenu *>(QString::fromLatin1(menuName)))
        menu->exec(QCursor::pos());
}

int frmComplex::Message(const QString &prompt, int buttons, const QString &title)
{
    // Static, so the history panel and the parsing helpers can show boxes without a calculator
    // pointer.
    return vb::MsgBox(prompt, buttons, title);
}

// ---- window events ----------------------------------------------------------------

void frmComplex::StartDrag(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Picture1->setFocus();
    // The face follows the mouse until the button is released, as a window
    // does whose caption is held.
    dragging_ = true;
    // The offset is measured from the frame's top-left corner, so the grabbed point stays under
    // the cursor during the drag.
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void frmComplex::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // While the panel is visible, each move of the calculator calls the toggle's panel().
    if (panel_ && panel_->isVisible())
        PanelToggle()->panel();
}

void frmComplex::closeEvent(QCloseEvent *event)
{
    // Closing only hides, as "OFF" does: everything is there when it is next shown.
    if (panel_)
        HidePanel();
    // Accepting the close of a widget not marked delete-on-close only hides it, and the calculator
    // keeps its state.
    event->accept();
}

bool frmComplex::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Shortcuts are taken only from the face, the swap button and the digit keys. Keys pressed
        // on other widgets, such as the operand boxes, are left to those widgets.
        const bool keyWatcher = watched == Picture1 || watched == cmdconv ||
                                std::find(Number.begin(), Number.end(), watched) != Number.end();
        if (keyWatcher) {
            auto *key = static_cast<QKeyEvent *>(event);
            bool handled = false;
            TryStep([&] { handled = ShortcutKeyDown(key->key(), key->modifiers().testFlag(Qt::KeypadModifier)); });
            // A consumed key is swallowed. An unconsumed one falls through to normal handling.
            if (handled)
                return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // A left-button release on the result line counts as a click on it.
        if (watched == LabelRezultat && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            LabelRezultat_Click();
        break;
    case QEvent::Enter:
        // Tooltips are refreshed on hover: the full result, the memory text, or whether the panel
        // will be shown or hidden.
        if (watched == LabelRezultat)
            LabelRezultat->setToolTip(LabelRezultat->text());
        else if (watched == Label4)
            Label4->setToolTip(lblMemory1->text());
        else if (watched == cmdPan)
            cmdPan->setToolTip(panel_ && panel_->isVisible() ? QStringLiteral("Hide panel") : QStringLiteral("Show panel"));
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

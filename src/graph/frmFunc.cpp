// The graph window's controls, its loading, activation, first layout and unload.

#include "frmFunc.h"

#include "evaluation/TobraneEvaluator.h"
#include "shell/GraphWindowCount.h"
#include "shell/Workbench.h"
#include "shell/modRecent.h"
#include "shell/TryStep.h"
#include "graph/GraphSettings.h"
#include "graph/HistoryLog.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/picturebox.h"
#include "plot/FunctionText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextCursor>
#include <QTimer>
#include <cmath>

namespace {

// Positions and sizes in twips, as the window was designed; 15 to a pixel.
struct Twips {
    double left, top, width, height;
};

// Rounds to the nearest pixel: at 15 twips per pixel, 6000 gives 400 and 255 gives 17.
int Pixels(double twips)
{
    return static_cast<int>(std::lround(twips / vb::TwipsPerPixel));
}

void Place(QWidget *w, const Twips &t)
{
    w->setGeometry(Pixels(t.left), Pixels(t.top), Pixels(t.width), Pixels(t.height));
}

// The design geometry. Drawing pane:
constexpr Twips kFrkur{90, 180, 6360, 6675};
// The drawing area's design size, 400 pixels square; LayoutPanes later makes it a square that
// fills the pane's height.
constexpr Twips kPDraw{180, 240, 6000, 6000};
constexpr Twips kLblChart{180, 6255, 6000, 255};
constexpr Twips kLblPerCent{4290, 6255, 1905, 255};
constexpr Twips kFrmText{480, 3600, 3915, 2445};
// Input pane:
constexpr Twips kFrame2{6495, 180, 5065, 6690};
constexpr Twips kPicture1{120, 150, 4800, 375};
constexpr Twips kLabY{90, 705, 690, 255};
constexpr Twips kTxtY{780, 660, 4005, 315};
constexpr Twips kLabX{90, 1125, 690, 255};
constexpr Twips kTxtX{780, 1080, 4035, 315};
constexpr Twips kC1{780, 1500, 2400, 315};
constexpr Twips kLblPointtab{180, 1920, 2190, 195};
constexpr Twips kMS1{180, 2160, 4500, 1815};
constexpr Twips kLabel4{180, 4080, 2500, 195};
constexpr Twips kRtb{195, 4605, 4215, 1920};
// The form's client area.
constexpr double kFormWidth = 11400;
// Used only for the first resize in the constructor; LayoutPanes measures the real window instead.
constexpr double kFormHeight = 6960;

// The read-out strip's and the progress label's background.
constexpr std::uint32_t kStripColour = 0xDFDFDF;
// The colour of tangent and normal lines (red 241, green 82, blue 35).
constexpr std::uint32_t kTangentColour = 0x2352F1;

QComboBox *FormulaBox(const QString &name, QWidget *parent)
{
    // A typed combo box that lists at most 16 entries before it scrolls.
    QComboBox *box = vb::TypedComboBox(parent, name);
    box->setMaxVisibleItems(16);
    return box;
}

QLabel *Caption(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel *HiddenLabel(const QString &name, const QString &text, QWidget *parent)
{
    QLabel *label = Caption(name, text, parent);
    label->hide();
    return label;
}

QLineEdit *HiddenField(const QString &name, const QString &text, QWidget *parent)
{
    auto *field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->hide();
    return field;
}

void SetBackground(QWidget *w, std::uint32_t colour)
{
    // The Window colour only paints a label's background once auto-fill is on.
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, vb::ColorOf(colour));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// The program's screen font for "MS Sans Serif" at 8 points.
QFont PaneFont()
{
    QFont font(vb::ScreenFontFamily(QStringLiteral("MS Sans Serif")));
    font.setPixelSize(vb::PixelSizeOfPoints(8));
    return font;
}

} // namespace

// Pipeline receives a reference to *Evaluator1, so this relies on Evaluator1 being declared, and
// thus constructed, before Pipeline.
frmFunc::frmFunc(QWidget *parent)
    : QWidget(parent),
      Evaluator1(std::make_unique<Tobrane::Evaluator>()),
      Evaluator2(std::make_unique<Tobrane::Evaluator>()),
      Pipeline(std::make_unique<plot::FunctionPipeline>(*Evaluator1))
{
    // Mouse tracking plus the filter on the form itself let eventFilter clear the read-out as soon
    // as the mouse moves over the form outside the drawing area.
    setObjectName(QStringLiteral("frmFunc"));
    setFont(PaneFont());
    setMouseTracking(true);
    installEventFilter(this);

    // The controls are all built before Form_Load, which reads pDraw's size for the origin and
    // checks a kind button.
    BuildDrawingPane();
    BuildInputPane();
    BuildHiddenControls();
    BuildLabelPanel();
    BuildPopupMenus();

    resize(Pixels(kFormWidth), Pixels(kFormHeight));
    Form_Load();
}

// Form_Unload sets unloaded_, so the window count drops by one whether closing or destruction
// comes first, and never below zero.
frmFunc::~frmFunc()
{
    // A window destroyed without closing (its frame went first) still leaves the count.
    if (!unloaded_ && modNew::GraphWindowCount > 0)
        --modNew::GraphWindowCount;
    // The controls go after this window's members: a focus leaving a formula
    // box then must not reach a handler (Qt reports it as a choice from the list).
    for (QComboBox *box : {txtY, txtX, C1})
        box->disconnect(this);
}

// ---- controls ------------------------------------------------------------------------

void frmFunc::BuildDrawingPane()
{
    // The drawing pane stays hidden until LayoutPanes has sized it on the first activation.
    frkur = new QGroupBox(this);
    frkur->setObjectName(QStringLiteral("frkur"));
    Place(frkur, kFrkur);
    frkur->hide();

    pDraw = new vb::PictureBox(frkur);
    pDraw->setObjectName(QStringLiteral("pDraw"));
    // Pixel scale mode makes the mouse events deliver pixel coordinates, which are measured
    // against OriginX, OriginY and GridStep.
    pDraw->SetScaleMode(vb::vbPixels);
    // Click focus lets key presses reach pDraw_KeyPress once the area has been clicked, without
    // tabbing into it.
    pDraw->setFocusPolicy(Qt::ClickFocus);
    pDraw->setCursor(Qt::CrossCursor);
    pDraw->setMouseTracking(true); // the read-out follows the mouse without a button held
    Place(pDraw, kPDraw);
    // The trace lines of the mouse read-out; shown only while it traces.
    LineY = pDraw->AddLine(QStringLiteral("LineY"));
    Line1 = pDraw->AddLine(QStringLiteral("Line1"));
    Line2 = pDraw->AddLine(QStringLiteral("Line2"));
    for (vb::LineControl *line : {LineY, Line1, Line2})
        line->SetVisible(false);
    connect(pDraw, &vb::PictureBox::KeyPress, this, [this](int key) { pDraw_KeyPress(key); });
    connect(pDraw, &vb::PictureBox::MouseDown, this,
            [this](int button, int shift, double x, double y) { pDraw_MouseDown(button, shift, x, y); });
    connect(pDraw, &vb::PictureBox::MouseUp, this,
            [this](int button, int shift, double x, double y) { pDraw_MouseUp(button, shift, x, y); });
    connect(pDraw, &vb::PictureBox::MouseMove, this,
            [this](int button, int shift, double x, double y) { pDraw_MouseMove(button, shift, x, y); });

    LblChart = Caption(QStringLiteral("LblChart"), QString(), frkur);
    Place(LblChart, kLblChart);
    lblPerCent = Caption(QStringLiteral("lblPerCent"), QString(), frkur);
    // The click itself is taken from the button release seen in eventFilter.
    lblPerCent->setToolTip(QStringLiteral("Click to stop drawing"));
    lblPerCent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(lblPerCent, kLblPerCent);
    lblPerCent->hide();

    // The label editor; the label feature shows it.
    frmText = new QGroupBox(QStringLiteral("Insert Label"), frkur);
    frmText->setObjectName(QStringLiteral("frmText"));
    Place(frmText, kFrmText);
    Text2 = new QLineEdit(frmText);
    Text2->setObjectName(QStringLiteral("Text2"));
    // Positions inside the label editor, given in twips like the design constants.
    Text2->setGeometry(Pixels(120), Pixels(300), Pixels(3600), Pixels(315));
    Check1 = new QCheckBox(QStringLiteral("&Transparent"), frmText);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(Pixels(120), Pixels(720), Pixels(2000), Pixels(255));
    connect(Check1, &QCheckBox::toggled, this, [this] { TryStep([&] { Check1_Click(); }); });
    frmText->hide();

    picMCRBox = new vb::PictureBox(frkur);
    picMCRBox->setObjectName(QStringLiteral("picMCRBox"));
    picMCRBox->hide();

    // Filtered so that a mouse move over the frame or the editor clears the read-out.
    for (QWidget *w : {static_cast<QWidget *>(frkur), static_cast<QWidget *>(frmText)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // A button release on lblPerCent is turned into its click in eventFilter.
    for (QLabel *strip : {LblChart, lblPerCent}) {
        strip->installEventFilter(this);
        strip->setMouseTracking(true);
    }
}

void frmFunc::BuildInputPane()
{
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Place(Frame2, kFrame2);
    // Hidden until LayoutPanes; a mouse move over it clears the read-out through eventFilter.
    Frame2->hide();
    Frame2->setMouseTracking(true);
    Frame2->installEventFilter(this);

    Picture1 = new QWidget(Frame2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Place(Picture1, kPicture1);
    auto *kindRow = new QHBoxLayout(Picture1);
    kindRow->setContentsMargins(0, 0, 0, 0);
    auto *group = new QButtonGroup(this);
    // Index 0 is left empty so the buttons sit at 1 to 3, the ids the group passes to
    // optFunkcije_Click and the indexes functionKind reads.
    const char *kindCaptions[] = {"", "&Cartesian", "&Parametric", "P&olar"};
    for (int i = 1; i <= 3; ++i) {
        optFunkcije[i] = new QRadioButton(QString::fromLatin1(kindCaptions[i]), Picture1);
        optFunkcije[i]->setObjectName(QStringLiteral("optFunkcije(%1)").arg(i));
        group->addButton(optFunkcije[i], i);
        kindRow->addWidget(optFunkcije[i]);
    }
    kindRow->addStretch();
    // Setting an item from code runs the kind change as a click does.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            optFunkcije_Click(id);
    });

    labY = Caption(QStringLiteral("labY"), QStringLiteral("Y (K) ="), Frame2);
    Place(labY, kLabY);
    txtY = FormulaBox(QStringLiteral("txtY"), Frame2);
    Place(txtY, kTxtY);
    LABx = Caption(QStringLiteral("LABx"), QStringLiteral("X (K) ="), Frame2);
    Place(LABx, kLabX);
    txtX = FormulaBox(QStringLiteral("txtX"), Frame2);
    Place(txtX, kTxtX);
    txtX->setEditText(QStringLiteral("K"));
    txtX->setEnabled(false);
    // Both the box and its line edit are filtered, so focus and key events are caught whichever of
    // the two receives them.
    for (QComboBox *box : {txtY, txtX}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    // The guard drops the activated signal Qt emits while focus leaves txtY; txtX has no such
    // guard.
    connect(txtY, &QComboBox::activated, this, [this] {
        if (!leavingFormulaBox_)
            txtY_Click();
    });
    connect(txtX, &QComboBox::activated, this, [this] { txtX_Click(); });

    C1 = vb::TypedComboBox(Frame2, QStringLiteral("C1"));
    C1->setEditText(QStringLiteral("Functions"));
    C1->setToolTip(QStringLiteral("Insert a function name"));
    C1->setFocusPolicy(Qt::NoFocus); // a name goes into the field that had the focus
    // Read-only, so a function name can only come from the list.
    C1->lineEdit()->setReadOnly(true);
    Place(C1, kC1);
    connect(C1, &QComboBox::activated, this, [this] { C1_Click(); });

    lblPointtab = Caption(QStringLiteral("lblPointtab"), QStringLiteral("Value Tables:"), Frame2);
    Place(lblPointtab, kLblPointtab);
    lblPointtab->setMouseTracking(true);
    lblPointtab->installEventFilter(this);

    MS1 = new vb::FlexGrid(Frame2);
    MS1->setObjectName(QStringLiteral("MS1"));
    MS1->SetRows(2);
    MS1->SetCols(3);
    MS1->SetFixedCols(0);
    QFont tableFont(vb::ScreenFontFamily(QStringLiteral("Tahoma")));
    tableFont.setPixelSize(vb::PixelSizeOfPoints(8.25));
    MS1->setFont(tableFont);
    Place(MS1, kMS1);
    connect(MS1, &vb::FlexGrid::MouseDown, this,
            [this](int button, int shift, double x, double y) { MS1_MouseDown(button, shift, x, y); });

    Label4 = Caption(QStringLiteral("Label4"), QStringLiteral("Functions History:"), Frame2);
    Place(Label4, kLabel4);
    rtb = new QPlainTextEdit(Frame2);
    rtb->setObjectName(QStringLiteral("rtb"));
    // No wrapping, so each log line stays on one line of the pane.
    rtb->setReadOnly(true);
    rtb->setLineWrapMode(QPlainTextEdit::NoWrap);
    Place(rtb, kRtb);

    cmbR3 = FormulaBox(QStringLiteral("cmbR3"), Frame2);
    cmbR3->hide();
    Text4 = new QPlainTextEdit(Frame2);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->hide();
}

void frmFunc::BuildHiddenControls()
{
    Text1 = HiddenField(QStringLiteral("Text1"), QString(), this);
    txtY2 = HiddenField(QStringLiteral("txtY2"), QString(), this);
    txtY3 = HiddenField(QStringLiteral("txtY3"), QStringLiteral("1"), this);
    txtImenilac = HiddenField(QStringLiteral("txtImenilac"), QStringLiteral("1"), this);
    lblY3 = HiddenLabel(QStringLiteral("lblY3"), QStringLiteral("OK"), this);
    lblImenilac = HiddenLabel(QStringLiteral("lblImenilac"), QString(), this);
    lblzm = HiddenLabel(QStringLiteral("lblzm"), QStringLiteral("20"), this);
    lblxy = HiddenLabel(QStringLiteral("lblxy"), QStringLiteral("Y"), this);
    lblBoja = HiddenLabel(QStringLiteral("lblBoja"), QString(), this);
    lblgrid = HiddenLabel(QStringLiteral("lblgrid"), QString(), this);
    lblosa = HiddenLabel(QStringLiteral("lblosa"), QString(), this);
    lblBoja2 = HiddenLabel(QStringLiteral("lblBoja2"), QString(), this);
    // lblBoja2 holds the tangent and normal colour through the same swatch property as the other
    // colour labels.
    SetSwatchColor(lblBoja2, kTangentColour);
    cmdDrawCage = new QPushButton(QStringLiteral("&Grid"), this);
    cmdDrawCage->setObjectName(QStringLiteral("cmdDrawCage"));
    cmdDrawCage->setToolTip(QStringLiteral(" Show Grid "));
    cmdDrawCage->hide();
    connect(cmdDrawCage, &QPushButton::clicked, this, [this] { cmdDrawCage_Click(); });
}

std::uint32_t frmFunc::SwatchColor(const QLabel *swatch)
{
    // The colour lives in the "BackColor" property set by SetSwatchColor; a label never set holds
    // no value and reads as 0.
    return swatch->property("BackColor").value<std::uint32_t>();
}

void frmFunc::SetSwatchColor(QLabel *swatch, std::uint32_t colour)
{
    // The stored value and the painted background are always set together, so what the swatch
    // shows matches what it reports.
    swatch->setProperty("BackColor", QVariant::fromValue(colour));
    SetBackground(swatch, colour);
}

frmFunc::ViewState frmFunc::View() const
{
    // Aggregate initialisation: the order of these members must follow the order of ViewState's
    // fields.
    return {GridStep, OriginX,    OriginY,   MoveX,     MoveY,     MovedLeft, MovedRight, MovedUp,
            MovedDown, MovedText, GridColor, AxesColor, LineWidth, DrawingBusy};
}

int frmFunc::functionKind() const
{
    // The first checked button wins; with none checked the kind defaults to Cartesian.
    for (int kind : {Cartesian, Parametric, Polar})
        if (optFunkcije[kind]->isChecked())
            return kind;
    return Cartesian;
}

QMdiSubWindow *frmFunc::SubWindow() const
{
    // Null when the window is not inside an MDI child window; callers then fall back to this
    // widget.
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

// ---- loading and activation ------------------------------------------------------------

void frmFunc::Form_Load()
{
    TryStep([&] { Zezaj = true; });
    TryStep([&] { LoadHistoryPane(); });
    TryStep([&] {
        KolkoFunkc = 0;
        LabelPlacing = 0;
    });
    TryStep([&] {
        // 30 pixels per unit is kZoomDefault; zlevel follows GridStep, and Form_Activate copies it
        // again on each activation.
        GridStep = 30;
        zlevel = 30;
    });
    TryStep([&] {
        // The origin starts at pDraw's centre, (200, 200) for the 400-pixel design size.
        OriginY = pDraw->ScaleHeight() / 2;
        OriginX = pDraw->ScaleWidth() / 2;
    });
    TryStep([&] {
        // Checking the button afterwards fires idToggled, so the Cartesian change is run once more
        // through the group.
        optFunkcije_Click(Cartesian);
        optFunkcije[Cartesian]->setChecked(true);
    });
    TryStep([&] { UbaciFje(); });
    TryStep([&] {
        // Each colour is kept both in its swatch label and in the member the drawing uses.
        const GraphSettings::Colours colours = GraphSettings::ReadColours();
        pDraw->SetBackColor(colours.background);
        SetBackground(lblPerCent, kStripColour);
        SetBackground(LblChart, kStripColour);
        SetSwatchColor(lblBoja, colours.graph);
        Graph_Clr = colours.graph;
        SetSwatchColor(lblgrid, colours.grid);
        GridColor = colours.grid;
        SetSwatchColor(lblosa, colours.axes);
        AxesColor = colours.axes;
    });
    TryStep([&] { AvBoja = 0x0000FF; });
    TryStep([&] {
        modRecent::LoadRecentFunctions();
        modRecent::RefreshRecentFunctionsMenu();
    });
    // FirstActivation makes Form_Activate run the first layout exactly once; skipped while a
    // drawing is busy.
    TryStep([&] {
        if (!DrawingBusy) {
            FirstActivation = true;
            MovedText = QStringLiteral("Moved:");
        }
    });
}

void frmFunc::LoadHistoryPane()
{
    const HistoryLog::Tail tail = HistoryLog::PaneTail();
    // Records whether the pane begins with the older-entries note line.
    historyNoteShown_ = tail.olderLeftOut;
    // The shared tail is limited to kPaneBytes, however long the log file has grown.
    rtb->setPlainText(HistoryLog::ShownText(tail));
    // The newest entry in view.
    rtb->moveCursor(QTextCursor::End);
    rtb->ensureCursorVisible();
}

void frmFunc::Form_Activate()
{
    shell::Workbench *services = shell::Services();
    // The own evaluator's power rule reads this window's hidden fields.
    PowerFieldSource::SetActive(this);
    TryStep([&] {
        Tngenta = false;
        Normalka = false;
    });
    TryStep([&] { SyncZoomMenus(); });
    TryStep([&] { zlevel = GridStep; });
    TryStep([&] {
        if (services) {
            emit movedTextChanged(MovedText);
            services->RefreshStatusBar();
        }
    });
    // The layout waits for the first activation, when the window has its real size to measure.
    if (FirstActivation) {
        FirstActivation = false;
        TryStep([&] { LayoutPanes(); });
        TryStep([&] { mnuCenter(); });
    }
    TryStep([&] {
        txtY->setFocus();
        // Moves the cursor to the end of the text without selecting anything.
        txtY->lineEdit()->end(false);
    });
}

// ---- the first layout ----------------------------------------------------------------

void frmFunc::LayoutPanes()
{
    // Runs before the size is read, so the measurements below see the size after maximizing.
    TryStep([&] { MaximizeFrame(); });
    // The form's outer size in twips, as the rules below read it.
    const QWidget *outer = SubWindow() ? static_cast<const QWidget *>(SubWindow()) : this;
    const double formWidth = outer->width() * vb::TwipsPerPixel;
    const double formHeight = outer->height() * vb::TwipsPerPixel;

    Twips frame = kFrkur, input = kFrame2, chart = kLblChart, perCent = kLblPerCent, table = kMS1, history = kRtb;
    // E.g. a 9000-twip form gives a pane 8000 high; the area side is then Pixels(8000 - 255 - 355)
    // = 493 pixels, 7395 twips, and the pane 7755 wide.
    frame.height = formHeight - 1000;
    // The drawing area is square and fills the pane's height above the read-out strip.
    const int side = Pixels(frame.height - chart.height - 355);
    const double sideTwips = side * vb::TwipsPerPixel;
    frame.width = sideTwips + 360;
    chart.top = sideTwips + 250;
    chart.width = sideTwips;
    perCent.top = chart.top;
    perCent.left = chart.width - perCent.width;
    // The input pane starts 200 twips right of the drawing pane and stops 500 short of the form's
    // right edge.
    input.left = frame.width + 200;
    input.width = formWidth - input.left - 500;
    input.height = frame.height;
    Twips y = kTxtY, x = kTxtX;
    y.width = input.width - 980;
    x.width = input.width - 980;
    table.width = input.width - 390;
    // The table takes the height left after the design history height and the margins; the history
    // then starts 300 below the table.
    table.height = input.height - table.top - history.height - 400;
    history.top = table.top + table.height + 300;
    Twips historyTitle = kLabel4, tableTitle = kLblPointtab, editor = kFrmText;
    historyTitle.top = history.top - 250;
    history.width = table.width;
    // The history is then stretched to 200 twips above the pane's bottom.
    history.height = input.height - history.top - 200;
    tableTitle.width = history.width;
    // The label editor sits with its bottom 100 twips above the drawing area's bottom edge.
    editor.top = sideTwips - editor.height - 100;

    TryStep([&] { Place(frkur, frame); });
    // Set directly in pixels from side, so the twip round trip does not change the square.
    TryStep([&] { pDraw->setGeometry(Pixels(kPDraw.left), Pixels(kPDraw.top), side, side); });
    TryStep([&] { Place(LblChart, chart); });
    TryStep([&] { Place(lblPerCent, perCent); });
    TryStep([&] { Place(Frame2, input); });
    TryStep([&] { Place(txtY, y); });
    TryStep([&] { Place(txtX, x); });
    TryStep([&] { Place(MS1, table); });
    TryStep([&] { Place(rtb, history); });
    TryStep([&] { Place(Label4, historyTitle); });
    TryStep([&] { Place(lblPointtab, tableTitle); });
    TryStep([&] { Place(frmText, editor); });
    TryStep([&] { PodeliGrid(); });
    TryStep([&] {
        // The panes become visible only after everything has been placed.
        frkur->setVisible(true);
        Frame2->setVisible(true);
    });
}

void frmFunc::MaximizeFrame()
{
    if (shell::Workbench *services = shell::Services())
        services->MaximizeMainWindow();
}

// ---- unload --------------------------------------------------------------------------

void frmFunc::Unload()
{
    // Closing the child window rather than the widget lets the frame go too; without one the
    // widget closes itself.
    if (QMdiSubWindow *sub = SubWindow())
        sub->close();
    else
        close();
}

void frmFunc::closeEvent(QCloseEvent *event)
{
    // The close is always accepted; once unloaded_ is set, any further close does nothing more.
    event->accept();
    if (unloaded_)
        return;
    // A running drawing loop sees the stop request and ends before anything goes.
    StopCrtanje = true;
    Form_Unload();
    QMdiSubWindow *sub = SubWindow();
    // redrawing_ blocks deletion just as DrawingBusy does.
    if (DrawingBusy || redrawing_) {
        // The loop still works on this window: nothing is deleted under it.
        // The window goes once the loop has ended (AfterDrawing).
        deletePending_ = true;
        if (sub) {
            // With delete-on-close off, the hidden frame survives until AfterDrawing removes it.
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            sub->hide();
        }
        return;
    }
    // Closed on its own rather than through its child window: the child
    // window (which owns this one) goes as well.
    if (sub) {
        // deleteLater defers the deletion until control returns to the event loop, after this
        // handler and its callers have finished.
        sub->hide();
        sub->deleteLater();
    }
}

void frmFunc::Form_Unload()
{
    // Set before the count drops, so the destructor does not decrement it again.
    unloaded_ = true;
    if (modNew::GraphWindowCount > 0)
        --modNew::GraphWindowCount;
    TryStep([&] {
        if (shell::Workbench *services = shell::Services())
            services->RefreshStatusBar();
    });
}

// ---- events the window watches for its controls ----------------------------------------

bool frmFunc::eventFilter(QObject *watched, QEvent *event)
{
    // Handlers only react here; apart from Enter in a formula box, every event still reaches its
    // target.
    switch (event->type()) {
    case QEvent::MouseMove:
        // The read-out disappears when the mouse leaves the drawing area.
        if (watched == this || watched == Frame2 || watched == frkur || watched == frmText)
            LblChart->setText(QString());
        else if (watched == lblPointtab)
            lblPointtab_MouseMove();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == lblPerCent)
            lblPerCent_Click();
        break;
    case QEvent::FocusOut:
        // Leaving the box ends the typing, and Qt then reports a typed text
        // that matches a list entry as chosen from the list: only a choice
        // made in the list counts as one. (The box passes its focus events
        // straight on to its line.)
        if (watched == txtY || watched == txtY->lineEdit()) {
            // Cleared on the next event-loop turn, so the activated signal emitted during this
            // focus change still sees the flag set.
            leavingFormulaBox_ = true;
            QTimer::singleShot(0, this, [this] { leavingFormulaBox_ = false; });
        }
        break;
    case QEvent::FocusIn:
        if (watched == txtY || watched == txtY->lineEdit())
            XYklik(0);
        else if (watched == txtX || watched == txtX->lineEdit())
            XYklik(1);
        break;
    case QEvent::KeyPress: {
        // Translated to an ASCII key code for the key handlers; 13 is the Enter tested below.
        const int key = vb::KeyAsciiOf(*static_cast<QKeyEvent *>(event));
        const bool inY = watched == txtY || watched == txtY->lineEdit();
        const bool inX = watched == txtX || watched == txtX->lineEdit();
        if (inY)
            txtY_KeyPress(key);
        else if (inX)
            txtX_KeyPress(key);
        // Enter draws; it neither picks a list entry nor reaches the window.
        if ((inY || inX) && key == 13)
            return true;
        break;
    }
    default: break;
    }
    // Every other event goes to the base filter, which does not stop it.
    return QWidget::eventFilter(watched, event);
}

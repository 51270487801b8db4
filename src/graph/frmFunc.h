#pragma once
// The graph window: a child window of the main frame holding one function
// input panel and its drawing. Other windows reach the active graph window
// (shell::Services()->ActiveGraphWindow()) and use the public members below.
//
// Two panes side by side: on the left the drawing pane `frkur` with the
// square drawing area `pDraw`, the read-out strip `LblChart` and the progress
// label `lblPerCent`; on the right the input pane `Frame2` with the function
// kinds, the formula boxes, the function-name list, the value table `MS1` and
// the history pane `rtb`. The panes are laid out once, at the first activation.
//
// All drawing is in pixels of `pDraw`: a world point (u, v) lies at the pixel
// (OriginX + u * GridStep, OriginY - v * GridStep).
//
// The members are spread over several files: frmFunc.cpp (controls, life
// cycle, layout), frmFuncGrid.cpp (the coordinate system), frmFuncView.cpp
// (zoom, moves, clear), frmFuncInput.cpp (the input panel and the drawing
// area's events), frmFuncPlotting.cpp (the plotting members and the value
// table), frmFuncHistory.cpp (the history log and the recent entries),
// frmFuncColours.cpp (the colour commands), frmFuncPicture.cpp (printing,
// copying and saving the picture), frmFuncLabels.cpp (text labels),
// frmFuncTrace.cpp (the mouse read-out and trace), frmFuncTableCopy.cpp (the
// value table's text and its pop-up menu), frmFuncHistoryNotepad.cpp (the
// history log in the notepad), frmFuncCatalogue.cpp (the predefined curves)
// and frmFuncAnalysis.cpp (hatching, tangent and normal, critical points).

#include "graph/ViewRules.h"
#include "plot/AnalysisDrawing.h"
#include "plot/PowerFieldSource.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vb {
class FlexGrid;
class LineControl;
class PictureBox;
} // namespace vb

namespace plot {
class FunctionPipeline;
class PlotFunctions;
} // namespace plot

namespace Tobrane {
class Evaluator;
} // namespace Tobrane

namespace CurveCatalogue {
struct Entry;
} // namespace CurveCatalogue

class frmFunc : public QWidget, public PowerFieldSource {
    Q_OBJECT

public:
    // Builds the window and runs its loading (Form_Load).
    explicit frmFunc(QWidget *parent = nullptr);
    ~frmFunc() override;

    // ---- public state ------------------------------------------------------

    // Functions drawn since the window was loaded or last cleared.
    std::int16_t KolkoFunkc = 0;
    // Redraw handshake: the frame sets it before a view command and replots
    // afterwards only when it is still set.
    bool Zezaj = true;
    // The zoom level the status bar shows: pixels per world unit.
    double zlevel = 30;
    // The window's first caption ("Graph " and its serial), kept by the factory.
    QString Tag;
    // Pen colour of the next graph.
    std::uint32_t Graph_Clr = 0xC08000;
    // Colour of the integral and average hatching.
    std::uint32_t AvBoja = 0x0000FF;
    // Stop request for a running drawing loop (Esc, a click on the progress label).
    bool StopCrtanje = false;
    // Tangent or normal request of the Cartesian tangent dialog: the point x0
    // as typed and the function text.
    bool Tngenta = false;
    bool Normalka = false;
    QString TngentaX;
    QString fjaT;
    // The same of the parametric tangent dialog: the parameter k0 and the y and x texts.
    bool TngentaP = false;
    bool NormalkaP = false;
    QString TngentaXP;
    QString fja1P;
    QString fja2P;
    // Slope of the last tangent or normal, for the history log.
    double Slopka = 0;
    // World x of the first and last point of the last Cartesian plot (none before one).
    std::optional<double> Xpoc;
    std::optional<double> Xkraj;

    // How often a running plot lets window events through: at most once in
    // this many milliseconds (0: after every sample drawn with the pen down).
    static inline int YieldIntervalMs = 5;

    // A function this window has drawn (not a redraw or derivative): its
    // kind and its texts as they stood when it was drawn (blanks removed).
    struct DrawnFunction {
        int kind;
        QString yText;
        QString xText;
    };
    // Every function drawn, oldest first. The last KolkoFunkc of them are
    // the ones on the drawing area: a redraw replays exactly those.
    const std::vector<DrawnFunction> &DrawnFunctions() const { return drawn_; }

    // Program-wide label state: -1 while a label is being placed, else 0; and
    // the colour of the next text label.
    static inline int LabelPlacing = 0;
    static inline std::uint32_t LabelColor = 0;

    // The view state, read-only, for the tools, the status bar and tests.
    struct ViewState {
        double GridStep, OriginX, OriginY;
        double MoveX, MoveY;
        bool MovedLeft, MovedRight, MovedUp, MovedDown;
        QString MovedText;
        std::uint32_t GridColor, AxesColor;
        double LineWidth;
        bool DrawingBusy;
    };
    ViewState View() const;

    // Marks the window busy with a drawing (DrawingBusy) for its lifetime and
    // then restores the flag as it was, so a command that redraws while a plot
    // runs never clears the running plot's flag. Plots and redraws hold one.
    class BusyScope {
    public:
        explicit BusyScope(frmFunc &w) : w_(w), was_(w.DrawingBusy) { w.DrawingBusy = true; }
        ~BusyScope() { w_.DrawingBusy = was_; }
        BusyScope(const BusyScope &) = delete;
        BusyScope &operator=(const BusyScope &) = delete;

    private:
        frmFunc &w_;
        bool was_;
    };

    // ---- controls ----------------------------------------------------------

    // The function kinds, numbered as the items of optFunkcije.
    enum Kind : int { Cartesian = 1, Parametric = 2, Polar = 3 };
    // The kind whose optFunkcije item is set.
    int functionKind() const;

    // Drawing pane.
    QGroupBox *frkur = nullptr;
    vb::PictureBox *pDraw = nullptr;
    vb::LineControl *LineY = nullptr; // trace lines of the mouse read-out
    vb::LineControl *Line1 = nullptr;
    vb::LineControl *Line2 = nullptr;
    QLabel *LblChart = nullptr;   // read-out strip
    QLabel *lblPerCent = nullptr; // progress of a running drawing; a click stops it
    QGroupBox *frmText = nullptr; // the label editor (hidden)
    QLineEdit *Text2 = nullptr;   // the label text
    QCheckBox *Check1 = nullptr;  // "&Transparent": label text drawn transparently
    vb::PictureBox *picMCRBox = nullptr; // the box of a label being placed (hidden)

    // Input pane.
    QGroupBox *Frame2 = nullptr;
    QWidget *Picture1 = nullptr; // holds the kind options
    // The function kind: items 1 "&Cartesian", 2 "&Parametric", 3 "P&olar"
    // (item 0 is unused); the checked item is the window's kind.
    std::array<QRadioButton *, 4> optFunkcije{};
    QLabel *labY = nullptr;    // caption before the y (or r) formula
    QComboBox *txtY = nullptr; // the y (or r) formula and the formulas drawn
    QLabel *LABx = nullptr;    // caption before the x formula
    QComboBox *txtX = nullptr; // the parametric x formula and the x formulas drawn
    QComboBox *C1 = nullptr;   // function names to insert
    QComboBox *cmbR3 = nullptr; // (hidden) the y formulas of the parametric functions drawn
    QLabel *lblPointtab = nullptr; // title of the value table
    vb::FlexGrid *MS1 = nullptr;   // the value table
    QLabel *Label4 = nullptr;      // "Functions History:"
    QPlainTextEdit *rtb = nullptr; // the history pane (the text of "GraphLog.txt")

    // Hidden controls the program uses as variables.
    QPlainTextEdit *Text4 = nullptr;    // value-table text on its way to the clipboard
    QLineEdit *Text1 = nullptr;         // spare field for inserted names
    QLineEdit *txtY2 = nullptr;         // power-input fields of the own evaluator
    QLineEdit *txtY3 = nullptr;
    QLineEdit *txtImenilac = nullptr;
    QLabel *lblY3 = nullptr;            // "OK" when the power fields are usable
    QLabel *lblImenilac = nullptr;
    QLabel *lblzm = nullptr;            // the grid step as text
    QLabel *lblxy = nullptr;            // the active input field: "Y" or "X"
    QLabel *lblBoja = nullptr;          // colour swatches: graph, grid, axes
    QLabel *lblgrid = nullptr;
    QLabel *lblosa = nullptr;
    QLabel *lblBoja2 = nullptr;         // the tangent colour
    QPushButton *cmdDrawCage = nullptr; // "&Grid": draws the coordinate system

    // The background colour of a swatch label.
    static std::uint32_t SwatchColor(const QLabel *swatch);
    static void SetSwatchColor(QLabel *swatch, std::uint32_t colour);

    // ---- life cycle --------------------------------------------------------

    void Form_Load();
    // Runs each time the window becomes the frame's active child.
    void Form_Activate();
    // Closes the window as its close box does (its unload runs).
    void Unload();
    // True from the moment the window's unload has started.
    bool IsUnloading() const { return unloaded_; }
    // The frame's child window that holds this one (null before it is shown).
    QMdiSubWindow *SubWindow() const;
    // Loads the history pane with the newest entries of "GraphLog.txt" in the
    // data folder, with a first line saying so when there are older ones (a
    // missing or unreadable log leaves it empty).
    void LoadHistoryPane();

    // ---- coordinate system (frmFuncGrid.cpp) ----------------------------------

    // Draws grid, axes, numbers, arrows and scale note over the current picture.
    void DrawLines();
    void CrtajBrojeve(); // the numbers along the axes, or the pi scale
    void Drawtrigo();    // the pi scale along x and the numbers along y
    void CrtajStrele();  // axis names and arrow heads
    void CrtajStreleold();

    // ---- zoom, moves, clear (frmFuncView.cpp) -------------------------------------

    void mnuzoomin();  // grid step 50
    void mnuzoomout(); // grid step 15
    void mnuZoomDef(); // grid step 30
    void mnuFineZoom(); // the custom zoom
    // Asks for a grid step from 5 to 200.
    void Zum();
    // Zoom presets of predefined curves: 8 (origin kept), 177, 44 and 15 (centred).
    void ZumDec();
    void ZumPuding();
    void ZumGama();
    void ZumStef();

    // Moves the origin by a number of units the user types (times the
    // plotting options' scale factor), or back to the middle.
    void mnuleft();
    void mnuright();
    void mnuup();
    void mnudown();
    void mnuCenter();

    // Clears the drawing and draws an empty coordinate system; with all also
    // the formula lists and inputs, the value table and the caption.
    void ClearGraph(bool all);
    // The clear of the frame's commands: ClearGraph and no function drawn
    // any more. While a drawing or a table of the window runs, that step is
    // stopped and the clear follows once it has ended.
    void ClearDrawings(bool all);
    // Leaves the drawing area blank, without the coordinate system.
    void Clearwith();
    // Draws the coordinate system over the current picture.
    void Redraw();

    // ---- function input panel (frmFuncInput.cpp) ---------------------------------

    // Selects the function kind 1, 2 or 3 as a click on its option does.
    void optFunk(int kind);
    // The active-field marker: 0 the y field, 1 the x field.
    void XYklik(int index);
    // Fills the function-name list.
    void UbaciFje();
    // Entry checks of the tangent and the integral dialogs.
    void mnuDrawTangent();
    void crtajt();
    void mnuDrawIntegral();
    // Asks for the width of the graph lines (1 to 20).
    void mnuPlotWidth();

    // ---- plotting (frmFuncPlotting.cpp) --------------------------------------

    // Draws the current function, then logs, lists and counts it and fills
    // the value table. A call while a drawing of this window runs returns at
    // once; a text the syntax check refuses draws and records nothing.
    void CrtajFJU();      // the current Cartesian or parametric function
    void CrtajPolar();    // the current polar function
    // Draw the current function again without logging, counting or listing it.
    void CrtajFJUAuto();
    void CrtajPolarAuto();
    // Draws the derivative of the Cartesian function in black; records nothing.
    void CrtajFJUDeriv();
    // Replots the drawn functions (the last KolkoFunkc of DrawnFunctions)
    // when automatic redraw is on, else forgets them (KolkoFunkc := 0). A
    // request while a drawing runs is carried out once it has ended.
    void RedrawFunc();
    // Column widths and headers of the value table.
    void PodeliGrid();
    // The value table of the current function: x from first to last, K from
    // first to last, or the polar angles. Window events get through while it
    // is made, and Esc stops it with the rows made so far.
    void FillValueTableCartesian(const std::optional<double> &first, const std::optional<double> &last);
    void FillValueTableParametric(double first, double last);
    void FillValueTablePolar();
    // x and y corrected by the last horizontal and vertical move.
    double PomeriX(double x) const;
    double PomeriY(double y) const;
    // The tangent and the normal of the parametric curve at the parameter
    // k0, drawn as a new function (the request fields TngentaP or NormalkaP,
    // TngentaXP, fja1P and fja2P are set by the caller for the history log).
    void unesixPara(double k0);
    void unesixParaNorm(double k0);
    // Pen colours: the axes colour (Boje2), the graph colour of the swatch
    // (Boje3, Boje5), the tangent colour (Boje4).
    void Boje2() override;
    void Boje3() override;
    void Boje4();
    void Boje5();

    // ---- history log and recent functions (frmFuncHistory.cpp) ---------------

    // Appends the entry of the plot just made to "GraphLog.txt" (a tangent or
    // normal entry when one is requested), shows the log in every graph
    // window's history pane and clears the four request flags.
    void funcSave();
    // A function text ready for a value request, its variable written "(x)".
    QString Zagrade(const QString &text) const;
    // Asks, then empties the history log.
    void mnuclhistory();
    // Puts recent-functions entry 1 to 8 of the frame back into the input fields.
    void PodeliFje(int index);

    // ---- colours (frmFuncColours.cpp) -------------------------------------------

    // The colour dialog for the grid (0), the axes (1), the graph (2) or the
    // background (3): the colour applied and the four colours stored. False
    // when nothing changed (the dialog was cancelled, a drawing runs, or
    // another index): then the window's Zezaj is cleared, so nothing is replotted.
    bool Boje(int index);
    // The default colours, applied and stored.
    void Glavno();
    // The Colour menu's items (the trace's tangent segment hidden first);
    // true when a colour was chosen. A chosen graph colour also switches
    // random graph colours off.
    bool mnuBojeBack();
    bool mnuBojeGrid();
    bool mnuBojeAxes();
    bool mnuBojeGraph();
    void mnuBojeDef();
    // Stores the background, graph, grid and axes colours in section "Boje".
    void Sacboje();

    // ---- the picture (frmFuncPicture.cpp) ------------------------------------------

    // The drawing area as shown (labels waiting to be placed included); with
    // frame, a one-pixel frame in the axes colour round it when the plotting
    // options ask for one. A null image when it could not be taken.
    QImage PictureOfArea(bool frame) const;
    // Prints the picture on the program's printer; copies it to the clipboard
    // as a bitmap; saves it as a bitmap file the user names.
    void Stampaj();
    void Kopirajgraf();
    void Sav1();
    // The picture the JPEG export writes (null when it could not be taken).
    QImage Savjpg() const;

    // ---- text labels (frmFuncLabels.cpp) ----------------------------------------------

    // The most characters a label may have.
    static constexpr int kMaxLabelLength = 500;
    // Program-wide: the point of the last press inside a label box, in its pixels.
    static inline double LabelGrabX = 0;
    static inline double LabelGrabY = 0;
    // Starts a label: proposes a text and opens the "Label" dialog.
    void mnulabel();
    // The label editor's buttons, as the "Label" dialog presses them.
    void cmdLabelL();
    void cmdFontL();
    void cmdBojaL();
    void cmdTextCancelL();
    // Draws the pending label into the picture at its box's place, or deletes it.
    void daLabele();
    void neLabel();
    // The label's text colour (Text2, the label box, the swatch and the program-wide label colour).
    std::uint32_t LabelTextColour() const;
    void SetLabelTextColour(std::uint32_t colour);
    // Prints text on pDraw at its current point in its font, turned clockwise by angle degrees.
    void RotateText(double angle, const QString &text);
    QLineEdit *txtAngle = nullptr; // the label's angle in degrees
    QLabel *LabCUL = nullptr;      // swatch of the label colour
    // The label box's pop-up menu "Label": "Insert Label", "Delete Label".
    QMenu *LabelPopup = nullptr;

    // ---- the value table's text (frmFuncTableCopy.cpp) ---------------------------------

    // The whole table, or the row where the selection ends, as text in Text4.
    void SveTable();
    void Copyrow();
    // The value table's pop-up menu "CopyTable": "&Copy Selected", "Copy &All".
    QMenu *TablePopup = nullptr;

    // ---- the history log in the notepad (frmFuncHistoryNotepad.cpp) ---------------------

    // Asks, then hands the history pane's text to the notepad as a new document.
    void mnusaveHistory();
    // Asks, then opens the history log in the notepad (maximized) for editing
    // and printing: its newest entries, with a first line saying so when
    // there are older ones.
    void PrintLog2();

    // ---- predefined curves (frmFuncCatalogue.cpp) ------------------------------------

    // Draws a catalogue entry of that kind, as the Examples menu does: the
    // trace's tangent segment hidden, the kind selected, the texts (and power
    // fields) written, the view prepared, the curve(s) drawn.
    void DrawExample(const CurveCatalogue::Entry &entry, int kind);
    // One of the six parametric pairs 1 to 6 of "Para&metric Functions 2";
    // any other index does nothing.
    void Paramed(int index);

    // ---- what the own evaluator reads of the active window -------------------

    QString txtImenilacText() const override;
    QString txtY3Text() const override;
    QString txtY2Text() const override;
    QString lblY3Caption() const override;

    // ---- analysis drawings (frmFuncAnalysis.cpp) -------------------------------------
    //
    // The integral and average hatching, the Cartesian tangent and normal,
    // the negative-region plot and the critical-point pass. Each runs the
    // sampling loop of the plots (plot::TraceCurve) with the window busy,
    // lets window events through as a plot does and stops on Esc, a click on
    // the progress label or the window's closing.

    // The integral drawing dialog's choices: the limits (in either order),
    // whether the curve is drawn with the hatching ("Draw Function"), and
    // the average's level text (a number, or a function of K).
    double IntegralFrom = 0;
    double IntegralTo = 0;
    bool IntegralShowsCurve = false;
    QString AverageText;
    // Clears the picture, draws the coordinate system and the current
    // function, and hatches the columns between the limits from the curve to
    // the x axis in the graph colour. A gap of undefined values is not bridged.
    void CrtajIntegralNovo();
    // Adds, over the same columns, dotted lines in AvBoja from the average's
    // level to the x axis.
    void CrtajAverageNovo();
    // Draws the tangent (Tngenta) or normal (Normalka) of the Cartesian
    // function at TngentaX as a new function, logged with its slope. A point
    // where the function or its slope is undefined is refused with a message
    // and changes nothing.
    void unesix();
    // The tangent's or normal's line text at x0 (f is prepared in place);
    // they set Slopka, and a vertical normal keeps x0 as its line's x.
    QString DrawTang(QString &f, double x0);
    QString DrawNormal(QString &f, double x0);
    // Plots the current function over the picture so that only where it is
    // negative shows, filled from the curve to the x axis.
    void CrtajNejed();
    // Draws nothing: lists the x of the columns within the analysis window's
    // range where the slope is about 0 as critical-point candidates.
    void CrtajFJUKrit(plot::CriticalPointList &analysis);

signals:
    // The tangent dialog of the kind (1 Cartesian, 2 parametric) and the
    // integral drawing dialog are asked for; the frame shows them modal.
    void tangentDialogRequested(int kind);
    void integralDialogRequested();

private:
    class AnalysisCanvas;
    // The line of unesix at x0, or nothing when the component refuses the text.
    std::optional<plot::LineThroughPoint> LineAtPoint(QString &f, double x0, bool normal);
    // Runs the sampling loop on the canvas with the window busy, then what
    // waited for the loop's end; false when the window was closed meanwhile.
    bool RunAnalysisLoop(AnalysisCanvas &canvas, plot::PlotFunctions &functions);
    // The plots' pen width (at least 1), and the progress label at 0 %.
    void SetPlotWidth();
    void ShowStartProgress();
    // The first steps of a drawing: blanks out of the boxes, the syntax check.
    bool PrepareAnalysisTexts();

signals:
    // The window's state the frame shows in its menus and status bar changed:
    // the function kind (1 to 3), the zoom its Zoom menu and drop-down show,
    // the plot-centre offset text.
    void kindChanged(int kind);
    void zoomDisplayChanged(const ViewRules::ZoomDisplay &display);
    void movedTextChanged(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildDrawingPane();
    void BuildInputPane();
    void BuildHiddenControls();
    void Form_Unload();
    // The window's layout at its first activation.
    void LayoutPanes();
    void MaximizeFrame();

    // Events of the window's controls.
    void optFunkcije_Click(int index);
    void txtY_Click();
    void txtY_KeyPress(int keyAscii);
    void txtX_Click();
    void txtX_KeyPress(int keyAscii);
    void C1_Click();
    void Check1_Click();
    void MS1_MouseDown(int button, int shift, double x, double y);
    void pDraw_KeyPress(int keyAscii);
    void pDraw_MouseDown(int button, int shift, double x, double y);
    void pDraw_MouseUp(int button, int shift, double x, double y);
    void pDraw_MouseMove(int button, int shift, double x, double y);
    void lblPerCent_Click();
    void lblPointtab_MouseMove();
    void cmdDrawCage_Click();

    // Coordinate system helpers.
    void SetDrawingFont(const QString &name, double size, bool bold = false);
    void ResetLabelStyle();
    void ScaleNote();

    // Zoom and move helpers.
    void SetFixedZoom(int step);
    // A new grid step: the area cleared, the coordinate system drawn at the
    // step around the same origin, the zoom display and level shown.
    void ZoomTo(double step, const QString &caption, const ViewRules::ZoomDisplay &display);
    void SetFixedZoomQuietly(int step, bool accessKeys);
    void SyncZoomMenus();
    void mnuzoomin2();
    void mnuzoomout2();
    void mnuZoomDef2();
    void SyncCustomZoom();
    void ZoomCustom();
    void ZoomPreset(int step);
    // Announces the zoom the frame's Zoom menu and drop-down show.
    void ShowZoomDisplay(const ViewRules::ZoomDisplay &display);
    void SetGridStep(double step, const QString &caption);
    double GridStepOfCaption() const;
    void ClearPicture();
    void RecomputeMoveOffsets();
    enum class Direction { Left, Right, Up, Down };
    void MoveCommand(Direction direction);
    void MovePlotArea(Direction direction, double amount);
    void MovePlotAreaBy();
    void CenterPlotArea();
    void PublishMovedText();

    // Hooks of dialogs that belong to other windows; until those windows
    // exist they show nothing.
    void ShowTangentDialog();
    void ShowIntegralDialog();
    void PopupValueTableMenu();

    // ---- plotting helpers (frmFuncPlotting.cpp) ---------------------------------

    class Canvas;
    enum class PlotMode { Draw, Replot, Derivative };
    // The tangent and normal request fields, as a plot found them at its start.
    struct TangentRequest {
        bool Tngenta = false, Normalka = false, TngentaP = false, NormalkaP = false;
        QString TngentaX, fjaT, TngentaXP, fja1P, fja2P;
        double Slopka = 0;
    };
    TangentRequest CurrentRequest() const;
    void ClearRequestFlags();
    // The x of the vertical line x = x0 that a normal draws as a Cartesian
    // function belongs to that line alone: kept for the next plot of that
    // line's Y text, while the X box shows "K" as for every Cartesian
    // function.
    struct VerticalLine {
        QString yText, xText;
    };
    std::optional<VerticalLine> verticalLine_;
    // The X box for an entry of that kind and texts: a parametric entry's x
    // formula; for a Cartesian one "K", and the x of a vertical line kept.
    void TakeXText(int kind, const QString &yText, const QString &xText);
    // The x text of a Cartesian plot of yText: the kept vertical line's, when
    // it is that line, else "K". The kept line serves one plot.
    QString CartesianXText(const QString &yText);
    // One plot: how it was asked for and what it draws.
    struct PlotJob {
        PlotMode mode;
        int kind;
        QString yText, xText; // the box texts without blanks, as drawn and recorded
        TangentRequest request;
    };
    bool PlotMayStart();
    void PlotPair(PlotMode mode);
    void PlotPolar(PlotMode mode);
    void ParametricLine(double k0, bool normal);
    // The pen of a new plot: solid, the trace lines hidden, its width.
    void PreparePen();
    void ChooseGraphColour();
    // Runs the sampling loop with the progress label shown.
    struct TraceSummary {
        bool anyKept = false;
        double firstPx = 0, lastPx = 0;
    };
    TraceSummary Trace(bool renewWidth, const QString *derivativeText);
    void RunPlot(bool renewWidth, const QString *derivativeText,
                 const std::function<void(const TraceSummary &)> &record);
    void RecordPairPlot(const PlotJob &job, const TraceSummary &trace);
    void RecordPolarPlot(const PlotJob &job);
    void RecordDrawn(int kind, const QString &yText, const QString &xText);
    void AddToList(QComboBox *box, const QString &text, const QString &pairedText = {});
    void ShowPlotCaptionColour();
    void EndPlot();
    void FocusFunctionField();
    double XOfColumn(double px) const;
    // Runs what waited for the drawing to end: a redraw, or the window's deletion.
    void AfterDrawing();
    // The entries chosen from txtY's list: their kind, then what follows the choice.
    void SelectKindOfChosenEntry(const QString &text);
    void ShowChosenEntry();
    void ReplayEntry(const DrawnFunction &entry);
    // The tables of given texts; every failure leaves the empty table.
    void FillCartesianTable(const QString &yText, const std::optional<double> &first,
                            const std::optional<double> &last);
    void FillParametricTable(const QString &yText, const QString &xText, double first, double last);
    void FillPolarTable(const QString &rText);
    // The rows of a table made as a long step: events get through between
    // its requests; Esc, a click on the progress label, a clear or closing
    // the window stop it with the rows made so far.
    std::vector<QStringList> TableRowsLettingEventsThrough(
        const std::function<std::vector<QStringList>(const std::function<bool()> &between)> &make);
    void ShowTable(const QStringList &headers, const std::vector<QStringList> &rows, const QString &caption);

    // ---- history helpers (frmFuncHistory.cpp) ----------------------------------

    void WriteHistoryEntry(const TangentRequest &request, int kind, const QString &lineY, const QString &lineX);
    QString ValueAtPointText(const QString &text, const QString &point, int decimals);
    // Every open graph window's pane shows the log as it now is.
    void ReloadHistoryPanes();
    void ForEachHistoryPane(const std::function<void(frmFunc &)> &action);
    void AppendToHistoryPane(const QString &entry);
    QString PaneLogText() const;

    // ---- colours, picture, labels, trace, table text, curves -------------------------

    void BuildLabelPanel();
    void BuildPopupMenus();
    // A colour chosen in the colour dialog of that title; nothing when cancelled.
    std::optional<std::uint32_t> ChooseColour(std::uint32_t initial, const QString &title);
    void StartLabelInsert();
    void ShowLabelBox();
    void picMCRBox_MouseDown(int button, int shift, double x, double y);
    void picMCRBox_MouseMove(int button, int shift, double x, double y);
    void picMCRBox_MouseUp();
    // The label box's place moved back onto the drawing area where it lies beyond an edge.
    QPoint LabelBoxOnArea() const;
    void txtAngle_Change();
    void CopyPolarTable();
    void CopyTableTextToClipboard();
    void WriteCurve(const QString &yText, const QString &xText, int powerFields);
    void MouseReadout(int button, double x, double y);
    double traceX1_ = 0; // the read-out's last x (one decimal), for its error caption

    // ---- private view state -----------------------------------------------------

    double GridStep = 30;   // pixels per world unit
    double OriginX = 0;     // pixel position of the world origin on pDraw
    double OriginY = 0;
    std::uint32_t GridColor = 0xBFBFBF;
    std::uint32_t AxesColor = 0;
    double LineWidth = 0;   // pen width of the plots; 0 until set
    double MoveX = 0;       // world offset of the origin from the middle of the area
    double MoveY = 0;
    bool MovedLeft = false; // direction of the last horizontal and vertical move
    bool MovedRight = false;
    bool MovedUp = false;
    bool MovedDown = false;
    QString MovedText;      // status-bar text of the moves
    bool FirstActivation = true;
    bool DrawingBusy = false;
    QString LogYText;       // texts of the plot in progress, for the history log
    QString LogXText;
    bool unloaded_ = false;

    // ---- plotting state ---------------------------------------------------------------

    std::unique_ptr<Tobrane::Evaluator> Evaluator1; // the window's evaluator component instances
    std::unique_ptr<Tobrane::Evaluator> Evaluator2;
    std::unique_ptr<plot::FunctionPipeline> Pipeline; // YText, XText, SyntaxEval, F, F2
    bool FuncPlotted = false;    // a function has been drawn (the read-out shows its values)
    std::vector<DrawnFunction> drawn_;
    bool redrawing_ = false;     // RedrawFunc is replaying
    bool redrawPending_ = false; // a redraw was asked for while a drawing ran
    bool deletePending_ = false; // closed while a drawing ran: deleted once it has ended
    std::optional<bool> clearPending_; // a clear (all or not) asked for while a drawing ran
    bool leavingFormulaBox_ = false; // the function box is losing the focus
    // Counts the clears of the drawing area: a running plot whose pen was put
    // down before a clear (a zoom, a move) lifts it instead of joining across.
    unsigned pictureGeneration_ = 0;
    bool historyNoteShown_ = false; // the pane's first line says older entries were left out
};

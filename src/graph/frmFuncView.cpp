// The graph window's view commands: the zoom levels and presets with the
// frame's zoom display, the moves of the plot centre, and the clear and
// redraw commands.
//
// A zoom or move clears the drawing area and draws the coordinate system at
// the new scale or place; the functions are replotted afterwards by the
// frame (RedrawFunc, through the Zezaj handshake).

#include "frmFunc.h"

#include "shell/TryStep.h"
#include "graph/GraphSettings.h"
#include "graph/ViewRules.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/picturebox.h"
#include "platform/vb.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>

using ViewRules::ZoomDisplay;

// ---- the zoom display ---------------------------------------------------------------

void frmFunc::ShowZoomDisplay(const ZoomDisplay &display)
{
    emit zoomDisplayChanged(display);
}

void frmFunc::SetGridStep(double step, const QString &caption)
{
    GridStep = step;
    lblzm->setText(caption);
}

double frmFunc::GridStepOfCaption() const
{
    return vb::Val(lblzm->text());
}

void frmFunc::ClearPicture()
{
    pDraw->SetPicture(QImage());
    pDraw->Cls();
    ++pictureGeneration_;
}

void frmFunc::RecomputeMoveOffsets()
{
    MoveX = ViewRules::MoveOffsetX(OriginX, pDraw->ScaleWidth(), GridStep);
    MoveY = ViewRules::MoveOffsetY(OriginY, pDraw->ScaleWidth(), GridStep);
}

// ---- fixed levels --------------------------------------------------------------------

void frmFunc::mnuzoomin()
{
    SetFixedZoom(ViewRules::kZoomIn);
}

void frmFunc::mnuzoomout()
{
    SetFixedZoom(ViewRules::kZoomOut);
}

void frmFunc::mnuZoomDef()
{
    SetFixedZoom(ViewRules::kZoomDefault);
}

void frmFunc::SetFixedZoom(int step)
{
    ZoomTo(step, vb::CStr(step), ViewRules::FixedZoomDisplay(step, true));
}

void frmFunc::ZoomTo(double step, const QString &caption, const ZoomDisplay &display)
{
    Line1->SetVisible(false);
    SetGridStep(step, caption);
    ClearPicture();
    DrawLines();
    ShowZoomDisplay(display);
    zlevel = GridStep;
    // The origin stays where it is; its offset is now counted in the new units.
    RecomputeMoveOffsets();
}

// The level and its display without touching the picture (activation).
void frmFunc::SetFixedZoomQuietly(int step, bool accessKeys)
{
    SetGridStep(step, vb::CStr(step));
    ShowZoomDisplay(ViewRules::FixedZoomDisplay(step, accessKeys));
    zlevel = GridStep;
}

void frmFunc::mnuzoomin2()
{
    SetFixedZoomQuietly(ViewRules::kZoomIn, true);
}

void frmFunc::mnuzoomout2()
{
    SetFixedZoomQuietly(ViewRules::kZoomOut, false);
}

void frmFunc::mnuZoomDef2()
{
    SetFixedZoomQuietly(ViewRules::kZoomDefault, false);
}

void frmFunc::SyncZoomMenus()
{
    if (GridStep == ViewRules::kZoomOut)
        mnuzoomout2();
    else if (GridStep == ViewRules::kZoomDefault)
        mnuZoomDef2();
    else if (GridStep == ViewRules::kZoomIn)
        mnuzoomin2();
    else
        SyncCustomZoom();
}

void frmFunc::SyncCustomZoom()
{
    if (DrawingBusy)
        return;
    Line1->SetVisible(false);
    lblzm->setText(vb::CStr(GridStep));
    ShowZoomDisplay(ViewRules::CustomZoomDisplay(GridStep, false));
}

// ---- custom level and presets ----------------------------------------------------------

void frmFunc::mnuFineZoom()
{
    Zum();
}

void frmFunc::Zum()
{
    ZoomCustom();
}

void frmFunc::ZoomCustom()
{
    if (DrawingBusy)
        return;
    try {
        const QString answer =
            vb::InputBox(QStringLiteral("Select zooming factor in range (5-200)."), QStringLiteral("Zooming"), QString());
        if (answer.isEmpty()) {
            Zezaj = false;
            return;
        }
        const double step = vb::ValTyped(answer);
        if (!ViewRules::IsCustomZoomStep(step)) {
            vb::MsgBox(QStringLiteral("Input out of range (5-200)!"), vb::vbOKOnly);
            Zezaj = false;
            return;
        }
        // The caption keeps the answer as typed (a decimal comma becomes a
        // point); readers take its leading number.
        ZoomTo(step, vb::TypedNumberText(answer), ViewRules::CustomZoomDisplay(step, true));
    } catch (const vb::RuntimeError &) {
        // An answer too large for a number: the zoom ends as it stands, without a message.
    }
}

void frmFunc::ZumDec()
{
    if (DrawingBusy)
        return;
    constexpr int kDescartesStep = 8;
    ZoomTo(kDescartesStep, vb::CStr(kDescartesStep), ViewRules::CustomZoomDisplay(kDescartesStep, false));
}

void frmFunc::ZumPuding()
{
    ZoomPreset(177);
}

void frmFunc::ZumGama()
{
    ZoomPreset(44);
}

void frmFunc::ZumStef()
{
    ZoomPreset(15);
}

void frmFunc::ZoomPreset(int step)
{
    if (DrawingBusy)
        return;
    ZoomTo(step, vb::CStr(step), ViewRules::CustomZoomDisplay(step, false));
    // The curve is drawn centred at its own scale.
    CenterPlotArea();
}

// ---- moves ------------------------------------------------------------------------------

void frmFunc::mnuleft()
{
    MoveCommand(Direction::Left);
}

void frmFunc::mnuright()
{
    MoveCommand(Direction::Right);
}

void frmFunc::mnuup()
{
    MoveCommand(Direction::Up);
}

void frmFunc::mnudown()
{
    MoveCommand(Direction::Down);
}

namespace {

struct MoveSpec {
    const char *title;
    const char *text; // appended to the move text with the amount
    bool horizontal;
};

MoveSpec SpecOf(int direction)
{
    static const MoveSpec specs[] = {
        {"Moving Left", " L: ", true},
        {"Moving Right", " R: ", true},
        {"Moving Up", " Up: ", false},
        {"Moving Down", " D: ", false},
    };
    return specs[direction];
}

double ScaleFactor(bool horizontal)
{
    const GraphSettings::ScaleBoxTexts &boxes = GraphSettings::MoveScaleBoxes();
    return vb::Val(horizontal ? boxes.x : boxes.y);
}

} // namespace

void frmFunc::MoveCommand(Direction direction)
{
    const MoveSpec entry = SpecOf(static_cast<int>(direction));
    try {
        const QString answer = vb::InputBox(QStringLiteral("Enter value for moving center of plotting area."),
                                            QString::fromLatin1(entry.title), QStringLiteral("1"));
        if (answer.isEmpty()) {
            Zezaj = false;
            return;
        }
        const double amount = ViewRules::MoveAmount(vb::ValTyped(answer), ScaleFactor(entry.horizontal));
        MovePlotArea(direction, amount);
        MovedText += QString::fromLatin1(entry.text) + vb::CStr(amount);
        PublishMovedText();
    } catch (const vb::RuntimeError &) {
        // An answer too large for a number: nothing moves, nothing is said.
    }
}

void frmFunc::MovePlotArea(Direction direction, double amount)
{
    switch (direction) {
    case Direction::Left:
        MovedLeft = true;
        MovedRight = false;
        break;
    case Direction::Right:
        MovedRight = true;
        MovedLeft = false;
        break;
    case Direction::Up:
        MovedUp = true;
        MovedDown = false;
        break;
    case Direction::Down:
        MovedDown = true;
        MovedUp = false;
        break;
    }
    const double step = GridStepOfCaption();
    {
        BusyScope busy(*this);
        update();
        const double pixels = step * amount;
        switch (direction) {
        case Direction::Left: OriginX -= pixels; break;
        case Direction::Right: OriginX += pixels; break;
        case Direction::Up: OriginY -= pixels; break;
        case Direction::Down: OriginY += pixels; break;
        }
        ClearPicture();
        DrawLines();
    }
    MoveX = ViewRules::MoveOffsetX(OriginX, pDraw->ScaleWidth(), step);
    MoveY = ViewRules::MoveOffsetY(OriginY, pDraw->ScaleWidth(), step);
}

// The move of the Descartes curve: three units (times the scale factor) to the right.
void frmFunc::MovePlotAreaBy()
{
    const double amount = ViewRules::MoveAmount(3, ScaleFactor(true));
    MovePlotArea(Direction::Right, amount);
    if (!txtY->currentText().isEmpty()) {
        MovedText += QStringLiteral(" R: ") + vb::CStr(amount);
        PublishMovedText();
    }
}

void frmFunc::mnuCenter()
{
    CenterPlotArea();
}

void frmFunc::CenterPlotArea()
{
    MovedLeft = MovedRight = MovedUp = MovedDown = false;
    const double step = GridStepOfCaption();
    {
        BusyScope busy(*this);
        update();
        OriginX = pDraw->ScaleWidth() / 2;
        OriginY = pDraw->ScaleWidth() / 2;
        ClearPicture();
        DrawLines();
    }
    MoveX = ViewRules::MoveOffsetX(OriginX, pDraw->ScaleWidth(), step);
    MoveY = ViewRules::MoveOffsetY(OriginY, pDraw->ScaleWidth(), step);
    MovedText = QStringLiteral("Moved:");
    PublishMovedText();
}

void frmFunc::PublishMovedText()
{
    emit movedTextChanged(MovedText);
}

// ---- clear and redraw ----------------------------------------------------------------------

void frmFunc::ClearGraph(bool all)
{
    if (DrawingBusy)
        return;
    if (all) {
        TryStep([&] {
            txtY->clear();
            txtX->clear();
            // The parametric y formulas pair with the x list by position: they go together.
            cmbR3->clear();
        });
        TryStep([&] { lblxy->setText(QStringLiteral("Y (X) =")); });
        TryStep([&] {
            txtY->setEditText(QString());
            txtY->setFocus();
        });
        TryStep([&] { optFunkcije[Cartesian]->setChecked(true); });
        TryStep([&] { txtX->setEditText(QStringLiteral("K")); });
        TryStep([&] { lblPointtab->setText(QStringLiteral("Value Tables:")); });
        TryStep([&] {
            MS1->Clear();
            MS1->SetRows(2);
            MS1->SetCols(3);
            MS1->SetTextMatrix(0, 0, QStringLiteral("X"));
            MS1->SetTextMatrix(0, 1, QStringLiteral("Y"));
            MS1->SetTextMatrix(0, 2, QStringLiteral("Y'"));
        });
        TryStep([&] { setWindowTitle(Tag); });
    }
    TryStep([&] { ClearPicture(); });
    TryStep([&] {
        for (vb::LineControl *line : {Line1, Line2, LineY})
            line->SetVisible(false);
    });
    TryStep([&] { cmdDrawCage_Click(); });
}

void frmFunc::ClearDrawings(bool all)
{
    if (DrawingBusy || redrawing_) {
        StopCrtanje = true;
        clearPending_ = clearPending_.value_or(false) || all;
        return;
    }
    ClearGraph(all);
    KolkoFunkc = 0;
}

void frmFunc::Clearwith()
{
    if (DrawingBusy)
        return;
    ClearPicture();
    Line1->SetVisible(false);
}

void frmFunc::Redraw()
{
    cmdDrawCage_Click();
}

void frmFunc::cmdDrawCage_Click()
{
    if (!DrawingBusy)
        DrawLines();
}

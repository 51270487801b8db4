// Text labels: the proposal, the "Label" dialog, the label box, dragging,
// inserting and deleting from its pop-up menu.

#include "plot_fixture.h"

#include "modal.h"
#include "graph/frmLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

class LabelsTest : public PlotTest {
protected:
    // Starts a label; the dialog gets the text (unless null) and is closed with "Insert".
    static void LabelWithText(frmFunc &w, const QString &text, QString *proposal = nullptr)
    {
        // The handler is queued before mnulabel because the dialog runs modally and mnulabel
        // returns only once it closes. The handler reads the proposal first. It then replaces the
        // text unless the given text is null, so an empty but non-null text is typed as empty.
        // Finally it clicks cmdLabel.
        WhenModal<frmLabel>([text, proposal](frmLabel &d) {
            if (proposal)
                *proposal = d.Text2->text();
            if (!text.isNull())
                d.Text2->setText(text);
            d.cmdLabel->click();
        });
        w.mnulabel();
    }
    static void BoxMouse(frmFunc &w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // The global position is mapped from the box itself, so handlers that read either
        // coordinate agree. button is the button that changed, and held is the set of buttons down
        // during the event.
        QMouseEvent event(type, at, w.picMCRBox->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(w.picMCRBox, &event);
    }
    static QAction *LabelItem(const frmFunc &w, const char *name)
    {
        // Pop-up actions are found by their object name, so they can be triggered whether or not
        // the menu is open.
        return w.LabelPopup->findChild<QAction *>(QString::fromLatin1(name));
    }
};

TEST_F(LabelsTest, TheProposalFollowsTheKind)
{
    frmFunc &w = Window();
    // The parametric proposal puts two spaces between its Y part and its X part. The Cartesian and
    // polar proposals show the Y text alone after their prefixes.
    const struct {
        int kind;
        const char *y, *x, *proposal;
    } cases[] = {
        {frmFunc::Cartesian, "sin(x)", "K", "Y (X) = sin(x)"},
        {frmFunc::Parametric, "cos(k)", "sin(k)", "Y (K) = cos(k)  X (K) = sin(k)"},
        {frmFunc::Polar, "1+cos(k)", "K", "R (K) = 1+cos(k)"},
    };
    for (const auto &c : cases) {
        w.optFunk(c.kind);
        w.txtY->setEditText(QString::fromLatin1(c.y));
        w.txtX->setEditText(QString::fromLatin1(c.x));
        QString proposal;
        WhenModal<frmLabel>([&](frmLabel &d) {
            proposal = d.Text2->text();
            d.cmdTextCancel->click();
        });
        w.mnulabel();
        EXPECT_EQ(proposal, QString::fromLatin1(c.proposal));
        // Cancel leaves no label pending, so LabelPlacing is back to 0.
        EXPECT_EQ(frmFunc::LabelPlacing, 0);
    }
}

TEST_F(LabelsTest, ALabelTypedDraggedAndInsertedAppearsAtItsPlace)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    LabelWithText(w, QStringLiteral("Peak"));
    ASSERT_TRUE(w.picMCRBox->isVisible());
    EXPECT_EQ(w.Text2->text(), QStringLiteral("Peak"));
    // A new box starts 7 pixels to the right of and below the drawing area's corner.
    EXPECT_EQ(w.picMCRBox->pos(), w.pDraw->pos() + QPoint(7, 7));
    // Drag by (100, 80) with the left button.
    BoxMouse(w, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
    // The move is 100 across and 80 down from the press at (5, 5). The box therefore goes from (7,
    // 7) to (107, 87), measured from the drawing area.
    BoxMouse(w, QEvent::MouseMove, QPointF(105, 85), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w.LblChart->text(), QStringLiteral("Drag the Label and click right mouse to insert or delete"));
    const QPoint place = w.picMCRBox->pos() - w.pDraw->pos();
    EXPECT_EQ(place, QPoint(107, 87));
    // A right press opens "Label"; "Insert Label" draws the text there.
    BoxMouse(w, QEvent::MouseButtonPress, QPointF(3, 3), Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(w.LabelPopup->isVisible());
    LabelItem(w, "mnudalabel")->trigger();
    w.LabelPopup->close();
    EXPECT_FALSE(w.picMCRBox->isVisible());
    const QRect where(place, QSize(30, 14));
    // This counts the ink pixels in a 30 by 14 area at the place, leaving out grid and axes
    // pixels. More than 5 such pixels show the text was drawn there.
    EXPECT_GT(InkIn(w, where) - CountIn(w, where, kGridColour) - CountIn(w, where, kAxesColour), 5);
    EXPECT_EQ(frmFunc::LabelPlacing, 0);
    // It is part of the picture: the copy has it.
    frame.mnued1->trigger();
    // A new label can start.
    LabelWithText(w, QStringLiteral("Second"));
    EXPECT_TRUE(w.picMCRBox->isVisible());
}

TEST_F(LabelsTest, TheBoxStaysOnTheDrawingArea)
{
    frmFunc &w = Window();
    LabelWithText(w, QStringLiteral("Edge"));
    BoxMouse(w, QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton, Qt::LeftButton);
    // Dragging 500 pixels past the top left keeps the box's corner no further out than the drawing
    // area's corner.
    BoxMouse(w, QEvent::MouseMove, QPointF(-500, -500), Qt::NoButton, Qt::LeftButton);
    BoxMouse(w, QEvent::MouseMove, QPointF(0, 0), Qt::NoButton, Qt::NoButton);
    EXPECT_GE(w.picMCRBox->x(), w.pDraw->x());
    EXPECT_GE(w.picMCRBox->y(), w.pDraw->y());
    // The same holds on the far side: the box's right and bottom edges stay within the area's
    // edges.
    BoxMouse(w, QEvent::MouseMove, QPointF(5000, 5000), Qt::NoButton, Qt::LeftButton);
    BoxMouse(w, QEvent::MouseMove, QPointF(0, 0), Qt::NoButton, Qt::NoButton);
    EXPECT_LE(w.picMCRBox->geometry().right(), w.pDraw->geometry().right());
    EXPECT_LE(w.picMCRBox->geometry().bottom(), w.pDraw->geometry().bottom());
    // Without the left button the box does not follow the mouse.
    const QPoint before = w.picMCRBox->pos();
    BoxMouse(w, QEvent::MouseMove, QPointF(-3, -3), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(w.picMCRBox->pos(), before);
}

// A box dragged beyond an edge and let go there comes back inside at the
// release (right edge 100 twips inside the area's width, bottom at its
// height), where a right click still reaches it.
TEST_F(LabelsTest, ABoxLetGoBeyondTheEdgeComesBackInside)
{
    frmFunc &w = Window();
    LabelWithText(w, QStringLiteral("Far"));
    // The inset is 100 twips converted to pixels. It is the gap a release beyond an edge leaves at
    // the right edge, and at the top left.
    const int inset = vb::PixelsOfTwips(100);
    const struct {
        QPointF to;
        bool right, down;
    } drags[] = {{{5000, 5000}, true, true}, {{5000, 3}, true, false}, {{-5000, -5000}, false, false}};
    // Each pass presses inside the box at (2, 2), drags far out and releases there, and the box
    // must end inside the drawing area. Let go below, it sits flush with the bottom edge. Let go
    // beyond the right, it sits the inset in from the right. Let go above and to the left, it sits
    // at (inset, inset) from the area's corner.
    for (const auto &d : drags) {
        BoxMouse(w, QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton);
        BoxMouse(w, QEvent::MouseMove, d.to, Qt::NoButton, Qt::LeftButton);
        BoxMouse(w, QEvent::MouseButtonRelease, d.to, Qt::LeftButton, Qt::NoButton);
        const QRect box = w.picMCRBox->geometry();
        EXPECT_TRUE(w.pDraw->geometry().contains(box)) << d.to.x();
        if (d.right) {
            EXPECT_EQ(box.x() + box.width(), w.pDraw->width() - inset);
        }
        if (d.down) {
            EXPECT_EQ(box.y() + box.height(), w.pDraw->height());
        }
        if (!d.right && !d.down) {
            EXPECT_EQ(box.topLeft(), w.pDraw->pos() + QPoint(inset, inset));
        }
    }
    // It can be right-clicked and inserted, and the next label starts.
    BoxMouse(w, QEvent::MouseButtonPress, QPointF(3, 3), Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(w.LabelPopup->isVisible());
    LabelItem(w, "mnudalabel")->trigger();
    w.LabelPopup->close();
    LabelWithText(w, QStringLiteral("Next"));
    EXPECT_TRUE(w.picMCRBox->isVisible());
    // No message box showed during the drags or the insert.
    EXPECT_EQ(Dialogs().messageCount(), 0);
}

TEST_F(LabelsTest, OnePendingLabelAtATimeAndDeleteFreesIt)
{
    frmFunc &w = Window();
    LabelWithText(w, QStringLiteral("One"));
    Dialogs().answerMsg(vb::vbOK);
    // A second mnulabel while a box is waiting is refused with a message.
    w.mnulabel();
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Insert current label or delete it before you proceed."));
    // Delete must draw nothing, so the ink in the top-left 100 by 40 area is the same after it.
    const int ink = InkIn(w, QRect(0, 0, 100, 40));
    LabelItem(w, "mnunelabel")->trigger();
    EXPECT_FALSE(w.picMCRBox->isVisible());
    EXPECT_EQ(InkIn(w, QRect(0, 0, 100, 40)), ink);
    LabelWithText(w, QStringLiteral("Two"));
    EXPECT_TRUE(w.picMCRBox->isVisible());
}

TEST_F(LabelsTest, EmptyAndOverlongTextsAreRefused)
{
    frmFunc &w = Window();
    // An empty text and a 10000-character text are each refused with a message, and no box
    // appears. Exactly 500 characters is accepted, and the box still fits within the drawing area.
    Dialogs().answerMsg(vb::vbOK);
    LabelWithText(w, QString(""));
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Enter Graph Label text."));
    EXPECT_FALSE(w.picMCRBox->isVisible());
    Dialogs().answerMsg(vb::vbOK);
    LabelWithText(w, QString(10000, u'W'));
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("The label text is too long: a label holds at most 500 characters."));
    EXPECT_FALSE(w.picMCRBox->isVisible());
    LabelWithText(w, QString(500, u'W'));
    EXPECT_TRUE(w.picMCRBox->isVisible());
    EXPECT_LE(w.picMCRBox->geometry().right(), w.pDraw->geometry().right());
}

TEST_F(LabelsTest, FontAndColourFromTheDialog)
{
    frmFunc &w = Window();
    vb::FontChoice bold;
    bold.name = QStringLiteral("Arial");
    bold.size = 12;
    bold.bold = true;
    vb::FontChoice missing = bold;
    missing.name = QStringLiteral("No Such Font Anywhere");
    // The queued answers are used in order: the missing font, the OK of its refusal, the bold
    // Arial, a cancelled colour dialog, and then the colour 0x0000FF. So shown[1] is the refusal,
    // and shown[3] and shown[4] are the two colour dialogs.
    Dialogs().answerFont(missing).answerMsg(vb::vbOK).answerFont(bold).cancelColor().answerColor(0x0000FF);
    QString dialogFont;
    WhenModal<frmLabel>([&](frmLabel &d) {
        d.cmdFont->click(); // a font that does not exist: refused, nothing changes
        d.cmdFont->click();
        dialogFont = d.Text2->font().family();
        EXPECT_TRUE(d.Text2->font().bold());
        // The colour button gets a left-button release, sent twice. The first opens a colour
        // dialog that is cancelled, and the second chooses the colour.
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(d.cmdBoja, &click); // cancelled
        QApplication::sendEvent(d.cmdBoja, &click);
        d.Text2->setText(QStringLiteral("Red"));
        d.cmdLabel->click();
    });
    w.mnulabel();
    EXPECT_TRUE(Dialogs().shown()[1].prompt.contains(QStringLiteral("No Such Font Anywhere")));
    for (int colourDialog : {3, 4})
        EXPECT_EQ(Dialogs().shown()[colourDialog].title, QStringLiteral("Font Color"));
    // The box takes the dialog's font and boldness, and the label's text colour is the one chosen.
    EXPECT_EQ(w.picMCRBox->FontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(w.picMCRBox->FontBold());
    EXPECT_EQ(w.LabelTextColour(), 0x0000FFu);
    LabelItem(w, "mnudalabel")->trigger();
    // Once the label is inserted, more than 5 pixels of that colour appear near the top left.
    EXPECT_GT(CountIn(w, QRect(0, 0, 80, 50), 0x0000FF), 5);
}

TEST_F(LabelsTest, TheDialogStartsInTheNextGraphsColour)
{
    frmFunc &w = Window();
    w.Graph_Clr = 0x00AA00;
    // swatch starts at a value other than the expected colour, so a failed property read cannot
    // pass.
    std::uint32_t swatch = 1;
    bool transparent = false;
    w.Check1->setChecked(true);
    // The dialog's Check1 starts from the window's Check1. Unchecking it carries back to the
    // window even though the dialog is cancelled, and the label colour still becomes Graph_Clr.
    WhenModal<frmLabel>([&](frmLabel &d) {
        swatch = d.cmdBoja->property("BackColor").value<std::uint32_t>();
        transparent = d.Check1->isChecked();
        d.Check1->setChecked(false);
        d.cmdTextCancel->click();
    });
    w.mnulabel();
    EXPECT_EQ(swatch, 0x00AA00u);
    EXPECT_TRUE(transparent);
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.LabelTextColour(), 0x00AA00u);
}

TEST_F(LabelsTest, RotatedTextAndTheAngleBox)
{
    frmFunc &w = Window();
    Dialogs().answerMsg(vb::vbOK);
    // Setting txtAngle's text runs the check at once. 200 is outside -180 to 180, so a message
    // shows and the text resets to "0".
    w.txtAngle->setText(QStringLiteral("200"));
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Set value for rotating angle in range (-180 to 180) Deg."));
    EXPECT_EQ(w.txtAngle->text(), QStringLiteral("0"));
    // A decimal comma reads as a point.
    Dialogs().answerMsg(vb::vbOK);
    // Read with the comma as a point, this is 180.5, just over the limit, so it is refused as
    // well.
    w.txtAngle->setText(QStringLiteral("180,5"));
    EXPECT_EQ(w.txtAngle->text(), QStringLiteral("0"));
    w.txtAngle->setText(QStringLiteral("90"));
    LabelWithText(w, QStringLiteral("Downward"));
    const QPoint at = w.picMCRBox->pos() - w.pDraw->pos();
    LabelItem(w, "mnudalabel")->trigger();
    // At 90 degrees the text runs down from its place, not to the right.
    const int below = InkIn(w, QRect(at.x() - 14, at.y() + 2, 14, 50)) - CountIn(w, QRect(at.x() - 14, at.y() + 2, 14, 50), kGridColour);
    const int right = InkIn(w, QRect(at.x() + 20, at.y(), 40, 10)) - CountIn(w, QRect(at.x() + 20, at.y(), 40, 10), kGridColour);
    EXPECT_GT(below, 10);
    EXPECT_LT(right, below);
}

// Inserting a label while a plot runs leaves the plot's pen where it was.
TEST_F(LabelsTest, InsertingDuringAPlotIsHarmless)
{
    frmFunc &w = Window();
    LabelWithText(w, QStringLiteral("Busy"));
    // DuringThePlot runs the insert while the next Draw is plotting. Points on y = x/2 at four
    // values of x show that the curve kept its path.
    DuringThePlot([&] { LabelItem(w, "mnudalabel")->trigger(); });
    Draw(w, frmFunc::Cartesian, "x/2");
    EXPECT_FALSE(w.picMCRBox->isVisible());
    for (double x : {-6.0, -2.0, 2.0, 6.0})
        EXPECT_TRUE(CurveAt(w, x, x / 2)) << x;
}

TEST_F(LabelsTest, MovingOverTheHistoryPaneEmptiesTheReadOut)
{
    frmFunc &w = Window();
    w.LblChart->setText(QStringLiteral("   x = 1, y = 1"));
    // The event goes to the viewport, which is where a text edit receives its mouse events, with
    // its global position mapped from there.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w.rtb->viewport()->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.rtb->viewport(), &move);
    EXPECT_EQ(w.LblChart->text(), QString());
}

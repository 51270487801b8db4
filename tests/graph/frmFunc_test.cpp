// The graph window's state as the frame reads it, without a frame.

#include "app/modNew.h"
#include "graph/frmFunc.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

TEST(GraphWindow, LoadsAsACartesianWindow)
{
    // Built without a frame, so every value checked comes from the window's own load.
    frmFunc w;
    EXPECT_EQ(w.KolkoFunkc, 0);
    EXPECT_TRUE(w.Zezaj);
    EXPECT_EQ(w.zlevel, 30);
    // Button 1 is the Cartesian kind, so the X input shows K and is disabled.
    EXPECT_TRUE(w.optFunkcije[1]->isChecked());
    EXPECT_EQ(w.labY->text(), "Y (X) =");
    EXPECT_EQ(w.LABx->text(), "X (K) =");
    EXPECT_EQ(w.txtX->currentText(), "K");
    EXPECT_FALSE(w.txtX->isEnabled());
    // Child names carry an array index in parentheses, which is how the frame finds them.
    for (const char *name : {"labY", "txtY", "LABx", "txtX", "optFunkcije(1)", "optFunkcije(3)"})
        EXPECT_NE(w.findChild<QWidget *>(name), nullptr) << name;
}

TEST(GraphWindow, KindChangeSetsTheLabelsAndTheXInput)
{
    frmFunc w;
    const struct {
        int kind;
        const char *label;
        bool xEnabled;
        const char *xText;
    } cases[] = {
        {2, "Y (K) =", true, "cos(k)"}, // parametric keeps its x text
        {3, "R (K) =", false, "K"},
        {1, "Y (X) =", false, "K"},
    };
    for (const auto &c : cases) {
        // 1 + kind % 3 picks another button: kind 2 starts from 3, kind 3 from 1 and kind 1 from
        // 2, so the switch below is always a real change.
        w.optFunkcije[1 + c.kind % 3]->setChecked(true); // start from another kind
        // Typed before the switch, so each case shows whether its kind keeps or resets the X text.
        w.txtX->setEditText("cos(k)");
        w.optFunkcije[c.kind]->setChecked(true);
        EXPECT_EQ(w.functionKind(), c.kind);
        EXPECT_EQ(w.labY->text(), c.label) << c.kind;
        EXPECT_EQ(w.txtX->isEnabled(), c.xEnabled) << c.kind;
        EXPECT_EQ(w.LABx->isEnabled(), c.xEnabled) << c.kind;
        EXPECT_EQ(w.txtX->currentText(), c.xText) << c.kind;
    }
}

TEST(GraphWindow, UnloadLowersTheCountNeverBelowZero)
{
    modNew::Reset();
    // The count starts at 2 so that one decrement shows; the second block starts it at 0 to show
    // it stops there.
    modNew::GraphWindowCount = 2;
    {
        frmFunc w;
        w.Unload();
        EXPECT_TRUE(w.IsUnloading());
        EXPECT_TRUE(w.StopCrtanje); // a drawing still running stops first
        EXPECT_EQ(modNew::GraphWindowCount, 1);
        w.Unload(); // once only
        EXPECT_EQ(modNew::GraphWindowCount, 1);
    }
    EXPECT_EQ(modNew::GraphWindowCount, 1); // destroying an unloaded window counts nothing more
    modNew::GraphWindowCount = 0;
    {
        frmFunc w;
        // With the count already 0, Unload leaves it at 0.
        w.Unload();
    }
    EXPECT_EQ(modNew::GraphWindowCount, 0);
    // Reset again so the count this test set does not reach later tests.
    modNew::Reset();
}

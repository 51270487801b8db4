// The history panel hands its record to the notepad as a new document.

#include "../support/scripted_responder.h"

#include "calculators/frm2text.h"
#include "calculators/frmComplex.h"
#include "shell/Workbench.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct FakeNotepad : shell::NotepadSink {
    bool allowNew = true;
    int newDocuments = 0;
    QString text;
    int shown = 0;
    bool NovoGa() override
    {
        if (allowNew) {
            ++newDocuments;
            text.clear();
        }
        return allowNew;
    }
    void SetDocumentText(const QString &t) override { text = t; }
    void InsertAtCaret(const QString &t) override { text += t; }
    void ShowNotepad(bool maximized) override { shown += maximized ? 100 : 1; }
};

struct FakeWorkbench : shell::Workbench {
    FakeNotepad pad;
    QWidget *MainWindow() const override { return nullptr; }
    frmFunc *ActiveGraphWindow() const override { return nullptr; }
    QList<frmFunc *> GraphWindows() const override { return {}; }
    void RefreshStatusBar() override {}
    modRecent::RecentMenu RecentFunctionsMenu() const override { return {}; }
    void MaximizeMainWindow() override {}
    shell::NotepadSink *Notepad() override { return &pad; }
    void ShowUnitsConverter() override {}
};

class ServicesScope {
public:
    explicit ServicesScope(shell::Workbench *w) { shell::SetServices(w); }
    ~ServicesScope() { shell::SetServices(nullptr); }
};

} // namespace

TEST(ComplexHistoryToNotepad, PadHandsTheRecordOver)
{
    FakeWorkbench bench;
    ServicesScope scope(&bench);
    frmComplex calc;
    calc.show();
    calc.cmdPan->click();
    calc.lblZ1->setText("3+j4");
    calc.lblZ2->setText("1+j2");
    calc.cmdzbir->click();

    frm2text *panel = calc.HistoryPanel();
    bench.pad.allowNew = false; // the user cancelled the notepad's own question
    panel->Toolbar1_ButtonClick("Pad");
    EXPECT_EQ(bench.pad.text, "");
    EXPECT_EQ(bench.pad.shown, 0);

    bench.pad.allowNew = true;
    panel->Toolbar1_ButtonClick("Pad");
    EXPECT_EQ(bench.pad.newDocuments, 1);
    EXPECT_EQ(bench.pad.text, "(3+j4) + (1+j2)\n= 4  +  i 6\n");
    EXPECT_EQ(bench.pad.shown, 1);
    EXPECT_EQ(panel->rt1->toPlainText(), bench.pad.text); // the panel keeps its record

    // An empty panel only brings up the notepad.
    Dialogs().answerMsg(vb::vbYes);
    panel->Toolbar1_ButtonClick("New");
    panel->Toolbar1_ButtonClick("Pad");
    EXPECT_EQ(bench.pad.newDocuments, 1);
    EXPECT_EQ(bench.pad.shown, 2);
}

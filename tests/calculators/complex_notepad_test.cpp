// The history panel's "Pad" brings up the notepad and hands it nothing.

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

// Every service returns null or empty except Notepad, which hands out the bench's own pad.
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

// Installs the workbench as the services for the scope's lifetime and resets them to nullptr on
// exit, so no later test sees this fake.
class ServicesScope {
public:
    explicit ServicesScope(shell::Workbench *w) { shell::SetServices(w); }
    ~ServicesScope() { shell::SetServices(nullptr); }
};

} // namespace

TEST(ComplexHistoryToNotepad, PadOnlyBringsUpTheNotepad)
{
    FakeWorkbench bench;
    ServicesScope scope(&bench);
    frmComplex calc;
    calc.show();
    // The panel is shown before the addition because only results made while it is visible are
    // recorded.
    calc.cmdPan->click();
    calc.lblZ1->setText("3+j4");
    calc.lblZ2->setText("1+j2");
    calc.cmdzbir->click();

    frm2text *panel = calc.HistoryPanel();
    // Pre-set text lets the test prove that "Pad" neither replaces nor appends anything.
    bench.pad.text = "the user's own document";
    panel->Toolbar1_ButtonClick("Pad");
    // Shown restored, no new document, no question, its text as it was.
    EXPECT_EQ(bench.pad.shown, 1);
    EXPECT_EQ(bench.pad.newDocuments, 0);
    EXPECT_EQ(bench.pad.text, "the user's own document");
    // No message box is raised, so no question was asked before showing the notepad.
    EXPECT_EQ(Dialogs().messageCount(), 0);
    EXPECT_EQ(panel->rt1->toPlainText(), "(3+j4) + (1+j2)\n= 4  +  i 6\n"); // the panel keeps its record

    // An empty panel does the same.
    Dialogs().answerMsg(vb::vbYes);
    panel->Toolbar1_ButtonClick("New");
    panel->Toolbar1_ButtonClick("Pad");
    EXPECT_EQ(bench.pad.newDocuments, 0);
    // A total of 2 means a second restored show with still no new document.
    EXPECT_EQ(bench.pad.shown, 2);
}

/*
 * Gives each notepad test a temporary directory for its files and short ways to reach the notepad
 * window, its rich text box and its status panels. TearDown clears DocModified before deleting the
 * notepad and flushes deferred deletions. It then resets the write-failure, mail and
 * unkept-document hooks and the shared printer's output file and page range, so none of it carries
 * into the next test.
 */
#pragma once
// A loaded notepad for a test (no frame around it), and helpers to read and
// write its files.

#include "notepad/NotepadDocument.h"
#include "notepad/frmMaPuskice.h"
#include "platform/desktop.h"
#include "platform/printer.h"
#include "platform/richtextbox.h"
#include "platform/textfile.h"
#include "support/scripted_responder.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Google Test uses this overload to print QString values in failure messages, quoted so leading or
// trailing spaces show.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class NotepadTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (frmMaPuskice *pad = frmMaPuskice::Existing()) {
            pad->DocModified = false;
            delete pad;
        }
        FlushDeletes();
        vb::SetWriteFailureForTests({});
        vb::SetMailStarter(nullptr);
        NotepadDocument::SetUnkeptForTests({});
        QPrinter &printer = vb::Printer();
        printer.setOutputFileName(QString());
        printer.setPrintRange(QPrinter::AllPages);
        printer.setFromTo(0, 0);
    }

    // Runs pending deleteLater deletions at once; widgets scheduled that way would otherwise
    // outlive the test.
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    frmMaPuskice &Pad() { return *frmMaPuskice::Instance(); }
    vb::RichTextBox &Box() { return *Pad().rtbp; }

    QString File(const QString &name) const { return dir_.filePath(name); }

    QString WriteFile(const QString &name, const QByteArray &bytes) const
    {
        QFile f(File(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return File(name);
    }

    static QByteArray ReadFile(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened reads as a marker text, so it never compares equal to an
        // empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QString Caption() { return Pad().windowTitle(); }
    QString PathPanel() { return Pad().Panels[1]->text(); }
    QString SizePanel() { return Pad().Panels[2]->text(); }

    // Types text at the caret as the user would (counts as a change).
    void Type(const QString &text) { Box().insertPlainText(text); }

    // Saves the current document under name through Save As.
    QString SaveAs(const QString &name)
    {
        // The answer must be queued before the click, which shows the save dialog and takes it.
        Dialogs().answerSave(File(name));
        EXPECT_TRUE(Pad().mnuSaveas_Click());
        return File(name);
    }

    QTemporaryDir dir_;
};

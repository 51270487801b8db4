// The test programs' main: one QApplication on the offscreen platform; every
// test gets fresh settings, data and runtime folders and a fresh scripted
// dialog responder, and fails when it leaves a queued answer unused.

#include "desktop_recorder.h"
#include "scripted_responder.h"

#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/vb.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<ScriptedResponder> responder;
std::vector<QUrl> openedUrls;
bool desktopOpens = true;

// Appended after the result printer, so its end handler runs before the
// printer's (end events run in reverse order) and a failure added there counts.
class FreshFolders : public ::testing::EmptyTestEventListener {
    std::unique_ptr<QTemporaryDir> root;

    void OnTestStart(const ::testing::TestInfo &) override
    {
        root = std::make_unique<QTemporaryDir>();
        vb::SetRootForTests(root->path());
        responder = std::make_unique<ScriptedResponder>();
        vb::SetDialogResponder(responder.get());
        vb::Err().Clear();
        openedUrls.clear();
        desktopOpens = true;
        vb::SetUrlOpener([](const QUrl &url) {
            openedUrls.push_back(url);
            return desktopOpens;
        });
    }

    void OnTestEnd(const ::testing::TestInfo &) override
    {
        if (responder && responder->pending() > 0)
            ADD_FAILURE() << responder->pending() << " scripted dialog answer(s) never asked for";
        vb::SetDialogResponder(nullptr);
        vb::SetRootForTests(QString());
        root.reset();
    }
};

} // namespace

ScriptedResponder &Dialogs()
{
    return *responder;
}

std::vector<QUrl> &OpenedUrls()
{
    return openedUrls;
}

void SetDesktopOpens(bool opens)
{
    desktopOpens = opens;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object: boxes know the window that asks.
    vb::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvalis"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFolders);
    return RUN_ALL_TESTS();
}

#pragma once
// A loaded main frame for a test, with fresh window counters, and helpers to
// read what the frame shows.

#include "app/frmMain.h"
#include "app/modNew.h"
#include "shell/modRegisryAll.h"
#include "graph/frmFunc.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { modNew::Reset(); }

    void TearDown() override
    {
        frame_.reset();
        FlushDeletes();
        modNew::Reset();
        // A settings write still under way ends before the test's folders go.
        modRegisryAll::FlushSettings();
    }

    // Builds the frame, runs its loading and shows it, as the program starts.
    frmMain &Start()
    {
        frame_ = std::make_unique<frmMain>();
        EXPECT_TRUE(frame_->Form_Load());
        frame_->show();
        return *frame_;
    }

    // Windows closed in a command are deleted once control returns to the event loop.
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList Panels() const
    {
        QStringList texts;
        for (int i = 1; i <= 4; ++i)
            texts << frame_->Panels[i]->text();
        return texts;
    }

    static QStringList Tags(const QList<frmFunc *> &windows)
    {
        QStringList tags;
        for (const frmFunc *w : windows)
            tags << w->Tag;
        return tags;
    }

    static QString Setting(const QString &section, const QString &key)
    {
        return modRegisryAll::GetSetting(section, key, QStringLiteral("<missing>"));
    }

    std::unique_ptr<frmMain> frame_;
};

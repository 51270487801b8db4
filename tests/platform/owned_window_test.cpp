// The rule for the program's windows on the desktop: owned windows, their
// placement, topmost windows, and the window a box belongs to.

#include "platform/dialogs.h"
#include "platform/ownedwindow.h"
#include "support/scripted_responder.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace vb;

namespace {

QRect ScreenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A frame with a menu bar, a toolbar and a client area, shown on the screen.
struct Frame {
    QMainWindow window;
    Frame()
    {
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Tool"));
        window.setCentralWidget(new QWidget);
        window.setGeometry(ScreenArea().adjusted(40, 30, -40, -30));
        window.show();
    }
    QRect ClientArea() const
    {
        const QWidget *client = window.centralWidget();
        return {client->mapToGlobal(QPoint(0, 0)), client->size()};
    }
};

// A window with a button that runs a command when clicked.
struct CommandWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>(nullptr, Qt::Window);
    QPushButton *button = new QPushButton(QStringLiteral("Run"), window.get());
    QLineEdit *box = new QLineEdit(window.get());
    explicit CommandWindow(std::function<void()> command, const QString &name)
    {
        window->setObjectName(name);
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(button);
        layout->addWidget(box);
        QObject::connect(button, &QPushButton::clicked, window.get(), command);
        window->show();
    }
};

QWidget *LastOwner()
{
    return Dialogs().shown().empty() ? nullptr : Dialogs().shown().back().owner.data();
}

} // namespace

TEST(Placement, FirstInsideTheClientAreaThenOnTheScreen)
{
    const QRect screen(0, 0, 1600, 1000);
    const QRect client(0, 60, 1600, 900); // below the frame's menu bar and toolbars
    const struct {
        QSize size;
        QRect place;
    } firsts[] = {
        {{400, 300}, {600, 360, 400, 300}},  // centred in the client area
        {{400, 920}, {600, 60, 400, 920}},   // taller than the area: its top at the area's top
        {{400, 980}, {600, 20, 400, 980}},   // taller still: whole on the screen
        {{1800, 300}, {0, 360, 1800, 300}},  // wider than the screen: its left at the screen's left
    };
    for (const auto &f : firsts)
        EXPECT_EQ(FirstPlacement(f.size, client, screen), f.place) << f.size.width() << "x" << f.size.height();

    const struct {
        QRect frame, kept;
    } kept[] = {
        {{100, 100, 300, 200}, {100, 100, 300, 200}},   // on the screen: stays
        {{1500, 900, 300, 200}, {1300, 800, 300, 200}}, // beyond the right and bottom edges
        {{-50, -20, 300, 200}, {0, 0, 300, 200}},       // beyond the left and top edges
        {{100, 100, 300, 1200}, {100, 0, 300, 1200}},   // taller than the screen: top on it
    };
    for (const auto &k : kept)
        EXPECT_EQ(KeptOnScreen(k.frame, screen), k.kept) << k.frame.x() << "," << k.frame.y();
}

TEST(OwnedWindow, IsATransientWindowOfItsOwnerWithItsOwnButtons)
{
    Frame frame;
    QWidget plain(nullptr, Qt::Window);
    QWidget tool(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    for (QWidget *w : {&plain, &tool}) {
        MakeOwnedWindow(w, &frame.window);
        EXPECT_TRUE(IsOwnedWindow(w));
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->parentWidget(), &frame.window);
        // A dialog-type window: the desktop keeps it above its owner, and a
        // tool window's owner would still get its window shortcuts.
        EXPECT_EQ(w->windowType(), Qt::Dialog);
    }
    EXPECT_TRUE(plain.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(plain.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(tool.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(OwnedWindow, OpensInTheClientAreaAndStaysOnTheScreen)
{
    Frame frame;
    auto owned = std::make_unique<QWidget>();
    MakeOwnedWindow(owned.get(), &frame.window);
    owned->resize(200, 150);
    owned->show();
    const QRect client = frame.ClientArea();
    EXPECT_TRUE(client.contains(owned->frameGeometry())) << owned->pos().x() << "," << owned->pos().y();
    EXPECT_EQ(owned->frameGeometry().center(), client.center());

    // Moved by the user, it opens there again; moved beyond the screen, it comes back onto it.
    owned->move(client.topLeft() + QPoint(5, 7));
    owned->hide();
    owned->show();
    EXPECT_EQ(owned->pos(), client.topLeft() + QPoint(5, 7));
    owned->move(ScreenArea().bottomRight() + QPoint(500, 500));
    owned->hide();
    owned->show();
    EXPECT_TRUE(ScreenArea().contains(owned->frameGeometry()));

    // A window that chose its own place keeps it, on the screen.
    auto placed = std::make_unique<QWidget>();
    MakeOwnedWindow(placed.get(), &frame.window);
    placed->resize(120, 80);
    placed->move(ScreenArea().topLeft() + QPoint(3, 4));
    placed->show();
    EXPECT_EQ(placed->pos(), ScreenArea().topLeft() + QPoint(3, 4));
}

TEST(OwnedWindow, TopmostOnlyAmongTheProgramsWindows)
{
    Frame frame;
    QWidget owned;
    MakeOwnedWindow(&owned, &frame.window);
    owned.show();
    SetTopmost(&owned, true);
    EXPECT_TRUE(IsTopmost(&owned));
    EXPECT_FALSE(owned.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(owned.isVisible());
    SetTopmost(&owned, false);
    EXPECT_FALSE(IsTopmost(&owned));
}

// The box belongs to the window where the click or key that runs the
// command arrived, whatever is active, and whatever the user clicks while
// the command runs.
TEST(AskingWindow, IsTheWindowTheInputArrivedIn)
{
    QWidget fallback;
    SetDialogParent(&fallback);
    std::unique_ptr<CommandWindow> other;
    CommandWindow asking(
        [&] {
            // The user clicks elsewhere while the command lets events through.
            QTest::mouseClick(other->button, Qt::LeftButton);
            MsgBox(QStringLiteral("Done."));
        },
        QStringLiteral("asking"));
    other = std::make_unique<CommandWindow>([] {}, QStringLiteral("other"));
    QApplication::setActiveWindow(other->window.get());
    Dialogs().answerMsg(vbOK);
    QTest::mouseClick(asking.button, Qt::LeftButton);
    EXPECT_EQ(LastOwner(), asking.window.get());

    // A key in a window's box: that window.
    QObject::connect(other->box, &QLineEdit::returnPressed, [] { MsgBox(QStringLiteral("Enter.")); });
    Dialogs().answerMsg(vbOK);
    QTest::keyClick(other->box, Qt::Key_Return);
    EXPECT_EQ(LastOwner(), other->window.get());
    SetDialogParent(nullptr);
}

TEST(AskingWindow, ShortcutsPopupMenusAndScopes)
{
    QWidget fallback;
    SetDialogParent(&fallback);
    CommandWindow window([] {}, QStringLiteral("window"));
    auto *shortcut = new QAction(window.window.get());
    shortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    window.window->addAction(shortcut);
    QObject::connect(shortcut, &QAction::triggered, [] { MsgBox(QStringLiteral("Shortcut.")); });
    QApplication::setActiveWindow(window.window.get());
    window.box->setFocus();
    Dialogs().answerMsg(vbOK);
    QTest::keyClick(window.box, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(Dialogs().messageCount(), 1);
    EXPECT_EQ(LastOwner(), window.window.get());

    // An item of a pop-up menu the window opened.
    auto *menu = new QMenu(window.window.get());
    QAction *item = menu->addAction(QStringLiteral("Item"));
    QObject::connect(item, &QAction::triggered, [] { MsgBox(QStringLiteral("Item.")); });
    menu->popup(window.window->mapToGlobal(QPoint(10, 10)));
    Dialogs().answerMsg(vbOK);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    ASSERT_EQ(Dialogs().messageCount(), 2);
    EXPECT_EQ(LastOwner(), window.window.get());

    // A window that asks for itself, outside of any input; without one, the active window, then the fallback.
    CommandWindow closing([] {}, QStringLiteral("closing"));
    {
        const DialogParentScope scope(closing.window.get());
        Dialogs().answerMsg(vbOK);
        MsgBox(QStringLiteral("Save changes?"));
        EXPECT_EQ(LastOwner(), closing.window.get());
    }
    Dialogs().answerMsg(vbOK);
    MsgBox(QStringLiteral("Timer."));
    EXPECT_EQ(LastOwner(), QApplication::activeWindow() ? QApplication::activeWindow() : &fallback);
    SetDialogParent(nullptr);
}

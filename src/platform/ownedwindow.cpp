#include "ownedwindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vb {

namespace {

const char *const kOwnedProperty = "orvalisOwnedWindow";

// The screen area a window of owner is placed on.
QRect ScreenAreaFor(const QWidget *window, const QWidget *owner)
{
    const QScreen *screen = owner ? owner->window()->screen() : nullptr;
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The owner's client area on the screen: a main window's central area, below
// its menu bar and toolbars; nothing when the owner is not on the screen.
QRect ClientAreaOf(const QWidget *owner)
{
    if (!owner)
        return {};
    const QWidget *top = owner->window();
    if (!top->isVisible() || top->isMinimized())
        return {};
    const QWidget *area = top;
    if (const auto *main = qobject_cast<const QMainWindow *>(top); main && main->centralWidget())
        area = main->centralWidget();
    return {area->mapToGlobal(QPoint(0, 0)), area->size()};
}

// The size of window with its title bar and borders. Before its first
// showing the desktop has not framed it yet: its owner's frame tells.
QSize FrameSizeOf(const QWidget *window)
{
    const QSize own = window->frameGeometry().size();
    if (own != window->size() || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return own;
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner)
        return own;
    return window->size() + (owner->frameGeometry().size() - owner->size());
}

// Places an owned window each time the program shows it.
class PlacementKeeper final : public QObject {
public:
    explicit PlacementKeeper(QWidget *window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The desktop's own showings (a window coming back from the task bar) keep their place.
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous())
            Place();
        return false;
    }

private:
    void Place()
    {
        // A maximized window fills its place already; it is placed when shown at its normal size.
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return;
        QWidget *owner = window_->parentWidget();
        const QRect screen = ScreenAreaFor(window_, owner);
        if (screen.isEmpty())
            return;
        const QSize frameSize = FrameSizeOf(window_);
        QRect place;
        if (!placedBefore_ && !window_->testAttribute(Qt::WA_Moved)) {
            const QRect client = ClientAreaOf(owner);
            place = FirstPlacement(frameSize, client.isEmpty() ? screen : client, screen);
        } else {
            place = KeptOnScreen(QRect(window_->pos(), frameSize), screen);
        }
        placedBefore_ = true;
        if (place.topLeft() != window_->pos())
            window_->move(place.topLeft());
    }

    QWidget *window_;
    bool placedBefore_ = false;
};

// ---- topmost among the program's windows ----------------------------------

QList<QPointer<QWidget>> &TopmostWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// Whenever another window of the program becomes active, the topmost windows
// go back above it. A modal box keeps the front: it must be answered first.
class TopmostKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType())
            RaiseOver(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void RaiseOver(const QWidget *activated)
    {
        if (!activated->isWindow() || activated->windowType() == Qt::Popup || QApplication::activeModalWidget())
            return;
        auto &windows = TopmostWindows();
        windows.removeAll(QPointer<QWidget>());
        for (const QPointer<QWidget> &w : std::as_const(windows))
            if (w != activated && w->isVisible() && !w->isMinimized())
                w->raise();
    }
};

void KeepTopmostWindowsAbove()
{
    static QPointer<TopmostKeeper> keeper;
    if (!keeper && qApp) {
        keeper = new TopmostKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
}

} // namespace

void MakeOwnedWindow(QWidget *window, QWidget *owner)
{
    if (!window || IsOwnedWindow(window))
        return;
    // A dialog-type window is transient for its owner; it keeps the title
    // bar, buttons and frame it was made with.
    Qt::WindowFlags flags = window->windowFlags() & ~Qt::WindowType_Mask;
    const Qt::WindowFlags frameHints = Qt::FramelessWindowHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                       Qt::WindowCloseButtonHint;
    if (!(flags & frameHints))
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    window->setParent(owner, flags | Qt::Dialog);
    window->setProperty(kOwnedProperty, true);
    window->installEventFilter(new PlacementKeeper(window));
}

bool IsOwnedWindow(const QWidget *window)
{
    return window && window->property(kOwnedProperty).toBool();
}

void ShowOwnedWindow(QWidget *window, bool restore)
{
    if (!window)
        return;
    if (restore && (window->isMinimized() || window->isMaximized()))
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void SetTopmost(QWidget *window, bool topmost)
{
    if (!window)
        return;
    auto &windows = TopmostWindows();
    windows.removeAll(QPointer<QWidget>());
    const bool listed = IsTopmost(window);
    if (topmost && !listed) {
        windows << QPointer<QWidget>(window);
        KeepTopmostWindowsAbove();
        if (window->isVisible())
            window->raise();
    } else if (!topmost && listed) {
        windows.removeAll(QPointer<QWidget>(window));
    }
}

bool IsTopmost(const QWidget *window)
{
    return window && std::any_of(TopmostWindows().cbegin(), TopmostWindows().cend(),
                                 [window](const QPointer<QWidget> &w) { return w == window; });
}

QRect FirstPlacement(const QSize &frameSize, const QRect &clientArea, const QRect &screenArea)
{
    QRect place(QPoint(0, 0), frameSize);
    place.moveCenter(clientArea.center());
    place.moveTopLeft(QPoint(std::max(place.left(), clientArea.left()), std::max(place.top(), clientArea.top())));
    return KeptOnScreen(place, screenArea);
}

QRect KeptOnScreen(const QRect &frame, const QRect &screenArea)
{
    QRect place = frame;
    if (place.right() > screenArea.right())
        place.moveRight(screenArea.right());
    if (place.bottom() > screenArea.bottom())
        place.moveBottom(screenArea.bottom());
    place.moveTopLeft(QPoint(std::max(place.left(), screenArea.left()), std::max(place.top(), screenArea.top())));
    return place;
}

} // namespace vb

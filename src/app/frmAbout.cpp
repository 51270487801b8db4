/*
 * Builds the about box: four named labels in a column of fixed size, each watched by the dialog's
 * own event filter, after which Form_Load sets the white background, fonts, version text and size
 * in separate TryStep calls. A left click on the dialog's own area or Esc accepts it; a left click
 * on the link label opens the maker's page through the shell, and every other press on the labels
 * is swallowed.
 */
#include "frmAbout.h"

#include "app/ModManifest.h"
#include "app/ToolbarIcons.h"
#include "shell/TryStep.h"
#include "shell/clsResize.h"
#include "shell/modShel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QFont verdana(int points)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(points);
    return f;
}

constexpr double kTwipsPerPixel = 15.0;

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Orvalis"));
    setModal(true);

    Picture1 = label(QStringLiteral("Picture1"), QString(), this);
    // 320 by 88 pixels; Form_Load turns this width into twips for the resize.
    Picture1->setPixmap(AboutPicture(320, 88));
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Ver. "), this);
    Label2 = label(QStringLiteral("Label2"),
                   QStringLiteral("Copyright \u00A9 The Orvalis developers. All rights reserved."), this);
    Label22 = label(QStringLiteral("Label22"), QStringLiteral("The Orvalis web site: ") + MakerWebPage(), this);
    Label22->setToolTip(MakerWebPage());
    Label22->setCursor(Qt::PointingHandCursor);
    QPalette link = Label22->palette();
    link.setColor(QPalette::WindowText, QColor(0x2b, 0x6c, 0xb0));
    Label22->setPalette(link);

    // The labels and the picture take their clicks: only a click on the box itself closes it.
    for (QLabel *l : {Picture1, Label1, Label2, Label22})
        l->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(10);
    layout->addWidget(Picture1);
    layout->addWidget(Label1);
    layout->addSpacing(8);
    layout->addWidget(Label2);
    layout->addWidget(Label22);
    // The dialog takes its layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Runs after the labels exist, since its steps set their fonts and text.
    Form_Load();
}

QString frmAbout::MakerWebPage()
{
    return QStringLiteral("https://orvalis.example.org/");
}

void frmAbout::Form_Load()
{
    TryStep([&] {
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    });
    TryStep([&] {
        Label1->setFont(verdana(8));
        QFont link = verdana(7);
        link.setUnderline(true);
        Label22->setFont(link);
        Label2->setFont(verdana(7));
    });
    TryStep([&] { Label1->setText(QStringLiteral("Version: ") + ModManifest::ProgramVersion()); });
    TryStep([&] {
        // The picture's 320 pixels become 4800 twips at 15 to a pixel.
        const auto pictureTwips = static_cast<short>(std::lround(Picture1->pixmap().width() * kTwipsPerPixel));
        clsResize().ResizeForm(this, pictureTwips, 6000);
    });
}

void frmAbout::Label22_Click()
{
    // The wait cursor covers the shell call and is taken back once it returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modShel::ShellOpenDocument(MakerWebPage(), 10, QString(), QString(), QStringLiteral("open"), this);
    QApplication::restoreOverrideCursor();
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // Other keys are ignored so they pass on to the parent widget.
    if (event->key() == Qt::Key_Escape)
        accept();
    else
        event->ignore();
}

void frmAbout::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        accept();
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Every press on a watched label is consumed by returning true, so it never reaches
    // mousePressEvent and closes the box; only a left press on Label22 opens the page.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Label22 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            Label22_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

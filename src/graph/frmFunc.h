#pragma once
// The graph window: a child window of the main frame holding one function
// input panel and its drawing. Other windows reach the frame's active graph
// window (frmMain::ActiveForm) and use the public members below by name.

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QMdiSubWindow;
class QRadioButton;

class frmFunc : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs its loading (Form_Load).
    explicit frmFunc(QWidget *parent = nullptr);
    ~frmFunc() override;

    // ---- public state ------------------------------------------------------

    // Functions drawn since the window was loaded or last cleared.
    std::int16_t KolkoFunkc = 0;
    // Redraw handshake: the frame sets it before a view command and replots
    // afterwards only when it is still set.
    bool Zezaj = true;
    // The zoom level the status bar shows: pixels per world unit.
    double zlevel = 30;
    // The window's first caption ("Graph " and its serial), kept by the factory.
    QString Tag;

    // ---- controls ----------------------------------------------------------

    // The function kinds, numbered as the items of optFunkcije.
    enum Kind : int { Cartesian = 1, Parametric = 2, Polar = 3 };
    // The kind whose optFunkcije item is set.
    int functionKind() const;

    // The function kind: items 1 "&Cartesian", 2 "&Parametric", 3 "P&olar"
    // (item 0 is unused); the checked item is the window's kind.
    std::array<QRadioButton *, 4> optFunkcije{};
    QLabel *labY = nullptr;    // caption before the y (or r) formula
    QComboBox *txtY = nullptr; // the y (or r) formula
    QLabel *LABx = nullptr;    // caption before the x formula
    QComboBox *txtX = nullptr; // the parametric x formula

    // ---- life cycle --------------------------------------------------------

    void Form_Load();
    // Runs each time the window becomes the frame's active child.
    void Form_Activate();
    // Closes the window as its close box does (its unload runs).
    void Unload();
    // True from the moment the window's unload has started.
    bool IsUnloading() const { return unloaded_; }
    // The frame's child window that holds this one (null before it is shown).
    QMdiSubWindow *SubWindow() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Unload();
    // The kind change of a click on optFunkcije item `index`.
    void optFunkcije_Click(int index);
    // The window's layout at its first activation.
    void LayoutPanes();

    double GridStep = 30;
    QString MovedText;
    bool FirstActivation = true;
    bool unloaded_ = false;
};

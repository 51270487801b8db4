#pragma once
// The drawing box of the desktop runtime: a widget that draws into a
// persistent image (what was drawn survives covering and repainting), with an
// optional background picture, a pen (colour, style, width, current point),
// text at the current point, scale modes, and line controls lying over it.
//
// Coordinates are in the box's scale (pixels, twips, centimetres, ... or a
// user scale); the origin is the top-left corner, y grows downward unless a
// user scale says otherwise. Colours are 0x00BBGGRR numbers or system colours.
//
// Pixel rules (nothing is antialiased, so pictures are exact):
// - A coordinate falls on the pixel it rounds to (halves up): 399.4 is pixel
//   399, 0.5 is pixel 1.
// - A line of width 1 covers the pixels of the Bresenham path from its first
//   point up to, but not including, its last point; a line whose two points
//   round to the same pixel draws nothing. So a polyline drawn segment by
//   segment sets every pixel once, and the last point of the last segment is
//   left open.
// - A wider line of width w covers a round dot of diameter w centred on each
//   pixel of that path (its last pixel included, so wide lines have round
//   ends); an even width reaches one pixel further up and left than down and
//   right.
// - Dashed and dotted styles apply to width 1 only (dash 18 on 6 off, dot 3
//   on 3 off, dash-dot 9-6-3-6, dash-dot-dot 9-3-3-3-3-3, counted in pixels and
//   continued from one line to the next); a wider line with such a style is
//   solid. The invisible style draws nothing, yet the current point moves.
// - Circle and ellipse outlines include both ends of an arc.
// - Boxes (Line with LineBox) include all four corners.
// - A point that is not a finite number draws nothing (the current point
//   takes the value, so the next line from it draws nothing either).
// Text is placed by the top-left corner of its character cell.

#include "controls.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace vb {

enum ScaleModeConstants : int {
    vbUser = 0,
    vbTwips = 1,
    vbPoints = 2,
    vbPixels = 3,
    vbInches = 5,
    vbMillimeters = 6,
    vbCentimeters = 7,
};

enum DrawStyleConstants : int {
    vbSolid = 0,
    vbDash = 1,
    vbDot = 2,
    vbDashDot = 3,
    vbDashDotDot = 4,
    vbInvisible = 5,
    vbInsideSolid = 6,
};

enum FillStyleConstants : int { vbFSSolid = 0, vbFSTransparent = 1 };

// The box forms of Line: an outline, or a rectangle filled with the line's
// colour.
enum class LineBox { None, Box, FilledBox };

// Writes a picture as a 24-bit BMP file, whatever the file's extension. The
// old file is replaced only once the new one is complete. False, with the
// reason in error, when it could not be written.
bool SavePicture(const QImage &picture, const QString &fileName, QString *error = nullptr);

class PictureBox;

// A line control: a straight line lying over a drawing box, drawn above its
// image and never part of it, both end points included. Its coordinates are
// in the box's scale at the time they are set or read (it keeps its place on
// the screen when the scale changes).
class LineControl : public QObject {
    Q_OBJECT
public:
    double X1() const;
    double Y1() const;
    double X2() const;
    double Y2() const;
    void SetX1(double x);
    void SetY1(double y);
    void SetX2(double x);
    void SetY2(double y);
    // All four at once (one repaint).
    void Move(double x1, double y1, double x2, double y2);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    std::uint32_t BorderColor() const { return color_; }
    void SetBorderColor(std::uint32_t color);
    int BorderWidth() const { return width_; }
    void SetBorderWidth(int width);
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot,
    // 6 inside solid.
    int BorderStyle() const { return style_; }
    void SetBorderStyle(int style);

private:
    friend class PictureBox;
    explicit LineControl(PictureBox *box);
    void changed();

    PictureBox *box_;
    // End points in pixels of the box.
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool visible_ = true;
    std::uint32_t color_ = 0x80000008; // window text
    int width_ = 1;
    int style_ = 1;
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    // ---- scale --------------------------------------------------------------
    int ScaleMode() const { return scaleMode_; }
    // A fixed mode puts the scale's origin at the top-left corner; vbUser keeps
    // the numbers the scale has at that moment (they then stay when the box is
    // resized, and the coordinate system stretches). Raises 380 for a mode
    // that does not exist.
    void SetScaleMode(int mode);
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Each setter switches to the user scale; a width or height of 0 raises 380.
    void SetScaleLeft(double left);
    void SetScaleTop(double top);
    void SetScaleWidth(double width);
    void SetScaleHeight(double height);
    // A user scale whose top-left corner is (x1, y1) and bottom-right (x2, y2).
    void Scale(double x1, double y1, double x2, double y2);
    // Converts a width or height between scale modes (vbUser: this box's scale).
    double ScaleX(double width, int fromMode, int toMode) const;
    double ScaleY(double height, int fromMode, int toMode) const;

    // ---- pen ----------------------------------------------------------------
    double CurrentX() const;
    double CurrentY() const;
    void SetCurrentX(double x);
    void SetCurrentY(double y);
    std::uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::uint32_t color) { foreColor_ = color; }
    std::uint32_t BackColor() const { return backColor_; }
    // Erases everything drawn: the image becomes the new colour under the
    // background picture.
    void SetBackColor(std::uint32_t color);
    int DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int style); // 0..6, else raises 380
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int width); // 1..32767, else raises 380
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style); // vbFSSolid or vbFSTransparent, else raises 380
    std::uint32_t FillColor() const { return fillColor_; }
    void SetFillColor(std::uint32_t color) { fillColor_ = color; }

    // ---- text ---------------------------------------------------------------
    // The font name as set when it is known (installed or one the program maps,
    // see ScreenFontFamily), else the default "MS Sans Serif".
    QString FontName() const { return fontName_; }
    void SetFontName(const QString &name);
    double FontSize() const { return fontSize_; }
    void SetFontSize(double points);
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool on) { fontBold_ = on; }
    bool FontItalic() const { return fontItalic_; }
    void SetFontItalic(bool on) { fontItalic_ = on; }
    bool FontUnderline() const { return fontUnderline_; }
    void SetFontUnderline(bool on) { fontUnderline_ = on; }
    bool FontStrikethru() const { return fontStrikethru_; }
    void SetFontStrikethru(bool on) { fontStrikethru_ = on; }
    // Transparent text leaves the background around the characters; opaque
    // text first fills its cells with BackColor.
    bool FontTransparent() const { return fontTransparent_; }
    void SetFontTransparent(bool on) { fontTransparent_ = on; }
    // The font Print uses (installed family, pixel size of the point size).
    QFont DrawingFont() const;

    // Prints text in ForeColor with the top-left corner of its cell at the
    // current point; then the current point goes to the start of the next
    // line: x to the scale's left edge, y one text height lower. Line breaks
    // in the text start new lines at the left edge.
    void Print(const QString &text);
    // Prints one line of text from the current point turned by the angle
    // (degrees, counter-clockwise on the screen), in the box's font or in the
    // given one (FontOfCellHeight makes one by its cell height); the current
    // point stays.
    void PrintRotated(const QString &text, double degrees, const std::optional<QFont> &font = {});
    double TextWidth(const QString &text) const;  // widest line, in the scale
    double TextHeight(const QString &text) const; // all lines, in the scale

    // ---- drawing ------------------------------------------------------------
    // Clears the image to BackColor with the background picture over it, and
    // puts the current point at the scale's top-left corner.
    void Cls();
    // A line from (x1, y1) to (x2, y2), or a box with those corners; the
    // current point becomes (x2, y2). The colour defaults to ForeColor.
    void Line(double x1, double y1, double x2, double y2, std::optional<std::uint32_t> color = {},
              LineBox box = LineBox::None);
    // A line from the current point.
    void LineTo(double x, double y, std::optional<std::uint32_t> color = {});
    // A circle of that radius (in the horizontal scale), or an ellipse: the
    // aspect is the vertical semi-axis over the horizontal one; with an aspect
    // above 1 the radius is the vertical semi-axis. With start and end angles
    // (radians, counter-clockwise from the positive x direction as seen on the
    // screen, within -2 pi .. 2 pi, else raises 5) only the arc from start to
    // end is drawn; a negative angle also draws the radius to that end. The
    // current point becomes the centre. FillStyle solid fills the figure with
    // FillColor.
    void Circle(double x, double y, double radius, std::optional<std::uint32_t> color = {},
                std::optional<double> start = {}, std::optional<double> end = {},
                std::optional<double> aspect = {});
    // Sets the point (a dot of DrawWidth) and makes it the current point.
    void PSet(double x, double y, std::optional<std::uint32_t> color = {});
    // The colour of the image at the point, or -1 outside the box.
    long Point(double x, double y) const;

    // ---- pictures -------------------------------------------------------
    // The persistent image: everything drawn, over BackColor and the picture.
    QImage Image() const;
    // The background picture (null when there is none).
    QImage Picture() const { return picture_; }
    // Sets the background picture (a null image removes it) and shows it: the
    // image becomes BackColor with the picture at the top-left corner. Setting
    // Image() as the picture keeps what is shown.
    void SetPicture(const QImage &picture);
    // What the box shows: the image, the visible line controls over it and the
    // visible child widgets over them.
    QImage VisibleImage() const;

    // ---- line controls ----------------------------------------------------
    // A new line control over the box (shown, at (0, 0)-(0, 0)); its
    // objectName is the name given. The box owns it.
    LineControl *AddLine(const QString &name);
    const QList<LineControl *> &Lines() const { return lines_; }

signals:
    // Button: 1 left, 2 right, 4 middle (for a move: the buttons held); shift:
    // 1 Shift, 2 Ctrl, 4 Alt; x and y in the box's scale.
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    // The character code of a typed key (13 Enter, 27 Esc, 8 Backspace, ...).
    void KeyPress(int keyAscii);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class LineControl;
    struct Pen;

    // Pixels of one unit of a fixed mode (0 for vbUser).
    static double PixelsPerUnit(int mode);
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;
    double toPixelX(double x) const;
    double toPixelY(double y) const;
    double fromPixelX(double px) const;
    double fromPixelY(double py) const;
    double widthToPixels(double w) const;
    double heightToPixels(double h) const;
    void freezeUserScale();

    // The image at the widget's size (growing or shrinking it keeps what fits).
    QImage &image() const;
    void resetImage(QImage &target) const;
    std::uint32_t penColor(std::optional<std::uint32_t> color) const;
    Pen pen(std::uint32_t color) const;
    void drawBox(double x1, double y1, double x2, double y2, std::uint32_t color, LineBox box);
    void paintOverlays(QImage &target) const;
    void emitMouse(void (PictureBox::*signal)(int, int, double, double), int button, const QMouseEvent &event);

    mutable QImage image_;
    QImage picture_;

    int scaleMode_ = vbTwips;
    // The user scale (vbUser only).
    double userLeft_ = 0, userTop_ = 0, userWidth_ = 1, userHeight_ = 1;

    // The current point in pixels.
    double penX_ = 0, penY_ = 0;
    // Pixels drawn with the current dash pattern so far (the pattern goes on
    // across lines).
    mutable long dashPhase_ = 0;

    std::uint32_t foreColor_ = 0x80000012; // button text
    std::uint32_t backColor_ = 0x8000000F; // button face
    std::uint32_t fillColor_ = 0;
    int drawStyle_ = vbSolid;
    int drawWidth_ = 1;
    int fillStyle_ = vbFSTransparent;

    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    bool fontItalic_ = false;
    bool fontUnderline_ = false;
    bool fontStrikethru_ = false;
    bool fontTransparent_ = true;

    QList<LineControl *> lines_;
};

} // namespace vb

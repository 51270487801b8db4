/*
 * Implements a drawing surface in the manner of a classic picture box. Drawing calls take
 * coordinates in the current scale, convert them to pixels with toPixelX and toPixelY, and
 * rasterise them with a Plotter into an ImageSink over an RGB32 image the size of the widget,
 * filled with the back colour and the loaded picture. The pen position and dash phase are kept in
 * pixels between calls, so LineTo, Print and successive dashed lines carry on from the last one.
 * LineControl objects keep their ends in pixels and are drawn over the image only when painting or
 * in VisibleImage, never into it.
 */
#include "picturebox.h"

#include "qtcolor.h"
#include "vb.h"

#include <QFontMetrics>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vb {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Angles may carry the rounding of a 2 pi written out or held in single
// precision.
constexpr double kAngleSlack = 1e-6;
// Beyond this many pixels from the image a line is clipped before it is
// rasterised, so absurd coordinates cost nothing.
constexpr double kFarAway = 32768.0;
// An arc is cut into at most this many chords.
constexpr int kMaxArcVertices = 200000;

void RaiseInvalidProperty()
{
    Raise(380, QStringLiteral("Invalid property value"));
}

// Rounds half up: 2.5 gives pixel 3 and -2.5 gives -2, so a point exactly between two pixels goes
// to the right or lower one.
long PixelOf(double coordinate)
{
    return static_cast<long>(std::floor(coordinate + 0.5));
}

bool Finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

// Dash patterns of the thin pen, as alternating on and off runs in pixels.
struct DashPattern {
    // Alternating on and off lengths, starting with on; period must equal their sum (18 + 6 = 24
    // for the dash) for DashIsOn to walk a whole period.
    std::vector<int> runs;
    int period = 0;
};

const DashPattern *DashOf(int drawStyle)
{
    static const DashPattern patterns[] = {
        {{18, 6}, 24},             // dash
        {{3, 3}, 6},               // dot
        {{9, 6, 3, 6}, 24},        // dash-dot
        {{9, 3, 3, 3, 3, 3}, 24},  // dash-dot-dot
    };
    // Only the four dashed draw styles have a pattern, in the order of their constants; every
    // other style draws solid.
    if (drawStyle >= vbDash && drawStyle <= vbDashDotDot)
        return &patterns[drawStyle - vbDash];
    return nullptr;
}

bool DashIsOn(const DashPattern &dash, long phase)
{
    // phase counts pixels from the pattern's start. For the dot pattern, phase 7 gives position 1,
    // inside the first run, so on; phase 4 gives 4, past the 3 on pixels, so off.
    long position = phase % dash.period;
    for (std::size_t i = 0; i < dash.runs.size(); ++i) {
        if (position < dash.runs[i])
            return i % 2 == 0;
        position -= dash.runs[i];
    }
    return false;
}

// The pixels a pen of that width covers around one pixel of its path.
std::vector<QPoint> DotOffsets(int width)
{
    std::vector<QPoint> offsets;
    // The square from lo to hi is width pixels across; an even width reaches one pixel further up
    // and left, as lo = -2 and hi = 1 for width 4.
    const int lo = -(width / 2);
    const int hi = (width - 1) / 2;
    const double centre = (lo + hi) / 2.0;
    const double r2 = (width / 2.0) * (width / 2.0) + 1e-9;
    for (int dy = lo; dy <= hi; ++dy) {
        for (int dx = lo; dx <= hi; ++dx) {
            const double ex = dx - centre, ey = dy - centre;
            // Keeps the cells within half the width of the square's centre, making a round dot:
            // width 3 keeps all 9 cells (corners at 2 against 2.25), while width 4 drops its four
            // corners (4.5 against 4) and keeps 12.
            if (ex * ex + ey * ey <= r2)
                offsets.emplace_back(dx, dy);
        }
    }
    return offsets;
}

// Sets pixels of an image, ignoring those outside it.
class ImageSink {
public:
    ImageSink(QImage &image, const QColor &color)
        : bits_(image.isNull() ? nullptr : image.bits()), stride_(image.bytesPerLine()), width_(image.width()),
          height_(image.height()), rgb_(color.rgb())
    {
    }
    void operator()(long x, long y) const
    {
        // Pixels off the image, and every pixel of a null image, are dropped; the image is taken
        // to hold 32 bits per pixel, as the images this file makes do.
        if (bits_ && x >= 0 && y >= 0 && x < width_ && y < height_)
            reinterpret_cast<QRgb *>(bits_ + y * stride_)[x] = rgb_;
    }
    QRect bounds() const { return QRect(0, 0, width_, height_); }

private:
    uchar *bits_;
    qsizetype stride_;
    long width_, height_;
    QRgb rgb_;
};

// Rasterises lines and arcs with a pen: width, dash pattern, phase.
class Plotter {
public:
    Plotter(const ImageSink &sink, int width, const DashPattern *dash, long *phase)
        : sink_(sink), dash_(width == 1 ? dash : nullptr), phase_(phase), bounds_(sink.bounds())
    {
        if (width > 1)
            dot_ = DotOffsets(width);
        // margin_ is how far beyond the image a path pixel can still touch it with the pen.
        margin_ = width + 2;
    }

    void plot(long x, long y)
    {
        if (dash_) {
            // The phase advances on each visited pixel whether it is set or not, so a dash pattern
            // runs on across lines that share the phase.
            const bool on = DashIsOn(*dash_, (*phase_)++);
            if (!on)
                return;
        }
        if (dot_.empty()) {
            sink_(x, y);
            return;
        }
        for (const QPoint &o : dot_)
            sink_(x + o.x(), y + o.y());
    }

    // The Bresenham path from (x1, y1) to (x2, y2); the last pixel only when
    // asked for, or with a wide pen (round ends). Returns whether any pixel of
    // the path was visited.
    bool line(double x1, double y1, double x2, double y2, bool includeEnd)
    {
        // A NaN or infinite end draws nothing and leaves the phase alone.
        if (!Finite(x1, y1) || !Finite(x2, y2))
            return false;
        // A thin pen leaves the end pixel out, so lines joined end to start visit their shared
        // pixel once and a dash pattern stays in step.
        includeEnd = includeEnd || !dot_.empty();
        // Ends far beyond the image are first cut to the image plus margin, so the loop below
        // walks only about the image's size.
        if (isFar(x1, y1) || isFar(x2, y2)) {
            if (!clip(x1, y1, x2, y2))
                return false;
        }
        long x = PixelOf(x1), y = PixelOf(y1);
        const long xe = PixelOf(x2), ye = PixelOf(y2);
        // Bresenham visits max(|dx|, |dy|) pixels before the end, so counting them leaves the dash
        // phase where drawing would have left it.
        if (outside(x, y, xe, ye)) {
            // Nothing to set; a dash pattern moves on as if the pixels were drawn.
            const long steps = std::max(std::labs(xe - x), std::labs(ye - y)) + (includeEnd ? 1 : 0);
            if (dash_)
                *phase_ += steps;
            return steps > 0;
        }
        // dy is kept negative so that err = dx + dy is the error of the first step. For (0, 0) to
        // (3, 1): dx = 3, dy = -1, err = 2, and the path visits (0, 0), (1, 0), (2, 1), with (3,
        // 1) only when includeEnd.
        const long dx = std::labs(xe - x), dy = -std::labs(ye - y);
        const long sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
        long err = dx + dy;
        bool any = false;
        for (;;) {
            if (x == xe && y == ye) {
                if (includeEnd) {
                    plot(x, y);
                    any = true;
                }
                return any;
            }
            plot(x, y);
            any = true;
            const long e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }

private:
    // Whether the pixels from (x1, y1) to (x2, y2), with the pen around them,
    // all lie beside the image.
    bool outside(long x1, long y1, long x2, long y2) const
    {
        const long m = static_cast<long>(margin_);
        return std::max(x1, x2) < -m || std::min(x1, x2) > bounds_.width() + m || std::max(y1, y2) < -m ||
               std::min(y1, y2) > bounds_.height() + m;
    }

    bool isFar(double x, double y) const
    {
        return x < -kFarAway || y < -kFarAway || x > bounds_.width() + kFarAway || y > bounds_.height() + kFarAway;
    }

    // Liang-Barsky against the image grown by the pen's margin.
    bool clip(double &x1, double &y1, double &x2, double &y2) const
    {
        // The clip rectangle is the image grown by margin_ on each side, matching outside().
        const double xmin = -margin_, ymin = -margin_;
        const double xmax = bounds_.width() + margin_, ymax = bounds_.height() + margin_;
        const double dx = x2 - x1, dy = y2 - y1;
        double t0 = 0, t1 = 1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
        for (int i = 0; i < 4; ++i) {
            // p = 0 means the line runs parallel to that edge: wholly outside it when q < 0,
            // otherwise not limited by it.
            if (p[i] == 0) {
                if (q[i] < 0)
                    return false;
                continue;
            }
            const double t = q[i] / p[i];
            // t0 is the latest entry and t1 the earliest exit along the line, from 0 at the first
            // end to 1 at the second; t0 > t1 means the line misses the rectangle.
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1)
                return false;
        }
        // Both new ends are computed from the original first end, which x1 and y1 no longer hold
        // once they are overwritten.
        const double ox = x1, oy = y1;
        x1 = ox + t0 * dx;
        y1 = oy + t0 * dy;
        x2 = ox + t1 * dx;
        y2 = oy + t1 * dy;
        return true;
    }

    ImageSink sink_;
    const DashPattern *dash_;
    long *phase_;
    std::vector<QPoint> dot_;
    QRect bounds_;
    double margin_ = 3;
};

// An ellipse or an arc of it as a chain of points (pixel coordinates).
struct Ellipse {
    double cx, cy, rx, ry;

    // Angles run counter-clockwise on the screen: y is subtracted because pixel rows grow
    // downward.
    QPointF at(double angle) const { return {cx + rx * std::cos(angle), cy - ry * std::sin(angle)}; }

    std::vector<QPointF> chain(double from, double to) const
    {
        const double sweep = to - from;
        // About one pixel of arc per chord, so that every pixel of the outline
        // is the curve's own point rounded.
        const double wanted = std::ceil(sweep * std::max({rx, ry, 1.0}));
        // For a full circle of radius 10 the sweep is 2 pi, so 63 chords are made (64 points, both
        // ends included); a radius below 1 still gets 8.
        const int count = static_cast<int>(std::clamp(wanted, 8.0, static_cast<double>(kMaxArcVertices)));
        std::vector<QPointF> points;
        points.reserve(count + 1);
        for (int i = 0; i <= count; ++i)
            points.push_back(at(from + sweep * i / count));
        return points;
    }
};

bool AngleInRange(double angle)
{
    // Angles are in radians; the sign carries the pie flag, so only the magnitude is limited to 2
    // pi.
    return std::isfinite(angle) && std::fabs(angle) <= 2 * kPi + kAngleSlack;
}

} // namespace

// ---- SavePicture ------------------------------------------------------------

bool SavePicture(const QImage &picture, const QString &fileName, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (picture.isNull())
        return fail(QStringLiteral("There is no picture to save."));
    // QSaveFile writes to a temporary file and replaces fileName only on commit, so a failed write
    // leaves any existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    QImageWriter writer(&file, "bmp");
    // Written as a BMP of 32-bit pixels whatever the picture's format.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
        file.cancelWriting();
        return fail(writer.errorString());
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

// ---- LineControl --------------------------------------------------------------

LineControl::LineControl(PictureBox *box) : QObject(box), box_(box) {}

// The ends are held in pixels and read back through the box's current scale, so a later scale
// change alters the reported values, not the drawn line.
double LineControl::X1() const { return box_->fromPixelX(x1_); }
double LineControl::Y1() const { return box_->fromPixelY(y1_); }
double LineControl::X2() const { return box_->fromPixelX(x2_); }
double LineControl::Y2() const { return box_->fromPixelY(y2_); }

void LineControl::SetX1(double x)
{
    x1_ = box_->toPixelX(x);
    changed();
}

void LineControl::SetY1(double y)
{
    y1_ = box_->toPixelY(y);
    changed();
}

void LineControl::SetX2(double x)
{
    x2_ = box_->toPixelX(x);
    changed();
}

void LineControl::SetY2(double y)
{
    y2_ = box_->toPixelY(y);
    changed();
}

void LineControl::Move(double x1, double y1, double x2, double y2)
{
    x1_ = box_->toPixelX(x1);
    y1_ = box_->toPixelY(y1);
    x2_ = box_->toPixelX(x2);
    y2_ = box_->toPixelY(y2);
    changed();
}

void LineControl::SetVisible(bool visible)
{
    visible_ = visible;
    changed();
}

void LineControl::SetBorderColor(std::uint32_t color)
{
    color_ = color;
    changed();
}

void LineControl::SetBorderWidth(int width)
{
    // Widths from 1 to 8192 pixels are accepted.
    if (width < 1 || width > 8192)
        RaiseInvalidProperty();
    width_ = width;
    changed();
}

void LineControl::SetBorderStyle(int style)
{
    // Styles 0 to 6 are accepted; style 0 hides the line, since paintOverlays and paintEvent skip
    // it.
    if (style < 0 || style > 6)
        RaiseInvalidProperty();
    style_ = style;
    changed();
}

void LineControl::changed()
{
    // A property change only schedules a repaint of the box; the image is untouched.
    box_->update();
}

// ---- PictureBox: scale --------------------------------------------------------

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // paintEvent covers its whole update area from the image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking makes MouseMove fire with no button held; strong focus lets clicks and tabbing give
    // the box its key presses.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

PictureBox::~PictureBox() = default;

double PictureBox::PixelsPerUnit(int mode)
{
    switch (mode) {
    // Each fixed mode is pixels per unit from its twips: 20 twips a point, 1440 an inch. A mode
    // without a fixed size, vbUser included, gives 0, which SetScaleMode and ScaleX refuse.
    case vbTwips: return 1.0 / TwipsPerPixel;
    case vbPoints: return 20.0 / TwipsPerPixel;
    case vbPixels: return 1.0;
    case vbInches: return 1440.0 / TwipsPerPixel;
    case vbMillimeters: return TwipsPerCentimetre / 10.0 / TwipsPerPixel;
    case vbCentimeters: return TwipsPerCentimetre / TwipsPerPixel;
    default: return 0;
    }
}

double PictureBox::pixelsPerUnitX() const
{
    if (scaleMode_ != vbUser)
        return PixelsPerUnit(scaleMode_);
    // The user scale maps the widget's width onto userWidth_; a negative width makes x grow
    // leftward.
    return width() / userWidth_;
}

double PictureBox::pixelsPerUnitY() const
{
    if (scaleMode_ != vbUser)
        return PixelsPerUnit(scaleMode_);
    return height() / userHeight_;
}

// For Scale(0, 10, 100, 0) on a 200 by 100 box, an x unit is 2 pixels and a y unit is -10 pixels,
// so y = 10 is row 0 and y = 0 is row 100.
double PictureBox::toPixelX(double x) const { return (x - ScaleLeft()) * pixelsPerUnitX(); }
double PictureBox::toPixelY(double y) const { return (y - ScaleTop()) * pixelsPerUnitY(); }

double PictureBox::fromPixelX(double px) const
{
    const double ppu = pixelsPerUnitX();
    // A zero-size box has 0 pixels per unit in the user scale; the scale's origin is returned
    // instead of dividing by it.
    return ppu == 0 ? ScaleLeft() : ScaleLeft() + px / ppu;
}

double PictureBox::fromPixelY(double py) const
{
    const double ppu = pixelsPerUnitY();
    return ppu == 0 ? ScaleTop() : ScaleTop() + py / ppu;
}

// Lengths, such as a radius, drop the sign of a flipped axis.
double PictureBox::widthToPixels(double w) const { return std::fabs(w * pixelsPerUnitX()); }
double PictureBox::heightToPixels(double h) const { return std::fabs(h * pixelsPerUnitY()); }

void PictureBox::freezeUserScale()
{
    if (scaleMode_ == vbUser)
        return;
    // Switching from a fixed mode keeps every pixel where it was: the origin is 0 and the size is
    // in the old units, so a 300-pixel-wide box in pixels gets ScaleWidth 300 and still 1 pixel
    // per unit.
    userLeft_ = 0;
    userTop_ = 0;
    // A zero-size box gets 1 instead, since a user width of 0 is refused.
    userWidth_ = width() > 0 ? ScaleWidth() : 1;
    userHeight_ = height() > 0 ? ScaleHeight() : 1;
    scaleMode_ = vbUser;
}

void PictureBox::SetScaleMode(int mode)
{
    if (mode == vbUser) {
        freezeUserScale();
        return;
    }
    // Any mode PixelsPerUnit does not know is refused.
    if (PixelsPerUnit(mode) == 0)
        RaiseInvalidProperty();
    scaleMode_ = mode;
}

double PictureBox::ScaleLeft() const { return scaleMode_ == vbUser ? userLeft_ : 0; }
double PictureBox::ScaleTop() const { return scaleMode_ == vbUser ? userTop_ : 0; }

double PictureBox::ScaleWidth() const
{
    return scaleMode_ == vbUser ? userWidth_ : width() / PixelsPerUnit(scaleMode_);
}

double PictureBox::ScaleHeight() const
{
    return scaleMode_ == vbUser ? userHeight_ : height() / PixelsPerUnit(scaleMode_);
}

void PictureBox::SetScaleLeft(double left)
{
    // Freezing first makes the other three values describe the mapping in use, so setting one
    // leaves the others where they were.
    freezeUserScale();
    userLeft_ = left;
}

void PictureBox::SetScaleTop(double top)
{
    freezeUserScale();
    userTop_ = top;
}

void PictureBox::SetScaleWidth(double width)
{
    // Zero would make the pixels per unit infinite; a negative width is allowed and flips the
    // axis.
    if (width == 0 || !std::isfinite(width))
        RaiseInvalidProperty();
    freezeUserScale();
    userWidth_ = width;
}

void PictureBox::SetScaleHeight(double height)
{
    if (height == 0 || !std::isfinite(height))
        RaiseInvalidProperty();
    freezeUserScale();
    userHeight_ = height;
}

void PictureBox::Scale(double x1, double y1, double x2, double y2)
{
    if (x1 == x2 || y1 == y2 || !Finite(x1, y1) || !Finite(x2, y2))
        RaiseInvalidProperty();
    // Unlike the single setters, Scale sets all four values at once without freezing the old
    // mapping.
    scaleMode_ = vbUser;
    userLeft_ = x1;
    userTop_ = y1;
    userWidth_ = x2 - x1;
    userHeight_ = y2 - y1;
}

double PictureBox::ScaleX(double width, int fromMode, int toMode) const
{
    const double from = fromMode == vbUser ? pixelsPerUnitX() : PixelsPerUnit(fromMode);
    const double to = toMode == vbUser ? pixelsPerUnitX() : PixelsPerUnit(toMode);
    if (from == 0 || to == 0)
        RaiseInvalidProperty();
    // The length goes through pixels: 1 inch to points is (1440 / T) / (20 / T) = 72, with T the
    // twips per pixel.
    return width * from / to;
}

double PictureBox::ScaleY(double height, int fromMode, int toMode) const
{
    const double from = fromMode == vbUser ? pixelsPerUnitY() : PixelsPerUnit(fromMode);
    const double to = toMode == vbUser ? pixelsPerUnitY() : PixelsPerUnit(toMode);
    if (from == 0 || to == 0)
        RaiseInvalidProperty();
    return height * from / to;
}

// ---- PictureBox: pen and font ---------------------------------------------------

double PictureBox::CurrentX() const { return fromPixelX(penX_); }
double PictureBox::CurrentY() const { return fromPixelY(penY_); }
// The pen position is kept in pixels, so it stays in place on the image when the scale changes.
void PictureBox::SetCurrentX(double x) { penX_ = toPixelX(x); }
void PictureBox::SetCurrentY(double y) { penY_ = toPixelY(y); }

void PictureBox::SetBackColor(std::uint32_t color)
{
    backColor_ = color;
    // A new back colour clears the drawing: the image is refilled with it and the picture.
    resetImage(image_);
    update();
}

void PictureBox::SetDrawStyle(int style)
{
    if (style < vbSolid || style > vbInsideSolid)
        RaiseInvalidProperty();
    // Changing the style restarts the dash pattern; setting the same style keeps the phase, so a
    // run of lines continues its dashes.
    if (style != drawStyle_)
        dashPhase_ = 0;
    drawStyle_ = style;
}

void PictureBox::SetDrawWidth(int width)
{
    if (width < 1 || width > 32767)
        RaiseInvalidProperty();
    drawWidth_ = width;
}

void PictureBox::SetFillStyle(int style)
{
    if (style != vbFSSolid && style != vbFSTransparent)
        RaiseInvalidProperty();
    fillStyle_ = style;
}

void PictureBox::SetFontName(const QString &name)
{
    // An unknown font name falls back to a fixed default face instead of raising an error.
    fontName_ = IsKnownFontName(name) ? name : QStringLiteral("MS Sans Serif");
}

void PictureBox::SetFontSize(double points)
{
    if (!std::isfinite(points) || points <= 0 || points > 2160)
        RaiseInvalidProperty();
    fontSize_ = points;
}

QFont PictureBox::DrawingFont() const
{
    QFont font(ScreenFontFamily(fontName_));
    font.setPixelSize(PixelSizeOfPoints(fontSize_));
    font.setBold(fontBold_);
    font.setItalic(fontItalic_);
    font.setUnderline(fontUnderline_);
    font.setStrikeOut(fontStrikethru_);
    // Without antialiasing, each text pixel is either the fore colour or left as it was.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// ---- PictureBox: image ------------------------------------------------------------

QImage &PictureBox::image() const
{
    // The image follows the widget's size lazily: a fresh background and picture are made at the
    // new size and the old drawing is copied to its top left, so growing keeps the drawing and
    // shrinking crops it.
    if (image_.size() != size()) {
        QImage fresh;
        resetImage(fresh);
        if (!image_.isNull() && !fresh.isNull()) {
            QPainter painter(&fresh);
            painter.drawImage(0, 0, image_);
        }
        image_ = fresh;
    }
    return image_;
}

void PictureBox::resetImage(QImage &target) const
{
    // A box with no area holds a null image.
    if (width() <= 0 || height() <= 0) {
        target = QImage();
        return;
    }
    target = QImage(size(), QImage::Format_RGB32);
    // The picture is painted at the top left at its own size, over the back colour.
    target.fill(ColorOf(backColor_));
    if (!picture_.isNull()) {
        QPainter painter(&target);
        painter.drawImage(0, 0, picture_);
    }
}

QImage PictureBox::Image() const
{
    return image();
}

void PictureBox::SetPicture(const QImage &picture)
{
    // Setting or removing a picture also clears the drawing.
    picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    resetImage(image_);
    update();
}

void PictureBox::Cls()
{
    resetImage(image_);
    // The pen goes back to pixel (0, 0), which is ScaleLeft, ScaleTop in units.
    penX_ = 0;
    penY_ = 0;
    dashPhase_ = 0;
    update();
}

std::uint32_t PictureBox::penColor(std::optional<std::uint32_t> color) const
{
    return color.value_or(foreColor_);
}

struct PictureBox::Pen {
    Plotter plotter;
    bool visible;
};

PictureBox::Pen PictureBox::pen(std::uint32_t color) const
{
    const ImageSink sink(image(), ColorOf(color));
    // The plotter writes into the image at its current size and advances the box's shared
    // dashPhase_, so dashes run on from one call to the next; an invisible draw style yields a pen
    // that callers skip.
    return Pen{Plotter(sink, drawWidth_, DashOf(drawStyle_), &dashPhase_), drawStyle_ != vbInvisible};
}

// ---- PictureBox: drawing ----------------------------------------------------------

void PictureBox::Line(double x1, double y1, double x2, double y2, std::optional<std::uint32_t> color, LineBox box)
{
    const double px1 = toPixelX(x1), py1 = toPixelY(y1);
    const double px2 = toPixelX(x2), py2 = toPixelY(y2);
    if (box == LineBox::None) {
        Pen p = pen(penColor(color));
        if (p.visible)
            p.plotter.line(px1, py1, px2, py2, false);
    } else {
        drawBox(px1, py1, px2, py2, penColor(color), box);
    }
    // Visible or not, the pen moves to the second point.
    penX_ = px2;
    penY_ = py2;
    update();
}

void PictureBox::LineTo(double x, double y, std::optional<std::uint32_t> color)
{
    const double px = toPixelX(x), py = toPixelY(y);
    Pen p = pen(penColor(color));
    if (p.visible)
        p.plotter.line(penX_, penY_, px, py, false);
    penX_ = px;
    penY_ = py;
    update();
}

void PictureBox::drawBox(double x1, double y1, double x2, double y2, std::uint32_t color, LineBox box)
{
    if (!Finite(x1, y1) || !Finite(x2, y2))
        return;
    const double far = kFarAway;
    // Clamping to kFarAway keeps PixelOf in range; a side that far out cannot reach the image
    // anyway.
    const long left = PixelOf(std::clamp(std::min(x1, x2), -far, far));
    const long right = PixelOf(std::clamp(std::max(x1, x2), -far, far));
    const long top = PixelOf(std::clamp(std::min(y1, y2), -far, far));
    const long bottom = PixelOf(std::clamp(std::max(y1, y2), -far, far));
    const bool filledWithLineColour = box == LineBox::FilledBox;
    if (filledWithLineColour || fillStyle_ == vbFSSolid) {
        const QRect area = QRect(QPoint(left, top), QPoint(right, bottom)).intersected(image().rect());
        if (!area.isEmpty()) {
            QPainter painter(&image());
            painter.fillRect(area, ColorOf(filledWithLineColour ? color : fillColor_));
        }
        // A box filled with the line colour gets no separate outline.
        if (filledWithLineColour)
            return;
    }
    Pen p = pen(color);
    if (!p.visible)
        return;
    // Each side leaves out its end pixel, which is the next side's start, so every corner is set
    // once and dashes run on around the box.
    p.plotter.line(left, top, right, top, false);
    p.plotter.line(right, top, right, bottom, false);
    p.plotter.line(right, bottom, left, bottom, false);
    p.plotter.line(left, bottom, left, top, false);
    // A box of one pixel gives four empty sides, so its single pixel is set here.
    if (left == right && top == bottom)
        p.plotter.plot(left, top);
}

void PictureBox::Circle(double x, double y, double radius, std::optional<std::uint32_t> color,
                        std::optional<double> start, std::optional<double> end, std::optional<double> aspect)
{
    const double startAngle = start.value_or(0);
    const double endAngle = end.value_or(2 * kPi);
    // Both given angles are checked before anything changes, the pen included.
    if (!AngleInRange(startAngle) || !AngleInRange(endAngle))
        Raise(errInvalidCall);
    const double ratio = aspect.value_or(1.0);
    const double cx = toPixelX(x), cy = toPixelY(y);
    // The pen moves to the centre even when nothing is drawn.
    penX_ = cx;
    penY_ = cy;
    const double r = widthToPixels(radius);
    if (!Finite(cx, cy) || !std::isfinite(r) || !std::isfinite(ratio))
        return;
    const double a = std::fabs(ratio);
    // radius is measured along x and aspect is height over width, so radius 10 with aspect 2 gives
    // rx 5 and ry 10, and with aspect 0.5 gives rx 10 and ry 5.
    const Ellipse ellipse = a > 1 ? Ellipse{cx, cy, r / a, r} : Ellipse{cx, cy, r, r * a};
    // Nothing of it can reach the image.
    if (cx + ellipse.rx < -kFarAway || cx - ellipse.rx > width() + kFarAway || cy + ellipse.ry < -kFarAway ||
        cy - ellipse.ry > height() + kFarAway)
        return;

    const bool whole = !start && !end;
    const double from = std::fabs(startAngle);
    double to = std::fabs(endAngle);
    // The arc runs counter-clockwise from start to end: start 5 and end 1 become 5 to 1 + 2 pi, a
    // sweep of about 2.28 radians.
    if (to <= from)
        to += 2 * kPi;
    // A negative angle draws a radius from the centre to that end, making a pie.
    const bool pie = startAngle < 0 || endAngle < 0;
    const std::vector<QPointF> chain = ellipse.chain(from, to);

    // Only a whole ellipse or a pie is filled; a plain arc has no area.
    if (fillStyle_ == vbFSSolid && (whole || pie)) {
        QPolygonF polygon(chain.begin(), chain.end());
        if (pie)
            polygon << QPointF(cx, cy);
        QPainter painter(&image());
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorOf(fillColor_));
        // QPainter's pixel centres lie at half coordinates while the plotter rounds to whole ones,
        // so the shift lines the fill up with the outline drawn after it.
        painter.drawPolygon(polygon.translated(0.5, 0.5));
    }

    Pen p = pen(penColor(color));
    if (p.visible) {
        bool any = false;
        for (std::size_t i = 1; i < chain.size(); ++i)
            any = p.plotter.line(chain[i - 1].x(), chain[i - 1].y(), chain[i].x(), chain[i].y(), false) || any;
        // An arc needs its end pixel, since the chords leave it out; a whole ellipse ends where it
        // began, unless it is so small that no chord visited a pixel, in which case its single dot
        // is set.
        if (!whole || !any)
            p.plotter.plot(PixelOf(chain.back().x()), PixelOf(chain.back().y()));
        if (startAngle < 0)
            p.plotter.line(cx, cy, chain.front().x(), chain.front().y(), true);
        if (endAngle < 0)
            p.plotter.line(cx, cy, chain.back().x(), chain.back().y(), true);
    }
    update();
}

void PictureBox::PSet(double x, double y, std::optional<std::uint32_t> color)
{
    penX_ = toPixelX(x);
    penY_ = toPixelY(y);
    if (Finite(penX_, penY_) && drawStyle_ != vbInvisible) {
        ImageSink sink(image(), ColorOf(penColor(color)));
        // A point is never dashed; a wide pen sets a round dot.
        Plotter(sink, drawWidth_, nullptr, &dashPhase_).plot(PixelOf(penX_), PixelOf(penY_));
    }
    update();
}

long PictureBox::Point(double x, double y) const
{
    const double px = toPixelX(x), py = toPixelY(y);
    if (!Finite(px, py))
        return -1;
    const long ix = PixelOf(px), iy = PixelOf(py);
    const QImage &img = image();
    // Outside the image, or at a non-finite place, Point gives -1, never a colour.
    if (ix < 0 || iy < 0 || ix >= img.width() || iy >= img.height())
        return -1;
    return static_cast<long>(FromQColor(img.pixelColor(ix, iy)));
}

// ---- PictureBox: text -------------------------------------------------------------

namespace {

QStringList LinesOf(const QString &text)
{
    QString unified = text;
    // CR LF, CR and LF each end a line, and a text ending with one gives an empty last line: "a\n"
    // is two lines.
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

} // namespace

void PictureBox::Print(const QString &text)
{
    const QFont font = DrawingFont();
    const QFontMetrics metrics(font);
    const bool symbols = IsSymbolFontName(fontName_);
    const QStringList lines = LinesOf(text);
    QImage &target = image();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = symbols ? SymbolFontText(lines[i]) : lines[i];
        // Only the first line starts at the pen; later ones start at pixel column 0.
        const double x = i == 0 ? penX_ : 0;
        // Lines too far out, or with a non-finite pen, are not drawn but still move the pen down.
        if (!target.isNull() && Finite(x, penY_) && std::fabs(x) < kFarAway && std::fabs(penY_) < kFarAway) {
            const QPoint topLeft(PixelOf(x), PixelOf(penY_));
            QPainter painter(&target);
            painter.setFont(font);
            if (!fontTransparent_)
                painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(line), metrics.height())),
                                 ColorOf(backColor_));
            painter.setPen(ColorOf(foreColor_));
            // topLeft is the text's top; the baseline lies one ascent below it.
            painter.drawText(topLeft + QPoint(0, metrics.ascent()), line);
        }
        penY_ += metrics.height();
    }
    // The pen ends at column 0 one line below the last: Print("ab") at row 10 with 16-pixel lines
    // leaves it at (0, 26).
    penX_ = 0;
    update();
}

void PictureBox::PrintRotated(const QString &text, double degrees, const std::optional<QFont> &font)
{
    QFont used = font.value_or(DrawingFont());
    // A given font decides symbol mapping by its own family; without one, the box's font name
    // decides.
    const bool symbols = IsSymbolFontName(used.family()) || (!font && IsSymbolFontName(fontName_));
    used.setFamily(ScreenFontFamily(used.family()));
    used.setStyleStrategy(QFont::NoAntialias);
    const QString line = symbols ? SymbolFontText(text) : text;
    QImage &target = image();
    if (target.isNull() || !Finite(penX_, penY_) || !std::isfinite(degrees) || std::fabs(penX_) > kFarAway ||
        std::fabs(penY_) > kFarAway)
        return;
    const QFontMetrics metrics(used);
    QPainter painter(&target);
    painter.translate(PixelOf(penX_), PixelOf(penY_));
    // Rows grow downward, so the painter turns by the negated angle about the pen position to make
    // the angle count counter-clockwise on the screen.
    painter.rotate(-degrees);
    painter.setFont(used);
    if (!fontTransparent_)
        painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(line), metrics.height()), ColorOf(backColor_));
    painter.setPen(ColorOf(foreColor_));
    painter.drawText(QPoint(0, metrics.ascent()), line);
    // Unlike Print, this leaves the pen where it was.
    update();
}

double PictureBox::TextWidth(const QString &text) const
{
    const QFontMetrics metrics(DrawingFont());
    const bool symbols = IsSymbolFontName(fontName_);
    int widest = 0;
    for (const QString &line : LinesOf(text))
        widest = std::max(widest, metrics.horizontalAdvance(symbols ? SymbolFontText(line) : line));
    const double ppu = std::fabs(pixelsPerUnitX());
    // The widest line, in units of the current x scale; 0 when the scale has no pixels per unit.
    return ppu == 0 ? 0 : widest / ppu;
}

double PictureBox::TextHeight(const QString &text) const
{
    const QFontMetrics metrics(DrawingFont());
    const double ppu = std::fabs(pixelsPerUnitY());
    // Every line counts one font height, trailing empty lines included.
    return ppu == 0 ? 0 : LinesOf(text).size() * metrics.height() / ppu;
}

// ---- PictureBox: line controls and painting -----------------------------------------

LineControl *PictureBox::AddLine(const QString &name)
{
    // The box is the line's QObject parent and deletes it with itself.
    auto *line = new LineControl(this);
    line->setObjectName(name);
    lines_.append(line);
    update();
    return line;
}

void PictureBox::paintOverlays(QImage &target) const
{
    for (const LineControl *line : lines_) {
        if (!line->visible_ || line->style_ == 0)
            continue;
        // Each overlay line starts its dash pattern afresh and includes its end pixel, apart from
        // the box's own pen.
        long phase = 0;
        ImageSink sink(target, ColorOf(line->color_));
        // Border styles 2..5 are the dash patterns of draw styles 1..4.
        Plotter plotter(sink, line->width_, DashOf(line->style_ - 1), &phase);
        plotter.line(line->x1_, line->y1_, line->x2_, line->y2_, true);
    }
}

QImage PictureBox::VisibleImage() const
{
    // A copy, so overlays and child widgets never enter the drawing itself.
    QImage shown = image().copy();
    if (shown.isNull())
        return shown;
    paintOverlays(shown);
    for (QObject *object : children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && child->isVisibleTo(this))
            child->render(&shown, child->pos(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return shown;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), image(), area);
    // The visible line controls over it: for each, a copy of the picture
    // under its bounds gets every visible line (so crossings stay drawn) and
    // is painted there. The whole picture is never copied, so a trace that
    // moves its lines with the mouse repaints at once.
    QList<const LineControl *> shown;
    for (const LineControl *line : lines_)
        if (line->visible_ && line->style_ != 0)
            shown << line;
    for (const LineControl *line : shown) {
        // The bounds are grown by the pen width plus one, so a wide or round end stays inside the
        // patch.
        const int reach = line->width_ + 1;
        const QRect bounds = QRectF(QPointF(line->x1_, line->y1_), QPointF(line->x2_, line->y2_))
                                 .normalized()
                                 .toAlignedRect()
                                 .adjusted(-reach, -reach, reach, reach) &
                             image().rect();
        if (bounds.isEmpty())
            continue;
        QImage patch = image().copy(bounds);
        for (const LineControl *over : shown) {
            long phase = 0;
            ImageSink sink(patch, ColorOf(over->color_));
            Plotter plotter(sink, over->width_, DashOf(over->style_ - 1), &phase);
            plotter.line(over->x1_ - bounds.x(), over->y1_ - bounds.y(), over->x2_ - bounds.x(),
                         over->y2_ - bounds.y(), true);
        }
        painter.drawImage(bounds.topLeft(), patch);
    }
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    // Brings the image to the new size at once, so drawing beyond the new size is cropped now
    // rather than at the next use.
    image();
    QWidget::resizeEvent(event);
}

// ---- PictureBox: events -----------------------------------------------------------

void PictureBox::emitMouse(void (PictureBox::*signal)(int, int, double, double), int button, const QMouseEvent &event)
{
    const QPointF at = event.position();
    // The mouse position is floored to its pixel before conversion, so every point within a pixel
    // reports the same coordinates.
    emit(this->*signal)(button, ShiftOf(event.modifiers()), fromPixelX(std::floor(at.x())),
                        fromPixelY(std::floor(at.y())));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    emitMouse(&PictureBox::MouseDown, ButtonOf(*event), *event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    emitMouse(&PictureBox::MouseUp, ButtonOf(*event), *event);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    // A move reports the buttons held rather than one changed button.
    emitMouse(&PictureBox::MouseMove, ButtonsHeld(*event), *event);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    const int keyAscii = KeyAsciiOf(*event);
    // Keys with no character go to the default handling.
    if (keyAscii == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit KeyPress(keyAscii);
    event->accept();
}

} // namespace vb

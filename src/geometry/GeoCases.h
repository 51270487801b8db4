#pragma once
// The geometry calculator's cases without a window: each case takes the texts
// of the window's boxes, checks and computes, and answers with the boxes to
// write (in writing order) or with a refusal. The window writes the boxes,
// draws and shows the messages.
//
// Every case follows one scheme: read the given boxes by the leading-number
// rule ("," counts as a decimal point), check, compute everything from the
// full-precision values, and only then hand out the texts, each the value
// rounded to 5 decimals (halves to even). A number too large to read, an
// overflow, a division by zero or a root of a negative number is a failure:
// the tab's failure message, and no box changes.

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace geo {

// Box name to box text.
using Boxes = QHash<QString, QString>;
// Boxes to write, in order.
using Writes = std::vector<std::pair<QString, QString>>;

// pi and its multiples as the calculator writes them.
inline constexpr double Pi = 3.14159265358979;
inline constexpr double TwoPi = 6.28318530717958;
inline constexpr double FourPi = 12.56637061435916;
inline constexpr double RightAngle = 1.5707963267949;
// The largest side count a polygon case accepts.
inline constexpr double MaxPolygonSides = 1000000;

struct Outcome {
    enum Kind { Solved, Refused, Failed };
    Kind kind = Solved;
    // The message of a refusal or failure.
    QString message;
    // The icon of the message box (vbCritical unless a case says otherwise).
    int icon = 16;
    Writes writes;

    // The side-side-angle triangle: after the first solution is written the
    // user is asked whether to look for a second one.
    bool askSecondSolution = false;
    // The second solution (writes) or, without one, its refusal.
    std::shared_ptr<Outcome> second;

    bool solved() const { return kind == Solved; }
};

// Radians to degrees, rounded to 2 decimals.
double GeoRadToDeg(double radians);
// A result's text: the value rounded to 5 decimals.
QString Text5(double value);
// A box's number by the leading-number rule (raises on a number too large).
double ReadBox(const Boxes &boxes, const QString &name);

// The cases, by the name of the menu item (or button) that runs them:
// "mnuabc".."mnuabc4", "mnupravaB1", "mnupravbB2", "mnupravab3", "mnupravbc4",
// "mnujednaka1".."mnujednakO6", "Command31" (Euclid), "mnukrug1".."mnukrug4",
// "mnuluk1".."mnuluk6", "mnuprsten1".."mnuprsten4", "mnupoly1".."mnupoly3",
// "mnulopta1".."mnulopta6", "mnuelipsaf1".."mnuelipsaf3", "mnuElipsoid1",
// "mnuElipsoid2", "mnuElipsoidVolume", "mnufrsphere1".."mnufrsphere3",
// "mnufrcone1".."mnufrcone5", "mnuK1".."mnuK4".
Outcome Solve(const QString &caseName, const Boxes &boxes);
// Every case name Solve knows.
QStringList CaseNames();
// The failure message of the tab a case belongs to.
QString FailureMessage(const QString &caseName);

// The polygon names for 3 to 16 sides ("" otherwise).
QString Oznake(const QString &sides);

} // namespace geo

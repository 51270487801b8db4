#pragma once
// The catalogue of predefined curves behind the frame's "&Examples" menu:
// its seven groups and every entry, as data.
//
// An entry is either a caption entry (its caption is the Cartesian function
// drawn) or a curve that writes its own texts into the graph window, may set
// the power fields or change the view first, and is drawn with the plot of
// its kind. The graph window draws an entry (frmFunc::DrawExample); the frame
// builds its menu from the groups.

#include <QString>
#include <vector>

namespace CurveCatalogue {

// What a curve writes into the power fields txtY2, txtY3, txtImenilac and lblY3.
enum class PowerFields {
    Untouched,
    Reset, // "", "1", "1", "OK"
    XText, // the x text three times, then "OK"
};

// What a curve does to the view before it is drawn.
enum class Before {
    Nothing,
    Descartes, // grid step 8, then the plot area moved right by 3
    Blancmange, // grid step 177, centred
    Gamma,      // grid step 44, centred
    Stef,       // grid step 15, centred
};

struct Entry {
    int index = 0;         // the item's index in its group (from 1)
    const char *caption;   // the menu caption
    bool hidden = false;   // built but never shown
    // The member of the graph window the curve stands for ("" for a caption
    // entry, whose caption is its y text).
    const char *member = "";
    const char *yText = ""; // y, or r for a polar curve
    const char *xText = ""; // "K" for Cartesian and polar members
    PowerFields powerFields = PowerFields::Untouched;
    Before before = Before::Nothing;

    bool IsCaptionEntry() const { return member[0] == '\0'; }
    // The y text drawn: the caption of a caption entry.
    QString YText() const { return QString::fromLatin1(IsCaptionEntry() ? caption : yText); }
    QString XText() const { return QString::fromLatin1(IsCaptionEntry() ? "K" : xText); }
};

struct Group {
    const char *name;    // the sub-menu's object name ("mnuComon0")
    const char *items;   // the item array's name ("mnuComon")
    const char *caption; // "&Common Functions"
    int kind;            // 1 Cartesian, 2 parametric, 3 polar
    bool separatorBefore;
    std::vector<Entry> entries;
};

// The seven groups in menu order.
const std::vector<Group> &Groups();

// The further curves "Fish" draws after its first one: y and x texts.
struct ExtraCurve {
    const char *yText;
    const char *xText;
};
const std::vector<ExtraCurve> &FishCurves();

} // namespace CurveCatalogue

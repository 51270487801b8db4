/*
 * Checks the geometry solver case by case: geo::Solve takes a case name and a map of box names to
 * typed texts, and returns an Outcome whose solved() flag, message and ordered list of box writes
 * are compared with table rows. Two value-parameterized suites run every row of a solved table and
 * a refused table. Solved rows compare the writes as one flattened string, so the order and the
 * shown rounding both count. Separate tests cover the side-side-angle case's second solution, the
 * radians-to-degrees rounding, Oznake's names, every name from CaseNames on empty input, and the
 * summaries ResultText builds from box contents.
 */
#include "geometry/GeoCases.h"
#include "geometry/GeoResultText.h"

#include <gtest/gtest.h>

#include <QMap>

using geo::Boxes;
using geo::Outcome;

namespace {

// One solved row: the case name handed to geo::Solve, the box texts typed before solving, and the
// writes expected back. Expected texts carry at most five decimals with trailing zeros dropped,
// for example 0.6435 for the 3-4-5 angle atan(3/4) = 0.6435011, and a value that comes out whole
// appears without a point, as 3 or 25.
struct SolvedCase {
    const char *name;
    // Held in a QMap, so the givens reach the solver sorted by box name rather than in the order
    // written in the row.
    QMap<QString, QString> given;
    // Boxes written, in writing order.
    std::vector<std::pair<QString, QString>> written;
};

// Copies the row's givens into geo::Boxes entry by entry, in the QMap's ascending key order; an
// empty map, as in the refused rows written {}, yields empty Boxes.
Boxes ToBoxes(const QMap<QString, QString> &given)
{
    Boxes b;
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        b.insert(it.key(), it.value());
    return b;
}

// Renders writes as box=text pairs, each followed by one blank, so a single string comparison
// checks every box name, every text and their order together, and on failure gtest prints both
// lists whole. For {txtKD, 2}, {txtKArea, 3.14159} it gives "txtKD=2 txtKArea=3.14159 ".
std::string Describe(const geo::Writes &w)
{
    std::string s;
    for (const auto &[box, text] : w)
        s += box.toStdString() + "=" + text.toStdString() + " ";
    return s;
}

using W = std::vector<std::pair<QString, QString>>;

// Independent values: 3-4-5 (36.87 and 53.13 degrees, area 6), SSS 5, 6, 7
// (area 6 * sqrt(6)), equilateral side 2, unit circle, arc of radius 2 and 90
// degrees, ring of radii 3 and 2, hexagon of side 1, Euclid's m = n = 1.
const SolvedCase kSolved[] = {
    {"mnuabc", {{"txtta", "3"}, {"txttb", "4"}, {"txttc", "5"}},
     W{{"txtta1", "0.6435"}, {"txttb1", "0.9273"}, {"txttc1", "1.5708"}, {"txtts", "6"}, {"txttarea", "6"},
       {"txttobim", "12"}, {"txttha", "4"}, {"txtthb", "3"}, {"txtthc", "2.4"}, {"txttRv", "2.5"}, {"txtRm", "1"}}},
    {"mnuabc", {{"txtta", "5"}, {"txttb", "6"}, {"txttc", "7"}},
     W{{"txtta1", "0.77519"}, {"txttb1", "0.99696"}, {"txttc1", "1.36944"}, {"txtts", "9"}, {"txttarea", "14.69694"},
       {"txttobim", "18"}, {"txttha", "5.87878"}, {"txtthb", "4.89898"}, {"txtthc", "4.19913"},
       {"txttRv", "3.57217"}, {"txtRm", "1.63299"}}},
    {"mnuabc2", {{"txtta", "1"}, {"txttb1", "1.0471975511966"}, {"txttc1", "1.0471975511966"}},
     W{{"txtta1", "1.0472"}, {"txttb", "1"}, {"txttc", "1"}, {"txtts", "1.5"}, {"txttarea", "0.43301"},
       {"txttobim", "3"}, {"txttha", "0.86603"}, {"txtthb", "0.86603"}, {"txtthc", "0.86603"},
       {"txttRv", "0.57735"}, {"txtRm", "0.28868"}}},
    {"mnuabc3", {{"txttb", "4"}, {"txttc", "5"}, {"txtta1", "0.643501108793284"}},
     W{{"txttb1", "0.9273"}, {"txttc1", "1.5708"}, {"txtta", "3"}, {"txtts", "6"}, {"txttarea", "6"},
       {"txttobim", "12"}, {"txttha", "4"}, {"txtthb", "3"}, {"txtthc", "2.4"}, {"txttRv", "2.5"}, {"txtRm", "1"}}},
    {"mnupravbc4", {{"txttb", "3"}, {"txttc", "4"}},
     W{{"txtta1", "1.5708"}, {"txttb1", "0.6435"}, {"txttc1", "0.9273"}, {"txtta", "5"}, {"txtts", "6"},
       {"txttarea", "6"}, {"txttobim", "12"}, {"txttha", "2.4"}, {"txtthb", "4"}, {"txtthc", "3"},
       {"txttRv", "2.5"}, {"txtRm", "1"}}},
    {"mnupravab3", {{"txtta", "5"}, {"txttb", "3"}},
     W{{"txtta1", "1.5708"}, {"txttb1", "0.6435"}, {"txttc1", "0.9273"}, {"txttc", "4"}, {"txtts", "6"},
       {"txttarea", "6"}, {"txttobim", "12"}, {"txttha", "2.4"}, {"txtthb", "4"}, {"txtthc", "3"},
       {"txttRv", "2.5"}, {"txtRm", "1"}}},
    {"mnujednaka1", {{"txtta", "2"}},
     W{{"txttb", "2"}, {"txttc", "2"}, {"txtts", "3"}, {"txttarea", "1.73205"}, {"txttobim", "6"},
       {"txttha", "1.73205"}, {"txtthb", "1.73205"}, {"txtthc", "1.73205"}, {"txttRv", "1.1547"}, {"txtRm", "0.57735"}}},
    {"mnujednakR3", {{"txttRv", "2"}},
     W{{"txtta", "3.4641"}, {"txttb", "3.4641"}, {"txttc", "3.4641"}, {"txtts", "5.19615"}, {"txttarea", "5.19615"},
       {"txttobim", "10.3923"}, {"txttha", "3"}, {"txtthb", "3"}, {"txtthc", "3"}, {"txttRv", "2"}, {"txtRm", "1"}}},
    {"mnujednakP5", {{"txttarea", "10"}},
     W{{"txtta", "4.80562"}, {"txttb", "4.80562"}, {"txttc", "4.80562"}, {"txtts", "7.20843"}, {"txttobim", "14.41687"},
       {"txttha", "4.16179"}, {"txtthb", "4.16179"}, {"txtthc", "4.16179"}, {"txttRv", "2.77453"}, {"txtRm", "1.38726"}}},
    {"mnujednakh2", {{"txttha", "3"}},
     W{{"txtta", "3.4641"}, {"txttb", "3.4641"}, {"txttc", "3.4641"}, {"txtts", "5.19615"}, {"txttarea", "5.19615"},
       {"txttobim", "10.3923"}, {"txtthb", "3"}, {"txtthc", "3"}, {"txttRv", "2"}, {"txtRm", "1"}}},
    {"Command31", {{"txtecm", "9"}, {"txtecn", "16"}},
     W{{"txteca", "25"}, {"txtecb", "15"}, {"txtecc", "20"}, {"txtech", "12"}, {"txtP1", "150"}, {"txtO1", "60"}}},
    {"Command31", {{"txtecm", "1"}, {"txtecn", "1"}},
     W{{"txteca", "2"}, {"txtecb", "1.41421"}, {"txtecc", "1.41421"}, {"txtech", "1"}, {"txtP1", "1"}, {"txtO1", "4.82843"}}},
    {"Command31", {{"txtecm", "1"}, {"txtecn", "1000"}},
     W{{"txteca", "1001"}, {"txtecb", "31.63858"}, {"txtecc", "1000.49988"}, {"txtech", "31.62278"},
       {"txtP1", "15827.19969"}, {"txtO1", "2033.13846"}}},
    {"mnukrug1", {{"txtKR", "1"}}, W{{"txtKD", "2"}, {"txtKArea", "3.14159"}, {"txtKobim", "6.28319"}}},
    {"mnukrug1", {{"txtKR", "12cm"}}, W{{"txtKD", "24"}, {"txtKArea", "452.38934"}, {"txtKobim", "75.39822"}}},
    {"mnukrug1", {{"txtKR", "0,5"}}, W{{"txtKD", "1"}, {"txtKArea", "0.7854"}, {"txtKobim", "3.14159"}}},
    {"mnukrug3", {{"txtKArea", "3.14159265358979"}}, W{{"txtKD", "2"}, {"txtKR", "1"}, {"txtKobim", "6.28319"}}},
    {"mnukrug4", {{"txtKobim", "6.28318530717958"}}, W{{"txtKR", "1"}, {"txtKD", "2"}, {"txtKArea", "3.14159"}}},
    {"mnuluk1", {{"txtKR", "2"}, {"txtKFi", "1.5707963267949"}},
     W{{"txtKD", "4"}, {"txtKArea", "3.14159"}, {"txtKobim", "3.14159"}}},
    {"mnuluk2", {{"txtKArea", "1"}, {"txtKR", "1"}}, W{{"txtKFi", "2"}, {"txtKD", "2"}, {"txtKobim", "2"}}},
    {"mnuluk6", {{"txtKArea", "3.14159265358979"}, {"txtKobim", "3.14159265358979"}},
     W{{"txtKFi", "1.5708"}, {"txtKD", "4"}, {"txtKR", "2"}}},
    {"mnuprsten1", {{"txtKR", "3"}, {"txtKrmalo", "2"}},
     W{{"txtKD", "6"}, {"txtKArea", "15.70796"}, {"txtKobim", "31.41593"}}},
    {"mnuprsten2", {{"txtKRR", "1"}, {"txtKobim", "31.4159265358979"}},
     W{{"txtKArea", "15.70796"}, {"txtKD", "6"}, {"txtKR", "3"}, {"txtKrmalo", "2"}}},
    // R + r = R - r = 1: an inner radius of 0, the ring a disc.
    {"mnuprsten2", {{"txtKRR", "1"}, {"txtKobim", "6.28318530717958"}},
     W{{"txtKArea", "3.14159"}, {"txtKD", "2"}, {"txtKR", "1"}, {"txtKrmalo", "0"}}},
    {"mnuprsten3", {{"txtKRR", "5"}, {"txtKArea", "15.707963267949"}},
     W{{"txtKobim", "31.41593"}, {"txtKD", "6"}, {"txtKR", "3"}, {"txtKrmalo", "2"}}},
    {"mnuprsten4", {{"txtKobim", "31.4159265358979"}, {"txtKArea", "15.707963267949"}},
     W{{"txtKD", "6"}, {"txtKR", "3"}, {"txtKrmalo", "2"}}},
    {"mnupoly1", {{"txtPN", "6"}, {"txtPA", "1"}},
     W{{"txtPFi", "60"}, {"txtPalfa", "120"}, {"txtPR", "1"}, {"txtPNd", "9"}, {"txtPH", "0.86603"},
       {"txtPArea", "2.59808"}, {"txtPobim", "6"}, {"txtpSuma", "720"}, {"txtPodnos", "3"}}},
    {"mnupoly1", {{"txtPN", "3"}, {"txtPA", "1"}},
     W{{"txtPFi", "120"}, {"txtPalfa", "60"}, {"txtPR", "0.57735"}, {"txtPNd", "0"}, {"txtPH", "0.28868"},
       {"txtPArea", "0.43301"}, {"txtPobim", "3"}, {"txtpSuma", "180"}, {"txtPodnos", "2.59808"}}},
    {"mnupoly2", {{"txtPN", "5"}, {"txtPR", "1"}},
     W{{"txtPFi", "72"}, {"txtPalfa", "108"}, {"txtPA", "1.17557"}, {"txtPNd", "5"}, {"txtPH", "0.80902"},
       {"txtPArea", "2.37764"}, {"txtPobim", "5.87785"}, {"txtpSuma", "540"}, {"txtPodnos", "2.93893"}}},
    {"mnupoly3", {{"txtPN", "4"}, {"txtPH", "1"}},
     W{{"txtPFi", "90"}, {"txtPalfa", "90"}, {"txtPA", "2"}, {"txtPR", "1.41421"}, {"txtPNd", "2"}, {"txtPH", "1"},
       {"txtPArea", "4"}, {"txtPobim", "8"}, {"txtpSuma", "360"}, {"txtPodnos", "2.82843"}}},
    {"mnulopta1", {{"txtSR", "1"}},
     W{{"txtSD", "2"}, {"txtSArea", "12.56637"}, {"txtSzap", "4.18879"}, {"txtSK1", "0.33333"}, {"txtSK2", "3"}}},
    {"mnulopta2", {{"txtSD", "2"}},
     W{{"txtSR", "1"}, {"txtSArea", "12.56637"}, {"txtSzap", "4.18879"}, {"txtSK1", "0.33333"}, {"txtSK2", "3"}}},
    {"mnulopta4", {{"txtSzap", "4.18879020478639"}},
     W{{"txtSR", "1"}, {"txtSD", "2"}, {"txtSArea", "12.56637"}, {"txtSK1", "0.33333"}, {"txtSK2", "3"}}},
    {"mnulopta5", {{"txtSK1", "1"}},
     W{{"txtSR", "3"}, {"txtSD", "6"}, {"txtSArea", "113.09734"}, {"txtSzap", "113.09734"}, {"txtSK2", "1"}}},
    {"mnulopta6", {{"txtSK2", "3"}},
     W{{"txtSR", "1"}, {"txtSD", "2"}, {"txtSArea", "12.56637"}, {"txtSzap", "4.18879"}, {"txtSK1", "0.33333"}}},
    // Ramanujan's perimeter: exact for a circle, 9.68845 (exactly 9.6884482205...) for a = 2b.
    {"mnuelipsaf1", {{"txtRe1", "2"}, {"txtRe2", "1"}}, W{{"txtELaREA", "6.28319"}, {"txtEvolume", "9.68845"}}},
    {"mnuelipsaf1", {{"txtRe1", "1"}, {"txtRe2", "1"}}, W{{"txtELaREA", "3.14159"}, {"txtEvolume", "6.28319"}}},
    {"mnuelipsaf2", {{"txtELaREA", "6.28318530717958"}, {"txtRe1", "1"}},
     W{{"txtEvolume", "9.68845"}, {"txtRe2", "2"}}},
    {"mnuElipsoidVolume", {{"txtRe1", "1"}, {"txtRe2", "2"}, {"txtRe3", "3"}}, W{{"txtEvolume", "25.13274"}}},
    {"mnuElipsoid1", {{"txtRe1", "3"}, {"txtRe2", "2"}}, W{{"txtELaREA", "67.67287"}}},
    {"mnuElipsoid2", {{"txtRe1", "3"}, {"txtRe2", "2"}}, W{{"txtELaREA", "89.00074"}}},
    {"mnufrsphere1", {{"txtFR", "2"}, {"txtFH", "1"}}, W{{"txtFArea", "12.56637"}}},
    {"mnufrsphere1", {{"txtFR", "2"}, {"txtFH", "4"}}, W{{"txtFArea", "50.26548"}}},
    {"mnufrsphere2", {{"txtFArea", "12.5663706143592"}, {"txtFR", "2"}}, W{{"txtFH", "1"}}},
    {"mnufrsphere3", {{"txtFArea", "12.5663706143592"}, {"txtFH", "1"}}, W{{"txtFR", "2"}}},
    {"mnufrcone1", {{"txtFR", "3"}, {"txtFH", "4"}, {"txtFA", "2"}}, W{{"txtFArea", "35.34292"}, {"txtFQ", "1.5"}}},
    {"mnufrcone2", {{"txtFR", "3"}, {"txtFQ", "1.5"}, {"txtFA", "2"}}, W{{"txtFArea", "35.34292"}, {"txtFH", "4"}}},
    {"mnufrcone4", {{"txtFR", "3"}, {"txtFQ", "1.5"}, {"txtFA", "2"}}, W{{"txtFArea", "35.34292"}, {"txtFH", "4"}}},
    {"mnufrcone3", {{"txtFR", "3"}, {"txtFQ", "1.5"}, {"txtFH", "4"}}, W{{"txtFArea", "35.34292"}, {"txtFA", "2"}}},
    {"mnufrcone5", {{"txtFH", "4"}, {"txtFQ", "1.5"}, {"txtFA", "2"}}, W{{"txtFR", "3"}, {"txtFArea", "35.34292"}}},
    {"mnuK1", {{"txtCR", "3"}, {"txtCH", "4"}},
     W{{"txtCa", "5"}, {"txtCFi", "36.87"}, {"txtCB", "28.27433"}, {"txtCS", "47.12389"}, {"txtCV", "37.69911"}}},
    {"mnuK2", {{"txtCa", "5"}, {"txtCH", "4"}},
     W{{"txtCR", "3"}, {"txtCFi", "36.87"}, {"txtCB", "28.27433"}, {"txtCS", "47.12389"}, {"txtCV", "37.69911"}}},
    {"mnuK3", {{"txtCa", "5"}, {"txtCR", "3"}},
     W{{"txtCH", "4"}, {"txtCFi", "36.87"}, {"txtCB", "28.27433"}, {"txtCS", "47.12389"}, {"txtCV", "37.69911"}}},
    {"mnuK4", {{"txtCB", "10"}, {"txtCH", "5"}},
     W{{"txtCR", "1.78412"}, {"txtCa", "5.30878"}, {"txtCFi", "19.64"}, {"txtCS", "29.75564"}, {"txtCV", "16.66667"}}},
};

// Value-parameterized fixture with no state of its own; GetParam() hands each test one kSolved
// row.
class SolvedCases : public ::testing::TestWithParam<SolvedCase> {};

TEST_P(SolvedCases, WriteTheResultsInOrder)
{
    const SolvedCase &c = GetParam();
    // The case name is Latin-1 text; ToBoxes turns the row's map into the Boxes the solver reads.
    const Outcome o = geo::Solve(QString::fromLatin1(c.name), ToBoxes(c.given));
    // Stops the row here when the solver refuses, printing its message, so the write comparison
    // below is not reported as a second, less telling failure.
    ASSERT_TRUE(o.solved()) << c.name << ": " << o.message.toStdString();
    // Describe is applied to both sides, so the row's W list must name the same boxes in the same
    // order the solver writes them, including a box that echoes a given, as txttRv in the
    // mnujednakR3 row and txtPH in the mnupoly3 row.
    EXPECT_EQ(Describe(o.writes), Describe(c.written)) << c.name;
}

// Registers one test per kSolved row under the Geometry prefix; gtest numbers instances by row
// index, so the streamed case name is what identifies a failing row among several sharing a name.
INSTANTIATE_TEST_SUITE_P(Geometry, SolvedCases, ::testing::ValuesIn(kSolved));

// One refused row: case name, givens, and the exact message expected. The message is compared byte
// for byte, so blanks, punctuation and every letter must match the solver's text as it stands,
// including the double blanks some messages carry.
struct RefusedCase {
    const char *name;
    QMap<QString, QString> given;
    const char *message;
};

// Bad input: the tab's message and nothing to write.
const RefusedCase kRefused[] = {
    {"mnuabc", {{"txtta", "1"}, {"txttb", "2"}, {"txttc", "10"}}, "Check selected values."},
    {"mnuabc", {{"txtta", "1"}, {"txttb", "2"}, {"txttc", "3"}}, "Check selected values."},
    {"mnuabc", {{"txtta", "-3"}, {"txttb", "4"}, {"txttc", "5"}}, "Check selected values."},
    {"mnuabc", {{"txtta", "1E400"}, {"txttb", "4"}, {"txttc", "5"}}, "Check selected values."},
    {"mnuabc", {{"txtta", "abc"}, {"txttb", "4"}, {"txttc", "5"}}, "Check selected values."},
    {"mnuabc", {}, "Check selected values."},
    {"mnuabc2", {{"txtta", "1"}, {"txttb1", "2"}, {"txttc1", "2"}}, "Check values for angles."},
    {"mnuabc3", {{"txttb", "4"}, {"txttc", "5"}, {"txtta1", "0"}}, "Check selected values."},
    {"mnuabc3", {{"txttb", "4"}, {"txttc", "5"}, {"txtta1", "3.2"}}, "Check values for angles."},
    {"mnuabc4", {{"txtta", "5"}, {"txttb", "8"}, {"txtta1", "1.5707963267949"}},
     " A = 90. Select option for Rectangular triangle."},
    {"mnuabc4", {{"txtta", "1"}, {"txttb", "8"}, {"txtta1", "0.5"}},
     "Solution not found. Check if: (b/a) * Sin(A) <= 1."},
    {"mnuabc4", {{"txtta", "5"}, {"txttb", "8"}, {"txtta1", "2.5"}}, "Must be: a > b. Check values for a, b A."},
    {"mnuabc4", {{"txtta", "5"}, {"txttb", "5"}, {"txtta1", "2"}}, "Check values for angles."},
    {"mnupravaB1", {{"txtta", "5"}, {"txttb1", "1.5708"}}, "Invalid input: B < pi/2  required."},
    {"mnupravbB2", {{"txttb", "5"}, {"txttb1", "1.6"}}, "Invalid input: B < pi/2 required."},
    {"mnupravbB2", {{"txttb", "5"}, {"txttb1", "0"}}, "Check selected values."},
    {"mnupravab3", {{"txtta", "5"}, {"txttb", "5"}}, "Invalid input: a > b required."},
    {"mnupravbc4", {{"txttb", "3"}, {"txttc", "0"}}, "Check selected values."},
    {"mnujednaka1", {{"txtta", "-2"}}, "Check selected values."},
    {"mnujednaka1", {{"txtta", "1E200"}}, "Check selected values."},
    {"mnujednakO6", {{"txttobim", "-3"}}, "Ivalid input. Perimeter > 0."},
    {"mnujednakP5", {{"txttarea", "-1"}}, "Ivalid input. Area > 0."},
    {"Command31", {{"txtecm", "0"}, {"txtecn", "5"}}, "Invalid input: m, n > 0  required."},
    {"Command31", {{"txtecm", "1E400"}, {"txtecn", "5"}}, "Invalid input: m, n > 0  required."},
    {"mnukrug1", {{"txtKR", ""}}, "Invalid input: R > 0 required."},
    {"mnukrug3", {{"txtKArea", "-1"}}, "Invalid input: S > 0 required."},
    {"mnukrug1", {{"txtKR", "1E400"}}, "Solution not found. Check data."},
    {"mnukrug1", {{"txtKR", "1E200"}}, "Solution not found. Check data."},
    {"mnuluk1", {{"txtKR", "1"}, {"txtKFi", "6.28318530717958"}}, "Invalid input."},
    {"mnuluk1", {{"txtKR", "-1"}, {"txtKFi", "1"}}, "Invalid input."},
    {"mnuluk1", {{"txtKR", "1"}, {"txtKFi", "90"}}, "Invalid input."},
    {"mnuluk5", {{"txtKobim", "10"}, {"txtKR", "1"}}, "Invalid input. Check values for S, L."},
    {"mnuprsten1", {{"txtKR", "2"}, {"txtKrmalo", "2"}}, "Invalid input: R > r > 0  required."},
    {"mnuprsten1", {{"txtKR", "2"}, {"txtKrmalo", ""}}, "Invalid input: R > r > 0  required."},
    // Values that are all positive but make the inner radius negative.
    {"mnuprsten2", {{"txtKRR", "3"}, {"txtKobim", "6.28318530717958"}}, "Check values for R, r."},
    {"mnuprsten3", {{"txtKRR", "1"}, {"txtKArea", "100"}}, "Check values for R, r."},
    {"mnuprsten4", {{"txtKobim", "1"}, {"txtKArea", "100"}}, "Check values for R, r."},
    {"mnuprsten2", {{"txtKRR", "0"}, {"txtKobim", "6.28318530717958"}}, "Invalid input: R-r, P > 0  required."},
    {"mnuprsten3", {{"txtKRR", "1"}, {"txtKArea", "-100"}}, "Invalid input: R+r, S > 0  required."},
    {"mnuprsten4", {{"txtKobim", ""}, {"txtKArea", "100"}}, "Invalid input: S, P > 0  required"},
    {"mnupoly1", {{"txtPN", "2"}, {"txtPA", "1"}}, "Invalid input: n >= 3, a > 0  required."},
    {"mnupoly1", {{"txtPN", "2.5"}, {"txtPA", "1"}}, "Invalid input: n >= 3, a > 0  required."},
    {"mnupoly1", {{"txtPN", "3.5"}, {"txtPA", "1"}}, "Invalid input: n >= 3, a > 0  required."},
    {"mnupoly1", {{"txtPN", "1000000000"}, {"txtPA", "1"}}, "Invalid input: n >= 3, a > 0  required."},
    {"mnupoly2", {{"txtPN", "6"}, {"txtPR", "0"}}, "Invalid input: n >= 3, R > 0  required."},
    {"mnupoly1", {{"txtPN", "5"}, {"txtPA", "1E400"}}, "Invalid input."},
    {"mnupoly1", {{"txtPN", "5"}, {"txtPA", "1E200"}}, "Invalid input."},
    {"mnulopta1", {{"txtSR", "-2"}}, "Invalid input:  R > 0 required."},
    {"mnulopta6", {{"txtSK2", "abc"}}, "Invalid input: S/V > 0 required."},
    {"mnulopta1", {{"txtSR", "1E200"}}, "Solution not found. Check data."},
    {"mnulopta1", {{"txtSR", "1E-200"}}, "Solution not found. Check data."},
    {"mnuelipsaf3", {{"txtRe2", "1"}}, "Ivalid input."},
    {"mnuElipsoidVolume", {{"txtRe1", "-3"}, {"txtRe2", "2"}, {"txtRe3", "1"}}, "Invalid input: R = 0  required."},
    {"mnuElipsoidVolume", {{"txtRe1", "3"}, {"txtRe2", "2"}}, "Invalid input: R = 0  required."},
    {"mnuElipsoid1", {{"txtRe1", "2"}, {"txtRe2", "2"}}, "Invalid input: R > 0, R1 > R2  required."},
    {"mnuElipsoid2", {{"txtRe1", "2"}, {"txtRe2", "3"}}, "Invalid input: R > 0, R1 > R2 required."},
    {"mnuElipsoidVolume", {{"txtRe1", "1E200"}, {"txtRe2", "1E200"}, {"txtRe3", "1E200"}}, "Check selected values."},
    {"mnufrsphere1", {{"txtFR", "2"}, {"txtFH", "4.1"}}, "Ivalid input. 2R > H > 0."},
    {"mnufrsphere2", {{"txtFArea", "100"}, {"txtFR", "1"}}, "Ivalid input. Check values for S, R."},
    {"mnufrcone1", {{"txtFR", "3"}, {"txtFH", "4"}, {"txtFA", "5"}}, "Ivalid input."},
    {"mnufrcone2", {{"txtFR", "3"}, {"txtFQ", "3"}, {"txtFA", "2"}}, "Check selected values."},
    {"mnufrcone5", {{"txtFH", "4"}, {"txtFQ", "1"}, {"txtFA", "4"}}, "Check selected values."},
    {"mnuK1", {{"txtCH", "4"}}, "Invalid input: R > 0, H > 0 required."},
    {"mnuK2", {{"txtCa", "4"}, {"txtCH", "4"}}, "Invalid input: a > H > 0 required."},
    {"mnuK2", {{"txtCa", "3"}, {"txtCH", "4"}}, "Invalid input: a > H > 0 required."},
    {"mnuK3", {{"txtCa", "3"}, {"txtCR", "4"}}, "Invalid input: a > R > 0 required."},
    {"mnuK4", {{"txtCB", "0"}, {"txtCH", "4"}}, "Invalid input: B > 0, H > 0 required."},
    {"mnuK1", {{"txtCR", "1E200"}, {"txtCH", "1"}}, "Invalid input."},
    {"mnuK1", {{"txtCR", "1E400"}, {"txtCH", "1"}}, "Invalid input."},
};

class RefusedCases : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCases, ShowTheTabsMessageAndWriteNothing)
{
    const RefusedCase &c = GetParam();
    // Rows include degenerate input as well as impossible input: sides 1, 2, 3 make a flat
    // triangle, 1E400 overflows a double, abc is not a number, and an empty map gives no sides.
    // Each must come back as an Outcome carrying the tab's message.
    const Outcome o = geo::Solve(QString::fromLatin1(c.name), ToBoxes(c.given));
    EXPECT_FALSE(o.solved()) << c.name;
    EXPECT_EQ(o.message.toStdString(), c.message) << c.name;
    // A refusal must leave the writes list empty, so a case that fails after computing some values
    // must not hand any of them back.
    EXPECT_TRUE(o.writes.empty());
}

INSTANTIATE_TEST_SUITE_P(Geometry, RefusedCases, ::testing::ValuesIn(kRefused));

TEST(GeometryCases, SideSideAngleOffersTheSecondSolution)
{
    // Side-side-angle with a = 5, b = 8, A = 0.5 rad: sin B = 8 sin 0.5 / 5 = 0.76708, so B =
    // 0.87428 and C = pi - 0.5 - 0.87428 = 1.76731, the first two writes.
    const Outcome o = geo::Solve("mnuabc4", {{"txtta", "5"}, {"txttb", "8"}, {"txtta1", "0.5"}});
    ASSERT_TRUE(o.solved());
    EXPECT_EQ(o.writes[0].second, "0.87428");
    EXPECT_EQ(o.writes[1].second, "1.76731");
    // Since sin B < 1, the obtuse angle B' = pi - 0.87428 = 2.26731 also fits, leaving C' =
    // 0.37428. The outcome flags the question and carries that triangle in second, which is
    // dereferenced only after the flag holds.
    ASSERT_TRUE(o.askSecondSolution);
    ASSERT_TRUE(o.second->solved());
    EXPECT_EQ(o.second->writes[0].second, "2.26731");
    EXPECT_EQ(o.second->writes[1].second, "0.37428");

    // With a = 8, b = 5 the same angle gives sin B of about 0.2996 and B of about 0.3043, and B'
    // of about 2.837 plus A exceeds pi, so no second triangle exists; the question is still
    // flagged, and second carries only its message.
    const Outcome none = geo::Solve("mnuabc4", {{"txtta", "8"}, {"txttb", "5"}, {"txtta1", "0.5"}});
    ASSERT_TRUE(none.askSecondSolution);
    EXPECT_EQ(none.second->message, "2nd solution not found.");
}

TEST(GeometryCases, SideSideAngleWithARightAngleAtBIsSolvedAndStillAsks)
{
    // b sin A = a: sin B = 1, the triangle with B = 90 degrees; the second
    // solution asked for is the same triangle.
    const Outcome o = geo::Solve("mnuabc4", {{"txtta", "1"}, {"txttb", "2"}, {"txtta1", "0.523598775598299"}});
    // Here b sin A = 2 sin(pi/6) = 1 = a, so (b/a) sin A is exactly 1, the limit the refused row's
    // message allows, and the case solves.
    ASSERT_TRUE(o.solved()) << o.message.toStdString();
    // The first write is B = pi/2, shown as 1.5708, and the third is c = sqrt(b^2 - a^2) = sqrt(3)
    // = 1.73205, with b as the hypotenuse.
    EXPECT_EQ(o.writes[0], std::make_pair(QString("txttb1"), QString("1.5708")));
    EXPECT_EQ(o.writes[2], std::make_pair(QString("txttc"), QString("1.73205")));
    ASSERT_TRUE(o.askSecondSolution);
    ASSERT_TRUE(o.second->solved());
    // Because pi - pi/2 = pi/2, the offered second triangle is the first one, and its writes must
    // equal the first's pair for pair.
    EXPECT_EQ(o.second->writes, o.writes);
}

TEST(GeometryCases, RadiansToDegreesRoundToTwoDecimals)
{
    // Degrees are compared with EXPECT_EQ on doubles, so the rounded result must be exactly the
    // double of the literal. 1 rad is 57.2958 degrees and rounds to 57.3, 1.0472 rad is 60.0002
    // and rounds to 60, and -1.5708 keeps its sign as -90.
    EXPECT_EQ(geo::GeoRadToDeg(3.14159265358979), 180);
    EXPECT_EQ(geo::GeoRadToDeg(1), 57.3);
    EXPECT_EQ(geo::GeoRadToDeg(1.0472), 60);
    EXPECT_EQ(geo::GeoRadToDeg(-1.5708), -90);
    EXPECT_EQ(geo::GeoRadToDeg(0), 0);
}

TEST(GeometryCases, PolygonNames)
{
    // The argument is the count as text: 3, 6 and 16 are named, while 20, an empty text and 1E400,
    // which overflows, all give an empty name rather than an error.
    EXPECT_EQ(geo::Oznake("3"), "TRIANGLE");
    EXPECT_EQ(geo::Oznake("6"), "HEXAGON");
    EXPECT_EQ(geo::Oznake("16"), "HEXAKADECAGON");
    EXPECT_EQ(geo::Oznake("20"), "");
    EXPECT_EQ(geo::Oznake(""), "");
    EXPECT_EQ(geo::Oznake("1E400"), "");
}

TEST(GeometryCases, EveryCaseAnswersEmptyBoxesWithoutWriting)
{
    // Each name CaseNames lists is tried with no boxes at all. None may solve, and each must
    // explain itself with a non-empty message, so a newly listed case needs a refusal path for
    // empty input.
    for (const QString &name : geo::CaseNames()) {
        const Outcome o = geo::Solve(name, {});
        EXPECT_FALSE(o.solved()) << name.toStdString();
        EXPECT_FALSE(o.message.isEmpty()) << name.toStdString();
    }
}

// ---- result text -------------------------------------------------------------------

TEST(GeometryResultText, CircleArcAndRing)
{
    // ResultText's second argument picks the variant within a kind: for Circle, 0 gives the circle
    // summary, 1 the arc with its Angle line taken from txtKFi, and 2 the ring. Each line ends in
    // \r\n.
    Boxes b{{"txtKR", "1"}, {"txtKD", "2"}, {"txtKobim", "6.28319"}, {"txtKArea", "3.14159"}};
    EXPECT_EQ(geo::ResultText("Circle", 0, b), "Circle: R = 1 D = 2\r\nP = 6.28319 S = 3.14159\r\n");
    b.insert("txtKFi", "1");
    EXPECT_EQ(geo::ResultText("Circle", 1, b),
              "Arc: R = 1 D = 2\r\nAngle = 1 S = 3.14159\r\nP = 6.28319 S = 3.14159\r\n");
    Boxes ring{{"txtKR", "5"}, {"txtKRR", "8"}, {"txtKrmalo", "3"}};
    // For the ring, the txtKRR value gets a label of its own: here 8 = 5 + 3 is shown as (R + r)
    // and 2 = 5 - 3 as (R - r), while an empty box drops the part and leaves r alone on its line.
    EXPECT_TRUE(geo::ResultText("Circle", 2, ring).contains("\r\nr = 3  (R + r) = 8\r\n"));
    ring["txtKRR"] = "2";
    EXPECT_TRUE(geo::ResultText("Circle", 2, ring).contains("\r\nr = 3  (R - r) = 2\r\n"));
    ring["txtKRR"] = "";
    EXPECT_TRUE(geo::ResultText("Circle", 2, ring).contains("\r\nr = 3\r\n"));
}

TEST(GeometryResultText, EmptyBoxesNeverFail)
{
    // Missing boxes print as nothing after "= ", with the labels and line breaks kept, so a
    // summary can be built before anything is solved.
    EXPECT_EQ(geo::ResultText("Circle", 0, {}), "Circle: R =  D = \r\nP =  S = \r\n");
    // Triangle angles are read as radians and shown in degrees, 1.0472 as 60; 1E400 is shown as
    // typed, and absent angles are shown as 0.
    const QString triangle = geo::ResultText("Triangle", 0, {{"txtta1", "1.0472"}, {"txttb1", "1.0472"},
                                                             {"txttc1", "1E400"}});
    EXPECT_TRUE(triangle.contains("\r\nA = 60 B = 60 C = 1E400\r\n")) << triangle.toStdString();
    EXPECT_TRUE(geo::ResultText("Triangle", 0, {}).contains("\r\nA = 0 B = 0 C = 0\r\n"));
    // The polygon's title is Oznake's name for txtPN; for 20, which has no name, the line starts
    // with the bare colon.
    EXPECT_TRUE(geo::ResultText("Polygon", 0, {{"txtPN", "6"}}).startsWith("HEXAGON:  N = 6 a = "));
    EXPECT_TRUE(geo::ResultText("Polygon", 0, {{"txtPN", "20"}}).startsWith(":  N = 20"));
    // A kind ResultText does not know yields an empty string.
    EXPECT_EQ(geo::ResultText("Nothing", 0, {}), "");
}

} // namespace

/*
 * Holds two fixed tables of constants for the evaluator's menus. Each entry is a caption, a value
 * written as the evaluator reads it, and a note on where the value comes from. ConstantsAJ and
 * ConstantsMS hand the two tables out as read-only spans in menu order. Every field points to a
 * string literal, so the entries need no setup and are never released.
 */
#include "calculators/PhysicalConstants.h"

// Values: CODATA 2022 recommended values; exact values of the SI (2019) and
// of the IAU where a constant is defined; magnetic moments and charge-to-mass
// ratios as magnitudes. Units are those of the captions (SI).

namespace PhysicalConstants {

namespace {

// The two source notes most entries share. A derived exact constant carries its own note instead,
// naming the formula it was computed from.
constexpr const char *Codata = "CODATA 2022";
constexpr const char *Exact = "exact (SI 2019)";

// Entries appear in the "Constants A - J" menu in this order. Powers of ten are written *10^(n)
// and not as exponent notation, because the value text goes into "Value for X:" for the evaluator
// to read.
const Constant aToJ[] = {
    {"Astronomical unit", "149597870700", "IAU 2012, exact"},
    {"Atomic mass unit", "1.66053906892*10^(-27)", Codata},
    {"Avogadro's constant", "6.02214076*10^(23)", Exact},
    {"Average radius of Earth (m)", "6371008.7714", "IUGG mean radius R1"},
    {"Bohr magneton", "9.2740100657*10^(-24)", Codata},
    {"Bohr radius", "5.29177210544*10^(-11)", Codata},
    {"Boltzmann constant (J/K)", "1.380649*10^(-23)", Exact},
    {"Celsius temperature", "273.15", "exact (0 degrees Celsius in kelvin)"},
    {"Compton wavelength of the electron", "2.42631023538*10^(-12)", Codata},
    {"Compton wavelength of the proton", "1.3214098536*10^(-15)", Codata},
    {"Coulomb constant", "8987551786.2", Codata},
    {"Dielectric permittivity", "8.8541878188*10^(-12)", Codata},
    {"Electron charge/mass ratio", "175882000838", Codata},
    {"Electron magnetic moment", "9.2847646917*10^(-24)", Codata},
    {"Electron mass", "9.1093837139*10^(-31)", Codata},
    {"Electron radius", "2.8179403205*10^(-15)", Codata},
    {"Electron volt (C)", "1.602176634*10^(-19)", Exact},
    {"Euler constant", "0.577215664901533", "mathematical"},
    {"Faraday constant", "96485.33212331", "exact (SI 2019), N_A e"},
    {"Fluxoid quantum", "2.067833848461929*10^(-15)", "exact (SI 2019), h/2e"},
    {"Gas constant", "8.31446261815324", "exact (SI 2019), N_A k"},
    {"Gravitational acceleration g", "9.80665", "exact (standard gravity)"},
    {"Gravitational constant", "6.6743*10^(-11)", Codata},
    {"Ideal gas volume at STP", "0.02241396954501414", "exact (SI 2019), RT/p at 273.15 K, 101.325 kPa"},
    {"Josephson frequency/voltage ratio", "483597848416983.6", "exact (SI 2019), 2e/h"},
};

// Entries for the "Constants M - S" menu, in order. Some constants appear twice under different
// captions (the electron mass and the specific charge of the electron, for example), and each copy
// carries the same value text.
const Constant mToS[] = {
    {"Magnetic permeability", "0.00000125663706127", Codata},
    {"Muon magnetic moment", "4.4904483*10^(-26)", Codata},
    {"Muon rest mass", "1.883531627*10^(-28)", Codata},
    {"Neutron magnetic moment", "9.6623653*10^(-27)", Codata},
    {"Neutron mass", "1.67492750056*10^(-27)", Codata},
    {"Nuclear magneton", "5.0507837393*10^(-27)", Codata},
    {"Parsec", "3.0856775814913673*10^(16)", "IAU 2015, 648000/pi au"},
    {"phi - golden mean", "1.61803398874989", "mathematical"},
    {"Planck constant", "6.62607015*10^(-34)", Exact},
    {"Proton charge", "1.602176634*10^(-19)", Exact},
    {"Proton gyromagnetic ratio", "267522187.08", Codata},
    {"Proton magnetic moment", "1.41060679545*10^(-26)", Codata},
    {"Proton mass", "1.67262192595*10^(-27)", Codata},
    {"Quantum Hall resistance", "25812.80745930451", "exact (SI 2019), h/e^2"},
    {"Quantum of circulation", "0.00036369475467", Codata},
    {"Rest mass of alpha particle", "6.644657345*10^(-27)", Codata},
    {"Rest mass of deuteron", "3.3435837768*10^(-27)", Codata},
    {"Rest mass of electron", "9.1093837139*10^(-31)", Codata},
    {"Rest mass of hydrogen atom", "1.6735328401*10^(-27)", "AME 2020 mass of 1H in CODATA 2022 u"},
    {"Rest mass of neutron", "1.67492750056*10^(-27)", Codata},
    {"Rest mass of proton", "1.67262192595*10^(-27)", Codata},
    {"Rydberg constant", "10973731.568157", Codata},
    {"Specific charge of alpha particle", "48224507.324", "CODATA 2022, 2e over the alpha particle's mass"},
    {"Specific charge of electron", "175882000838", Codata},
    {"Specific charge of proton", "95788331.43", Codata},
    {"Speed of light in vacuum (m/s)", "299792458", Exact},
    {"Stefan-Boltzmann constant", "0.00000005670374419184431", "exact (SI 2019)"},
};

} // namespace

// Each span covers its whole static array, so its size is the number of entries and it stays valid
// for the life of the program.
std::span<const Constant> ConstantsAJ() { return aToJ; }
std::span<const Constant> ConstantsMS() { return mToS; }

} // namespace PhysicalConstants

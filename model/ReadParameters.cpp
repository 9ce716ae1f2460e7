#include "ReadParameters.h"

#include "Extended.h"
#include "Messages.h"
#include "NumberText.h"

namespace tessmar {

namespace {

// A text read into an entered field, then its converted form.
double ReadField(Platform &platform, int edit) {
    return StoreDouble(StrToFloat(platform.EditText(edit)));
}

// meV -> J: x 1.602e-19 (J/eV), then x 0.001 (eV/meV), two products kept in
// extended precision and rounded once, when stored.
double LevelToJoules(double meV) {
    return StoreDouble(static_cast<long double>(meV) * 1.602e-19 * 0.001);
}

// cm^-3 -> m^-3.
double DensityToPerCubicMetre(double perCubicCentimetre) {
    return StoreDouble(static_cast<long double>(perCubicCentimetre) * 1e6);
}

// The edit box of an impurity row, its entered field and its SI field.
struct ImpurityRow {
    int edit;
    double StateRecord::*entered;
    double StateRecord::*converted;
};

constexpr ImpurityRow kLevelRows[] = {
    {1, &StateRecord::Ed1, &StateRecord::Ed1J},
    {2, &StateRecord::Ed2, &StateRecord::Ed2J},
    {3, &StateRecord::Ea1, &StateRecord::Ea1J},
    {4, &StateRecord::Ea2, &StateRecord::Ea2J},
};

constexpr ImpurityRow kDensityRows[] = {
    {5, &StateRecord::Nd1, &StateRecord::Nd1M},
    {6, &StateRecord::Nd2, &StateRecord::Nd2M},
    {7, &StateRecord::Na1, &StateRecord::Na1M},
    {8, &StateRecord::Na2, &StateRecord::Na2M},
};

bool Reject(Platform &platform, const char *text) {
    platform.MessageBox(text, msg::kCaptionWarning, kMbOk | kMbIconError);
    return false;
}

// About (TempEnd - TempStart) / TempStep + 1 points. A step that no longer
// moves TempEnd (from about 4.5e14 K for 0.05 K) would never end the sweep.
bool TooManyPoints(const StateRecord &s) {
    if (!(s.TempStep > 0)) return true;
    const long double points = (static_cast<long double>(s.TempEnd) - s.TempStart) / s.TempStep + 1;
    if (!(points <= kMaxSweepPoints)) return true;
    const double next = static_cast<double>(static_cast<long double>(s.TempEnd) - s.TempStep);
    return next == s.TempEnd;
}

} // namespace

void SetMaterialConstants(StateRecord &s) {
    s.MassE = 3.00597e-31;    // kg, 0.33 m0
    s.MassH = 5.00995e-31;    // kg, 0.55 m0
    s.Eg0 = 1.17 * 1.602e-19; // J, 1.17 eV
    s.EgAlpha = 7.57746e-23;  // J/K, 4.73e-4 eV/K
    s.EgBeta = 636;           // K
    s.ValleyCount = 6;
}

void SetPhysicalConstants(StateRecord &s) {
    s.Boltzmann = 1.3804e-23; // J/K
    s.Planck = 6.624e-34;     // J s
    s.Charge = 1.602e-19;     // C
    s.Ev = 0;                 // J
}

void UpdateStepIndex(StateRecord &s, int comboIndex) {
    if (comboIndex >= 0 && comboIndex <= 5) s.StepIndex = comboIndex;
}

bool ReadParameters(StateRecord &s, Platform &platform) {
    SetMaterialConstants(s);

    // Each row in turn: the entered value, then its converted form, so that a
    // failing text leaves the rows above it read and those below untouched.
    for (const auto &row : kLevelRows) {
        s.*row.entered = ReadField(platform, row.edit);
        s.*row.converted = LevelToJoules(s.*row.entered);
    }
    for (const auto &row : kDensityRows) {
        s.*row.entered = ReadField(platform, row.edit);
        s.*row.converted = DensityToPerCubicMetre(s.*row.entered);
    }
    s.TempStart = ReadField(platform, 9);
    s.TempEnd = ReadField(platform, 10);

    UpdateStepIndex(s, platform.ComboIndex());
    s.TempStep = StoreDouble(StrToFloat(platform.ComboText()));

    // The difference stays in extended precision: a start temperature below
    // 0 K by less than half its last place is not told apart from 0 K.
    const long double span = static_cast<long double>(s.TempEnd) - s.TempStart;
    if (!(span >= 0)) return Reject(platform, msg::kBadTemperatureOrder);
    if (span > s.TempEnd) return Reject(platform, msg::kNegativeTemperature);
    if (TooManyPoints(s)) return Reject(platform, msg::kTooManyPoints);

    SetPhysicalConstants(s);
    return true;
}

} // namespace tessmar

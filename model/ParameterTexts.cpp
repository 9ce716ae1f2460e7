#include "ParameterTexts.h"

#include "ClassicConstants.h"
#include "Extended.h"
#include "NumberText.h"

namespace tessmar {

namespace {

double ReadField(const std::string &text) {
    return StoreDouble(StrToFloat(text));
}

// A field's exact value when one is given, else its text read.
double ReadBox(const ParameterTexts &texts, EditBox box) {
    if (const auto &exact = texts.exact[static_cast<std::size_t>(box - 1)]) return *exact;
    return ReadField(texts[box]);
}

// meV -> J: x 1.602e-19 (J/eV), then x 0.001 (eV/meV), two products kept in
// extended precision and rounded once, when stored.
double LevelToJoules(double meV) {
    return StoreDouble(static_cast<long double>(meV) * classic::kElectronVolt * classic::kMilli);
}

// cm^-3 -> m^-3.
double DensityToPerCubicMetre(double perCubicCentimetre) {
    return StoreDouble(static_cast<long double>(perCubicCentimetre) * classic::kPerCubicCentimetre);
}

// The edit box of an impurity row, its entered field and its SI field.
struct ImpurityRow {
    EditBox edit;
    double ParameterSet::*entered;
    double ParameterSet::*converted;
    double (*convert)(double);
};

constexpr ImpurityRow kImpurityRows[] = {
    {kEditEd1, &ParameterSet::Ed1, &ParameterSet::Ed1J, LevelToJoules},
    {kEditEd2, &ParameterSet::Ed2, &ParameterSet::Ed2J, LevelToJoules},
    {kEditEa1, &ParameterSet::Ea1, &ParameterSet::Ea1J, LevelToJoules},
    {kEditEa2, &ParameterSet::Ea2, &ParameterSet::Ea2J, LevelToJoules},
    {kEditNd1, &ParameterSet::Nd1, &ParameterSet::Nd1M, DensityToPerCubicMetre},
    {kEditNd2, &ParameterSet::Nd2, &ParameterSet::Nd2M, DensityToPerCubicMetre},
    {kEditNa1, &ParameterSet::Na1, &ParameterSet::Na1M, DensityToPerCubicMetre},
    {kEditNa2, &ParameterSet::Na2, &ParameterSet::Na2M, DensityToPerCubicMetre},
};

// About (TempEnd - TempStart) / TempStep + 1 points. A step that no longer
// moves TempEnd (from about 4.5e14 K for 0.05 K) would never end the sweep.
bool TooManyPoints(const ParameterSet &s) {
    if (!(s.TempStep > 0)) return true;
    const long double points = (static_cast<long double>(s.TempEnd) - s.TempStart) / s.TempStep + 1;
    if (!(points <= kMaxSweepPoints)) return true;
    const double next = static_cast<double>(static_cast<long double>(s.TempEnd) - s.TempStep);
    return next == s.TempEnd;
}

} // namespace

void SetMaterialConstants(ParameterSet &s) {
    s.MassE = classic::kMassE;
    s.MassH = classic::kMassH;
    s.Eg0 = classic::kEg0;
    s.EgAlpha = classic::kEgAlpha;
    s.EgBeta = classic::kEgBeta;
    s.ValleyCount = classic::kValleyCount;
}

void SetPhysicalConstants(ParameterSet &s) {
    s.Boltzmann = classic::kBoltzmann;
    s.Planck = classic::kPlanck;
    s.Charge = classic::kCharge;
    s.Ev = classic::kEv;
}

void UpdateStepIndex(ParameterSet &s, int comboIndex) {
    if (comboIndex >= 0 && comboIndex < kStepCount) s.StepIndex = comboIndex;
}

ParameterCheck ReadParameterTexts(const ParameterTexts &texts, ParameterSet &s) {
    SetMaterialConstants(s);

    // Each row in turn: the entered value, then its converted form, so that a
    // failing text leaves the rows above it read and those below untouched.
    for (const auto &row : kImpurityRows) {
        s.*row.entered = ReadBox(texts, row.edit);
        s.*row.converted = row.convert(s.*row.entered);
    }
    s.TempStart = ReadBox(texts, kEditTempStart);
    s.TempEnd = ReadBox(texts, kEditTempEnd);

    UpdateStepIndex(s, texts.stepIndex);
    s.TempStep = ReadField(texts.stepText);

    // The difference stays in extended precision: a start temperature below
    // 0 K by less than half its last place is not told apart from 0 K.
    const long double span = static_cast<long double>(s.TempEnd) - s.TempStart;
    if (!(span >= 0)) return ParameterCheck::StartAboveEnd;
    if (span > s.TempEnd) return ParameterCheck::BelowZeroKelvin;
    if (TooManyPoints(s)) return ParameterCheck::TooManyPoints;

    SetPhysicalConstants(s);
    return ParameterCheck::Accepted;
}

ClassicCrystal CrystalOf(const ParameterSet &s) {
    return {s.MassE, s.MassH, s.Eg0,  s.EgAlpha, s.EgBeta, s.ValleyCount, s.Ed1J,   s.Ed2J, s.Ea1J,
            s.Ea2J,  s.Nd1M,  s.Nd2M, s.Na1M,    s.Na2M,   s.Boltzmann,   s.Planck, s.Ev};
}

} // namespace tessmar

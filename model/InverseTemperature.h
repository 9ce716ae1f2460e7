// The abscissa of every chart: 1000/T.
#pragma once

#include "Extended.h"

namespace tessmar {

// 1000/T (1/K) for a temperature t (K), worked out in extended precision and
// stored as a double: where the sweep, the file loader and the overlays draw
// a point of that temperature.
inline double InverseTemperature(double t) {
    return StoreDouble(1000.0L / t);
}

} // namespace tessmar

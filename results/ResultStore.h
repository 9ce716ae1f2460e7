// The result store: appending points, emptying it, and the question put to
// the user before an action replaces held results.
#pragma once

#include "Platform.h"
#include "StateRecord.h"

namespace tessmar {

// One element to each series, in the order T, EF, n, p.
void AppendPoint(StateRecord &state, double t, double efEv, double n, double p);

// Empties the series, the three charts and the readout table; PointCount and
// DataState become 0.
void ClearResults(StateRecord &state, Platform &platform);

// The Clear button: clears at once, without a question.
void Button3Click(StateRecord &state, Platform &platform);

// First step of Execute and File > Open. With results held, asks whether they
// may be discarded and clears them on Yes; returns false on No. Points left
// by a sweep that stopped on an error are cleared without a question.
bool ConfirmDiscard(StateRecord &state, Platform &platform);

} // namespace tessmar

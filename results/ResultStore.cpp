#include "ResultStore.h"

#include "Messages.h"

namespace tessmar {

void AppendPoint(StateRecord &s, double t, double efEv, double n, double p) {
    s.ResultT.push_back(t);
    s.ResultEF.push_back(efEv);
    s.ResultN.push_back(n);
    s.ResultP.push_back(p);
}

void ClearResults(StateRecord &s, Platform &platform) {
    s.ResultT.clear();
    s.ResultEF.clear();
    s.ResultN.clear();
    s.ResultP.clear();
    platform.ClearSeries(Series::EF);
    platform.ClearSeries(Series::N);
    platform.ClearSeries(Series::P);
    platform.ClearMemo();
    s.PointCount = 0;
    s.DataState = 0;
}

void Button3Click(StateRecord &s, Platform &platform) {
    ClearResults(s, platform);
}

bool ConfirmDiscard(StateRecord &s, Platform &platform) {
    if (s.DataState == 1) {
        s.ConfirmAnswer =
            platform.MessageBox(msg::kDiscardQuestion, msg::kCaptionMessage, kMbYesNo);
        if (s.ConfirmAnswer != static_cast<double>(kIdYes)) return false;
        ClearResults(s, platform);
        return true;
    }
    // A sweep that stopped on an error leaves its points without DataState;
    // a new action must not append to them.
    if (!s.ResultT.empty() || s.PointCount != 0) ClearResults(s, platform);
    return true;
}

} // namespace tessmar

#include "ResultStore.h"

#include "MessageBoxes.h"

namespace tessmar {

void ClearResults(StateRecord &s, Platform &platform) {
    s.Results.clear();
    platform.ClearSeries(Series::EF);
    platform.ClearSeries(Series::N);
    platform.ClearSeries(Series::P);
    platform.ClearMemo();
    platform.ShowNote("");
    s.PointCount = 0;
    s.DataState = HeldData::None;
    s.StoppedByUser = false;
    s.Unsaved = false;
}

void Button3Click(StateRecord &s, Platform &platform) {
    ClearResults(s, platform);
}

bool ConfirmDiscard(StateRecord &s, Platform &platform) {
    if (s.DataState == HeldData::Results || (s.StoppedByUser && !s.Results.empty())) {
        s.ConfirmAnswer = AskYesNo(platform, msg::kDiscardQuestion) == kIdYes ? DiscardAnswer::Yes
                                                                              : DiscardAnswer::No;
        if (s.ConfirmAnswer != DiscardAnswer::Yes) return false;
        ClearResults(s, platform);
        return true;
    }
    // A sweep that stopped on an error leaves its points without DataState;
    // a new action must not append to them.
    if (!s.Results.empty() || s.PointCount != 0) ClearResults(s, platform);
    return true;
}

bool ConfirmQuit(const StateRecord &s, Platform &platform) {
    if (!s.Unsaved) return true;
    return AskYesNo(platform, msg::kQuitUnsavedQuestion) == kIdYes;
}

} // namespace tessmar

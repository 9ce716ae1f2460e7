#include "ReadoutHandler.h"

#include <algorithm>

#include "Extended.h"
#include "MessageBoxes.h"
#include "NumberText.h"
#include "ParameterTexts.h"
#include "Readout.h"

namespace tessmar {

void Button2Click(StateRecord &s, Platform &platform) {
    if (s.DataState == HeldData::None) {
        ShowInformation(platform, msg::kNoData);
        return;
    }
    platform.ClearMemo();
    const double readoutTemp = StoreDouble(StrToFloat(platform.EditText(kEditReadoutTemp)));
    platform.AppendMemoLine(kReadoutHeader);
    const std::size_t held =
        std::min(static_cast<std::size_t>(std::max(s.PointCount, 0)), s.Results.size());
    const ReadoutSelection selection =
        SelectReadoutRow(s.TempEnd, s.StepIndex, readoutTemp, s.ReadoutIndex, held);
    s.ReadoutIndex = selection.index;
    if (!selection.inRange) {
        ShowRejection(platform, msg::kOutOfRange);
        return;
    }
    for (const std::string &row : ReadoutRows(s.Results, s.ReadoutIndex))
        platform.AppendMemoLine(row);
}

} // namespace tessmar

#include "FileHandlers.h"

#include "InverseTemperature.h"
#include "Messages.h"
#include "NumberText.h"
#include "ResultFile.h"
#include "ResultStore.h"
#include "SafeFileWriter.h"

namespace tessmar {

namespace {

void ReportFileError(Platform &platform) {
    platform.MessageBox(msg::kFileError, msg::kCaptionFileError, kMbOk);
}

// The parameter fields back into the edit boxes and the step list.
void RefillInputs(const StateRecord &s, Platform &platform) {
    const double values[10] = {s.Ed1, s.Ed2, s.Ea1, s.Ea2,       s.Nd1,
                               s.Nd2, s.Na1, s.Na2, s.TempStart, s.TempEnd};
    for (int edit = 1; edit <= 10; ++edit)
        platform.SetEditText(edit, FloatToStr(values[edit - 1]));
    platform.SetComboIndex(s.StepIndex);
}

// The charts show rows from 10 K upwards, at x = 1000/T.
void Redraw(StateRecord &s, Platform &platform) {
    for (s.FileRowCursor = 0; static_cast<std::size_t>(s.FileRowCursor) < s.ResultT.size();
         ++s.FileRowCursor) {
        const auto i = static_cast<std::size_t>(s.FileRowCursor);
        if (!(s.ResultT[i] >= 10)) continue;
        const double x = InverseTemperature(s.ResultT[i]);
        platform.AddPoint(Series::EF, x, s.ResultEF[i]);
        platform.AddPoint(Series::N, x, s.ResultN[i]);
        platform.AddPoint(Series::P, x, s.ResultP[i]);
    }
}

} // namespace

void Save1Click(StateRecord &s, Platform &platform) {
    if (s.DataState == 0) {
        platform.MessageBox(msg::kNoData, msg::kCaptionMessage, kMbOk);
        return;
    }
    const auto path = platform.RunSaveDialog();
    if (!path) return;
    if (!WriteFileAtomically(*path, FormatResultFile(s))) ReportFileError(platform);
}

void LoadResultFile(StateRecord &s, Platform &platform, const std::string &path) {
    try {
        ReadResultFile(path, s);
    } catch (const FileOpenError &) {
        ReportFileError(platform);
        return;
    }
    RefillInputs(s, platform);
    Redraw(s, platform);
    s.PointCount = static_cast<std::int32_t>(s.ResultT.size());
    s.DataState = 1;
}

void Open1Click(StateRecord &s, Platform &platform) {
    if (!ConfirmDiscard(s, platform)) return;
    const auto path = platform.RunOpenDialog();
    if (!path) return;
    LoadResultFile(s, platform, *path);
}

} // namespace tessmar

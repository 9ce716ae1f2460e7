#include "CsvExport.h"

#include <algorithm>

#include "NumberText.h"

namespace tessmar {

std::string FormatCsv(const StateRecord &s) {
    std::string out = "T_K,EF_eV,n_cm3,p_cm3\n";
    const std::size_t rows =
        std::min({s.ResultT.size(), s.ResultEF.size(), s.ResultN.size(), s.ResultP.size()});
    for (std::size_t i = 0; i < rows; ++i) {
        out += FormatRoundTrip(s.ResultT[i]) + ',' + FormatRoundTrip(s.ResultEF[i]) + ',' +
               FormatRoundTrip(s.ResultN[i]) + ',' + FormatRoundTrip(s.ResultP[i]) + '\n';
    }
    return out;
}

} // namespace tessmar

#include "HallData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NumberText.h"
#include "PhysicsErrors.h"
#include "RegularFile.h"

namespace tessmar::physics {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The columns a row is read into; a transport column with its HallColumn.
enum class Column { Temperature, Density, Sigma, Transport, TransportSigma, Unused };

struct Layout {
    std::vector<Column> columns;
    std::vector<std::size_t> transport; // the HallColumn of each Transport(Sigma) column
    std::vector<std::string> names;     // as the header or the error messages call them
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A line holding a comma is split at its commas, blank fields kept; any
// other at runs of blanks.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    if (line.find(',') != std::string_view::npos) {
        std::size_t start = 0;
        for (std::size_t comma; (comma = line.find(',', start)) != std::string_view::npos;
             start = comma + 1)
            fields.push_back(Trimmed(line.substr(start, comma - start)));
        fields.push_back(Trimmed(line.substr(start)));
        return fields;
    }
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos]))
            ++pos;
        if (pos > start) fields.push_back(line.substr(start, pos - start));
    }
    return fields;
}

// A header's first name starts with a letter or a quote; a row's first
// field with anything else, and is then read as a number.
bool IsName(std::string_view field) {
    if (field.empty()) return false;
    const char c = field.front();
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '"' || c == '_';
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower;
}

std::string_view Unquoted(std::string_view name) {
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        return Trimmed(name.substr(1, name.size() - 2));
    return name;
}

// The HallColumn a lower-case header name gives, and whether it is its sigma.
std::optional<std::pair<std::size_t, bool>> TransportColumnOf(const std::string &key) {
    for (std::size_t c = 0; c < kHallColumns; ++c) {
        const std::string name = Lower(HallColumnName(kAllHallColumns[c]));
        if (key == name) return std::pair{c, false};
        if (key == name + "_sigma") return std::pair{c, true};
    }
    return std::nullopt;
}

Layout HeaderLayout(const std::vector<std::string_view> &fields, int line, HallData &data) {
    Layout layout;
    int temperature = 0, density = 0, sigma = 0;
    std::array<bool, kHallColumns> sigmaOf{};
    for (const std::string_view field : fields) {
        const std::string name(Unquoted(field));
        const std::string key = Lower(name);
        Column column = Column::Unused;
        std::size_t transport = 0;
        if (const auto t = TransportColumnOf(key)) {
            transport = t->first;
            column = t->second ? Column::TransportSigma : Column::Transport;
            (t->second ? sigmaOf : data.has)[transport] = true;
        } else if (key == "t_k") {
            column = Column::Temperature;
            ++temperature;
        } else if (key == "n_cm3" || key == "p_cm3") {
            column = Column::Density;
            data.carriers = key == "n_cm3" ? Carriers::Electrons : Carriers::Holes;
            ++density;
        } else if (key == "sigma_cm3" || key == "n_cm3_sigma" || key == "p_cm3_sigma") {
            column = Column::Sigma;
            ++sigma;
        } else {
            data.unusedColumns.push_back(name);
        }
        if (column != Column::Unused &&
            std::find(layout.names.begin(), layout.names.end(), name) != layout.names.end())
            throw HallDataError(
                line, EngineMessage(QT_TRANSLATE_NOOP("tessmar", "the column '%1' is named twice"),
                                    {ShownInMessage(name)}));
        layout.columns.push_back(column);
        layout.transport.push_back(transport);
        layout.names.push_back(name);
    }
    if (temperature != 1)
        throw HallDataError(
            line, EngineMessage(QT_TRANSLATE_NOOP("tessmar", "the header names no column T_K")));
    data.hasDensity = density == 1;
    if (density > 1)
        throw HallDataError(
            line, EngineMessage(QT_TRANSLATE_NOOP(
                      "tessmar", "the header must name one density column, n_cm3 or p_cm3")));
    if (density == 0 && !HasTransportColumns(data))
        throw HallDataError(line, EngineMessage(QT_TRANSLATE_NOOP(
                                      "tessmar", "the header must name one density column, "
                                                 "n_cm3 or p_cm3, or a measured "
                                                 "column mu_cm2_per_Vs, "
                                                 "rho_ohm_cm or RH_cm3_per_C")));
    if (sigma > 1 || (sigma == 1 && density == 0))
        throw HallDataError(
            line, EngineMessage(QT_TRANSLATE_NOOP(
                      "tessmar", "the header names a density's sigma without one density")));
    for (std::size_t c = 0; c < kHallColumns; ++c) {
        if (sigmaOf[c] && !data.has[c])
            throw HallDataError(
                line,
                EngineMessage(
                    QT_TRANSLATE_NOOP("tessmar", "the header names %1_sigma without the column %1"),
                    {HallColumnName(kAllHallColumns[c])}));
        data.hasColumnSigma[c] = sigmaOf[c];
    }
    data.hasSigma = sigma == 1;
    return layout;
}

Layout HeaderlessLayout(std::size_t fieldCount, int line, HallData &data) {
    if (fieldCount != 2 && fieldCount != 3)
        throw HallDataError(
            line,
            EngineMessage(QT_TRANSLATE_NOOP("tessmar", "a row of 2 or 3 columns (temperature, "
                                                       "density, sigma) expected, not %1"),
                          {std::to_string(fieldCount)}));
    data.hasSigma = fieldCount == 3;
    Layout layout{{Column::Temperature, Column::Density}, {0, 0}, {"temperature", "density"}};
    if (data.hasSigma) {
        layout.columns.push_back(Column::Sigma);
        layout.transport.push_back(0);
        layout.names.push_back("sigma");
    }
    return layout;
}

long double Number(std::string_view field, int line, const std::string &column) {
    try {
        return StrToFloat(field);
    } catch (const ConvertError &) {
        throw HallDataError(
            line,
            EngineMessage(QT_TRANSLATE_NOOP("tessmar", "'%1' in the column %2 is not a number"),
                          {ShownInMessage(field), column}));
    }
}

// A Hall coefficient is signed but not 0; every other value and every
// sigma above 0.
void ReadTransportField(HallPoint &point, bool isSigma, std::size_t column, long double value,
                        int line) {
    const std::string name = HallColumnName(kAllHallColumns[column]) + (isSigma ? "_sigma" : "");
    const bool signedValue = !isSigma && kAllHallColumns[column] == HallColumn::HallCoefficient;
    if (signedValue ? value == 0 : !(value > 0))
        throw HallDataError(
            line, EngineMessage(
                      signedValue ? QT_TRANSLATE_NOOP("tessmar", "%1 must be other than 0, not %2")
                                  : QT_TRANSLATE_NOOP("tessmar", "%1 must be above 0, not %2"),
                      {name, ShownNumber(value)}));
    (isSigma ? point.sigmas : point.values)[column] = value;
}

HallPoint ReadRow(const std::vector<std::string_view> &fields, const Layout &layout, int line,
                  bool headed) {
    if (fields.size() != layout.columns.size())
        throw HallDataError(
            line,
            EngineMessage(
                headed ? QT_TRANSLATE_NOOP("tessmar", "%1 columns where the header names %2")
                       : QT_TRANSLATE_NOOP("tessmar", "%1 columns where the first row has %2"),
                {std::to_string(fields.size()), std::to_string(layout.columns.size())}));
    HallPoint point;
    point.line = line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (layout.columns[i] == Column::Unused) continue;
        const long double value = Number(fields[i], line, layout.names[i]);
        switch (layout.columns[i]) {
        case Column::Temperature:
            if (!(value > 0))
                throw HallDataError(
                    line, EngineMessage(QT_TRANSLATE_NOOP(
                                            "tessmar", "the temperature must be above 0 K, not %1"),
                                        {ShownNumber(value)}));
            point.temperatureK = value;
            break;
        case Column::Density:
            if (!(value > 0))
                throw HallDataError(
                    line, EngineMessage(QT_TRANSLATE_NOOP(
                                            "tessmar", "the density must be above 0 cm^-3, not %1"),
                                        {ShownNumber(value)}));
            point.densityCm3 = value;
            break;
        case Column::Sigma:
            if (!(value > 0))
                throw HallDataError(
                    line, EngineMessage(
                              QT_TRANSLATE_NOOP("tessmar", "sigma must be above 0 cm^-3, not %1"),
                              {ShownNumber(value)}));
            point.sigmaCm3 = value;
            break;
        case Column::Transport:
        case Column::TransportSigma:
            ReadTransportField(point, layout.columns[i] == Column::TransportSigma,
                               layout.transport[i], value, line);
            break;
        case Column::Unused:
            break;
        }
    }
    return point;
}

// The end of the line that starts at pos, and where the next one starts:
// LF, CR LF and a lone CR (the line end of old Mac programs, which some
// instruments still write) all end a line.
struct LineEnd {
    std::size_t end;
    std::size_t next;
};
LineEnd LineEndFrom(std::string_view text, std::size_t pos) {
    const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    if (end == text.size()) return {end, end};
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') return {end, end + 2};
    return {end, end + 1};
}

// NUL and the other control bytes but tab, CR and LF: the file is no text.
void RequireText(std::string_view text) {
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
        if (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') {
            char shown[8];
            std::snprintf(shown, sizeof shown, "0x%02X", byte);
            throw HallDataError(
                line,
                EngineMessage(QT_TRANSLATE_NOOP(
                                  "tessmar", "byte %1: this is not a text file of measured data"),
                              {std::string(shown)}));
        }
    }
}

} // namespace

namespace {

// "ORIGIN: line N: what is wrong", the parts that apply.
MessageText HallDataMessage(int line, const MessageArgument &message,
                            const MessageArgument &origin) {
    const std::string number = std::to_string(line);
    const bool noOrigin = origin.message() == nullptr && origin.text().empty();
    if (noOrigin && line <= 0) return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "%1"), {message});
    if (noOrigin)
        return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "line %1: %2"), {number, message});
    if (line <= 0) return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "%1: %2"), {origin, message});
    return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "%1: line %2: %3"),
                         {origin, number, message});
}

} // namespace

HallDataError::HallDataError(int line, MessageArgument message, const MessageArgument &origin)
    : Error(HallDataMessage(line, message, origin)), line_(line), message_(std::move(message)) {}

HallData ParseHallData(std::string_view text) {
    RequireText(text);
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());

    HallData data;
    std::optional<Layout> layout;
    bool headed = false;
    int line = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        ++line;
        const LineEnd lineEnd = LineEndFrom(text, pos);
        std::string_view row = Trimmed(text.substr(pos, lineEnd.end - pos));
        pos = lineEnd.next;
        if (row.empty() || row.front() == '#') continue;

        const std::vector<std::string_view> fields = Fields(row);
        if (!layout) {
            headed = IsName(fields.front());
            layout = headed ? HeaderLayout(fields, line, data)
                            : HeaderlessLayout(fields.size(), line, data);
            if (headed) continue;
        }
        data.points.push_back(ReadRow(fields, *layout, line, headed));
    }
    if (data.points.empty())
        throw HallDataError(0, EngineMessage(QT_TRANSLATE_NOOP(
                                   "tessmar", "the data hold no rows of measured points")));
    return data;
}

std::string HallColumnName(HallColumn column) {
    switch (column) {
    case HallColumn::HallMobility:
        return "mu_cm2_per_Vs";
    case HallColumn::Resistivity:
        return "rho_ohm_cm";
    case HallColumn::HallCoefficient:
        return "RH_cm3_per_C";
    }
    return "";
}

bool HasTransportColumns(const HallData &data) {
    return std::find(data.has.begin(), data.has.end(), true) != data.has.end();
}

bool EverySigmaGiven(const HallData &data) {
    if (data.hasDensity && !data.hasSigma) return false;
    for (std::size_t c = 0; c < kHallColumns; ++c)
        if (data.has[c] && !data.hasColumnSigma[c]) return false;
    return true;
}

TemperatureSpan SpanOf(const HallData &data) {
    TemperatureSpan span{data.points.at(0).temperatureK, data.points.at(0).temperatureK};
    for (const HallPoint &point : data.points) {
        span.coldestK = std::min(span.coldestK, point.temperatureK);
        span.warmestK = std::max(span.warmestK, point.temperatureK);
    }
    return span;
}

HallData ReadHallDataFile(const std::string &path) {
    const MessageText shown =
        EngineMessage(QT_TRANSLATE_NOOP("tessmar", "data file '%1'"), {ShownInMessage(path)});
    // Only a regular file is read, its size checked before a byte is: a
    // FIFO would block for ever and /dev/zero never end.
    const RegularFileText file = ReadRegularFile(path, kMaxHallDataBytes);
    switch (file.fault) {
    case FileFault::None:
        break;
    case FileFault::CannotOpen:
    case FileFault::ReadFailed:
        throw HallDataError(0,
                            EngineMessage(QT_TRANSLATE_NOOP("tessmar", "cannot be read (%1)"),
                                          {std::strerror(file.error)}),
                            shown);
    case FileFault::Folder:
        throw HallDataError(0,
                            EngineMessage(QT_TRANSLATE_NOOP(
                                "tessmar", "this is a folder, not a file of measured data")),
                            shown);
    case FileFault::NotRegular:
        throw HallDataError(0,
                            EngineMessage(QT_TRANSLATE_NOOP(
                                "tessmar", "not a regular file (a pipe or a device is not read)")),
                            shown);
    case FileFault::TooLarge:
        throw HallDataError(
            0,
            EngineMessage(QT_TRANSLATE_NOOP("tessmar",
                                            "larger than %1 MiB, too large for a file of "
                                            "measured data"),
                          {std::to_string(kMaxHallDataBytes >> 20)}),
            shown);
    }
    try {
        return ParseHallData(file.text);
    } catch (const HallDataError &e) {
        throw HallDataError(e.line(), e.reason(), shown);
    }
}

void RequirePointsFor(const HallData &data, std::size_t freeParameters) {
    if (data.points.size() < freeParameters + 1)
        throw HallDataError(
            0, EngineMessage(QT_TRANSLATE_NOOP("tessmar",
                                               "%1 measured points for %2 free parameters: the "
                                               "fit needs at least %3"),
                             {std::to_string(data.points.size()), std::to_string(freeParameters),
                              std::to_string(freeParameters + 1)}));
}

} // namespace tessmar::physics

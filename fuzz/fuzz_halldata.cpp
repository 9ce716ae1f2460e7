// Bytes as measured Hall data: a clean error whose message quotes nothing
// raw, or points that a fit can use (every temperature, density and sigma a
// finite number above 0, lines in the order of the file).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "HallData.h"
#include "MessageIsHarmless.h"

using namespace tessmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    physics::HallData hall;
    try {
        hall = physics::ParseHallData(bytes);
    } catch (const Error &error) {
        fuzz::RequireHarmless(error.what());
        return 0;
    }
    if (hall.points.empty()) std::abort();
    int line = 0;
    for (const physics::HallPoint &p : hall.points) {
        if (!(std::isfinite(p.temperatureK) && p.temperatureK > 0)) std::abort();
        if (!(std::isfinite(p.densityCm3) && p.densityCm3 > 0)) std::abort();
        if (hall.hasSigma && !(std::isfinite(p.sigmaCm3) && p.sigmaCm3 > 0)) std::abort();
        if (p.line <= line) std::abort();
        line = p.line;
    }
    for (const std::string &column : hall.unusedColumns)
        fuzz::RequireHarmless(ShownInMessage(column));
    return 0;
}

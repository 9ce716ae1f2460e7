// Bytes as a material file: a clean error whose message quotes nothing
// raw, or a material that passes its own check and survives a round trip
// through the writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FloatErrors.h"
#include "Material.h"
#include "MaterialFile.h"
#include "MessageIsHarmless.h"

using namespace tessmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    physics::Material material;
    try {
        material = physics::ReadMaterialJson(bytes, "fuzz.json");
    } catch (const Error &error) {
        fuzz::RequireHarmless(error.what());
        return 0;
    }
    // The name is shown wherever the model is: it must be harmless too.
    fuzz::RequireHarmless(material.name);
    if (physics::MaterialProblem(material)) std::abort();
    const std::string written = physics::WriteMaterialJson(material);
    if (physics::WriteMaterialJson(physics::ReadMaterialJson(written, "again")) != written)
        std::abort();
    return 0;
}

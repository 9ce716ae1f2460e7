#include "GuideVertices.h"

#include <algorithm>

namespace tessmar::ui {

QList<qsizetype> GuideVertexIndices(qsizetype count) {
    QList<qsizetype> indices;
    const qsizetype step = std::max<qsizetype>(1, count / kGuideVertices);
    for (qsizetype i = 0; i < count; i += step)
        indices << i;
    // The coldest point ends the curve whatever the step: without it the
    // guides stopped short of the data's end.
    if (count > 0 && indices.back() != count - 1) indices << count - 1;
    return indices;
}

} // namespace tessmar::ui

// ".x" files: the model reader's answer as the program reads it, and the whole way from a
// file's bytes through the reader program to the program's meshes.
#include "FuzzTargets.h"
#include "ScratchFile.h"

#include "platform/rm/XFile.h"
#include "platform/xreader/XModelCheck.h"
#include "platform/xreader/XReply.h"

#include <algorithm>
#include <cmath>

namespace fuzz {

void xReply(Input input)
{
    const files::Result<xreader::XModel> model = xreader::XReply::read(input);
    if (!model)
        return;
    // An answer has one way of being written: whatever is read back is exactly what was read.
    if (!std::ranges::equal(xreader::XReply::write(*model), input))
        fault("an answer that does not write back the same");
    xreader::XModelCheck::valid(*model);
}

void xFile(Input input)
{
    rm::LoadSource source;
    source.data = input.data();
    source.size = input.size();
    rm::ResultCode error = rm::kOk;
    const std::unique_ptr<rm::XFile> file = rm::XFile::read(source, rm::loadFromMemory, &error);
    if (!file)
        return;
    for (const auto& [mesh, placement] : file->meshesInOrder()) {
        for (const rm::MeshGroup& group : mesh->groups) {
            if (group.vertices.size() % 3 != 0)
                fault("a mesh with a broken triangle");
            for (const rm::MeshVertex& v : group.vertices) {
                if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)
                    || !std::isfinite(v.position.z))
                    fault("a vertex that is not a number");
            }
        }
    }
}

}  // namespace fuzz

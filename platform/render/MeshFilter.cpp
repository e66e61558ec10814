/*
 * Registers MeshFilter and exposes its mesh as a property with only a getter.
 */
#include "platform/render/MeshFilter.h"

namespace hs {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& b) {
  b.Property("mesh", [](MeshFilter& f) { return f.mesh(); });
}

HS_REGISTER(MeshFilter);

}  // namespace hs

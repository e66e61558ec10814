#include "app/BuiltInNavMeshes.h"

#include <cstddef>

#include "platform/nav/NavMesh.h"

// The baked file, placed in the program's read-only data as it is; HS_CITY_NAVMESH_FILE is its
// path in the build tree.
asm(".section .rodata\n"
    ".balign 16\n"
    "hs_city_navmesh_begin:\n"
    ".incbin \"" HS_CITY_NAVMESH_FILE "\"\n"
    "hs_city_navmesh_end:\n"
    ".previous\n");

extern "C" const unsigned char hs_city_navmesh_begin[];
extern "C" const unsigned char hs_city_navmesh_end[];

namespace hs {

void BuiltInNavMeshes::Install() {
  NavMesh::AddBuiltInMesh(hs_city_navmesh_begin, static_cast<size_t>(hs_city_navmesh_end - hs_city_navmesh_begin));
}

}  // namespace hs

# Every outside library is found here and exposed as an imported target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(OpenGL REQUIRED)
find_package(OpenAL REQUIRED)
find_package(CLI11 REQUIRED)

# Debian's BulletConfig.cmake is broken; pkg-config works.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ship neither pkg-config nor a CMake config.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib IN ITEMS Recast Detour DetourCrowd)
  find_library(${lib}_LIBRARY ${lib} REQUIRED)
  add_library(dep_${lib} UNKNOWN IMPORTED)
  set_target_properties(dep_${lib} PROPERTIES IMPORTED_LOCATION ${${lib}_LIBRARY}
                        INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR}
                        INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
endforeach()

# Dear ImGui 1.86 as a static library with the SDL2 and OpenGL3 backends compiled in.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

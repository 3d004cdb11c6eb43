find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(yaml-cpp REQUIRED)

# What every layer may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt nlohmann_json::nlohmann_json)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

# What only src/platform/ may use. Its headers are named by folder (<SDL2/SDL.h>), so the libraries
# add no compiler flags and the layer can share the precompiled header.
pkg_check_modules(PLATFORM REQUIRED
  sdl2 SDL2_image SDL2_mixer SDL2_ttf vorbisfile glesv2 box2d libcurl libavformat libavcodec libavutil
  libswscale libjpeg)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
  ${PLATFORM_LINK_LIBRARIES} Recast Detour $<LINK_ONLY:SQLiteCpp> $<LINK_ONLY:yaml-cpp>)

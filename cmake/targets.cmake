set(MORVASK_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric> <optional>
    <ranges> <set> <span> <stdexcept> <string> <string_view> <tuple> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <fmt/format.h>)

# morvask_precompiled(<target> <header>...): a precompiled header that other targets reuse.
function(morvask_precompiled target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

# Libraries add -pthread through pkg-config; a precompiled header is only valid when all agree on it.
add_compile_options(-pthread)
add_link_options(-pthread)
morvask_precompiled(standard-headers ${MORVASK_STANDARD_HEADERS})

# morvask_library(<name> <folder> USES <target>... PRIVATE <target>...): every source below the folder but main.cpp.
function(morvask_library name folder)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(morvask-${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(morvask-${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(morvask-${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(morvask-${name} REUSE_FROM standard-headers)
endfunction()

function(morvask_program name source library)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${source})
        return()
    endif()
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${library})
    add_dependencies(${name} content)
endfunction()

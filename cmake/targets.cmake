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

# morvask_feature_batches(<target> <folder> <size>): compiles the target's sources below the folder in batches that
# each hold one feature, the first folder level below it (files right in the folder make one more), at most <size>
# to a batch, so that an edit rebuilds only its own feature's files. A new feature folder gets its own batches.
function(morvask_feature_batches target folder size)
    if(NOT CMAKE_UNITY_BUILD)
        return()
    endif()
    get_filename_component(root ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_target_property(sources ${target} SOURCES)
    list(SORT sources)
    set(features "")
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        file(RELATIVE_PATH relative ${root} ${path})
        get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
        if(relative MATCHES "^\\.\\./" OR alone)
            continue()
        endif()
        # Files right in the folder are the feature "_"; a folder name is never that.
        string(REGEX MATCH "^[^/]+/" feature ${relative})
        string(REGEX REPLACE "/$" "" feature "${feature}")
        if(NOT feature)
            set(feature _)
        endif()
        list(APPEND features ${feature})
        list(APPEND files_${feature} ${source})
    endforeach()
    list(REMOVE_DUPLICATES features)
    foreach(feature IN LISTS features)
        # Even batches: nine files make five and four, not eight and one.
        list(LENGTH files_${feature} count)
        math(EXPR batches "(${count} + ${size} - 1) / ${size}")
        set(index 0)
        foreach(source IN LISTS files_${feature})
            math(EXPR batch "${index} * ${batches} / ${count}")
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${feature}_${batch})
            math(EXPR index "${index} + 1")
        endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# morvask_library(<name> <folder> [BATCH <size>] USES <target>... PRIVATE <target>...): every source below the folder
# but main.cpp, batched by feature, eight to a batch unless BATCH says otherwise.
function(morvask_library name folder)
    cmake_parse_arguments(ARG "" "BATCH" "USES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(morvask-${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(morvask-${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(morvask-${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(morvask-${name} REUSE_FROM standard-headers)
    if(NOT ARG_BATCH)
        set(ARG_BATCH 8)
    endif()
    morvask_feature_batches(morvask-${name} ${PROJECT_SOURCE_DIR}/${folder} ${ARG_BATCH})
endfunction()

function(morvask_program name source library)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${source})
        return()
    endif()
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${library})
    add_dependencies(${name} content)
endfunction()

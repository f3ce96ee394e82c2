# The version lookup, and the program's own version block made from PROJECT_VERSION.
add_library(zentiq_version STATIC
    versioninfo.h versioninfo.cpp
    winversionapi.h winversionapi.cpp
    versionblock.h versionblock.cpp
)
target_include_directories(zentiq_version PUBLIC "${PROJECT_SOURCE_DIR}")
target_link_libraries(zentiq_version PUBLIC Qt6::Core)

add_executable(zentiq_versionblock_gen versionblockgen.cpp)
target_link_libraries(zentiq_versionblock_gen PRIVATE zentiq_version)

# Rewritten only when the version changes, so the block is made again exactly then.
set(ZENTIQ_VERSION_STAMP "${CMAKE_CURRENT_BINARY_DIR}/zentiq_version.txt")
file(CONFIGURE OUTPUT "${ZENTIQ_VERSION_STAMP}" CONTENT "${PROJECT_VERSION}\n")
set(ZENTIQ_VERSION_BLOCK_SOURCE "${CMAKE_CURRENT_BINARY_DIR}/zentiq_version_block.cpp")
add_custom_command(
    OUTPUT "${ZENTIQ_VERSION_BLOCK_SOURCE}"
    COMMAND zentiq_versionblock_gen "${PROJECT_VERSION}" "${ZENTIQ_VERSION_BLOCK_SOURCE}"
    DEPENDS zentiq_versionblock_gen "${ZENTIQ_VERSION_STAMP}"
    COMMENT "Generating the version block of ${PROJECT_VERSION}"
    VERBATIM)
# An object library: its object goes into each executable directly, so no archive rule can
# leave the unreferenced block out.
add_library(zentiq_version_block OBJECT "${ZENTIQ_VERSION_BLOCK_SOURCE}")
# None of these has a QObject.
set_target_properties(zentiq_version zentiq_versionblock_gen zentiq_version_block PROPERTIES AUTOMOC OFF)

# Gives an executable the program's version block, which GetVersionStrings reads back.
function(zentiq_link_version_block target)
    target_link_libraries(${target} PRIVATE zentiq_version_block)
endfunction()

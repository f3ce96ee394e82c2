# Writes the Windows zip: zentiq.exe, a text on how to run it, and the licences of the program
# and of the Qt built into it.
#   cmake -DPROGRAM=... -DSOURCE_DIR=... -DQT_PREFIX=... -DSTRIP=... -DVERSION=... -DOUTPUT=... -P windows-zip.cmake
foreach(variable PROGRAM SOURCE_DIR QT_PREFIX STRIP VERSION OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "windows-zip.cmake needs -D${variable}=...")
    endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/windows-stage.cmake")

get_filename_component(name "${OUTPUT}" NAME_WLE)
get_filename_component(work "${OUTPUT}" DIRECTORY)
set(stage "${work}/zip-stage")
set(folder "${stage}/${name}")
file(REMOVE_RECURSE "${stage}")
zentiq_stage_windows_program("${folder}" "${PROGRAM}" "${SOURCE_DIR}" "${QT_PREFIX}" "${STRIP}")

file(READ "${QT_PREFIX}/debian-source-version" ZENTIQ_QT_DEBIAN_VERSION)
string(STRIP "${ZENTIQ_QT_DEBIAN_VERSION}" ZENTIQ_QT_DEBIAN_VERSION)
string(REGEX REPLACE "\\+.*" "" QT_VERSION "${ZENTIQ_QT_DEBIAN_VERSION}")
set(PROJECT_VERSION "${VERSION}")
configure_file("${SOURCE_DIR}/assets/windows/README.txt.in" "${folder}/README.txt" @ONLY NEWLINE_STYLE CRLF)

file(REMOVE "${OUTPUT}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${OUTPUT}" --format=zip "${name}"
                WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}")
message(STATUS "Wrote ${OUTPUT}")

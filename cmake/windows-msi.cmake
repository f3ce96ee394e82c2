# Writes the Windows installer from assets/windows/zentiq.wxs with wixl: zentiq.exe and the
# licences of the program and of the Qt built into it, installed for the current user.
#   cmake -DPROGRAM=... -DSOURCE_DIR=... -DQT_PREFIX=... -DSTRIP=... -DWIXL=... -DVERSION=...
#         -DMANUFACTURER=... -DOUTPUT=... -P windows-msi.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable PROGRAM SOURCE_DIR QT_PREFIX STRIP WIXL VERSION MANUFACTURER OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "windows-msi.cmake needs -D${variable}=...")
    endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/windows-stage.cmake")

get_filename_component(name "${OUTPUT}" NAME_WLE)
get_filename_component(work "${OUTPUT}" DIRECTORY)
set(stage "${work}/${name}-stage")
zentiq_stage_windows_program("${stage}" "${PROGRAM}" "${SOURCE_DIR}" "${QT_PREFIX}" "${STRIP}")
# wixl looks for the files it packs in one folder only.
configure_file("${SOURCE_DIR}/assets/icons/zentiq.ico" "${stage}/zentiq.ico" COPYONLY)

function(xml_escaped text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# One component for each folder of qt-licenses, known, like the others, by a value under the
# user's key. Its GUID comes from the folder's path, so that it stays the same from build to build.
set(component_namespace 6f1c52d4-8d0e-4f5b-9a43-0c7e2b91d6a8)
file(GLOB_RECURSE licence_files LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/qt-licenses/*")
list(SORT licence_files)
set(folders qt-licenses)
foreach(file IN LISTS licence_files)
    get_filename_component(folder "${file}" DIRECTORY)
    while(NOT folder IN_LIST folders)
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
list(SORT folders)

# Each folder's elements, innermost first, so that a parent can take its children's text.
list(REVERSE folders)
set(component_refs "")
set(file_number 0)
foreach(folder IN LISTS folders)
    string(MAKE_C_IDENTIFIER "${folder}" id)
    string(UUID guid NAMESPACE ${component_namespace} NAME "${folder}" TYPE SHA1)
    get_filename_component(folder_name "${folder}" NAME)
    xml_escaped("${folder_name}" folder_name)
    xml_escaped("${folder}" key_name)
    set(files "")
    foreach(file IN LISTS licence_files)
        get_filename_component(file_folder "${file}" DIRECTORY)
        if(file_folder STREQUAL folder)
            math(EXPR file_number "${file_number} + 1")
            get_filename_component(file_name "${file}" NAME)
            xml_escaped("${file_name}" file_name)
            xml_escaped("${file}" source)
            string(APPEND files "\n<File Id=\"QtLicense${file_number}\" Name=\"${file_name}\" Source=\"${source}\"/>")
        endif()
    endforeach()
    set(children "")
    foreach(child IN LISTS folders)
        get_filename_component(child_parent "${child}" DIRECTORY)
        if(child_parent STREQUAL folder)
            string(MAKE_C_IDENTIFIER "${child}" child_id)
            string(APPEND children "\n${element_${child_id}}")
        endif()
    endforeach()
    set(element_${id} "<Directory Id=\"${id}\" Name=\"${folder_name}\">
<Component Id=\"${id}\" Guid=\"${guid}\">
<RegistryValue Root=\"HKCU\" Key=\"Software\\Zentiq\\Installer\" Name=\"${key_name}\" Type=\"integer\" Value=\"1\" KeyPath=\"yes\"/>${files}
<RemoveFolder Id=\"Remove_${id}\" On=\"uninstall\"/>
</Component>${children}
</Directory>")
    string(APPEND component_refs "\n<ComponentRef Id=\"${id}\"/>")
endforeach()
file(WRITE "${stage}/qt-licenses.wxs" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
<Fragment>
<DirectoryRef Id=\"INSTALLDIR\">
${element_qt_licenses}
</DirectoryRef>
<ComponentGroup Id=\"QtLicenses\">${component_refs}
</ComponentGroup>
</Fragment>
</Wix>
")

execute_process(COMMAND "${WIXL}" --arch x64 --define "Version=${VERSION}" --define "Manufacturer=${MANUFACTURER}"
                        --includedir "${stage}"
                        --output "${OUTPUT}" "${SOURCE_DIR}/assets/windows/zentiq.wxs" "${stage}/qt-licenses.wxs"
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}")
message(STATUS "Wrote ${OUTPUT}")

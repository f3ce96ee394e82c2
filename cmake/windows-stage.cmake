# The files that both Windows downloads carry: zentiq.exe stripped of its symbols, the
# program's licence and the licences of the Qt built into it.
function(zentiq_stage_windows_program folder program source_dir qt_prefix strip)
    file(REMOVE_RECURSE "${folder}")
    file(MAKE_DIRECTORY "${folder}")
    execute_process(COMMAND "${strip}" -o "${folder}/zentiq.exe" "${program}" COMMAND_ERROR_IS_FATAL ANY)
    configure_file("${source_dir}/LICENSE" "${folder}/LICENSE.txt" COPYONLY)
    file(COPY "${qt_prefix}/licenses/" DESTINATION "${folder}/qt-licenses")
endfunction()

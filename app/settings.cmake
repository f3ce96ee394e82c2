# The settings file: the INI text and the per-user path, without widgets.
add_library(zentiq_settings STATIC
    initext.h initext.cpp
    settingsfile.h settingsfile.cpp
    wholefile.h wholefile.cpp
)
target_include_directories(zentiq_settings PUBLIC "${PROJECT_SOURCE_DIR}")
target_link_libraries(zentiq_settings PUBLIC Qt6::Core)
if(WIN32)
    target_link_libraries(zentiq_settings PRIVATE shell32)
endif()

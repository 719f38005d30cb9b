# vellmora_layer(<name> FOLDERS <under src/> [ABOVE <layers>] [LINKS <libraries>])
#
# Makes the library vellmora_<name>. Its build fails when one of its files includes a project header that is
# neither its own nor of a layer below it.
function(vellmora_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;ABOVE;LINKS" ${ARGN})
    set(files)
    foreach(folder ${LAYER_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp
             ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
        list(APPEND files ${found})
    endforeach()
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

    set(allowed ${LAYER_FOLDERS})
    foreach(lower ${LAYER_ABOVE})
        get_target_property(lower_allowed vellmora_${lower} VELLMORA_ALLOWED)
        list(APPEND allowed ${lower_allowed})
        list(APPEND LAYER_LINKS vellmora_${lower})
    endforeach()

    set(stamp ${CMAKE_BINARY_DIR}/layer-${name}.checked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src "-DFOLDERS=${LAYER_FOLDERS}" "-DALLOWED=${allowed}"
                -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayer.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files}
        COMMENT "Checking the includes of the ${name} layer"
        VERBATIM)

    add_library(vellmora_${name} STATIC ${files} ${stamp})
    set_target_properties(vellmora_${name} PROPERTIES VELLMORA_ALLOWED "${allowed}" LINKER_LANGUAGE CXX)
    target_include_directories(vellmora_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(vellmora_${name} PUBLIC ${LAYER_LINKS})
endfunction()

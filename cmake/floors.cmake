# add_floor(<folder under src/> [STANDS_ON <floors>...] [USES <libraries>...])
#
# Makes one library of the folder's sources. Its headers are reached through a link that only the floors standing on
# it have on their include path, so an include that points up the building does not compile.
function(add_floor folder)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "STANDS_ON;USES")
    cmake_path(GET folder FILENAME name)
    set(home "${PROJECT_SOURCE_DIR}/src/${folder}")
    set(doorway "${PROJECT_BINARY_DIR}/floors/${name}")

    file(GLOB sources CONFIGURE_DEPENDS "${home}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${floor_STANDS_ON} ${floor_USES})

    if(name STREQUAL folder)
        file(MAKE_DIRECTORY "${doorway}")
        file(CREATE_LINK "${home}" "${doorway}/${name}" SYMBOLIC)
        target_include_directories(${name} PUBLIC "${doorway}")
    endif()
endfunction()

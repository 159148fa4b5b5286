# add_floor(<folder under src/> [STANDS_ON <floors>...] [USES <libraries>...])
#
# Makes one library of the folder's sources. Its headers are reached through a doorway in the build folder that only
# the floors and programs linking it have on their include path, so an include that points up the building, or into
# an adapter that the target does not link, does not compile.
#
# The doorway holds a link to each header of the folder, and nothing of its subfolders: an adapter such as
# platform/desktop is a floor of its own, with a doorway of its own.
function(add_floor folder)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "STANDS_ON;USES")
    cmake_path(GET folder FILENAME name)
    set(home "${PROJECT_SOURCE_DIR}/src/${folder}")
    set(doorway "${PROJECT_BINARY_DIR}/floors/${name}")

    file(GLOB sources CONFIGURE_DEPENDS "${home}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${floor_STANDS_ON} ${floor_USES})

    # Laid anew at each configuration, so that a removed header leaves no link. Removing a link never touches what it
    # points to.
    file(REMOVE_RECURSE "${doorway}")
    file(MAKE_DIRECTORY "${doorway}/${folder}")
    file(GLOB headers CONFIGURE_DEPENDS "${home}/*.h")
    foreach(header IN LISTS headers)
        cmake_path(GET header FILENAME header_name)
        file(CREATE_LINK "${header}" "${doorway}/${folder}/${header_name}" SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC "${doorway}")
endfunction()

# project_library_headers(TARGET FOLDER)
#   Gives the target, and whatever links it, the headers of src/FOLDER and of no other folder,
#   still included by their path below src/ ("FOLDER/Header.h"): the build tree holds a folder
#   of the target's own with one link, include/TARGET/FOLDER -> src/FOLDER. A header of a library
#   the target does not link, directly or through a public link, is then not found at all.
function(project_library_headers target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

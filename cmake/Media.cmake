# The target `media`: pictures, skeletons and sound, rendered once for all presets. See docs/media.md.
set(QUORIN_MEDIA "${PROJECT_SOURCE_DIR}/build/media")
file(MAKE_DIRECTORY "${QUORIN_MEDIA}")
file(CREATE_LINK "${QUORIN_MEDIA}" "${PROJECT_BINARY_DIR}/media" SYMBOLIC)

# quorin_media(<folder> patterns...): the target media-<folder>, which runs <folder>/build.mjs when a source changes.
function(quorin_media folder)
    list(TRANSFORM ARGN PREPEND "${PROJECT_SOURCE_DIR}/")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/node_modules/")
    set(stamp "${QUORIN_MEDIA}/${folder}.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND node "${PROJECT_SOURCE_DIR}/${folder}/build.mjs"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS ${sources}
        COMMENT "Rendering ${folder}"
        VERBATIM)
    add_custom_target(media-${folder} DEPENDS "${stamp}")
    add_dependencies(media media-${folder})
endfunction()

add_custom_target(media ALL)
quorin_media(art art/*.mjs assets/*)
quorin_media(sound sound/*.mjs art/pipeline/jobs.mjs)

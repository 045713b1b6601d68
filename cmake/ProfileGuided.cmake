# A release build lays out the rules' code by how a training run of the sim uses it: which branches are taken, which
# calls are hot, what is worth inlining. The profile is made by a second build of the same sources, in the folder of
# this one with `-training` after its name, whose sim counts what it runs; the counts it leaves are copied beside this
# build's objects, where the compiler looks for them. The layout changes how fast the code runs, never what it computes.
# A profile that no longer fits its source fails the build (-Wcoverage-mismatch is an error by default), and the
# training runs again before any of these objects is compiled, so that none is compiled by a stale profile.
#
# QUORIN_TRAINING is set only for that inner build: every object counts what it runs.
if(QUORIN_TRAINING)
    # Only options that ccache knows (it declines -fprofile-update, for one): an object it declines is compiled with
    # its paths as given, not as ccache rewrites them, and the counts would not fit the objects that use them.
    add_compile_options(-fprofile-generate)
    add_link_options(-fprofile-generate)
    # The counts name each function's source file as the compiler was given it. The objects that read them are not
    # compiled through ccache (below), so these must not be either with their paths rewritten relative to a base.
    if(CMAKE_CXX_COMPILER_LAUNCHER)
        set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR= ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
    return()
endif()
if(NOT QUORIN_PROFILE_GUIDED)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "QUORIN_PROFILE_GUIDED needs GCC")
endif()

include(ExternalProject)
string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
# Beside this build rather than inside it: a compiler launcher may write the sources' paths relative to the build, and
# the counts fit only code whose paths read the same.
set(QUORIN_TRAINING_DIR "${PROJECT_BINARY_DIR}-training")
# The same compiler and flags as here, or the counts would not fit the code they are read into. Only the sim is built.
ExternalProject_Add(training-build
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${QUORIN_TRAINING_DIR}"
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
               "-DCMAKE_CXX_FLAGS_${type}=${CMAKE_CXX_FLAGS_${type}}" -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
               -DQUORIN_WERROR=${QUORIN_WERROR} -DQUORIN_TRAINING=ON -DQUORIN_PROFILE_GUIDED=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build "${QUORIN_TRAINING_DIR}" --target quorin-sim
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS "${QUORIN_TRAINING_DIR}/bin/quorin-sim"
    INSTALL_COMMAND ""
    USES_TERMINAL_CONFIGURE ON
    USES_TERMINAL_BUILD ON)

# The stamp is touched only when a profile changed, so that an unchanged training recompiles nothing; setarch makes the
# training's counts the same from run to run (see Train.cmake).
find_program(SETARCH setarch)
set(QUORIN_PROFILE_STAMP "${PROJECT_BINARY_DIR}/profile.stamp")
add_custom_command(OUTPUT "${QUORIN_PROFILE_STAMP}"
    COMMAND ${CMAKE_COMMAND} "-DSIM=${QUORIN_TRAINING_DIR}/bin/quorin-sim" "-DFIXED=${SETARCH}"
            "-DFROM=${QUORIN_TRAINING_DIR}" "-DTO=${PROJECT_BINARY_DIR}" "-DSTAMP=${QUORIN_PROFILE_STAMP}"
            -P "${PROJECT_SOURCE_DIR}/cmake/Train.cmake"
    DEPENDS training-build "${QUORIN_TRAINING_DIR}/bin/quorin-sim" "${PROJECT_SOURCE_DIR}/cmake/Train.cmake"
    COMMENT "Training the rules' code on the sim's battles and runs"
    USES_TERMINAL)
add_custom_target(training DEPENDS "${QUORIN_PROFILE_STAMP}")

# quorin_use_profile(targets...): compiles the targets by the training's profile, again whenever it changes.
function(quorin_use_profile)
    foreach(target IN LISTS ARGN)
        # An object the sim never links has no profile at all, which is no fault. What the training never runs (skills
        # no trained battle met, readers that only the game uses) is compiled as without a profile, not for size:
        # -fprofile-partial-training. ccache declines that option, so these objects are compiled without it.
        target_compile_options(${target} PRIVATE -fprofile-use -fprofile-partial-training -Wno-missing-profile)
        set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER "")
        get_target_property(sources ${target} SOURCES)
        set_source_files_properties(${sources} TARGET_DIRECTORY ${target}
                                    PROPERTIES OBJECT_DEPENDS "${QUORIN_PROFILE_STAMP}")
        add_dependencies(${target} training)
    endforeach()
endfunction()

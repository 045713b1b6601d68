# cmake -DSIM=... [-DFIXED=setarch] -DFROM=... -DTO=... -DSTAMP=... -P Train.cmake: runs the instrumented sim of the
# build FROM over a fixed set of battles and runs, and copies the profiles it leaves to the same places under TO.
# The seeds are none that the digests or the measured figures use, so that the layout is not fitted to what is timed.
cmake_minimum_required(VERSION 3.25)

# Counts add up over runs: only this run's may remain.
file(GLOB_RECURSE old "${FROM}/*.gcda")
if(old)
    file(REMOVE ${old})
endif()

set(series
    "battles --player random --count 2000 --seed 800001"
    "battles --player greedy --count 400 --seed 810001"
    "runs --count 20 --seed 820001 --difficulty Normal"
    "runs --count 10 --seed 830001 --difficulty Hard")
# Runs hold their slots in memory, under an empty folder that the sim makes in TMPDIR: keep that in a folder of the
# training's own.
file(REMOVE_RECURSE "${FROM}/slots")
file(MAKE_DIRECTORY "${FROM}/slots")
# Some counts follow where memory lies (tables hashed by address), never the outcomes. FIXED, where given, is setarch,
# which runs the sim with its addresses unshuffled; and the environment, which lies on the stack, is always the same.
find_program(ENV_PROGRAM env REQUIRED)
set(launch "${ENV_PROGRAM}" -i "TMPDIR=${FROM}/slots")
if(FIXED)
    list(APPEND launch "${FIXED}" -R)
endif()
foreach(arguments IN LISTS series)
    separate_arguments(arguments UNIX_COMMAND "${arguments}")
    execute_process(COMMAND ${launch} "${SIM}" ${arguments} WORKING_DIRECTORY "${FROM}" OUTPUT_QUIET
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "training: quorin-sim ${arguments} failed (${result}):\n${errors}")
    endif()
endforeach()
file(REMOVE_RECURSE "${FROM}/slots")

set(changed "")
file(GLOB_RECURSE made RELATIVE "${FROM}" "${FROM}/*.gcda")
foreach(profile IN LISTS made)
    file(SHA256 "${FROM}/${profile}" new)
    set(now "")
    if(EXISTS "${TO}/${profile}")
        file(SHA256 "${TO}/${profile}" now)
    endif()
    if(NOT new STREQUAL now)
        # The object's folder may not be made yet.
        cmake_path(GET profile PARENT_PATH folder)
        file(MAKE_DIRECTORY "${TO}/${folder}")
        file(COPY_FILE "${FROM}/${profile}" "${TO}/${profile}")
        list(APPEND changed "${profile}")
    endif()
endforeach()
# A profile of an object that is no longer made goes too.
file(GLOB_RECURSE kept RELATIVE "${TO}" "${TO}/*.gcda")
foreach(profile IN LISTS kept)
    if(NOT profile IN_LIST made)
        file(REMOVE "${TO}/${profile}")
        list(APPEND changed "${profile}")
    endif()
endforeach()
list(LENGTH changed count)
if(count OR NOT EXISTS "${STAMP}")
    message(STATUS "training: ${count} profiles changed")
    file(TOUCH "${STAMP}")
endif()

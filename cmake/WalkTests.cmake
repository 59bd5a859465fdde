# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# Registers the random walk of a program as ctest tests: the fixed seeds in
# groups (so that ctest --parallel spreads them over the cores), one seed
# never used before on every run, the first seed again with the program in
# Spanish (its arithmetic must not depend on the language), a replay of the
# seed in WALK_SEED (skipped without it), the first seed once more with the
# program zoomed to 200 % (its view scrolled as a person scrolls it) and its
# colours shown in words, and a long soak that CI leaves out (label soak).
#
#   add_walk_tests(<program> <walk executable> <seeds> [<seeds>...])
#
# where each <seeds> is a comma-separated group, walked by one test. The
# test's name carries the number of actions it walks, so that the run's
# summary shows how far each program was walked.
#
#   add_random_walk(<short> <program> <library> <seeds> [<seeds>...])
#
# builds a program's walk from its test folder's <short>model and
# <short>walk (the library <short>walk, on the window's <library>), with
# walk_<short>, which the tests run, and drive_<short>, which drives the
# program for the leak check (scripts/leakcheck.sh), and registers its
# tests as add_walk_tests does.
set(WALK_ACTIONS 10000)
set(WALK_SOAK_ACTIONS 1000000)
set(WALK_TIMEOUT 1200)       # seconds for one group, sanitizers and shrinking included
set(WALK_SOAK_TIMEOUT 21600)

function(add_walk_tests program executable)
    set(group 0)
    foreach(seeds IN LISTS ARGN)
        math(EXPR group "${group} + 1")
        string(REPLACE "," ";" seedList "${seeds}")
        list(LENGTH seedList count)
        math(EXPR actions "${count} * ${WALK_ACTIONS}")
        set(name ${program}_walk_${group}_${actions}_actions)
        add_test(NAME ${name} COMMAND ${executable} --seeds ${seeds} --actions ${WALK_ACTIONS})
        set_tests_properties(${name} PROPERTIES LABELS walk TIMEOUT ${WALK_TIMEOUT})
    endforeach()
    list(GET ARGN 0 firstGroup)
    string(REPLACE "," ";" firstSeeds "${firstGroup}")
    list(GET firstSeeds 0 firstSeed)
    set(name ${program}_walk_es_${WALK_ACTIONS}_actions)
    add_test(NAME ${name} COMMAND ${executable} --lang es --seeds ${firstSeed} --actions ${WALK_ACTIONS})
    set_tests_properties(${name} PROPERTIES LABELS walk TIMEOUT ${WALK_TIMEOUT})
    set(name ${program}_walk_zoom_200_words_${WALK_ACTIONS}_actions)
    add_test(NAME ${name} COMMAND ${executable} --zoom 200 --words --seeds ${firstSeed} --actions ${WALK_ACTIONS})
    set_tests_properties(${name} PROPERTIES LABELS walk TIMEOUT ${WALK_TIMEOUT})
    set(name ${program}_walk_new_seed_${WALK_ACTIONS}_actions)
    add_test(NAME ${name} COMMAND ${executable} --new-seed --actions ${WALK_ACTIONS})
    set_tests_properties(${name} PROPERTIES LABELS walk TIMEOUT ${WALK_TIMEOUT})
    add_test(NAME ${program}_walk_replay COMMAND ${executable} --replay --actions ${WALK_ACTIONS})
    set_tests_properties(${program}_walk_replay PROPERTIES LABELS "walk;replay" TIMEOUT ${WALK_TIMEOUT}
                         SKIP_RETURN_CODE 77)
    add_test(NAME ${program}_walk_soak_${WALK_SOAK_ACTIONS}_actions COMMAND ${executable} --new-seed --actions ${WALK_SOAK_ACTIONS})
    set_tests_properties(${program}_walk_soak_${WALK_SOAK_ACTIONS}_actions PROPERTIES LABELS soak TIMEOUT ${WALK_SOAK_TIMEOUT})
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        if(test MATCHES "^${program}_walk_")
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
        endif()
    endforeach()
endfunction()

function(add_random_walk short program library)
    add_library(${short}walk STATIC ${short}model.cpp ${short}model.h ${short}walk.cpp ${short}walk.h)
    target_link_libraries(${short}walk PUBLIC ${library} testsupport Qt6::Test)
    foreach(tool walk drive)
        add_executable(${tool}_${short} ${tool}_${short}.cpp)
        target_link_libraries(${tool}_${short} PRIVATE ${short}walk)
    endforeach()
    add_walk_tests(${program} walk_${short} ${ARGN})
endfunction()

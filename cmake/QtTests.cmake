# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# add_qt_test(<name> SOURCES <file>... [LIBS <target>...])
#
# A QTest executable registered with ctest. Every test runs headless on Qt's
# offscreen platform; a forgotten modal box must fail fast instead of
# hanging the run.
set(QT_TEST_TIMEOUT 120) # seconds

function(add_qt_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT ${QT_TEST_TIMEOUT})
endfunction()

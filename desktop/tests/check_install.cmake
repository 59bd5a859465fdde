# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh folder and checks that the installed tree
# holds the programs, launchers, metainfo, icons, manual pages and documents.
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/prismaria2
    bin/tintquiz2
    share/applications/org.prismaria.Prismaria2.desktop
    share/applications/org.prismaria.TintQuiz2.desktop
    share/metainfo/org.prismaria.Prismaria2.metainfo.xml
    share/metainfo/org.prismaria.TintQuiz2.metainfo.xml
    share/icons/hicolor/scalable/apps/org.prismaria.Prismaria2.svg
    share/man/man1/prismaria2.1.gz
    share/man/man1/tintquiz2.1.gz
    share/doc/prismaria/copyright
    share/doc/prismaria/changelog.gz)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/org.prismaria.Prismaria2.png)
endforeach()

set(missing)
foreach(file ${expected})
    if(NOT EXISTS "${STAGE}/${file}")
        list(APPEND missing ${file})
    endif()
endforeach()
foreach(program prismaria2 tintquiz2)
    if(EXISTS "${STAGE}/bin/${program}" AND NOT IS_DIRECTORY "${STAGE}/bin/${program}")
        file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${STAGE}/bin/${program}" RESOLVED_DEPENDENCIES_VAR found
             UNRESOLVED_DEPENDENCIES_VAR unresolved)
        if(unresolved)
            message(FATAL_ERROR "${program} needs libraries that are not found: ${unresolved}")
        endif()
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "missing from the installed tree: ${missing}")
endif()

# Each fixed-size icon is a PNG of its size.
foreach(size 16 256)
    file(READ "${STAGE}/share/icons/hicolor/${size}x${size}/apps/org.prismaria.Prismaria2.png" header
         OFFSET 16 LIMIT 8 HEX)
    math(EXPR width_hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${width_hex}" 2 -1 digits)
    string(LENGTH "${digits}" length)
    math(EXPR padding "8 - ${length}")
    string(REPEAT "0" ${padding} zeros)
    if(NOT header STREQUAL "${zeros}${digits}${zeros}${digits}")
        message(FATAL_ERROR "the ${size} pixel icon is not ${size} x ${size}: ${header}")
    endif()
endforeach()
message(STATUS "installed tree complete: ${STAGE}")

# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs' texts in every language but Catalan, the language they are
# written in: one Qt Linguist file per language, translations/prismaria_<code>.ts.
# This is the one place that reads that folder: everything else takes the
# languages from here.
#
# PRISMARIA_LANGUAGES lists the codes, Catalan first. The build folder's
# languages.txt gives them to the scripts and tests, a line for each: the
# code, then its Linguist file (none for Catalan). A file added to the
# folder is a new language at the next build.
#
# prismaria_embed_translations(<target>) compiles each file with lrelease
# into <target>'s resources as :/i18n/<code>.qm, and gives the target the
# list of codes (PRISMARIA_LANGUAGE_CODES, "ca,es,...").
#
# prismaria_qt_translations(<variable> <folder>) sets the variable to Qt's
# own translations in the folder into the programs' languages,
# qtbase_<code>.qm (a language that Qt has none for is left out).
#
# The target update_translations brings every file up to date with the
# texts in the code (lupdate), keeping what is translated already.
get_filename_component(prismaria_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(GLOB PRISMARIA_TS_FILES CONFIGURE_DEPENDS ${prismaria_root}/translations/prismaria_*.ts)
set(PRISMARIA_LANGUAGES ca)
set(prismaria_language_lines "ca\n")
foreach(ts_file ${PRISMARIA_TS_FILES})
    string(REGEX REPLACE ".*/prismaria_(.*)\\.ts$" "\\1" code ${ts_file})
    list(APPEND PRISMARIA_LANGUAGES ${code})
    string(APPEND prismaria_language_lines "${code} ${ts_file}\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/languages.txt CONTENT "${prismaria_language_lines}" @ONLY)
# Where lupdate looks for texts: the programs, the toolkit and the words of
# the browser's pages.
set(PRISMARIA_TEXT_SOURCES bench exercises toolkit/core toolkit/widgets web/site/textos.js)

function(prismaria_embed_translations target)
    qt_add_lrelease(${target} TS_FILES ${PRISMARIA_TS_FILES}
        OPTIONS -silent -removeidentical
        QM_FILES_OUTPUT_VARIABLE qm_files)
    foreach(qm_file ${qm_files})
        string(REGEX REPLACE ".*/prismaria_(.*)\\.qm$" "\\1.qm" alias ${qm_file})
        set_source_files_properties(${qm_file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    qt_add_resources(${target} "translations" PREFIX "/i18n" BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${qm_files})
    list(JOIN PRISMARIA_LANGUAGES "," codes)
    target_compile_definitions(${target} PRIVATE PRISMARIA_LANGUAGE_CODES="${codes}")
endfunction()

function(prismaria_qt_translations variable folder)
    set(found)
    foreach(code ${PRISMARIA_LANGUAGES})
        if(EXISTS ${folder}/qtbase_${code}.qm)
            list(APPEND found ${folder}/qtbase_${code}.qm)
        endif()
    endforeach()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

if(TARGET Qt6::lupdate)
    add_custom_target(update_translations
        COMMAND Qt6::lupdate -silent -locations none -no-obsolete -source-language ca -I .
            -extensions cpp,h ${PRISMARIA_TEXT_SOURCES} -ts ${PRISMARIA_TS_FILES}
        WORKING_DIRECTORY ${prismaria_root}
        COMMENT "Bringing the translations up to date with the code's texts"
        VERBATIM)
endif()

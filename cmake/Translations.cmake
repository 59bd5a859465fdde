# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs' texts in every language but Catalan, the language they are
# written in: one Qt Linguist file per language, translations/prismaria_<code>.ts.
#
# prismaria_embed_translations(<target>) compiles each file with lrelease
# into <target>'s resources, under :/i18n, where the programs look for
# their languages. A file added to the folder is a new language at the next
# build.
#
# The target update_translations brings every file up to date with the
# texts in the code (lupdate), keeping what is translated already.
get_filename_component(prismaria_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(GLOB PRISMARIA_TS_FILES CONFIGURE_DEPENDS ${prismaria_root}/translations/prismaria_*.ts)
# The codes of the languages the programs speak: Catalan, then each file's.
set(PRISMARIA_LANGUAGES ca)
foreach(ts_file ${PRISMARIA_TS_FILES})
    string(REGEX REPLACE ".*/prismaria_(.*)\\.ts$" "\\1" code ${ts_file})
    list(APPEND PRISMARIA_LANGUAGES ${code})
endforeach()
# Where lupdate looks for texts: the programs, the toolkit and the words of
# the browser's pages.
set(PRISMARIA_TEXT_SOURCES bench exercises toolkit/core toolkit/widgets web/site/textos.js)

function(prismaria_embed_translations target)
    qt_add_lrelease(${target} TS_FILES ${PRISMARIA_TS_FILES}
        OPTIONS -silent -removeidentical
        QM_FILES_OUTPUT_VARIABLE qm_files)
    qt_add_resources(${target} "translations" PREFIX "/i18n" BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${qm_files})
endfunction()

if(TARGET Qt6::lupdate)
    add_custom_target(update_translations
        COMMAND Qt6::lupdate -silent -locations none -no-obsolete -source-language ca -I .
            -extensions cpp,h ${PRISMARIA_TEXT_SOURCES} -ts ${PRISMARIA_TS_FILES}
        WORKING_DIRECTORY ${prismaria_root}
        COMMENT "Bringing the translations up to date with the code's texts"
        VERBATIM)
endif()

# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# A program started with a language it does not speak, or at a size it does
# not zoom to, stops at once, with the usual exit code of a malformed
# command line, and says so in the system's language, listing the languages
# or the sizes it knows.
#
#   cmake -DPROGRAM=<path> -P command_line.cmake
function(expect_refusal system option value expected)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LANGUAGE=${system} ${PROGRAM} ${option} ${value}
        RESULT_VARIABLE code ERROR_VARIABLE said OUTPUT_QUIET TIMEOUT 30)
    if(NOT code EQUAL 2)
        message(FATAL_ERROR "With LANGUAGE=${system} and ${option} ${value}: exit code ${code}, not 2")
    endif()
    string(FIND "${said}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "With LANGUAGE=${system} and ${option} ${value}, it said:\n${said}\nnot:\n${expected}")
    endif()
endfunction()

set(list "ca (català), en (English), es (español).")
expect_refusal(ca --lang fr "Idioma desconegut: «fr». Els idiomes són: ${list}")
expect_refusal(es --lang fr "Idioma desconocido: «fr». Los idiomas son: ${list}")
expect_refusal(en_GB --lang fr "Unknown language: “fr”. The languages are: ${list}")

set(sizes "100, 125, 150, 200, 250, 300.")
expect_refusal(ca --zoom 175 "Mida desconeguda: «175». Les mides són: ${sizes}")
expect_refusal(es --zoom 175 "Tamaño desconocido: «175». Los tamaños son: ${sizes}")
expect_refusal(en_GB --zoom 175 "Unknown size: “175”. The sizes are: ${sizes}")

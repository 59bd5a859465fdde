# SPDX-License-Identifier: GPL-3.0-or-later
# A program started with a language it does not speak stops at once, with
# the usual exit code of a malformed command line, and says so in the
# system's language, listing the languages it speaks.
#
#   cmake -DPROGRAM=<path> -P command_line.cmake
function(expect_refusal system expected)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LANGUAGE=${system} ${PROGRAM} --lang fr
        RESULT_VARIABLE code ERROR_VARIABLE said OUTPUT_QUIET TIMEOUT 30)
    if(NOT code EQUAL 2)
        message(FATAL_ERROR "With LANGUAGE=${system} and --lang fr: exit code ${code}, not 2")
    endif()
    string(FIND "${said}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "With LANGUAGE=${system} and --lang fr, it said:\n${said}\nnot:\n${expected}")
    endif()
endfunction()

set(list "ca (català), en (English), es (español).")
expect_refusal(ca "Idioma desconegut: «fr». Els idiomes són: ${list}")
expect_refusal(es "Idioma desconocido: «fr». Los idiomas son: ${list}")
expect_refusal(en_GB "Unknown language: “fr”. The languages are: ${list}")

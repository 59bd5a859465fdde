# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# The look the programs were laid out with (toolkit/look/: Fusion and
# DejaVu Sans, here with the fonts) and Qt's translations into the
# programs' languages, as resources of each program in ${web_programs}: a
# program in the browser has no folders of its own.
set(WEB_FONT_FOLDER /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")
set(WEB_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "Folder of Qt's own translations (qtbase_ca.qm)")
set(web_qt_conf ${CMAKE_CURRENT_LIST_DIR}/qt.conf)

# Each font cut to the characters that Latin-script languages write (the
# programs' Catalan among them, and room for more), so that a pupil does
# not download DejaVu's Greek, Cyrillic and symbols: basic Latin, Latin-1
# and Latin Extended-A, Romanian's comma letters, the spacing accents,
# typographic punctuation, the euro and trade marks, arrows, minus and
# comparisons, and the replacement character. Hinting, kerning and every
# layout feature stay, so the kept letters are drawn as the desktop draws
# them.
set(web_font_characters
    U+0020-007E U+00A0-017F U+0218-021B U+02C6-02C7 U+02D8-02DD
    U+2010-2027 U+2030-203A U+2044 U+20AC U+2122 U+2190-2193 U+2212 U+2264-2265 U+FFFD)
find_program(PYFTSUBSET pyftsubset REQUIRED)
list(JOIN web_font_characters , web_font_unicodes)
set(web_fonts)
foreach(name DejaVuSans.ttf DejaVuSans-Bold.ttf)
    set(cut ${CMAKE_BINARY_DIR}/web_fonts/${name})
    add_custom_command(OUTPUT ${cut}
        COMMAND ${PYFTSUBSET} ${WEB_FONT_FOLDER}/${name} --unicodes=${web_font_unicodes}
                --layout-features=* --name-IDs=* --name-languages=* --notdef-outline
                --drop-tables+=FFTM
                --output-file=${cut}
        DEPENDS ${WEB_FONT_FOLDER}/${name}
        COMMENT "Cutting ${name} to Latin letters"
        VERBATIM)
    list(APPEND web_fonts ${cut})
endforeach()

# Under a prefix of our own, apart from any fonts a platform plugin keeps.
foreach(font ${web_fonts})
    get_filename_component(name ${font} NAME)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS prismaria/fonts/${name})
endforeach()
# qt.conf among the resources sends Qt to its translations among them too,
# beside the programs' own. A language that Qt has no translation into
# shows Qt's few words of its own in English.
prismaria_qt_translations(web_qt_translations ${WEB_QT_TRANSLATIONS})
foreach(file ${web_qt_translations})
    get_filename_component(name ${file} NAME)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS i18n/${name})
endforeach()
set_source_files_properties(${web_qt_conf} PROPERTIES QT_RESOURCE_ALIAS qt/etc/qt.conf)

foreach(program ${web_programs})
    target_link_libraries(${program} PRIVATE toolkit_look)
    qt_add_resources(${program} web_look PREFIX / OPTIONS -no-compress FILES ${web_fonts} ${web_qt_translations} ${web_qt_conf})
endforeach()

# SPDX-License-Identifier: GPL-3.0-or-later
# The look the programs were laid out with (toolkit/look/: Fusion and
# DejaVu Sans, here with the fonts) and Qt's Catalan translation, as
# resources of each program in ${web_programs}: a program in the browser has
# no folders of its own.
set(WEB_FONT_FOLDER /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")
set(WEB_TRANSLATION /usr/share/qt6/translations/qtbase_ca.qm CACHE FILEPATH "Qt's Catalan translation")
set(web_fonts ${WEB_FONT_FOLDER}/DejaVuSans.ttf ${WEB_FONT_FOLDER}/DejaVuSans-Bold.ttf)
set(web_qt_conf ${CMAKE_CURRENT_LIST_DIR}/qt.conf)

# Under a prefix of our own: Qt's platform plugin keeps its fonts in :/fonts.
foreach(font ${web_fonts})
    get_filename_component(name ${font} NAME)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS prismaria/fonts/${name})
endforeach()
# qt.conf among the resources sends Qt to its translations among them too.
set_source_files_properties(${WEB_TRANSLATION} PROPERTIES QT_RESOURCE_ALIAS i18n/qtbase_ca.qm)
set_source_files_properties(${web_qt_conf} PROPERTIES QT_RESOURCE_ALIAS qt/etc/qt.conf)

foreach(program ${web_programs})
    target_link_libraries(${program} PRIVATE toolkit_look)
    qt_add_resources(${program} web_look PREFIX / FILES ${web_fonts} ${WEB_TRANSLATION} ${web_qt_conf})
endforeach()

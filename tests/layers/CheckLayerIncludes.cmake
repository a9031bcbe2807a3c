cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes from a layer it may not lean on, or when a layer that
# knows no widget includes a widget header. Run as
#   cmake -DSOURCE_DIR=<src> -DWIDGET_HEADERS=<the QtWidgets include folder> -P <this file>
#
# Each layer names the layers below it that it may include from. The widgets know no
# engine, layout or table; the editors reach the table only through the layout's view. The
# journal leans on the data files alone, and only the results and the layers above lean
# on it.
set(below_platform "")
set(below_datafiles platform)
set(below_journal platform datafiles)
set(below_engine platform datafiles)
set(below_widgets platform datafiles)
set(below_layout platform datafiles engine)
set(below_table platform datafiles engine widgets layout)
set(below_results ${below_table} table journal)
set(below_editors platform datafiles journal engine widgets layout results)
set(below_shell ${below_results} results editors)
set(below_startup ${below_shell} shell)
set(layers platform datafiles journal engine widgets layout table results editors shell startup)
set(layers_without_widgets datafiles journal engine layout)

file(GLOB widget_headers RELATIVE ${WIDGET_HEADERS} ${WIDGET_HEADERS}/Q*)
if(NOT widget_headers)
    message(FATAL_ERROR "No widget headers found in '${WIDGET_HEADERS}'")
endif()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(failures "")
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" layer ${file})
    if(NOT layer IN_LIST layers)
        string(APPEND failures "\n${file}: lies in no layer")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "include[ \t]*\"([^/\"]+)/")
            set(used ${CMAKE_MATCH_1})
            if(NOT used STREQUAL layer AND NOT used IN_LIST below_${layer})
                string(APPEND failures
                    "\n${file}: the ${layer} layer includes from ${used}: ${line}")
            endif()
        elseif(line MATCHES "include[ \t]*<(QtWidgets/)?([^>]+)>")
            if(layer IN_LIST layers_without_widgets AND
               (CMAKE_MATCH_1 OR CMAKE_MATCH_2 IN_LIST widget_headers))
                string(APPEND failures "\n${file}: the ${layer} layer includes a widget: ${line}")
            endif()
        endif()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "Includes against the layers:${failures}")
endif()
list(LENGTH files count)
message(STATUS "${count} files include only from their own layer and the layers it leans on")

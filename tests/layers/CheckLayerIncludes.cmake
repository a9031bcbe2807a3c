cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes from a layer above its own, or when the data files or
# the engine include a widget header. Run as
#   cmake -DSOURCE_DIR=<src> -DWIDGET_HEADERS=<the QtWidgets include folder> -P <this file>
set(layers platform datafiles engine table results editors shell startup)
set(layers_without_widgets datafiles engine)

file(GLOB widget_headers RELATIVE ${WIDGET_HEADERS} ${WIDGET_HEADERS}/Q*)
if(NOT widget_headers)
    message(FATAL_ERROR "No widget headers found in '${WIDGET_HEADERS}'")
endif()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(failures "")
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" layer ${file})
    list(FIND layers ${layer} own)
    if(own EQUAL -1)
        string(APPEND failures "\n${file}: lies in no layer")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "include[ \t]*\"([^/\"]+)/")
            list(FIND layers ${CMAKE_MATCH_1} used)
            if(used GREATER own)
                string(APPEND failures
                    "\n${file}: the ${layer} layer includes from ${CMAKE_MATCH_1}: ${line}")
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
message(STATUS "${count} files include only from their own layer and the layers below")

# Fills the program folder PROGRAM_DIR from SOURCE_DIR (the repository's data/):
# a readable source NAME.txt becomes the data file NAME.DAT through RECORDGEN, every
# other file is copied as it is. A file is put there only when it is missing or its
# source changed since it was last put there (STAMP_DIR remembers each source's hash),
# so that what the program saved into its folder survives ordinary builds.
foreach(required SOURCE_DIR PROGRAM_DIR STAMP_DIR RECORDGEN)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "AssembleProgramFolder.cmake needs -D${required}=...")
    endif()
endforeach()

# The folders the program expects, even while data/ has nothing for them.
foreach(folder DATA RUNE PICT WAV)
    file(MAKE_DIRECTORY ${PROGRAM_DIR}/${folder})
endforeach()

file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(relative IN LISTS sources)
    get_filename_component(name ${relative} NAME)
    if(name STREQUAL ".keep")
        continue()
    endif()
    string(REGEX REPLACE "\\.txt$" ".DAT" target ${relative})
    set(source ${SOURCE_DIR}/${relative})
    set(destination ${PROGRAM_DIR}/${target})
    set(stamp ${STAMP_DIR}/${target}.sha256)

    file(SHA256 ${source} hash)
    set(placed "")
    if(EXISTS ${stamp})
        file(READ ${stamp} placed)
    endif()
    if(EXISTS ${destination} AND placed STREQUAL hash)
        continue()
    endif()

    get_filename_component(destination_folder ${destination} DIRECTORY)
    file(MAKE_DIRECTORY ${destination_folder})
    if(target STREQUAL relative)
        # Copied beside it first, so that a failed copy never leaves half a file.
        file(COPY_FILE ${source} ${destination}.part)
        file(RENAME ${destination}.part ${destination})
    else()
        execute_process(COMMAND ${RECORDGEN} ${source} ${destination}
            RESULT_VARIABLE result ERROR_VARIABLE errors)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "data/${relative} could not be converted:\n${errors}")
        endif()
    endif()
    file(WRITE ${stamp} ${hash})
    message(STATUS "Program folder: ${target} from data/${relative}")
endforeach()

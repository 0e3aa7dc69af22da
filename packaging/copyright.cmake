# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
#
# Writes the package's copyright file in Debian's machine-readable format from the sources'
# own licence headers and the texts in LICENSES/, so that the two cannot drift apart.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DNAME=... -DCONTACT=... -DSOURCE=... -P copyright.cmake
# Every file whose header names a copyright and a licence is counted; the most common pair is
# the "Files: *" paragraph, each other pair a paragraph listing its files. A licence without
# its text in LICENSES/ stops the build. Build folders (build*/, BINARY_DIR) and .git are
# left out.

foreach(variable SOURCE_DIR OUTPUT NAME CONTACT SOURCE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "copyright.cmake needs -D${variable}=...")
    endif()
endforeach()

# Spelled in two pieces so that this file's own code is not read as a header.
set(tag "SPDX-")
set(copyright_tag "${tag}FileCopyrightText:")
set(licence_tag "${tag}License-Identifier:")
set(licence_id "[A-Za-z0-9.+-]+")
set(licence_expression "${licence_id}( +(AND|OR|WITH) +${licence_id})*")

file(GLOB top RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES true ${SOURCE_DIR}/* ${SOURCE_DIR}/.*)
set(files)
foreach(entry ${top})
    get_filename_component(absolute ${SOURCE_DIR}/${entry} ABSOLUTE)
    if(entry MATCHES "^(\\.git|build.*)$" OR (DEFINED BINARY_DIR AND absolute STREQUAL BINARY_DIR))
        continue()
    endif()
    if(IS_DIRECTORY ${absolute})
        file(GLOB_RECURSE inside RELATIVE ${SOURCE_DIR} ${absolute}/*)
        list(APPEND files ${inside})
    else()
        list(APPEND files ${entry})
    endif()
endforeach()
list(SORT files)

set(keys)
foreach(file ${files})
    if(DEFINED BINARY_DIR)
        get_filename_component(absolute ${SOURCE_DIR}/${file} ABSOLUTE)
        string(FIND "${absolute}/" "${BINARY_DIR}/" inside_build)
        if(inside_build EQUAL 0)
            continue()
        endif()
    endif()
    # A header sits at the top of its file.
    file(STRINGS ${SOURCE_DIR}/${file} lines LIMIT_INPUT 4096 REGEX "${tag}")
    set(holders)
    set(licences)
    foreach(line IN LISTS lines)
        if(line MATCHES "${copyright_tag} *(.*[^ ])")
            string(REGEX REPLACE " *(-->|\\*/)$" "" holder "${CMAKE_MATCH_1}")
            list(APPEND holders "${holder}")
        elseif(line MATCHES "${licence_tag} +(${licence_expression})")
            list(APPEND licences "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT holders AND NOT licences)
        continue()
    endif()
    if(NOT holders OR NOT licences)
        message(FATAL_ERROR "${file}: its header names a copyright or a licence, not both")
    endif()
    list(REMOVE_DUPLICATES holders)
    list(REMOVE_DUPLICATES licences)
    list(JOIN licences " AND " licence)
    list(JOIN holders "\n " holder)
    string(MD5 key "${holder}|${licence}")
    if(NOT DEFINED count_${key})
        list(APPEND keys ${key})
        set(count_${key} 0)
        set(holder_${key} "${holder}")
        set(licence_${key} "${licence}")
    endif()
    math(EXPR count_${key} "${count_${key}} + 1")
    list(APPEND files_${key} ${file})
endforeach()
if(NOT keys)
    message(FATAL_ERROR "no file under ${SOURCE_DIR} names its copyright and licence")
endif()

# The most common pair covers every file; the first seen wins a tie.
set(common "")
set(most 0)
foreach(key ${keys})
    if(count_${key} GREATER most)
        set(common ${key})
        set(most ${count_${key}})
    endif()
endforeach()

string(CONCAT text "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
              "Upstream-Name: ${NAME}\nUpstream-Contact: ${CONTACT}\nSource: ${SOURCE}\n\n"
              "Files: *\nCopyright: ${holder_${common}}\nLicense: ${licence_${common}}\n")
set(used)
foreach(key ${keys})
    string(REGEX MATCHALL "${licence_id}" ids "${licence_${key}}")
    list(REMOVE_ITEM ids AND OR WITH)
    list(APPEND used ${ids})
    if(key STREQUAL common)
        continue()
    endif()
    list(JOIN files_${key} "\n " listed)
    string(APPEND text "\nFiles: ${listed}\nCopyright: ${holder_${key}}\nLicense: ${licence_${key}}\n")
endforeach()
list(REMOVE_DUPLICATES used)
list(SORT used)

foreach(id ${used})
    set(licence_file ${SOURCE_DIR}/LICENSES/${id}.txt)
    if(NOT EXISTS ${licence_file})
        message(FATAL_ERROR "The licence ${id} is named in the sources, but its text "
                            "LICENSES/${id}.txt is missing")
    endif()
    file(READ ${licence_file} body)
    # One paragraph per licence: its lines indented by one space, an empty line as " .".
    string(REGEX REPLACE "\n+$" "" body "${body}")
    string(REPLACE "\n" "\n " body "${body}")
    string(REGEX REPLACE "\n [ \t]*\n" "\n .\n" body "${body}")
    string(REGEX REPLACE "\n [ \t]*\n" "\n .\n" body "${body}")
    string(APPEND text "\nLicense: ${id}\n ${body}\n")
endforeach()

# Rewritten only when it changes, so that an unchanged tree builds nothing again.
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)

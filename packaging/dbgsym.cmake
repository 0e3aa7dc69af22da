# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
#
# Run by cpack after it has built the packages: makes the debug symbols' package a sound
# one. CPack lists its files in md5sums by their absolute paths in the build folder, so that
# dpkg --verify would find none of them; the sums are made again, by their paths in the
# package. Its documentation, as in Debian's own -dbgsym packages, is the main package's,
# through a link.

foreach(deb ${CPACK_PACKAGE_FILES})
    if(NOT deb MATCHES "^(.*/)?([^/_]+)_([^/]+)\\.deb$")
        continue()
    endif()
    set(package ${CMAKE_MATCH_2})
    set(ddeb ${CMAKE_MATCH_1}${package}-dbgsym_${CMAKE_MATCH_3}.ddeb)
    if(NOT EXISTS ${ddeb})
        continue()
    endif()
    set(tree ${ddeb}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${ddeb} ${tree} COMMAND_ERROR_IS_FATAL ANY)

    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${package} ${tree}/usr/share/doc/${package}-dbgsym SYMBOLIC)

    file(GLOB_RECURSE files RELATIVE ${tree} LIST_DIRECTORIES false ${tree}/usr/*)
    list(SORT files)
    set(sums "")
    foreach(file ${files})
        if(NOT IS_SYMLINK ${tree}/${file})
            file(MD5 ${tree}/${file} sum)
            string(APPEND sums "${sum}  ${file}\n")
        endif()
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${sums}")

    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${ddeb}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()

# What `make install` and `make package` put where: the program, its
# manual page, the README, the workbench's full description, the teachers'
# guide, the changelog, the copyright and the bash completion, under any
# prefix. The developers' documents (docs/DEVELOPING.md, docs/PERFORMANCE.md)
# stay in the source tree.
include(GNUInstallDirs)

set(SORTBENCH_MAINTAINER "The sortbench developers <maintainers@sortbench.invalid>"
    CACHE STRING "Name and address of the package's maintainer, as the package and its changelog name them")

# The bash completion and the manual page's lists of options and names
# come from the program's own tables, written out by a tool built for it.
add_executable(sortbench_installed_files src/installed_files_main.cpp)
target_link_libraries(sortbench_installed_files PRIVATE sortbench_cli)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/completion/sortbench.bash
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/completion
  COMMAND sortbench_installed_files completion ${PROJECT_BINARY_DIR}/completion/sortbench.bash
  DEPENDS sortbench_installed_files
  VERBATIM)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/man/sortbench.1
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
  COMMAND sortbench_installed_files manual ${PROJECT_SOURCE_DIR}/man/sortbench.1.in ${PROJECT_BINARY_DIR}/man/sortbench.1
  DEPENDS sortbench_installed_files ${PROJECT_SOURCE_DIR}/man/sortbench.1.in
  VERBATIM)

# Debian's forms of the manual page, the changelog and the licence, made
# from the project's own: the standard output of a command kept in a file,
# compressed with gzip -9n where the name ends in .gz, which stores no name
# or time, so that the same sources always give the same bytes.
function(debian_file output)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS")
  add_custom_command(
    OUTPUT ${output}
    COMMAND bash -c [=[set -o pipefail; out=$1; shift; if [[ $out == *.gz ]]; then "$@" | gzip -9n; else "$@"; fi > "$out"]=]
            -- ${output} ${arg_COMMAND}
    DEPENDS ${arg_DEPENDS}
    VERBATIM)
endfunction()

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/doc)
debian_file(${PROJECT_BINARY_DIR}/man/sortbench.1.gz
            COMMAND cat ${PROJECT_BINARY_DIR}/man/sortbench.1
            DEPENDS ${PROJECT_BINARY_DIR}/man/sortbench.1)
debian_file(${PROJECT_BINARY_DIR}/doc/changelog.gz
            COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/debian-changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md
                    ${PROJECT_VERSION} ${SORTBENCH_MAINTAINER}
            DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/scripts/debian-changelog)
debian_file(${PROJECT_BINARY_DIR}/doc/copyright
            COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/debian-copyright ${PROJECT_SOURCE_DIR}/LICENSE
            DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/scripts/debian-copyright)
add_custom_target(installed_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/man/sortbench.1.gz
                                           ${PROJECT_BINARY_DIR}/doc/changelog.gz ${PROJECT_BINARY_DIR}/doc/copyright
                                           ${PROJECT_BINARY_DIR}/completion/sortbench.bash)

install(TARGETS sortbench RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/man/sortbench.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md docs/WORKBENCH.md docs/tanaroknak.md ${PROJECT_BINARY_DIR}/doc/changelog.gz
              ${PROJECT_BINARY_DIR}/doc/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Where bash-completion looks for a command's completion when it is first
# needed, under /usr, /usr/local and ~/.local alike.
install(FILES ${PROJECT_BINARY_DIR}/completion/sortbench.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME sortbench)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "${SORTBENCH_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven workbench for demonstrating array sorting methods")
set(CPACK_PACKAGE_DESCRIPTION "A full-screen 80x24 text workbench with a Hungarian interface: set an
array size, fill the array by one of five patterns and run one of the
classic quadratic sorting methods on it, or watch a method step by step.
With --table it prints a comparison of the methods for handouts and
spreadsheets, and its growth as an SVG chart; with --trace, one method's
run step by step, or a worksheet of it with its answer key.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_STRIP_FILES ON)
# sortbench_X.Y.Z_<arch>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The library dependencies come from what the program links, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

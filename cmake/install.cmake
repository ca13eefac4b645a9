# What `make install` and `make package` put where: the program, its
# manual page and the README, under any prefix.
include(GNUInstallDirs)

configure_file(man/sortbench.1.in man/sortbench.1 @ONLY)

install(TARGETS sortbench RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/man/sortbench.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "sortbench maintainers <maintainers@sortbench.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven workbench for demonstrating array sorting methods")
set(CPACK_PACKAGE_DESCRIPTION "A full-screen 80x25 text workbench with a Hungarian interface: \
set an array size, fill the array by one of five patterns and run one of five classic quadratic \
sorting methods on it. With --table it prints a comparison of the methods for handouts and spreadsheets.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_STRIP_FILES ON)
# sortbench_X.Y.Z_<arch>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The library dependencies come from what the program links, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# What `make install` and `make package` put where: the program, its
# manual page and the README, under any prefix.
include(GNUInstallDirs)

configure_file(man/sortbench.1.in man/sortbench.1 @ONLY)

install(TARGETS sortbench RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/man/sortbench.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The programs find their content in ../share/yorun, so an installation works under any prefix.
install(TARGETS yorun DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/yorun DESTINATION share)

install(FILES content/yorun.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/share/yorun/package/icon.png DESTINATION share/pixmaps RENAME yorun.png)

install(FILES README.md DESTINATION share/doc/yorun)
install(FILES /usr/share/doc/fonts-klee/copyright DESTINATION share/doc/yorun RENAME font.copyright OPTIONAL)
install(FILES /usr/share/doc/musescore-general-soundfont-small/copyright DESTINATION share/doc/yorun
        RENAME sound-bank.copyright OPTIONAL)

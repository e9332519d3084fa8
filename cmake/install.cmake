# Installed layout, the same under any prefix:
#   bin/yinjian, bin/yinjian-check
#   share/yinjian/          the shipped data (dictionaries, pattern library)
#   share/applications/     the menu entry
#   share/icons/hicolor/    the seal icon, SVG and PNG sizes
#   share/metainfo/         AppStream metadata
# The programs find their data as ../share/yinjian beside their own folder
# (model/data_location), so bin and share stay fixed names here.
# `cpack -G DEB` in the build folder makes the Debian package.
set(YINJIAN_APP_ID org.yinjian.Yinjian)
set(YINJIAN_HOMEPAGE "https://yinjian.org" CACHE STRING "The project's home page, named by the package metadata")

install(TARGETS yinjian yinjian-check RUNTIME DESTINATION bin)

# sc.dat ships empty only for the build folder: an installed program starts
# the poet's own works library in the per-user folder.
set(YINJIAN_INSTALLED_DATA ${YINJIAN_SHIPPED_DATA})
list(FILTER YINJIAN_INSTALLED_DATA EXCLUDE REGEX "/sc\\.dat$")
install(FILES ${YINJIAN_INSTALLED_DATA} DESTINATION share/yinjian)

install(FILES packaging/${YINJIAN_APP_ID}.desktop DESTINATION share/applications)
configure_file(packaging/${YINJIAN_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${YINJIAN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${YINJIAN_APP_ID}.metainfo.xml DESTINATION share/metainfo)

install(FILES packaging/icons/yinjian.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES packaging/icons/yinjian-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME yinjian.png)
endforeach()

# Debian's documentation rules: the licence as copyright; the changelog and
# the manual pages compressed without a time stamp.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(yinjian_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP_PROGRAM} -9nc ${source} > ${output}
    DEPENDS ${source})
endfunction()
set(YINJIAN_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/debian/changelog.in ${YINJIAN_PACKAGING_OUT}/changelog @ONLY)
yinjian_gzip(${YINJIAN_PACKAGING_OUT}/changelog ${YINJIAN_PACKAGING_OUT}/changelog.gz)
foreach(page yinjian.1 yinjian-check.1)
  yinjian_gzip(${CMAKE_SOURCE_DIR}/packaging/man/${page} ${YINJIAN_PACKAGING_OUT}/${page}.gz)
  install(FILES ${YINJIAN_PACKAGING_OUT}/${page}.gz DESTINATION share/man/man1)
endforeach()
add_custom_target(yinjian_packaging_docs ALL DEPENDS
  ${YINJIAN_PACKAGING_OUT}/changelog.gz ${YINJIAN_PACKAGING_OUT}/yinjian.1.gz ${YINJIAN_PACKAGING_OUT}/yinjian-check.1.gz)
install(FILES packaging/debian/copyright ${YINJIAN_PACKAGING_OUT}/changelog.gz DESTINATION share/doc/yinjian)
install(FILES packaging/debian/lintian-overrides DESTINATION share/lintian/overrides RENAME yinjian)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yinjian)
set(CPACK_PACKAGE_VENDOR "Yinjian maintainers")
set(CPACK_PACKAGE_CONTACT "Yinjian maintainers <maintainers@yinjian.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write classical Chinese poems against their metrical patterns")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "吟笺 (Yinjian) is a desktop program for writing classical Chinese poetry,\n"
  "regulated verse and ci lyrics, against metrical patterns. It looks every\n"
  "character up in a rhyme dictionary (the Pingshui rhymes or the Zhonghua\n"
  "new rhymes), marks its tone and rhyme group, and judges every position\n"
  "against the pattern. It keeps a works library and an editable pattern\n"
  "library, exports poems as text and prints them; yinjian-check runs the\n"
  "same checks from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${YINJIAN_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but needed: the CJK faces the windows are drawn with, and Qt's
# own texts (dialog buttons, print dialog) in Chinese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

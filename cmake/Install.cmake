# `cmake --install build` and `cpack`: the game and its package, which it finds from bin/ wherever
# the tree is moved. The libraries are the system's.

install(TARGETS vavarurira DESTINATION bin)
install(DIRECTORY ${VAVAR_PACKAGE_DIR}/ DESTINATION share/vavarurira)
install(FILES packaging/vavarurira.desktop DESTINATION share/applications)
install(FILES ${VAVAR_PACKAGE_DIR}/splash/app_icon.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME vavarurira.png)

# The fonts' licences are in the package; these are the libraries'.
foreach(library IN ITEMS
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libfreetype-dev libharfbuzz-dev libfribidi-dev libicu-dev
    nlohmann-json3-dev libpugixml-dev zlib1g-dev libzip-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev
    libspdlog-dev libfmt-dev libcli11-dev)
  file(REAL_PATH /usr/share/doc/${library}/copyright licence)
  string(REGEX REPLACE "-dev$" ".txt" name ${library})
  install(FILES ${licence} DESTINATION share/doc/vavarurira/licences RENAME ${name})
endforeach()

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME vavarurira)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
include(CPack)

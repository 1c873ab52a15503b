# The package: everything under content/, built by tools/content. The builder knows what is up to
# date, so it simply runs every time. All presets share one package, found as bin/../package.

# Debian's own Python is the one that has Pillow and NumPy.
find_program(VAVAR_PYTHON python3 HINTS /usr/bin REQUIRED)

set(VAVAR_PACKAGE_DIR ${CMAKE_SOURCE_DIR}/build/package)
file(MAKE_DIRECTORY ${VAVAR_PACKAGE_DIR})
if(NOT VAVAR_PACKAGE_DIR STREQUAL ${CMAKE_BINARY_DIR}/package)
  file(CREATE_LINK ${VAVAR_PACKAGE_DIR} ${CMAKE_BINARY_DIR}/package SYMBOLIC)
endif()

add_custom_target(content ALL
  COMMAND ${VAVAR_PYTHON} tools/content/build.py --out ${VAVAR_PACKAGE_DIR}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building the content")

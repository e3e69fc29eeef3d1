# The game reads `assets/` beside its binary. The authored folders are linked there, so that an edited
# level or model shows on the next start with no rebuild; the font and generated files join them.
set(STAGED_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${STAGED_ASSETS}/fonts)
file(COPY_FILE ${DOSIS_FONT} ${STAGED_ASSETS}/fonts/Dosis-ExtraBold.otf ONLY_IF_DIFFERENT)

file(GLOB authored_folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
foreach(folder IN LISTS authored_folders)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${STAGED_ASSETS}/${folder} SYMBOLIC)
endforeach()

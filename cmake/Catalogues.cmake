# The message catalogues: every translations/*.ts, compiled by lrelease at
# build time (Debian qt6-l10n-tools) and embedded into `target` under
# :/i18n, where tessmar::i18n::InstallCatalogue finds them by name. The
# folder is read when CMake configures (and again when a file is added), so
# a new catalogue needs no change here.
function(tessmar_embed_catalogues target)
  find_program(TESSMAR_LRELEASE NAMES lrelease-qt6 lrelease
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/*.ts")
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/catalogues")
  file(MAKE_DIRECTORY "${folder}")
  set(compiled "")
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    set(qm "${folder}/${name}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND "${TESSMAR_LRELEASE}" -silent "${source}" -qm "${qm}"
      DEPENDS "${source}"
      COMMENT "Compiling the catalogue ${name}"
      VERBATIM)
    list(APPEND compiled "${qm}")
  endforeach()
  qt_add_resources(${target} "tessmar_catalogues"
    PREFIX "/i18n"
    BASE "${folder}"
    FILES ${compiled})
endfunction()

# Places the fonts of Debian's packages among the resources, under the names that Fonts/fonts.json uses.
function(cinder_place_font name source package)
  find_file(CINDER_FONT_${name} ${source} PATHS /usr/share/fonts/truetype PATH_SUFFIXES dejavu nanum wqy)
  if(NOT CINDER_FONT_${name})
    message(FATAL_ERROR "The font ${source} is missing: install ${package} (scripts/setup.sh does).")
  endif()
  cmake_path(GET source EXTENSION extension)
  set(placed ${CINDER_RESOURCES_DIR}/Fonts/${name}${extension})
  add_custom_command(OUTPUT ${placed} DEPENDS ${CINDER_FONT_${name}}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CINDER_FONT_${name}} ${placed})
  add_custom_target(font_${name} DEPENDS ${placed})
  add_dependencies(resources font_${name})
endfunction()

cinder_place_font(latin DejaVuSansMono-Bold.ttf fonts-dejavu-core)
cinder_place_font(cjk wqy-microhei.ttc fonts-wqy-microhei)
cinder_place_font(korean NanumBarunGothicBold.ttf fonts-nanum)

# Placeholder asset pack, generated at build time into ${CMAKE_BINARY_DIR}/assets
# from the text manifest in assets/ (nothing binary is committed).
set(VELMORA_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with PIL for the asset generator")
set(VELMORA_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

file(GLOB VELMORA_ASSET_TOOLS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.py)
set(VELMORA_ASSET_INPUTS
  ${CMAKE_SOURCE_DIR}/assets/names.txt
  ${CMAKE_SOURCE_DIR}/assets/manifest.txt
  ${CMAKE_SOURCE_DIR}/assets/captions.txt)
set(VELMORA_ASSET_STAMP ${CMAKE_BINARY_DIR}/assets.stamp)

add_custom_command(
  OUTPUT ${VELMORA_ASSET_STAMP}
  COMMAND ${VELMORA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/gen_assets.py
          --assets ${CMAKE_SOURCE_DIR}/assets --out ${VELMORA_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMORA_ASSET_STAMP}
  DEPENDS ${VELMORA_ASSET_TOOLS} ${VELMORA_ASSET_INPUTS}
  COMMENT "Generating placeholder assets"
  VERBATIM)
add_custom_target(velmora_assets ALL DEPENDS ${VELMORA_ASSET_STAMP})
add_dependencies(velmora velmora_assets)
add_dependencies(velmora_tests velmora_assets)

# Contact sheets of the generated pictures (for looking at them).
add_custom_target(velmora_contact_sheets
  COMMAND ${VELMORA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/contact_sheet.py
          ${VELMORA_ASSET_DIR} ${CMAKE_BINARY_DIR}/contact
  DEPENDS velmora_assets
  VERBATIM)

add_test(NAME assets.generator_deterministic
  COMMAND ${VELMORA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/check_deterministic.py ${CMAKE_SOURCE_DIR})
set_tests_properties(assets.generator_deterministic PROPERTIES TIMEOUT 300)

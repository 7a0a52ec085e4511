# qiv_library(NAME DEPENDS lib...)
# One static library per src/ folder, made of every .cpp/.h/.qrc in the folder.
# CONFIGURE_DEPENDS keeps new files picked up without editing the list.
#
# DEPENDS names exactly the folders' libraries the folder includes (and the outside libraries
# it needs): a folder may use only the folders before it in QIV_KATMANLAR (src/CMakeLists.txt).
# A library of a later folder stops the configuration here; the test layers_includes checks the
# includes of every file against these lists.
function(qiv_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  get_filename_component(_klasor "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  qiv_katman_kaydet(${_klasor} ${ARG_DEPENDS})
  file(GLOB _sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  if(NOT _sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    return()
  endif()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# qiv_katman_kaydet(FOLDER lib...)
# Records which folders' libraries a folder links (qiv_X is folder X, qiv_app_lib is app) and
# refuses one that does not come before it.
function(qiv_katman_kaydet klasor)
  set(_sira ${QIV_KATMANLAR})
  list(FIND _sira ${klasor} _kendi)
  if(_kendi LESS 0)
    message(FATAL_ERROR "src/${klasor} is not in QIV_KATMANLAR (src/CMakeLists.txt)")
  endif()
  set(_katmanlar "")
  foreach(_lib ${ARGN})
    if(_lib MATCHES "^qiv_(.+)$")
      set(_k ${CMAKE_MATCH_1})
      if(_k STREQUAL "app_lib")
        set(_k app)
      endif()
      list(FIND _sira ${_k} _yer)
      if(_yer LESS 0 OR NOT _yer LESS _kendi)
        message(FATAL_ERROR "${klasor} may not link ${_lib}: only the folders before it in QIV_KATMANLAR")
      endif()
      list(APPEND _katmanlar ${_k})
    endif()
  endforeach()
  list(JOIN _katmanlar " " _metin)
  set_property(GLOBAL APPEND PROPERTY QIV_KATMAN_SATIRLARI "${klasor}:${_metin}")
endfunction()

# lumbo_library(<name> <sources>...): a static library whose headers are included from the root of src/.
function(lumbo_library name)
  if(NOT ARGN MATCHES "\\.cpp")
    add_library(${name} INTERFACE)
    return()
  endif()
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

function(lumbo_link name)
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# lumbo_module(<folder> [USES <folders>...] [LINKS <libraries>...] [UI_LINKS <libraries>...])
#
# Makes two targets of a folder of src/: lumbo_<folder>_ui from its ui/ sub-folder and lumbo_<folder> from the rest.
# Only the first links Qt Widgets, so a rule that reaches for a widget does not compile.
function(lumbo_module folder)
  cmake_parse_arguments(ARG "" "" "USES;LINKS;UI_LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${folder}/*.cpp ${folder}/*.h ${folder}/*.ui)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(rules ${sources})
  set(windows ${sources})
  list(FILTER rules EXCLUDE REGEX "/ui/")
  list(FILTER windows INCLUDE REGEX "/ui/")
  list(TRANSFORM ARG_USES PREPEND lumbo_ OUTPUT_VARIABLE used_rules)
  list(TRANSFORM used_rules APPEND _ui OUTPUT_VARIABLE used_windows)

  lumbo_library(lumbo_${folder} ${rules})
  lumbo_link(lumbo_${folder} Qt6::Core ${used_rules} ${ARG_LINKS})

  lumbo_library(lumbo_${folder}_ui ${windows})
  lumbo_link(lumbo_${folder}_ui lumbo_${folder} Qt6::Widgets ${used_windows} ${ARG_UI_LINKS})
  set_target_properties(lumbo_${folder}_ui PROPERTIES AUTOMOC ON AUTOUIC ON)
  # moc and uic watch only the files that they have seen, and would overlook a window added to an existing build.
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/lumbo_${folder}_ui_autogen/timestamp)
endfunction()

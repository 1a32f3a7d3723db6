# qv_add_behaviours(IDS ... [SHARED ...]): the current folder's behaviours, and the sources that only they share.
#
# The behaviour ID is the function qv::ID::Define in ID.cpp. Where an id is no C++ name, the file and the namespace
# spell "a[b]" as "a_b".
function(qv_add_behaviours)
  cmake_parse_arguments(PARSE_ARGV 0 FOLDER "" "" "IDS;SHARED")
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)

  set(sources)
  foreach(id IN LISTS FOLDER_IDS)
    string(REGEX REPLACE "\\[(.*)\\]" "_\\1" name "${id}")
    list(APPEND sources ${name}.cpp)
    set_property(GLOBAL APPEND_STRING PROPERTY QV_DECLARATIONS "namespace ${name} { void Define(BehaviourTable&); }\n")
    set_property(GLOBAL APPEND_STRING PROPERTY QV_ENTRIES "    {\"${id}\", DefineBehaviour<${name}::Define>},\n")
  endforeach()

  qv_add_room(qv_${folder} SOURCES ${sources} ${FOLDER_SHARED} USES qv_families)
  set_source_files_properties(${FOLDER_SHARED} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  # Each behaviour has a namespace of its own, so they can be compiled in batches.
  set_target_properties(qv_${folder} PROPERTIES UNITY_BUILD ${QV_BATCH_BEHAVIOURS} UNITY_BUILD_BATCH_SIZE 12)
  set_property(GLOBAL APPEND PROPERTY QV_FOLDERS qv_${folder})
endfunction()

# qv_add_catalogue(TARGET): the library that lists every behaviour added so far.
function(qv_add_catalogue target)
  get_property(declarations GLOBAL PROPERTY QV_DECLARATIONS)
  get_property(entries GLOBAL PROPERTY QV_ENTRIES)
  get_property(folders GLOBAL PROPERTY QV_FOLDERS)
  configure_file(catalogue.cpp.in catalogue.cpp @ONLY)

  add_library(${target} STATIC ${CMAKE_CURRENT_BINARY_DIR}/catalogue.cpp)
  target_link_libraries(${target} PUBLIC qv_platform PRIVATE qv_common ${folders})
  qv_expose_headers(${target} ${CMAKE_CURRENT_SOURCE_DIR}/catalogue.h)
  qv_set_warnings(${target})
endfunction()

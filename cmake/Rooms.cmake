# qv_set_warnings(TARGET): the project's warnings. They are errors only where the project is built for its own sake.
function(qv_set_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                                             -Wno-missing-field-initializers)
  endif()
  set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${PROJECT_IS_TOP_LEVEL} CXX_EXTENSIONS OFF)
endfunction()

# qv_expose_headers(TARGET PATH): lets the target and its users include PATH, a folder or a file, by its path from the
# project's root. In the project's own build that is all they get, so an include from a room that a target does not link
# fails to compile.
function(qv_expose_headers target path)
  set(root ${PROJECT_SOURCE_DIR})
  if(PROJECT_IS_TOP_LEVEL)
    set(root ${PROJECT_BINARY_DIR}/rooms/${target})
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE link)
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${path} ${root}/${link} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# qv_add_room(TARGET SOURCES ... [USES ...]): the current folder as a library that sees only the rooms it uses.
function(qv_add_room target)
  cmake_parse_arguments(PARSE_ARGV 1 ROOM "" "" "SOURCES;USES")
  add_library(${target} STATIC ${ROOM_SOURCES})
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_link_libraries(${target} PUBLIC ${ROOM_USES})
  qv_expose_headers(${target} ${CMAKE_CURRENT_SOURCE_DIR})
  qv_set_warnings(${target})
endfunction()

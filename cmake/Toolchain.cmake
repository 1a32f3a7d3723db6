# What makes the project's own builds faster, where the machine has it.

find_program(QV_CCACHE ccache)
if(QV_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # With these settings, precompiled headers are cached too, and checkouts in different folders share the cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                  CCACHE_SLOPPINESS=pch_defines,time_macros ${QV_CCACHE})
endif()

find_program(QV_LLD ld.lld)
if(QV_LLD)
  add_link_options(-fuse-ld=lld)
endif()

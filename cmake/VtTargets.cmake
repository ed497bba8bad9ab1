# vt_library(name dir): a static library of every .cpp directly in <dir> (a folder under src/). The
# folder is globbed so that a new module needs no edit here; a folder with no sources yet still makes
# a library, from an empty unit.
#
# A library shows its users only its own folder's headers: they are linked one by one into
# <build>/layers/<name>/<dir below src>/, and that tree is the library's include directory. A layer
# sees the headers of the layers it links and no others, so an include that points up does not
# compile. Where the file system cannot make links, the library falls back to src/ as a whole.
function(vt_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    set(sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} STATIC ${sources})

  file(RELATIVE_PATH below_src "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/${dir}")
  set(root "${CMAKE_BINARY_DIR}/layers/${name}")
  set(shown "${root}/${below_src}")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.h")
  # Links left by a header since removed or moved would keep an old include compiling.
  file(GLOB stale "${shown}/*.h")
  foreach(link IN LISTS stale)
    get_filename_component(header_name "${link}" NAME)
    if(NOT EXISTS "${CMAKE_SOURCE_DIR}/${dir}/${header_name}")
      file(REMOVE "${link}")
    endif()
  endforeach()
  file(MAKE_DIRECTORY "${shown}")
  set(linked TRUE)
  foreach(header IN LISTS headers)
    get_filename_component(header_name "${header}" NAME)
    if(NOT IS_SYMLINK "${shown}/${header_name}")
      file(CREATE_LINK "${header}" "${shown}/${header_name}" RESULT failed SYMBOLIC)
      if(failed)
        set(linked FALSE)
      endif()
    endif()
  endforeach()
  if(linked)
    target_include_directories(${name} PUBLIC "${root}")
  else()
    message(WARNING "${name}: cannot link its headers into ${shown}; it shows all of src/")
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  endif()
endfunction()

# vt_test_suite(name dir libs...): one GoogleTest program of every .cpp in tests/<dir>.
function(vt_test_suite name dir)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} vt_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VT_SOURCE_RESOURCES="${CMAKE_SOURCE_DIR}/resources"
    VT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # One variable per property: a list value would be split apart by the test discovery.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy"
               ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()

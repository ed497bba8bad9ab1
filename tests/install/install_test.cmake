# Installs the build into a fresh prefix and starts the installed program headless, from a folder
# that is neither the build nor the prefix, with no --resources: it must find the content that the
# install put under share/vontaro.
#   cmake -DVT_BUILD_DIR=<build> -DVT_WORK=<scratch folder> -P install_test.cmake
foreach(var VT_BUILD_DIR VT_WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(prefix "${VT_WORK}/prefix")
file(REMOVE_RECURSE "${VT_WORK}")
file(MAKE_DIRECTORY "${VT_WORK}/elsewhere")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${VT_BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

foreach(file bin/vontaro share/vontaro/resources/fonts/yellow_tiles.json share/applications/vontaro.desktop
             share/icons/hicolor/192x192/apps/vontaro.png)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
file(STRINGS "${prefix}/share/applications/vontaro.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=vontaro")
  message(FATAL_ERROR "the menu entry runs '${exec}', not the installed program")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                        "${prefix}/bin/vontaro" --documents "${VT_WORK}/documents"
                        --quit-after-frames 3
                WORKING_DIRECTORY "${VT_WORK}/elsewhere" TIMEOUT 60
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${result}):\n${output}")
endif()
string(FIND "${output}" "resources from ${prefix}/share/vontaro/resources" found)
if(found LESS 0)
  message(FATAL_ERROR "the installed program did not take the installed content:\n${output}")
endif()
file(REMOVE_RECURSE "${VT_WORK}")

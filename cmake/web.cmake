# The web edition, built with emscripten (emcmake cmake): the program's
# folders as they are, the web backend in place of the terminal's, and
# src/web_main.cpp as the entry point. Everything lands in one folder,
# sortbench-web/, that opens from disk or from any web server.
set(WEB_FOLDER ${PROJECT_BINARY_DIR}/sortbench-web)

sortbench_layer(sortbench_web_backend src/web_backend/*.cpp)
target_link_libraries(sortbench_web_backend PUBLIC sortbench_text_screen)

add_executable(sortbench_web src/web_main.cpp)
target_link_libraries(sortbench_web PRIVATE sortbench_program sortbench_web_backend)
set_target_properties(sortbench_web PROPERTIES OUTPUT_NAME sortbench SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${WEB_FOLDER})
# Debian's emscripten finishes the link with scripts that need its own
# node modules, which a node from elsewhere does not look for.
set_target_properties(sortbench_web PROPERTIES CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
# Asyncify lets every wait return to the browser and resume where it was;
# the program's stops are exceptions; the module is made by the page
# (CreateSortbench) and carries its program inline, since a page opened
# from disk may not fetch another file.
target_link_options(sortbench_web PRIVATE
  -fexceptions
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE -sEXPORT_NAME=CreateSortbench
  -sSINGLE_FILE -sENVIRONMENT=web)

set(WEB_PAGE_FILES index.html sortbench.css sortbench_page.js)
foreach(file ${WEB_PAGE_FILES})
  add_custom_command(
    OUTPUT ${WEB_FOLDER}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/src/web_backend/${file} ${WEB_FOLDER}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/src/web_backend/${file})
  list(APPEND WEB_PAGE_OUTPUTS ${WEB_FOLDER}/${file})
endforeach()
add_custom_target(sortbench_web_page ALL DEPENDS ${WEB_PAGE_OUTPUTS})
add_dependencies(sortbench_web sortbench_web_page)

# The WebAssembly build (`emcmake cmake`): the Qt-free core and its tests, which run under Node.

# The tests run under Node, which emcmake asks for a threads flag that Node 20 refuses; the build has
# no threads.
list(REMOVE_ITEM CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasm-threads)

# Emscripten's linker runs its JavaScript optimizer on Node with the acorn parser, which Debian installs
# in /usr/share/nodejs: Debian's own Node looks there, other builds of Node (NodeSource's) only when told.
if(IS_DIRECTORY /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env --modify NODE_PATH=path_list_prepend:/usr/share/nodejs)
endif()

# The core reports bad input by exceptions; Emscripten only catches them when asked to. WebAssembly's
# own exception handling (Chrome and Edge 95, Firefox 100, Safari 15.2, Node 17 on) costs nothing until
# one is thrown, where emulated exceptions route calls through JavaScript (a load of 10^6 values took
# 107 ms with them, 98 ms without).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Boost, {fmt}, fast_float and nlohmann/json are header-only and taken from the build machine. Only their own folders
# are linked into the build tree: the rest of its include folder (the C library's headers) must never
# stand in for Emscripten's.
set(VARNOKA_HOST_INCLUDE_DIR /usr/include CACHE PATH "The folder holding boost/, fmt/, fast_float/ and nlohmann/")
set(host_headers ${CMAKE_BINARY_DIR}/host_headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(library boost fmt fast_float nlohmann)
  if(NOT IS_DIRECTORY ${VARNOKA_HOST_INCLUDE_DIR}/${library})
    message(FATAL_ERROR "${library} headers not found in ${VARNOKA_HOST_INCLUDE_DIR}")
  endif()
  file(CREATE_LINK ${VARNOKA_HOST_INCLUDE_DIR}/${library} ${host_headers}/${library} SYMBOLIC)
endforeach()
add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers INTERFACE ${host_headers})
add_library(fmt::fmt-header-only INTERFACE IMPORTED)
target_include_directories(fmt::fmt-header-only INTERFACE ${host_headers})
target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY=1)
set(FAST_FLOAT_INCLUDE_DIR ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${host_headers})

# GoogleTest has no WebAssembly package: it is built in the build tree from its sources.
set(VARNOKA_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian: googletest)")
function(varnoka_add_googletest)
  set(BUILD_GMOCK OFF CACHE BOOL "GoogleTest without GoogleMock")
  set(INSTALL_GTEST OFF CACHE BOOL "GoogleTest is only built for the tests")
  set(gtest_disable_pthreads ON CACHE BOOL "GoogleTest without threads: the WebAssembly build has none")
  add_subdirectory(${VARNOKA_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endfunction()

# The web build's libraries: built by tools/web/build-libs into TSUMEKOMI_WEB_LIBS, linked
# by path (a -l name would pick emscripten's own port instead), under the targets' desktop names.
if(NOT TSUMEKOMI_WEB_LIBS)
  message(FATAL_ERROR "TSUMEKOMI_WEB_LIBS: the folder tools/web/build-libs printed")
endif()
set(web ${TSUMEKOMI_WEB_LIBS})

function(tsumekomi_web_library name)
  add_library(${name} INTERFACE IMPORTED)
  set(files)
  foreach(lib ${ARGN})
    list(APPEND files ${web}/lib/${lib})
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web}/include;${web}/include/SDL2"
                                           INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

tsumekomi_web_library(ZLIB::ZLIB libz.a)
tsumekomi_web_library(PkgConfig::PLIST libplist-2.0.a)
tsumekomi_web_library(OpenSSL::Crypto libcrypto.a)
tsumekomi_web_library(PkgConfig::SDL2 libSDL2_ttf.a libSDL2_image.a libSDL2_mixer.a libSDL2.a libfreetype.a libz.a)

# nlohmann's JSON is headers only: the desktop's copy serves, without the rest of /usr/include.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/web-include)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/web-include/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/web-include)

# The DOS programs of the desk's DOSBox launch, built like SKIPJACK.COM (cmake/RealMode.cmake):
# the loader, whose bytes the desk carries and writes for DOSBox at every start, and the demo's
# program, copied to build/dos, the folder the demo maps to a drive. They use the program's DOS and
# machine layers. (The tests' own DOS programs are built with the tests.)

set(REAL_DOS_LAYER_OBJECTS
  ${REAL_MODE_DIR}/src/dos/console.cpp.o ${REAL_MODE_DIR}/src/dos/current_directory.cpp.o
  ${REAL_MODE_DIR}/src/dos/dos_file.cpp.o ${REAL_MODE_DIR}/src/dos/process.cpp.o)
# Those objects are freestanding_check's: each program here is linked after it has built them.

# The loader and the load request it shares with the desk, which live under desk/launch/loader.
block()
  list(APPEND REAL_MODE_INCLUDE_DIRS ${PROJECT_SOURCE_DIR})
  real_mode_objects(loader_objects ${PROJECT_SOURCE_DIR}/desk/launch/loader/loader.cpp
    ${PROJECT_SOURCE_DIR}/desk/launch/loader/load_request.cpp)
  set(DOS_LOADER_OBJECTS ${loader_objects} PARENT_SCOPE)
endblock()
real_mode_com(dos_loader_com ${REAL_MODE_DIR}/LOADER.COM
  ${DOS_LOADER_OBJECTS} ${REAL_DOS_LAYER_OBJECTS} ${REAL_MACHINE_OBJECTS})
add_dependencies(dos_loader_com real_machine_objects freestanding_check)

# The desk carries the loader's bytes (desk/launch/dos_loader_image.h).
set(DOS_LOADER_IMAGE ${CMAKE_BINARY_DIR}/generated/dos_loader_image.cpp)
add_custom_command(OUTPUT ${DOS_LOADER_IMAGE}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${REAL_MODE_DIR}/LOADER.COM -DOUTPUT=${DOS_LOADER_IMAGE}
          -DHEADER=desk/launch/dos_loader_image.h -DNAME=kDosLoader
          -P ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
  DEPENDS ${REAL_MODE_DIR}/LOADER.COM dos_loader_com ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
  COMMENT "Embedding LOADER.COM in the desk"
  VERBATIM)
target_sources(desk PRIVATE ${DOS_LOADER_IMAGE})
add_dependencies(desk dos_loader_com)

# The demo's DOS program, which shows its command tail and current directory.
real_mode_objects(SHOW_TAIL_OBJECTS ${PROJECT_SOURCE_DIR}/examples/dos/show_tail.cpp)
real_mode_com(show_tail_link ${REAL_MODE_DIR}/SHOWTAIL.COM
  ${SHOW_TAIL_OBJECTS} ${REAL_DOS_LAYER_OBJECTS} ${REAL_MACHINE_OBJECTS})
add_dependencies(show_tail_link real_machine_objects freestanding_check)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dos/SHOWTAIL.COM
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dos
  COMMAND ${CMAKE_COMMAND} -E copy ${REAL_MODE_DIR}/SHOWTAIL.COM ${CMAKE_BINARY_DIR}/dos/SHOWTAIL.COM
  DEPENDS ${REAL_MODE_DIR}/SHOWTAIL.COM show_tail_link
  VERBATIM)
add_custom_target(show_tail_com ALL DEPENDS ${CMAKE_BINARY_DIR}/dos/SHOWTAIL.COM)

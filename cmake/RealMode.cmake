# The real-mode build: SKIPJACK.COM from the program's sources and the real machine layer,
# compiled for 16-bit real mode with the machine's own g++ and linked as a flat .COM; and dosrun,
# which runs it on the host. Needs PROGRAM_SOURCES. Compiling every program source here is also
# the check that the program's code is freestanding real-mode code.

find_program(REAL_MODE_OBJCOPY NAMES objcopy REQUIRED)

# The flags below are GCC's: a build whose host compiler is another (the fuzz preset's clang)
# compiles real mode with the machine's g++ all the same.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(REAL_MODE_CXX ${CMAKE_CXX_COMPILER})
else()
  find_program(REAL_MODE_CXX NAMES g++ REQUIRED)
endif()

# The program's code compiles as freestanding real-mode code with these flags, warnings as errors.
set(FREESTANDING_FLAGS -m16 -march=i386 -Os -ffreestanding -fno-exceptions -fno-rtti
  -fno-threadsafe-statics -nostdlib -Wall -Wextra -Werror)

# The freestanding flags, and what a flat image needs: absolute addresses, no unwind tables or
# stack guards (no run-time to serve them), a 4-byte stack alignment, and sections per function
# so that the link drops what nothing calls. Link-time optimisation sees the whole program at
# once (it inlines and drops across files: a quarter of the size), and data is aligned only as
# the ABI asks, not to 32 bytes for vector loads that an 80386 does not have.
set(REAL_MODE_FLAGS ${FREESTANDING_FLAGS} -fno-pic -fomit-frame-pointer
  -fno-asynchronous-unwind-tables -fno-stack-protector -mpreferred-stack-boundary=2
  -ffunction-sections -fdata-sections -flto -malign-data=abi)
set(REAL_MODE_DIR ${CMAKE_BINARY_DIR}/real)
set(REAL_MODE_LINKER_SCRIPT ${PROJECT_SOURCE_DIR}/src/machine/real/com.ld)
# Where real-mode sources find their headers: the program's folder; a caller may add others.
set(REAL_MODE_INCLUDE_DIRS ${PROJECT_SOURCE_DIR}/src)
file(GLOB REAL_MACHINE_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/machine/real/*.cpp ${PROJECT_SOURCE_DIR}/src/machine/real/*.S)

# Compiles each source to REAL_MODE_DIR/<path>.o with the headers of REAL_MODE_INCLUDE_DIRS; the
# objects' names go to out_var.
function(real_mode_objects out_var)
  set(objects)
  list(TRANSFORM REAL_MODE_INCLUDE_DIRS PREPEND -I OUTPUT_VARIABLE include_flags)
  foreach(source ${ARGN})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    set(object ${REAL_MODE_DIR}/${relative}.o)
    get_filename_component(object_dir ${object} DIRECTORY)
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${object_dir}
      COMMAND ${REAL_MODE_CXX} ${REAL_MODE_FLAGS} ${include_flags}
              -MD -MF ${object}.d -c ${source} -o ${object}
      DEPENDS ${source}
      # The compiler's list of the headers it read, so that a header change rebuilds the object.
      DEPFILE ${object}.d
      COMMENT "Real-mode compile of ${relative}"
      VERBATIM)
    list(APPEND objects ${object})
  endforeach()
  set(${out_var} ${objects} PARENT_SCOPE)
endfunction()

# Links objects into the .COM `output` (with an ELF beside it for the debugger, and a map). The
# compiler driver links, as the link-time optimisation runs in it.
function(real_mode_com target output)
  get_filename_component(stem ${output} NAME_WE)
  get_filename_component(dir ${output} DIRECTORY)
  set(elf ${dir}/${stem}.elf)
  add_custom_command(OUTPUT ${output} BYPRODUCTS ${elf} ${dir}/${stem}.map
    COMMAND ${REAL_MODE_CXX} ${REAL_MODE_FLAGS} -static
            -Wl,--gc-sections,--no-warn-rwx-segments,--build-id=none
            -T ${REAL_MODE_LINKER_SCRIPT} -Wl,-Map=${dir}/${stem}.map -o ${elf} ${ARGN}
    COMMAND ${REAL_MODE_OBJCOPY} -O binary ${elf} ${output}
    DEPENDS ${ARGN} ${REAL_MODE_LINKER_SCRIPT}
    COMMENT "Linking the real-mode program ${stem}.COM"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

real_mode_objects(REAL_MACHINE_OBJECTS ${REAL_MACHINE_SOURCES})
add_custom_target(real_machine_objects DEPENDS ${REAL_MACHINE_OBJECTS})

real_mode_objects(REAL_PROGRAM_OBJECTS ${PROGRAM_SOURCES})
# The check alone, without a link: every program source compiled as freestanding real-mode code.
add_custom_target(freestanding_check DEPENDS ${REAL_PROGRAM_OBJECTS})
real_mode_com(skipjack_com ${CMAKE_BINARY_DIR}/SKIPJACK.COM
  ${REAL_PROGRAM_OBJECTS} ${REAL_MACHINE_OBJECTS})
add_dependencies(skipjack_com real_machine_objects)

/* The flat .COM: one segment from the PSP at 0; the image starts at 100h, the entry first. */
OUTPUT_FORMAT(elf32-i386)
OUTPUT_ARCH(i386)
ENTRY(_start)

/* The stack sits above the data, inside the memory block the program keeps. The deepest path
   (the parameter prompt, whose field table is a local, in a launch that holds the 512-byte image
   of a program information file) takes about 2.3 KiB; the rest is left for the interrupt
   handlers of DOS, DESQview, the BIOS and resident programs that run on the program's stack. A
   test keeps at least 1 KiB of it unused in every session. */
STACK_SIZE = 0xE00;

SECTIONS
{
  . = 0x100;
  .text : { KEEP(*(.startup)) *(.text .text.*) }
  .rodata : { *(.rodata .rodata.*) }
  .data : { *(.data .data.*) }
  /* Run-time constructors would never run: the program must have none. */
  .init_array : { *(.init_array .init_array.* .ctors .ctors.*) }
  /* Aligned to 4 at both ends: the start-up zeroes it four bytes at a time. */
  .bss (NOLOAD) : ALIGN(4) {
    __bss_start = .;
    *(.bss .bss.*) *(COMMON)
    . = ALIGN(4);
    __bss_end = .;
  }
  . = ALIGN(16);
  . += STACK_SIZE;
  __stack_top = .;
  __program_paragraphs = __stack_top / 16;
  /DISCARD/ : { *(.eh_frame*) *(.comment) *(.note*) *(.fini_array*) *(.dtors*) }
}

ASSERT(SIZEOF(.init_array) == 0, "a static object has a run-time constructor")
ASSERT(__stack_top <= 0xFFF0, "the program does not fit in one 64 KiB segment")

# The program's start and its last stop in real mode.
#
# DOS enters a .COM at offset 100h with CS = DS = ES = SS = its PSP and the largest free memory
# block given to it. The program keeps one segment for code, data and stack (the tiny model).
# C++ names are called by their mangled forms: ProgramEntry() and Halt().

        .code16
        .section .startup, "ax"
        .globl _start
_start:
        # Keep only what the program needs: image, data and stack (ES is the PSP already). The
        # DOS numbers here are those of formats/dos_api.h (kResizeMemory, kInterrupt), written out
        # because assembly cannot include it.
        movw    $__program_paragraphs, %bx
        movb    $0x4A, %ah
        int     $0x21
        jc      no_memory
        # A 32-bit load clears the upper half of ESP, which the compiler's 32-bit addressing
        # through ESP relies on.
        movl    $__stack_top, %esp
        # DOS leaves the memory behind the file as it was: zero the data that starts at zero,
        # four bytes at a time (the linker script aligns its start and end to 4).
        cld
        movw    $__bss_start, %di
        movw    $__bss_end, %cx
        subw    %di, %cx
        shrw    $2, %cx
        xorl    %eax, %eax
        rep stosl
        calll   _Z12ProgramEntryv
        jmp     _Z4Haltv

no_memory:
        # The block is smaller than the program: end at once with DOS's "insufficient memory"
        # (kExit with kInsufficientMemory).
        movw    $0x4C08, %ax
        int     $0x21

        .globl  _Z4Haltv
_Z4Haltv:
        cli
1:      hlt
        jmp     1b

        .section .note.GNU-stack, "", @progbits

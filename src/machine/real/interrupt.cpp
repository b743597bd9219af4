// Software interrupts in real mode: the nine registers from the block, the interrupt, and the
// nine registers and the flags back into the block.
#include <stddef.h>

#include "formats/dos_api.h"
#include "formats/dv_api.h"
#include "machine/machine.h"

// The assembly below addresses the block by these offsets.
static_assert(offsetof(Registers, AX) == 0 && offsetof(Registers, BX) == 2 &&
                  offsetof(Registers, CX) == 4 && offsetof(Registers, DX) == 6 &&
                  offsetof(Registers, BP) == 8 && offsetof(Registers, SI) == 10 &&
                  offsetof(Registers, DI) == 12 && offsetof(Registers, DS) == 14 &&
                  offsetof(Registers, ES) == 16 && offsetof(Registers, Flags) == 18,
              "Registers layout changed: update the interrupt code");

void Interrupt(uint8_t vector, Registers& regs) {
  // The number is part of the instruction, so the program's three vectors each have their own.
  // One comparison before the registers are loaded picks one (moves, pushes and pops leave the
  // flags alone): below 15h is 10h, equal is 15h, above is 21h.
  if (vector != dv_api::kVideoInterrupt && vector != dv_api::kInterrupt &&
      vector != dos_api::kInterrupt)
    Halt();
  Registers* block = &regs;
  uint16_t number = vector;
  asm volatile(
      "cmpw $0x15, %[number]\n\t"
      "pushl %%ebp\n\t"
      "pushw %%es\n\t"
      "pushw %%ds\n\t"
      "pushw %%si\n\t"  // the block's offset, for after the interrupt
      "movw 0(%%si), %%ax\n\t"
      "movw 2(%%si), %%bx\n\t"
      "movw 4(%%si), %%cx\n\t"
      "movw 6(%%si), %%dx\n\t"
      "movw 8(%%si), %%bp\n\t"
      "movw 12(%%si), %%di\n\t"
      "movw 16(%%si), %%es\n\t"
      "pushw 14(%%si)\n\t"       // DS is loaded last but one, through the stack,
      "movw 10(%%si), %%si\n\t"  // and SI last: both address the block until then
      "popw %%ds\n\t"
      "jb 1f\n\t"
      "je 2f\n\t"
      "int $0x21\n\t"
      "jmp 3f\n"
      "1:\tint $0x10\n\t"
      "jmp 3f\n"
      "2:\tint $0x15\n"
      "3:\tpushw %%si\n\t"
      "pushw %%ds\n\t"
      "pushfw\n\t"
      // The stack now holds, from the top: flags, DS, SI as returned, the block's offset and
      // the program's DS (the stack segment is the program's own, whatever DS is now).
      "movw %%sp, %%si\n\t"
      "movw %%ss:8(%%si), %%ds\n\t"
      "movw %%ss:6(%%si), %%si\n\t"
      "movw %%ax, 0(%%si)\n\t"
      "movw %%bx, 2(%%si)\n\t"
      "movw %%cx, 4(%%si)\n\t"
      "movw %%dx, 6(%%si)\n\t"
      "movw %%bp, 8(%%si)\n\t"
      "movw %%di, 12(%%si)\n\t"
      "movw %%es, 16(%%si)\n\t"
      "popw 18(%%si)\n\t"
      "popw 14(%%si)\n\t"
      "popw 10(%%si)\n\t"
      "addw $4, %%sp\n\t"  // the block's offset and the program's DS, already in DS
      "popw %%es\n\t"
      "popl %%ebp"
      : "+S"(block), [number] "+D"(number)
      :
      : "eax", "ebx", "ecx", "edx", "memory", "cc");
}

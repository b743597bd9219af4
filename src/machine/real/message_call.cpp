// The stack-based message call in real mode: slots pushed as 32-bit values, the handle on top,
// interrupt 15h with AH = 12h, and the values left on the stack popped back into the slots.
#include "formats/dv_api.h"
#include "machine/machine.h"

namespace {

// The stack position before the first push. DESQview may change any general register, so the
// position is kept in memory and read back through CS, which it cannot change (in the tiny model
// CS addresses the program's data as DS does).
uint16_t reference;

}  // namespace

uint16_t MessageCall(uint8_t message, uint8_t selector, uint32_t handle, uint16_t count,
                     uint32_t slots[8]) {
  // Every input is in a register before the first push: with the frame pointer gone a memory
  // operand could be addressed through ESP, which the pushes move.
  uint32_t* block = slots;
  uint16_t objectWord = static_cast<uint16_t>(message << 8 | selector);
  uint16_t left;
  asm volatile(
      "pushl %%ebp\n\t"
      "pushw %%ds\n\t"
      "pushw %%es\n\t"
      "pushw %%si\n\t"  // the slots' offset, found at the reference after the call
      "movw %%sp, %%cs:%c[reference]\n\t"
      "jcxz 2f\n"
      "1:\tpushl (%%si)\n\t"  // slot 1 first, so that it lies deepest
      "addw $4, %%si\n\t"
      "loop 1b\n"
      "2:\ttestl %%edi, %%edi\n\t"
      "jz 3f\n\t"
      "pushl %%edi\n"
      "3:\tmovb %[call], %%ah\n\t"
      "int %[interrupt]\n\t"
      // n = (reference - SP) / 4 values are left; pop them into slots n down to 1.
      "movw %%cs:%c[reference], %%si\n\t"
      "movw %%si, %%cx\n\t"
      "subw %%sp, %%cx\n\t"
      "shrw $2, %%cx\n\t"
      "movw %%cx, %%dx\n\t"
      "movw %%ss:4(%%si), %%ds\n\t"
      "movw %%ss:(%%si), %%si\n\t"
      "jcxz 5f\n"
      "4:\tpopl %%eax\n\t"
      "cmpw $8, %%cx\n\t"
      "ja 6f\n\t"  // beyond slot 8: popped and dropped
      "movw %%cx, %%bx\n\t"
      "shlw $2, %%bx\n\t"
      "movl %%eax, -4(%%bx,%%si)\n"
      "6:\tloop 4b\n"
      "5:\tpopw %%si\n\t"
      "popw %%es\n\t"
      "popw %%ds\n\t"
      "popl %%ebp"
      : "+S"(block), "+c"(count), "+D"(handle), "+b"(objectWord), "=d"(left)
      : [reference] "i"(&reference), [call] "i"(dv_api::kMessageCall),
        [interrupt] "i"(dv_api::kInterrupt)
      : "eax", "memory", "cc");
  return left;
}

// The layout of a program information file (.DVP): where each documented field lies.
// Shared by the program, the desk and the tools, so freestanding: <stdint.h> only.
#ifndef SKIPJACK_FORMATS_DVP_LAYOUT_H
#define SKIPJACK_FORMATS_DVP_LAYOUT_H

#include <stdint.h>

namespace dvp_layout {

// A field: the offset of its first byte from the start of the file, and its size in bytes.
// Words are stored low byte first.
struct Field {
  uint16_t offset;
  uint16_t size;
};

constexpr Field kReserved000 = {0x000, 1};
constexpr Field kChecksum = {0x001, 1};
constexpr Field kTitle = {0x002, 30};         // padded with blanks
constexpr Field kMaximumMemory = {0x020, 2};  // K
constexpr Field kMinimumMemory = {0x022, 2};  // K
constexpr Field kProgram = {0x024, 64};       // zero-ended
constexpr Field kDrive = {0x064, 1};          // a letter; a blank: none given
constexpr Field kDirectory = {0x065, 64};     // zero-ended, without the drive
constexpr Field kParameters = {0x0A5, 64};    // zero-ended; "?": supplied at start
constexpr Field kScreenMode = {0x0E5, 1};     // 0 to 7
constexpr Field kTextPages = {0x0E6, 1};
constexpr Field kFirstInterrupt = {0x0E7, 1};  // the first interrupt vector to save
constexpr Field kLastInterrupt = {0x0E8, 1};   // the last
constexpr Field kVirtualRows = {0x0E9, 1};     // the virtual screen
constexpr Field kVirtualColumns = {0x0EA, 1};
constexpr Field kWindowRow = {0x0EB, 1};  // the initial window's position
constexpr Field kWindowColumn = {0x0EC, 1};
constexpr Field kSystemMemory = {0x0ED, 2};    // K
constexpr Field kSharedProgram = {0x0EF, 64};  // zero-ended
constexpr Field kSharedData = {0x12F, 64};     // zero-ended, the shared program's data file
constexpr Field kFlags1 = {0x16F, 1};
constexpr Field kFlags2 = {0x170, 1};
constexpr Field kOpenKeys = {0x171, 2};  // the two keys that start it from the Open menu
constexpr Field kScriptBufferSize = {0x173, 2};
constexpr Field kKeyboardPolls = {0x175, 2};  // give up the CPU after this many in a tick
constexpr Field kOwnColours = {0x177, 1};     // nonzero: yes
constexpr Field kSwappable = {0x178, 1};      // nonzero: yes
constexpr Field kReserved179 = {0x179, 3};
constexpr Field kCloseOnExit = {0x17C, 1};  // nonzero: close automatically on exit
constexpr Field kNeedsFloppy = {0x17D, 1};  // nonzero: a copy-protection floppy is needed
constexpr Field kVersion = {0x17E, 1};
constexpr Field kReserved17F = {0x17F, 1};
constexpr Field kWindowRows = {0x180, 1};  // the initial window's size
constexpr Field kWindowColumns = {0x181, 1};
constexpr Field kMaximumExpandedMemory = {0x182, 2};  // K
constexpr Field kFlags3 = {0x184, 1};
constexpr Field kKeyboardConflict = {0x185, 1};
constexpr Field kGraphicsPages = {0x186, 1};
constexpr Field kExtraSystemMemory = {0x187, 2};
constexpr Field kScreenModeOverride = {0x189, 1};  // FFh: the default; else overrides 0E5h
constexpr Field kSerialPorts = {0x18A, 1};
constexpr Field kFlags4 = {0x18B, 1};
constexpr Field kProtectionLevel = {0x18C, 1};  // 386 protection level
constexpr Field kReserved18D = {0x18D, 19};

// The checksum at 01h covers bytes 02h to 170h.
constexpr uint16_t kChecksumFirst = 0x002;
constexpr uint16_t kChecksumLast = 0x170;

// The documented file sizes: the DESQview 1.2 part ends after 17Dh, the 2.0 part after 189h, a
// version 02h file (DESQview 2.2 and later) after 19Fh.
constexpr uint16_t kSizeLevel12 = 382;
constexpr uint16_t kSizeLevel20 = 394;
constexpr uint16_t kSizeLevel22 = 416;

// The version byte at 17Eh.
constexpr uint8_t kVersionLevel12 = 0x00;
constexpr uint8_t kVersionLevel20 = 0x01;
constexpr uint8_t kVersionLevel22 = 0x02;

// The drive byte that gives no drive.
constexpr uint8_t kNoDrive = ' ';

// Serial ports at 18Ah.
constexpr uint8_t kSerialNone = 0x00;
constexpr uint8_t kSerialCom1 = 0x01;
constexpr uint8_t kSerialCom2 = 0x02;
constexpr uint8_t kSerialAll = 0xFF;

// The screen mode at 189h that leaves the choice to the default.
constexpr uint8_t kScreenModeDefault = 0xFF;

// The screen mode at 0E5h that DESQview 2.x writes beside FFh at 189h: no mode of its own.
constexpr uint8_t kScreenModeNone = 0x7F;

// The maximum expanded memory at 182h that sets no limit.
constexpr uint16_t kExpandedMemoryNoLimit = 0xFFFF;

// Flags 1 (16Fh); bits 3 to 1 are reserved.
constexpr uint8_t kFlags1WritesScreen = 0x80;
constexpr uint8_t kFlags1ForegroundOnly = 0x40;
constexpr uint8_t kFlags1UsesCoprocessor = 0x20;
constexpr uint8_t kFlags1ReadsKeyboardBuffer = 0x10;
constexpr uint8_t kFlags1Swappable = 0x01;

// Flags 2 (170h).
constexpr uint8_t kFlags2ParametersUsed = 0x40;  // the parameters at 0A5h are used
constexpr uint8_t kFlags2SwapsVectors = 0x20;

// Flags 3 (184h).
constexpr uint8_t kFlags3PlaceAutomatically = 0x80;
constexpr uint8_t kFlags3MaximumMemoryGiven = 0x20;
constexpr uint8_t kFlags3NoCloseCommand = 0x10;
constexpr uint8_t kFlags3ForegroundInGraphics = 0x08;
constexpr uint8_t kFlags3DoNotVirtualize = 0x04;
constexpr uint8_t kFlags3ForegroundInDos = 0x02;

// Flags 4 (18Bh).
constexpr uint8_t kFlags4CloseIfProgram = 0x80;  // close on exit if a .COM or .EXE was named
constexpr uint8_t kFlags4SwappableUnlessSerial = 0x40;
constexpr uint8_t kFlags4StartHidden = 0x20;
constexpr uint8_t kFlags4StartInBackground = 0x10;
constexpr uint8_t kFlags4VirtualizeText = 0x08;
constexpr uint8_t kFlags4VirtualizeGraphics = 0x04;
constexpr uint8_t kFlags4ShareCpuInForeground = 0x02;
constexpr uint8_t kFlags4ShareEgaWhenZoomed = 0x01;

// Keyboard conflict level (185h).
constexpr uint8_t kKeyboardSaveState = 0x08;
constexpr uint8_t kKeyboardBiosBufferReaders = 0x04;
constexpr uint8_t kKeyboardNoKeyInScripts = 0x02;
constexpr uint8_t kKeyboardEverySixthPoll = 0x01;

// The fields follow one another without a gap, and the sizes fall on field ends.
static_assert(kCloseOnExit.offset + 2 == kSizeLevel12, "the 1.2 part ends after 17Dh");
static_assert(kScreenModeOverride.offset + 1 == kSizeLevel20, "the 2.0 part ends after 189h");
static_assert(kReserved18D.offset + kReserved18D.size == kSizeLevel22, "416 bytes in all");
static_assert(kSharedData.offset + kSharedData.size == kFlags1.offset, "no gap before 16Fh");

}  // namespace dvp_layout

#endif

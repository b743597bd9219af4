// Fuzz target: the launch rules over arbitrary program information images and item fields, on
// their own in a guarded buffer, and in the whole launch through the desk, which may fail the
// calls of a fuzzed fault list (fault_choice.h) at the input's front.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "driver/program_state.h"
#include "dvapi/objects.h"
#include "fault_choice.h"
#include "formats/dv_api.h"
#include "fuzz_desk.h"
#include "launch_case.h"
#include "machine/host/interrupt_handler.h"
#include "machine/machine.h"
#include "menu/display_attributes.h"
#include "menu/dvp_image.h"
#include "menu/launch.h"
#include "menu/launch_rules.h"
#include "menu/parameter_prompt.h"
#include "menufile/menu_model.h"

namespace {

constexpr std::size_t kGuard = 64;
constexpr std::uint8_t kGuardByte = 0xA5;
constexpr std::uint16_t kLastParameterByte = 0xE4;
const char kDvpName[] = "APP.DVP";

// A text in a heap block of exactly its length, so that a read past its end is caught.
struct ExactText {
  explicit ExactText(const std::string& text) : chars(text.begin(), text.end()) {}
  TextView view() const { return TextView{chars.data(), std::uint16_t(chars.size())}; }
  std::vector<char> chars;
};

std::string Hex(std::size_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%zXh", value);
  return text;
}

// The rule may have changed the image only from first to last, and nothing of the guards.
void CheckWritesWithin(const std::vector<std::uint8_t>& before,
                       const std::vector<std::uint8_t>& after, std::size_t first, std::size_t last,
                       const char* rule) {
  for (std::size_t i = 0; i < after.size(); ++i) {
    bool inside = i >= kGuard + first && i <= kGuard + last;
    if (!inside && before[i] != after[i])
      fuzz::Fail(std::string(rule) + " wrote at " + (i < kGuard ? "-" : "") +
                 Hex(i < kGuard ? kGuard - i : i - kGuard));
  }
}

// A field the rule wrote holds its zero inside itself.
void CheckZeroEnded(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                    std::size_t first, std::size_t last, const char* rule) {
  auto from = after.begin() + std::ptrdiff_t(kGuard + first);
  auto to = after.begin() + std::ptrdiff_t(kGuard + last + 1);
  if (before != after && std::find(from, to, 0) == to)
    fuzz::Fail(std::string(rule) + " left no zero");
}

// The image as the launch holds it, cleared and the file read in, between two guards.
struct GuardedImage {
  explicit GuardedImage(const std::string& file) : block(kGuard + DvpSize + kGuard, kGuardByte) {
    std::fill(bytes(), bytes() + DvpSize, 0);
    std::copy_n(file.begin(), std::min<std::size_t>(file.size(), DvpSize), bytes());
  }
  std::uint8_t* bytes() { return block.data() + kGuard; }

  // Runs rule, which may write only its field, from first to last, ended by a zero if zeroEnded.
  template <typename Rule>
  void watch(const char* name, std::size_t first, std::size_t last, bool zeroEnded, Rule rule) {
    std::vector<std::uint8_t> before = block;
    rule();
    CheckWritesWithin(before, block, first, last, name);
    if (zeroEnded) CheckZeroEnded(before, block, first, last, name);
  }

  std::vector<std::uint8_t> block;
};

// The parameters from the item, or from the prompt's answer when the item asks the user.
void ParametersRule(std::uint8_t* image, const ExactText& parm, const std::string& answer) {
  // An answer of no bytes still has an address, as the desk's area always has.
  std::vector<std::uint8_t> read(answer.begin(), answer.end());
  read.reserve(1);
  if (PromptsForParameters(parm.view()))
    StoreAnswer(image, FarAddress(read.data()), std::uint16_t(read.size()));
  else
    FillParameters(image, parm.view());
}

// The rules as the launch applies them, each watched for where it writes.
void RulesInGuardedBuffer(const fuzz::LaunchCase& c) {
  GuardedImage image(c.file);
  std::uint8_t* bytes = image.bytes();
  ExactText path(c.path), parm(c.parm), directory(c.currentDirectory);
  image.watch("the drive rule", DvpDriveOffset, DvpDriveOffset, false,
              [&] { FillDrive(bytes, path.view(), directory.view()); });
  image.watch("the directory rule", DvpDirectoryOffset, DvpParametersOffset - 1, true,
              [&] { FillDirectory(bytes, path.view(), directory.view()); });
  if (!AsksForParameters(bytes)) return;
  image.watch("the parameters rule", DvpParametersOffset, kLastParameterByte, true,
              [&] { ParametersRule(bytes, parm, c.answer); });
}

// The desk, with a look at the image the launch hands it: the count read, and the file's bytes
// everywhere but the fields the rules fill. Installed as the interrupt server for its lifetime.
class LaunchWatch : public desk::InterruptServer {
 public:
  LaunchWatch(const std::string& keysPath, const std::string& file, std::vector<desk::Fault> faults)
      : desk_(keysPath, std::move(faults)), file_(file) {
    InstallInterruptServer(this);
  }
  void serve(std::uint8_t vector, Registers& regs, desk::Stack& stack,
             desk::Memory& memory) override {
    if (vector == dv_api::kInterrupt && regs.AX == dv_api::kCallStartApplication) CheckImage(regs);
    desk_.desk().serve(vector, regs, stack, memory);
  }
  bool finished() const override { return desk_.desk().finished(); }
  int exitCode() const override { return desk_.desk().exitCode(); }

 private:
  void CheckImage(const Registers& regs) const {
    std::size_t count = std::min<std::size_t>(file_.size(), DvpSize);
    if (regs.BX != count)
      fuzz::Fail("the launch handed " + Hex(regs.BX) + " bytes of " + Hex(count));
    const std::uint8_t* image = ResolveFarAddress(std::uint32_t(regs.ES) << 16 | regs.DI);
    for (std::size_t i = 0; i < count; ++i) {
      bool field = i >= DvpDriveOffset && i <= kLastParameterByte;
      if (!field && image[i] != std::uint8_t(file_[i]))
        fuzz::Fail("the launch changed the image at " + Hex(i));
    }
  }
  fuzz::FuzzDesk desk_;
  std::string file_;
};

std::string KeyScript(const std::string& answer) {
  std::string script = "read";
  for (unsigned char c : answer) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", c);
    script += hex;
  }
  return script + "\n";
}

void SetUpItem(const fuzz::LaunchCase& c) {
  Assign(MenuModel.Title, View("Fuzz"));
  MenuModel.ItemCount = 1;
  MenuItem& item = MenuModel.Items[1];
  item.Id[0] = 'A';
  item.Id[1] = 'P';
  Assign(item.Desc, View("Application"));
  Assign(item.Path, TextView{c.path.data(), std::uint16_t(c.path.size())});
  Assign(item.Parm, TextView{c.parm.data(), std::uint16_t(c.parm.size())});
  Assign(item.Dvp, TextView{c.dvp.data(), std::uint16_t(c.dvp.size())});
  ChooseDisplayAttributes(MenuModel);
}

// The whole launch of the item: the file through DOS, the rules, the prompt answered from the
// key script, and the start. A launch ends the program only with the I/O-error stop of a failed
// close, and changes no file.
void WholeLaunch(const fuzz::LaunchCase& c, const std::vector<desk::Fault>& faults) {
  const std::string dvpPath = fuzz::DrivePath(kDvpName);
  fuzz::WriteFile(dvpPath, reinterpret_cast<const std::uint8_t*>(c.file.data()), c.file.size());
  std::string script = KeyScript(c.answer);
  std::string keysPath = fuzz::HostPath("keys");
  fuzz::WriteFile(keysPath, reinterpret_cast<const std::uint8_t*>(script.data()), script.size());
  fuzz::ResetProgram();
  SetUpItem(c);
  LaunchWatch desk(keysPath, c.file, faults);
  try {
    programState.ownWindowHandle = OwnWindow();
    LaunchSelectedItem(1, programState.ownWindowHandle);
  } catch (const ProgramEnd& end) {
    if (!fuzz::IsInjectedCode(faults, end.code))
      fuzz::Fail("the launch ended the program with exit code " + std::to_string(end.code));
  }
  if (fuzz::ReadFile(dvpPath) != c.file) fuzz::Fail("the launch changed the file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<desk::Fault> faults = fuzz::TakeFaults(data, size);
  fuzz::LaunchCase c = fuzz::ParseLaunchCase(data, size);
  RulesInGuardedBuffer(c);
  WholeLaunch(c, faults);
  return 0;
}

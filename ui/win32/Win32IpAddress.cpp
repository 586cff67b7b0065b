// IP address fields of the Windows host.
#include "ui/win32/Win32Kinds.h"

namespace ui {
namespace {

class Win32IpAddress : public Win32Kind<IpAddressControl> {
 public:
  using Win32Kind::Win32Kind;
  // Set quietly, so an address the dialog sets itself raises no event; MAKEIPADDRESS puts the
  // first field in the high byte.
  void Set(const std::array<uint8_t, 4>& a) override {
    Win32Dialog::Quiet quiet(dialog_);
    Send(IPM_SETADDRESS, 0, static_cast<LPARAM>(MAKEIPADDRESS(a[0], a[1], a[2], a[3])));
  }
  // A blank field reads as 0, so the result does not tell an empty field from a field holding 0.
  std::array<uint8_t, 4> Get() const override {
    DWORD address = 0;
    Send(IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address));
    return {static_cast<uint8_t>(FIRST_IPADDRESS(address)), static_cast<uint8_t>(SECOND_IPADDRESS(address)),
            static_cast<uint8_t>(THIRD_IPADDRESS(address)), static_cast<uint8_t>(FOURTH_IPADDRESS(address))};
  }
};

}  // namespace

std::unique_ptr<Win32Control> MakeWin32IpAddress(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32IpAddress>(dialog, entry);
}

}  // namespace ui

// The command test editor (dialog 147): printer commands composed as hexadecimal text, helped by
// buttons that append ready-made commands, written to the printer over the link the main window
// lends, and kept as .bin files of raw bytes.
#pragma once

#include <string>

#include "link/PrinterLink.h"
#include "ui/Dialog.h"

namespace pinset {

class CommandTestEditor : public ui::Dialog {
 public:
  explicit CommandTestEditor(printerlink::PrinterLink& link);

  const std::string& Text() const { return text_; }

 private:
  // Handlers.
  void OnTextChanged();
  void OnWriteCommand();
  void OnPrintTestString();
  void OnBold();
  void OnUnderline();
  void OnLineSpacing();
  void OnSelectCodepage();
  void OnPrintNvImage();
  void OnClear();
  void OnSave();
  void OnLoad();

  void TakeText();
  // Adds `text` at the end, shows it and scrolls there.
  void Append(const std::string& text);
  void ShowText();
  // A button that appends a fixed command.
  template <int Button>
  void OnFixedCommand();
  void Warn(const std::string& text, const char* caption = "Warning");

  printerlink::PrinterLink& link_;
  std::string text_;
};

}  // namespace pinset

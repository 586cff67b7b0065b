// The command test editor: its appending buttons, the write to the printer and the .bin files.
#include "pinset/app/CommandTestEditor.h"

#include <cstdio>
#include <vector>

#include "pinset/app/CommandEditorDialogs.h"
#include "pinset/app/CommandEditorIds.h"
#include "pinset/app/CommandEditorTemplates.h"
#include "pinset/files/CommandText.h"
#include "platform/os/Files.h"
#include "platform/os/MessageBox.h"

namespace pinset {
namespace {

// Two description and pattern pairs, .bin first, separated by '|' and ended by "||".
constexpr const char* kBinaryFilter = "Binary files(*.bin)|*.bin|All files(*.*)|*.*||";
// Sent with sizeof minus 1, so the terminating zero byte is not written.
constexpr const char kTestString[] = "Command Test String Line1\r\nCommand Test String Line2";
// Written right after the test string by OnPrintTestString.
const uint8_t kPrintAndFeed[] = {0x1B, 0x4A, 0xFF};

// The buttons that append a fixed command.
const struct {
  // Every text ends with a space, so appended commands stay separate hexadecimal pairs.
  int button;
  const char* text;
} kFixedCommands[] = {
    {kIdcFontA, "1b 21 00 "},       {kIdcFontB, "1b 21 01 "},         {kIdcAlignLeft, "1b 61 00 "},
    {kIdcAlignCenter, "1b 61 01 "}, {kIdcAlignRight, "1b 61 02 "},    {kIdcPaperCut, "0a 1d 56 42 00 "},
    {kIdcFeed, "0a "},              {kIdcOpenDrawer1, "1b 70 00 19 ff "}, {kIdcOpenDrawer2, "1b 70 01 19 ff "},
};

}  // namespace

// The template argument picks the table row, so each button gets its own handler without a stored
// id; each button id appears once in the table, so there is one append.
template <int Button>
void CommandTestEditor::OnFixedCommand() {
  for (const auto& fixed : kFixedCommands) {
    if (fixed.button == Button) Append(fixed.text);
  }
}

CommandTestEditor::CommandTestEditor(printerlink::PrinterLink& link)
    : ui::Dialog(CommandTestEditorTemplate()), link_(link) {
  On(kIdcCommandText, ui::Event::TextChanged, &CommandTestEditor::OnTextChanged);
  On(kIdcWriteCommand, ui::Event::Clicked, &CommandTestEditor::OnWriteCommand);
  On(kIdcPrintTestString, ui::Event::Clicked, &CommandTestEditor::OnPrintTestString);
  On(kIdcBold, ui::Event::Clicked, &CommandTestEditor::OnBold);
  On(kIdcUnderline, ui::Event::Clicked, &CommandTestEditor::OnUnderline);
  On(kIdcLineSpacing, ui::Event::Clicked, &CommandTestEditor::OnLineSpacing);
  On(kIdcSelectCodepage, ui::Event::Clicked, &CommandTestEditor::OnSelectCodepage);
  On(kIdcPrintNvImage, ui::Event::Clicked, &CommandTestEditor::OnPrintNvImage);
  On(kIdcClearText, ui::Event::Clicked, &CommandTestEditor::OnClear);
  On(kIdcSaveCommand, ui::Event::Clicked, &CommandTestEditor::OnSave);
  On(kIdcLoadCommand, ui::Event::Clicked, &CommandTestEditor::OnLoad);
  On(kIdcFontA, ui::Event::Clicked, &CommandTestEditor::OnFixedCommand<kIdcFontA>);
  On(kIdcFontB, ui::Event::Clicked, &CommandTestEditor::OnFixedCommand<kIdcFontB>);
  On(kIdcAlignLeft, ui::Event::Clicked, &CommandTestEditor::OnFixedCommand<kIdcAlignLeft>);
  On(kIdcAlignCenter, ui::Event::Clicked, &CommandTestEditor::OnFixedCommand<kIdcAlignCenter>);
  On(kIdcAlignRight, ui::Event::Clicked, &CommandTestEditor::OnFixedCommand<kIdcAlignRight>);
  On(kIdcPaperCut, ui::Event::Clicked, &CommandTestEditor::OnFixedCommand<kIdcPaperCut>);
  On(kIdcFeed, ui::Event::Clicked, &CommandTestEditor::OnFixedCommand<kIdcFeed>);
  On(kIdcOpenDrawer1, ui::Event::Clicked, &CommandTestEditor::OnFixedCommand<kIdcOpenDrawer1>);
  On(kIdcOpenDrawer2, ui::Event::Clicked, &CommandTestEditor::OnFixedCommand<kIdcOpenDrawer2>);
}

// This keeps text_ in step with what the user types; text set from code is picked up through
// TakeText.
void CommandTestEditor::OnTextChanged() { text_ = Host().Item(kIdcCommandText).Text(); }

// A multi-line edit does not report text set into it from outside (WM_SETTEXT); every action takes
// the text from the field first, so it works on what the field shows.
void CommandTestEditor::TakeText() { OnTextChanged(); }

// The field is read before appending, so edits not yet reported are kept and not overwritten by an
// older text_.
void CommandTestEditor::Append(const std::string& text) {
  TakeText();
  text_ += text;
  ShowText();
}

void CommandTestEditor::ShowText() {
  Host().Item(kIdcCommandText).SetText(text_);
  Host().Item(kIdcCommandText).ScrollToEnd();
}

// An empty text sends nothing and shows nothing; a text that parses to no bytes is not written
// either.
void CommandTestEditor::OnWriteCommand() {
  TakeText();
  if (text_.empty()) return;
  const CommandBytes command = CommandTextToBytes(text_);
  if (!command.Ok()) {
    Warn("\"" + command.badPair + "\" is not a hexadecimal value. Nothing was sent.");
    return;
  }
  if (!command.bytes.empty()) link_.Write(command.bytes.data(), static_cast<uint32_t>(command.bytes.size()));
}

void CommandTestEditor::OnPrintTestString() {
  // The test string goes straight to the link and leaves the editor's text untouched.
  link_.Write(reinterpret_cast<const uint8_t*>(kTestString), sizeof kTestString - 1);
  link_.Write(kPrintAndFeed, sizeof kPrintAndFeed);
}

void CommandTestEditor::OnBold() {
  // The command follows the box's state when read at the click: ticked gives "1b 45 01 ", unticked
  // "1b 45 00 ".
  Append(Host().Button(kIdcBold).IsChecked() ? "1b 45 01 " : "1b 45 00 ");
}

void CommandTestEditor::OnUnderline() {
  Append(Host().Button(kIdcUnderline).IsChecked() ? "1b 2d 01 " : "1b 2d 00 ");
}

void CommandTestEditor::OnLineSpacing() {
  SelectRangeDialog range;
  if (Host().RunModal(range) != ui::kIdOk) return;
  // Default spacing appends "1b 32 " with no value, and the typed number is ignored.
  if (range.DefaultSpacing()) {
    Append("1b 32 ");
    return;
  }
  char value[16];
  // Values up to 15 get a leading zero, so the pair keeps two digits: 10 becomes "0a ", and 200
  // becomes "c8 ".
  std::snprintf(value, sizeof value, range.Value() <= 15 ? "0%x " : "%x ", static_cast<unsigned>(range.Value()));
  Append(std::string("1b 33 ") + value);
}

void CommandTestEditor::OnSelectCodepage() {
  SelectCodepageDialog codepage;
  if (Host().RunModal(codepage) != ui::kIdOk) return;
  char value[8];
  // %02x gives two digits: PC1257's 0x1a becomes "1b 74 1a ".
  std::snprintf(value, sizeof value, "%02x ", static_cast<unsigned>(codepage.Value()));
  Append(std::string("1b 74 ") + value);
}

void CommandTestEditor::OnPrintNvImage() {
  SelectAddressDialog address;
  if (Host().RunModal(address) != ui::kIdOk) return;
  // The address text goes in as given: "01" gives "1c 70 01 00 ".
  Append("1c 70 " + address.Address() + " 00 ");
}

void CommandTestEditor::OnClear() {
  // Clear does not read the field first, because it throws the text away.
  text_.clear();
  ShowText();
}

void CommandTestEditor::OnSave() {
  TakeText();
  // The empty check comes before the file dialog; the parse comes after it, so a bad pair is
  // reported only once a file has been chosen, and no file is written.
  if (text_.empty()) {
    Warn("No data to write");
    return;
  }
  ui::FileDialogRequest request;
  request.save = true;
  request.fileName = "command.bin";
  request.filter = kBinaryFilter;
  const std::vector<std::string> chosen = Host().ChooseFiles(request);
  if (chosen.empty()) {
    Warn("Don't select save file");
    return;
  }
  const CommandBytes command = CommandTextToBytes(text_);
  if (!command.Ok()) {
    Warn("\"" + command.badPair + "\" is not a hexadecimal value. Nothing was saved.");
    return;
  }
  if (!os::WriteWholeFile(chosen.front().c_str(), command.bytes)) Warn("Can't write the file.\n" + chosen.front());
}

void CommandTestEditor::OnLoad() {
  // The field is cleared before the file dialog, so a cancelled or failed load leaves it empty.
  text_.clear();
  ShowText();
  ui::FileDialogRequest request;
  request.fileName = "*.bin";
  request.filter = kBinaryFilter;
  request.fileMustExist = true;
  const std::vector<std::string> chosen = Host().ChooseFiles(request);
  if (chosen.empty()) {
    // This one warning passes the lowercase caption "warning"; all the others use the default
    // "Warning".
    Warn("Don't select load file", "warning");
    return;
  }
  std::vector<uint8_t> bytes;
  if (!os::ReadWholeFile(chosen.front().c_str(), bytes)) {
    Warn("Can't open the file.\n" + chosen.front());
    return;
  }
  Append(BytesToCommandText(bytes));
}

void CommandTestEditor::Warn(const std::string& text, const char* caption) {
  MessageBox(text, caption, os::kMbOk | os::kMbIconExclamation);
}

}  // namespace pinset

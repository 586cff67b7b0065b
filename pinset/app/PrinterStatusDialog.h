// The "Printer Status" dialog (130): the settings editor that "Run Manager" opens over the main
// window's open link. It owns the status record, shows it on its two setting pages, connects when
// it opens, and reads, writes, initializes, saves and loads the settings, prints the status sheet
// and the code page table, and starts the font download after a set with a double-byte language.
// It ends with OK only after a finished font download; every other way out is Cancel.
#pragma once

#include <initializer_list>
#include <memory>

#include "link/LinkKind.h"
#include "link/PrinterLink.h"
#include "pinset/app/PinsetTemplates.h"
#include "pinset/app/SettingsTab.h"
#include "pinset/app/StatusDialogServices.h"
#include "pinset/protocol/SettingExchanges.h"
#include "pinset/protocol/StatusRecord.h"
#include "ui/Dialog.h"

namespace pinset {

// The caption-less window shown while the dialog makes its first connection.
class WaitWindow : public ui::Dialog {
 public:
  WaitWindow() : ui::Dialog(WaitWindowTemplate()) {}
  // Without a title bar the window still carries its name, for the tools that look for it.
  bool OnInitDialog() override {
    Host().SetCaption(Template().caption);
    return true;
  }
};

class PrinterStatusDialog : public ui::Dialog, private FontDownloadOwner {
 public:
  PrinterStatusDialog(printerlink::PrinterLink& link, printerlink::LinkKind kind, StatusDialogServices& services);

  bool OnInitDialog() override;
  void OnTimer(int timerId) override;
  // The close box and Escape end the dialog only while "Exit" could: not while it opens, sets or
  // downloads a font.
  void OnCancel() override;

  const StatusRecord& Record() const { return record_; }

 private:
  // Buttons and tabs.
  void OnGetStatus();
  void OnSetStatus();
  void OnInitializeStatus();
  void OnPrintStatus();
  void OnPrintCodepage();
  void OnSaveStatus();
  void OnLoadStatus();
  void OnExit();
  void OnTabChanged(int index);
  // Timer 18: the first connection.
  void OnFirstConnection();

  // The connection check before an action, with its message when the printer does not answer.
  bool ConnectCheckShown();
  // The check's message, shown apart so the waiting window can go first.
  void ShowNoConnection();
  bool EntranceTimeAccepted();
  void SetUsable(bool usable);
  void EnableButtons(std::initializer_list<int> ids, bool enable);
  Progress Bar();
  void CloseWaitWindow();

  // FontDownloadOwner.
  ui::DialogHost& Window() override { return Host(); }
  printerlink::PrinterLink& Link() override { return link_; }
  printerlink::LinkKind Kind() const override { return kind_; }
  void RefreshPrinterInfo() override;
  void EnableAllButtons() override;

  printerlink::PrinterLink& link_;
  printerlink::LinkKind kind_;
  StatusDialogServices& services_;
  StatusRecord record_;
  SettingsTab tab_;
  WaitWindow waitWindow_;
  bool waitWindowOpen_ = false;
  std::unique_ptr<RunningFontDownload> download_;
};

}  // namespace pinset

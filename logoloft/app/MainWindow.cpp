// Logoloft's main window: start, settings and configuration display, the two big buttons, paint,
// About and destruction.
#include "logoloft/app/MainWindow.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "logoloft/app/AboutDialog.h"
#include "logoloft/app/ConfigurationDisplay.h"
#include "logoloft/list/LogoListStore.h"
#include "logoloft/app/LogoloftIds.h"
#include "logoloft/app/LogoloftTemplates.h"
#include "logoloft/app/PrintDialog.h"
#include "logoloft/app/ResolutionDialog.h"
#include "logoloft/app/UploadDialog.h"
#include "logoloft/app/WindowMessages.h"
#include "logoloft/catalogue/CommonKeys.h"
#include "logoloft/catalogue/LogoloftPortSettings.h"
#include "logoloft/catalogue/ModelCatalogue.h"
#include "logoloft/catalogue/ProfileReader.h"
#include "logoloft/conversion/LoadBitmapFile.h"
#include "logoloft/conversion/RenderPreview.h"
#include "logoloft/download/DownloadItems.h"
#include "logoloft/download/ModelTypes.h"
#include "logoloft/transfer/StoredLogoPrint.h"
#include "link/LinkKind.h"
#include "platform/os/MessageBox.h"

namespace logoloft {
namespace {

// rfind with position 0 matches only at the start, so "COM3" and "LPT1" are true and "USB001" is
// false. The test is case-sensitive.
bool IsComOrLpt(const std::string& portName) {
  return portName.rfind("COM", 0) == 0 || portName.rfind("LPT", 0) == 0;
}

// The settings before NV.inf is read; what the load leaves alone keeps these.
printerlink::PortSettings DefaultPortSettings() {
  // With these write timeouts, a write of 1000 bytes may take up to 5 × 1000 + 3000 = 8000 ms.
  printerlink::PortSettings p;
  p.portName = "COM1";
  p.baudRate = 9600;
  p.rxBufferSize = 8096;
  p.timeouts.WriteTotalTimeoutMultiplier = 5;
  p.timeouts.WriteTotalTimeoutConstant = 3000;
  return p;
}

}  // namespace

MainWindow::MainWindow(MainWindowServices& services, std::string infPath, printerlink::RegistryAccess registry)
    : ui::Dialog(MainWindowTemplate()),
      services_(services),
      infPath_(std::move(infPath)),
      registry_(registry),
      port_(DefaultPortSettings()) {
  // All three sliders share OnSliderReleased. The three edits each have their own handler.
  On(kIdcPortSetting, ui::Event::Clicked, &MainWindow::OnPortSetting);
  On(kIdcOpenFile, ui::Event::Clicked, &MainWindow::OnOpenFile);
  On(kIdcRemove, ui::Event::Clicked, &MainWindow::OnRemove);
  On(kIdcReset, ui::Event::Clicked, &MainWindow::OnReset);
  OnItem(kIdcLogoList, ui::Event::SelectionChanged, &MainWindow::OnListSelect);
  On(kIdcDownload, ui::Event::Clicked, &MainWindow::OnDownload);
  On(kIdcPrint, ui::Event::Clicked, &MainWindow::OnPrint);
  On(kIdcThresholdSlider, ui::Event::SliderReleased, &MainWindow::OnSliderReleased);
  On(kIdcRValueSlider, ui::Event::SliderReleased, &MainWindow::OnSliderReleased);
  On(kIdcLValueSlider, ui::Event::SliderReleased, &MainWindow::OnSliderReleased);
  On(kIdcRed, ui::Event::Clicked, &MainWindow::OnRed);
  On(kIdcGreen, ui::Event::Clicked, &MainWindow::OnGreen);
  On(kIdcBlue, ui::Event::Clicked, &MainWindow::OnBlue);
  On(kIdcNotUsed, ui::Event::Clicked, &MainWindow::OnNotUsed);
  On(kIdcInvert, ui::Event::Clicked, &MainWindow::OnInvert);
  On(kIdcThresholdEdit, ui::Event::TextChanged, &MainWindow::OnThresholdTyped);
  On(kIdcRValueEdit, ui::Event::TextChanged, &MainWindow::OnRValueTyped);
  On(kIdcLValueEdit, ui::Event::TextChanged, &MainWindow::OnLValueTyped);
}

bool MainWindow::OnInitDialog() {
  Host().AddSystemMenuItem(kIdmAbout, Host().StringResource(kIdsAbout));
  Host().List(kIdcLogoList).AddColumn({"No.", 30});
  Host().List(kIdcLogoList).AddColumn({"Name", 140});
  Host().List(kIdcLogoList).AddColumn({"Size", 50});
  InitColourControls();
  // atoi gives 0 for missing or non-numeric text, so discovery runs only when USEPSP holds a
  // non-zero number. Discovery runs before LoadSettings reads the catalogue.
  if (std::atoi(ReadProfileText("COMMON", "USEPSP", infPath_).c_str()) != 0) {
    services_.DiscoverPort(infPath_);
  }
  LoadSettings();
  ShowConfiguration();
  // This must follow LoadSettings, because it uses the port name just loaded.
  MovePrintersOffPort();
  RestoreLogoList();
  SetColourControlsAtStart();
  FillList();
  ShowFooter();
  return true;
}

// logos points into list_'s entries, so it is valid only while the window and its list are
// unchanged.
LogoloftContext MainWindow::Context() const {
  LogoloftContext c;
  c.port = port_;
  c.modelName = modelName_;
  c.modelType = modelType_;
  c.lineWidth = lineWidth_;
  c.logos = &list_.Entries();
  c.colours = colour_.Colours();
  return c;
}

void MainWindow::LoadSettings() {
  // The caption, model, line width and list limits all come from the saved selection in the
  // catalogue.
  Host().SetCaption(ReadCaption(infPath_));
  const SavedSelection selection = ReadSavedSelection(infPath_);
  modelName_ = selection.modelName;
  modelType_ = selection.modelType;
  lineWidth_ = selection.receiptWidth;
  list_.SetLimits(selection.downMax, selection.memorySize);
  const LoadedPortSettings load = LoadLogoloftPortSettings(infPath_);
  // A message from loading the port settings is shown, but loading goes on with the settings
  // returned.
  if (load.message) ShowMessage(load.message, os::kMbOk);
  printerlink::PortSettings loaded = load.settings;
  // Only a serial port has a baud rate in NV.inf; the others show the one held so far.
  if (loaded.interfaceKind != static_cast<int>(printerlink::LinkKind::Serial)) loaded.baudRate = port_.baudRate;
  port_ = loaded;
  // The USB display name is taken from the saved selection's port name, not from port_.
  usbDisplayName_ = selection.communication.portName;
}

void MainWindow::ShowConfiguration() {
  DisplayedSettings shown{modelName_, modelType_, port_, usbDisplayName_};
  for (const DisplayField& field : ConfigurationDisplay(shown)) {
    // A field without text keeps its current text, but its enabled state is always set.
    if (field.text) Host().Item(field.id).SetText(*field.text);
    Host().Item(field.id).Enable(field.enabled);
  }
}

void MainWindow::MovePrintersOffPort() {
  if (IsComOrLpt(port_.portName)) services_.MovePrintersAside(port_.portName);
}

void MainWindow::ShowMessage(const char* text, uint32_t type) {
  MessageBox(text, kMessageCaption, type);
}

void MainWindow::OnPortSetting() {
  // The printers are given back while port_ still holds the old port. Only after that does
  // LoadSettings read the new port, which is then moved aside. Reversing this order would move
  // aside or give back the wrong port.
  services_.OpenCommunicationDialog(Host());
  if (IsComOrLpt(port_.portName)) services_.GivePrintersBack();
  LoadSettings();
  ShowConfiguration();
  MovePrintersOffPort();
  // The preview and the current logo are recomputed with colour settings that may have changed
  // with the new model.
  RecomputeFromSliders();
  Host().Invalidate();
  StoreIntoCurrentLogo();
  SetColourControlsAfterPortSetting();
  ShowFooter();
}

void MainWindow::OnDownload() {
  const int t = modelType_;
  // Only the impact, one-colour, key-code and two-colour model types can download.
  if (t != kModelTypeImpact && t != kModelTypeOneColour && t != kModelTypeKeyCode && t != kModelTypeFlashLogo) {
    ShowMessage("Not Support Printer", os::kMbOk);
    return;
  }
  if (list_.Count() == 0) {
    ShowMessage("Without a bitmap file being selected.", os::kMbOk | os::kMbIconExclamation);
    return;
  }
  // The density starts as single. Each classified bitmap built is drawn into the transformed frame
  // as building goes on.
  ItemBuildSettings settings{t, lineWidth_, colour_.Colours(), DotDensity::Single,
                             [this](const Bitmap& classified) {
                               Host().Frame(kIdcTransformedFrame).Draw(classified);
                             }};
  if (t == kModelTypeImpact) {
    const std::optional<DotDensity> density = AskDotDensity(Host());
    // Cancelling the density dialog stops the download before any item is built.
    if (!density) return;
    settings.density = *density;
  }
  // The items live until the dialog that sends them has closed.
  const ItemBuildResult built = BuildDownloadItems(list_.Entries(), settings);
  if (!built.ok()) {
    const DownloadRefusal& refusal = *built.refusal;
    // The refusal text is "name : reason", or just the reason when there is no logo name.
    const std::string text =
        refusal.logoName.empty() ? refusal.reason : refusal.logoName + " : " + refusal.reason;
    ShowMessage(text.c_str(), os::kMbOk | os::kMbIconExclamation);
    return;
  }
  // Impact and one-colour models use the upload dialog. Key-code and two-colour models go to the
  // services, which pick the dialog by model type.
  if (t == kModelTypeImpact || t == kModelTypeOneColour) {
    UploadDialog upload(built.items, t, TargetOf(port_), modelName_);
    Host().RunModal(upload);
  } else {
    services_.OpenKeyCodeDownload(Host(), Context(), built.items);
  }
}

void MainWindow::OnPrint() {
  // Each model type has its own print path, and unknown types do nothing.
  switch (modelType_) {
    case kModelTypeImpact: {
      WindowMessages messages(*this);
      PrintStoredImpactImages(TargetOf(port_), messages);
      break;
    }
    case kModelTypeOneColour: {
      PrintDialog print(TargetOf(port_));
      Host().RunModal(print);
      break;
    }
    case kModelTypeKeyCode:
    case kModelTypeFlashLogo:
      services_.OpenKeyCodeList(Host(), Context());
      break;
    default:
      break;
  }
}

void MainWindow::OnPaint() {
  // The bitmap is loaded from its file again on every paint. A minimised window, an empty path or
  // a failed load draws nothing.
  if (Host().IsMinimised() || previewPath_.empty()) return;
  Bitmap source;
  if (!LoadBitmapFile(previewPath_, source)) return;
  const PreviewImages previews = RenderPreview(source, colour_.Settings(), colour_.Colours(),
                                               Host().Frame(kIdcSourceFrame).Width(), lineWidth_);
  Host().Frame(kIdcSourceFrame).Draw(previews.original);
  Host().Frame(kIdcTransformedFrame).Draw(previews.transformed);
}

void MainWindow::OnSysCommand(int command) {
  // Only the About system menu item is handled here.
  if (command != kIdmAbout) return;
  AboutDialog about;
  Host().RunModal(about);
}

void MainWindow::OnDestroy() {
  // The list is saved to the registry before it is cleared. Printers are given back whatever the
  // port kind, unlike in OnPortSetting.
  SaveLogoList(registry_, list_.Entries());
  list_.Clear();
  services_.GivePrintersBack();
}

}  // namespace logoloft

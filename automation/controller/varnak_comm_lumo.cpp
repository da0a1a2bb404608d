/*
 * Hands one client's requests to the process's shared job controller and runs a command bar in the
 * mail application's explorer windows. The direction, the two texts and the ownership flag belong
 * to each object, while the open job belongs to the controller, so FFInit leaves a job that is
 * already running alone. The bar's controls call back into the same object through event
 * connections kept as members, which OnDisconnection drops.
 */
#include "automation/controller/varnak_comm_lumo.h"

namespace vrk {
namespace {

// What the bar runs for its controls: the add-in's events.
constexpr char16_t kControlAction[] = u"!<Comvik.VarnakCommLumo>";

// A visible button of the bar, beginning a group, before control `before`.
std::shared_ptr<CommandBarButton> AddButton(CommandBar& bar, int before, int faceId, const std::u16string& caption) {
  auto button = QueryHost<CommandBarButton>(bar.AddControl(kControlButton, 1, 1, before, false), "a button");
  button->SetBeginGroup(true);
  button->SetStyle(1);
  button->SetFaceId(faceId);
  button->SetCaption(caption);
  button->SetVisible(true);
  button->SetOnAction(kControlAction);
  return button;
}

}  // namespace

// The flag only records what FFInit saw, so the controller is asked again whether a text job is
// still open before it is ended.
TVarnakCommLumo::~TVarnakCommLumo() {
  // A client that goes away in the middle of its text exchange closes it.
  if (ownsTextJob_ && control_.Busy() && control_.JobKind() == kJobTextExchange) control_.EndJob();
}

// PutDirection and DirectionComboChange store their value unchecked, so the correction is made on
// reading: a stored 7 becomes 1 here and stays 1 afterwards.
int TVarnakCommLumo::GetDirection() {
  if (direction_ != 1 && direction_ != 2) direction_ = 1;
  return direction_;
}

// Any nonzero selection counts as true, -1 as well as 1.
void TVarnakCommLumo::Translate(const std::shared_ptr<HostObject>& document, int appId, int selection) {
  control_.RunDocumentJob(TVarnakCommControl::AppIdToJobKind(appId), document, selection != 0, GetDirection(), true);
}

void TVarnakCommLumo::ShowOptions(int /*appId*/) { control_.ShowOptionsDialog(); }

std::u16string TVarnakCommLumo::TestProc() { return control_.ReportState(); }

// The job works on a copy, so text_ keeps what the client put in and a second read translates the
// source again, not its translation.
std::u16string TVarnakCommLumo::GetFFTextOut() {
  std::u16string text = text_;
  control_.TranslateTextJob(text, 0, false, false);
  return text;
}

std::u16string TVarnakCommLumo::GetFFHTMLTextOut() {
  std::u16string html = html_;
  control_.TranslateHTMLJob(html, 0, false, true);
  return html;
}

void TVarnakCommLumo::FFInit() {
  // Another client's job stays as it is: its window, its abort flag.
  if (control_.Busy()) return;
  control_.BeginJob(kJobTextExchange, GetDirection());
  // Ownership is read back from the controller: if no job is open after BeginJob, FFFinish has
  // nothing to close.
  ownsTextJob_ = control_.Busy();
}

void TVarnakCommLumo::FFFinish() {
  if (!ownsTextJob_) return;
  // Cleared before EndJob, so neither a second FFFinish nor the destructor ends the job again,
  // even if EndJob throws.
  ownsTextJob_ = false;
  control_.EndJob();
}

// --- The mail application's add-in -------------------------------------------

void TVarnakCommLumo::OnConnection(const std::shared_ptr<HostObject>& application) {
  auto mail = TryQueryHost<MailApplication>(application);
  if (!mail) return;
  const int explorers = mail->ExplorerCount();
  for (int i = 1; i <= explorers; ++i) BuildBar(*mail->Explorer(i));
}

void TVarnakCommLumo::BuildBar(MailExplorer& explorer) {
  auto bars = explorer.Bars();
  const int count = bars->Count();
  for (int i = 1; i <= count; ++i) {
    auto bar = bars->Item(i);
    if (bar->Name() == kCommandBarName) {
      bar->Delete();
      // Deleting a bar changes the collection while count and i still describe the old one, so the
      // walk must stop here.
      break;
    }
  }
  auto bar = bars->Add(kCommandBarName, 1, false, false);
  bar->SetVisible(true);

  // The positions 1, 2 and 3 put this button first, the direction list second and the options
  // button last. The handlers capture this, so they may run only while the object lives.
  translateButton_ = AddButton(*bar, 1, 4384, u"Tłumacz wiadomość")->OnClick([this](CommandBarButton& button) {
    TranslateSelectedMessage(button);
  });

  auto combo = QueryHost<CommandBarComboBox>(bar->AddControl(kControlDropDown, 1, 1, 2, false), "a combo box");
  combo->SetTag(u"Direction");
  combo->SetBeginGroup(true);
  combo->SetWidth(150);
  // The order of the entries matters: DirectionComboChange stores the list index as the direction,
  // so the second entry gives direction 2.
  combo->AddItem(u"Angielski -> Polski", 1);
  combo->AddItem(u"Polski -> Angielski", 2);
  combo->SetListIndex(1);
  combo->SetCaption(u"Kierunek tłumaczenia");
  combo->SetVisible(true);
  combo->SetOnAction(kControlAction);
  // Connected after the list is filled and entry 1 selected, so that setup does not reach
  // DirectionComboChange.
  directionCombo_ = combo->OnChange([this](CommandBarComboBox& box) { DirectionComboChange(box); });

  optionsButton_ =
      AddButton(*bar, 3, 1664, u"Opcje tłumaczenia")->OnClick([this](CommandBarButton&) { OptionsButtonClick(); });
}

void TVarnakCommLumo::OnDisconnection() {
  for (auto* connection : {&translateButton_, &optionsButton_, &directionCombo_}) {
    try {
      if (*connection) (*connection)->Disconnect();
    } catch (const HostError&) {
    }
    // Reset even when Disconnect failed, so a repeated OnDisconnection finds null and passes over
    // it.
    connection->reset();
  }
}

void TVarnakCommLumo::DirectionComboChange(CommandBarComboBox& combo) { direction_ = combo.ListIndex(); }

// Climbs from the button to its bar, explorer and application, then takes the active window's
// selection. A host failure during the climb ends quietly; one after it shows the message box.
void TVarnakCommLumo::TranslateSelectedMessage(CommandBarButton& button) {
  std::shared_ptr<MailApplication> application;
  std::shared_ptr<MailExplorer> explorer;
  try {
    auto bar = TryQueryHost<CommandBar>(button.Parent());
    auto owner = bar ? TryQueryHost<MailExplorer>(bar->Parent()) : nullptr;
    application = owner ? TryQueryHost<MailApplication>(owner->Parent()) : nullptr;
    if (!application) return;
    explorer = TryQueryHost<MailExplorer>(application->ActiveWindow());
    if (!explorer) return;
  } catch (const HostError&) {
    return;
  }
  try {
    auto selection = explorer->Selection();
    if (!selection || selection->Count() <= 0) return;
    auto selected = TryQueryHost<MailItem>(selection->Item(1));
    if (!selected) return;
    // The translation goes into a new item holding only the subject and body, so the selected
    // message itself is not changed.
    auto copy = TryQueryHost<MailItem>(application->ActiveExplorer()->CurrentFolder()->AddItem(0));
    if (!copy) return;
    copy->SetSubject(selected->Subject());
    copy->SetBody(selected->Body());
    control_.RunDocumentJob(kJobMail, copy, false, GetDirection(), true);
    copy->Display(false);
  } catch (const HostError&) {
    control_.Windows().ShowReport(kMessageFailureText);
  }
}

}  // namespace vrk

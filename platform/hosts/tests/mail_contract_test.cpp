// The mail interfaces' contracts, held by the in-memory hosts: the mail
// application's explorers, command bars and their controls and events, its
// selection, folder and mail items; the mail client's toolbar, buttons and
// message windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/hosts/test_hosts/test_mail_application_host.h"
#include "platform/hosts/test_hosts/test_mail_client_host.h"

namespace vrk {
namespace {

// Calls go through the host interfaces as a program would make them, and results are checked, or
// events raised, through the Test classes behind those interfaces. Both sides share one
// TestHostScript, which can also make a named call fail or close the host. Objects are set up on
// the test side first and then looked up through the interface. Explorers, bars, controls and
// selected items count from 1, while the mail client's toolbar buttons count from 0.
TEST(MailApplicationContract, CommandBarsControlsAndTheirEvents) {
  auto script = std::make_shared<TestHostScript>();
  auto application = TestMailApplication::Create(script);
  auto explorer = application->AddExplorer();
  explorer->TestBars().AddTestBar(u"Standard");
  explorer->TestBars().AddTestBar(u"Ours");

  std::shared_ptr<MailApplication> host = application;
  ASSERT_EQ(host->ExplorerCount(), 1);
  auto bars = host->Explorer(1)->Bars();
  ASSERT_EQ(bars->Count(), 2);
  EXPECT_EQ(bars->Item(2)->Name(), u"Ours");
  bars->Item(2)->Delete();
  EXPECT_EQ(bars->Count(), 1);
  // Deleting shortens the collection, so index 2, which was valid two calls earlier, must now
  // throw.
  EXPECT_THROW(bars->Item(2), HostError);

  auto bar = bars->Add(u"Ours", 1, false, false);
  bar->SetVisible(true);
  // The fourth argument is the position to insert at: the button goes to 1, the combo box to 2,
  // and the later button at 1 moves them to 2 and 3.
  auto button = QueryHost<CommandBarButton>(bar->AddControl(kControlButton, 1, 1, 1, false), "a button");
  button->SetCaption(u"Tłumacz wiadomość");
  button->SetFaceId(4384);
  button->SetOnAction(u"!<Comvik.VarnakCommLumo>");
  auto combo = QueryHost<CommandBarComboBox>(bar->AddControl(kControlDropDown, 1, 1, 2, false), "a combo box");
  combo->AddItem(u"Angielski -> Polski", 1);
  combo->AddItem(u"Polski -> Angielski", 2);
  combo->SetListIndex(1);
  // The query gives null because the control is a button, yet the button has been added and counts
  // among the three controls below.
  EXPECT_EQ(TryQueryHost<CommandBarComboBox>(bar->AddControl(kControlButton, 1, 1, 1, false)), nullptr);
  // An unknown control type throws and adds nothing, or the count below would be 4.
  EXPECT_THROW(bar->AddControl(7, 1, 1, 1, false), HostError);

  // The new bar's controls, in the order "before" put them.
  auto testBar = explorer->TestBars().TestItems().back();
  EXPECT_TRUE(testBar->IsVisible());
  ASSERT_EQ(testBar->Controls().size(), 3u);
  EXPECT_EQ(testBar->ControlState(2).faceId, 4384);
  EXPECT_EQ(testBar->ControlState(3).items.size(), 2u);

  // A click hands over the button, whose parents lead to the application.
  std::shared_ptr<HostObject> clickedApplication;
  auto clicks = button->OnClick([&](CommandBarButton& clicked) {
    auto owner = QueryHost<CommandBar>(clicked.Parent(), "a bar");
    auto window = QueryHost<MailExplorer>(owner->Parent(), "an explorer");
    clickedApplication = window->Parent();
  });
  int chosen = 0;
  // The handlers write to locals by reference, so these must outlive the returned connections.
  auto changes = combo->OnChange([&](CommandBarComboBox& box) { chosen = box.ListIndex(); });
  testBar->Click(2);
  // The list index was set to 1 above, so reading 2 in the handler shows that it sees the new
  // choice.
  testBar->Choose(3, 2);
  EXPECT_EQ(clickedApplication, application);
  EXPECT_EQ(chosen, 2);

  // Two ways to stop listening: an explicit Disconnect, and dropping the connection object. The
  // recorded application is cleared first, so that null afterwards proves the handler did not run.
  clicks->Disconnect();
  changes.reset();
  clickedApplication.reset();
  testBar->Click(2);
  testBar->Choose(3, 1);
  EXPECT_EQ(clickedApplication, nullptr);
  EXPECT_EQ(chosen, 2);
}

TEST(MailApplicationContract, SelectionFolderAndMailItems) {
  auto script = std::make_shared<TestHostScript>();
  auto application = TestMailApplication::Create(script);
  auto explorer = application->AddExplorer();
  auto mail = std::make_shared<TestMailItem>(script, u"Hello", u"Dear friend");

  EXPECT_EQ(QueryHost<MailExplorer>(application->ActiveWindow(), "an explorer"), explorer);
  EXPECT_EQ(explorer->Selection(), nullptr) << "no selection yet";
  explorer->SelectItems({std::make_shared<TestOtherItem>()});
  // A selected item of another kind gives null from the try form, so a caller can pass over it
  // without catching an error.
  EXPECT_EQ(TryQueryHost<MailItem>(explorer->Selection()->Item(1)), nullptr) << "a contact is not a mail";
  explorer->SelectItems({mail});
  auto selection = explorer->Selection();
  ASSERT_EQ(selection->Count(), 1);
  auto selected = QueryHost<MailItem>(selection->Item(1), "a mail");

  // The item is made in the explorer's current folder, so the writes below must show up in
  // FolderItems.
  auto copy = QueryHost<MailItem>(application->ActiveExplorer()->CurrentFolder()->AddItem(0), "a mail");
  copy->SetSubject(selected->Subject());
  copy->SetBody(selected->Body());
  copy->Display(false);
  ASSERT_EQ(explorer->FolderItems().size(), 1u);
  auto made = std::dynamic_pointer_cast<TestMailItem>(explorer->FolderItems()[0]);
  EXPECT_EQ(made->SubjectText(), u"Hello");
  EXPECT_EQ(made->BodyText(), u"Dear friend");
  EXPECT_EQ(made->Displays(), 1);

  application->SetActiveWindow(std::make_shared<TestOtherItem>());
  EXPECT_EQ(TryQueryHost<MailExplorer>(application->ActiveWindow()), nullptr);
  // The scripted failure hits one call: the first Body throws and the next one returns the text
  // again.
  script->FailCall("MailItem.Body", HostErrorKind::kCallFailed);
  EXPECT_THROW(selected->Body(), HostError);
  EXPECT_EQ(selected->Body(), u"Dear friend");
}

TEST(MailClientContract, ToolbarButtonsAndMessageWindows) {
  auto script = std::make_shared<TestHostScript>();
  TestMailClient client(script);
  auto toolbar = client.Toolbar(23);
  toolbar->Configure({0xFF000000u, 16, 16, 0, 1});
  int clicks = 0;
  auto translate = toolbar->AddButton(u"Translate English -> Polish", "/opt/vrk/quxo_translate1.bmp",
                                      "/opt/vrk/quxo_translate1.bmp", [&] { ++clicks; });
  auto options = toolbar->AddButton(u"Options", "/opt/vrk/quxo_options.bmp", "/opt/vrk/quxo_options.bmp", {});

  // The same number reaches the same toolbar from the test side, so it shows what Configure and
  // AddButton left there.
  TestMailToolbar& seen = client.TestToolbar(23);
  ASSERT_TRUE(seen.Settings());
  EXPECT_EQ(seen.Settings()->colour, 0xFF000000u);
  EXPECT_EQ(seen.Settings()->secondValue, 1);
  ASSERT_EQ(seen.ButtonCount(), 2);
  EXPECT_EQ(seen.Button(0).caption, u"Translate English -> Polish");
  seen.Click(0);
  // The second button has an empty handler, so clicking it must do no harm and leave the count at
  // 1.
  seen.Click(1);
  EXPECT_EQ(clicks, 1);

  EXPECT_THROW(client.ActiveMessageWindowId(), HostError) << "no message window open";
  const int id = client.OpenMessageWindow(u"<p>Hi</p>");
  ASSERT_EQ(client.ActiveMessageWindowId(), id);
  auto window = client.MessageWindowById(id);
  EXPECT_EQ(window->BodyHtml(), u"<p>Hi</p>");
  window->SetBodyHtml(u"<p>Cześć</p>");
  EXPECT_EQ(client.TestWindow(id).Html(), u"<p>Cześć</p>");
  EXPECT_THROW(client.MessageWindowById(id + 1), HostError);

  translate->Disconnect();
  // Disconnecting leaves the button in its place at index 0, where it can still be clicked but
  // reports itself as not connected.
  seen.Click(0);
  EXPECT_EQ(clicks, 1) << "a disconnected button is not heard";
  EXPECT_FALSE(seen.Button(0).connected);

  script->Close();
  try {
    // The window was obtained before the close, so objects already held must fail too, and with
    // the kind that tells a closed client from a failed call.
    window->BodyHtml();
    ADD_FAILURE() << "a closed client answered";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Kind(), HostErrorKind::kClosed);
  }
}

}  // namespace
}  // namespace vrk

// The keys between Qt and the keyboard interface: the virtual-key table both
// ways, the shifted characters of the US layout, the numeric pad, agreement
// with the X key symbols, and real key events read as hot-key texts.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <set>

#include "engine/foundations/settings_object.h"
#include "platform/x11/x11_keys.h"
#include "shared-ui/qt_keys.h"

using namespace vrk;

namespace {

// An edit that remembers the last key pressed in it as the hot-key edit reads it.
class KeyRecorder final : public QLineEdit {
 public:
  int key = 0;
  int shiftState = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    key = VirtualKeyOfEvent(*event);
    shiftState = ShiftStateOfModifiers(event->modifiers());
  }
};

}  // namespace

class DesktopKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void virtualKeysAndQtKeysBothWays() {
    struct Case {
      int virtualKey;
      int key;
      bool keypad;
    } cases[] = {
        {'A', Qt::Key_A, false},          {'Z', Qt::Key_Z, false},         {'0', Qt::Key_0, false},
        {'9', Qt::Key_9, false},          {0x70, Qt::Key_F1, false},       {0x7B, Qt::Key_F12, false},
        {0x87, Qt::Key_F24, false},       {0x25, Qt::Key_Left, false},     {0x26, Qt::Key_Up, false},
        {0x27, Qt::Key_Right, false},     {0x28, Qt::Key_Down, false},     {0x21, Qt::Key_PageUp, false},
        {0x22, Qt::Key_PageDown, false},  {0x24, Qt::Key_Home, false},     {0x23, Qt::Key_End, false},
        {0x2D, Qt::Key_Insert, false},    {0x2E, Qt::Key_Delete, false},   {0x60, Qt::Key_0, true},
        {0x69, Qt::Key_9, true},          {0x6A, Qt::Key_Asterisk, true},  {0x6B, Qt::Key_Plus, true},
        {0x6D, Qt::Key_Minus, true},      {0x6E, Qt::Key_Period, true},    {0x6F, Qt::Key_Slash, true},
        {0xBA, Qt::Key_Semicolon, false}, {0xBB, Qt::Key_Equal, false},    {0xBC, Qt::Key_Comma, false},
        {0xBD, Qt::Key_Minus, false},     {0xBE, Qt::Key_Period, false},   {0xBF, Qt::Key_Slash, false},
        {0xC0, Qt::Key_QuoteLeft, false}, {0xDB, Qt::Key_BracketLeft, false}, {0xDC, Qt::Key_Backslash, false},
        {0xDD, Qt::Key_BracketRight, false}, {0xDE, Qt::Key_Apostrophe, false}, {0xE2, Qt::Key_Less, false},
        {0x0D, Qt::Key_Return, false},    {0x1B, Qt::Key_Escape, false},   {0x20, Qt::Key_Space, false},
        {0x08, Qt::Key_Backspace, false}, {0x09, Qt::Key_Tab, false},      {0x2C, Qt::Key_Print, false},
    };
    for (const auto& c : cases) {
      const QByteArray name = QByteArray::number(c.virtualKey, 16);
      QVERIFY2(QtKeyOfVirtualKey(c.virtualKey) == (QtKey{c.key, c.keypad}), name);
      const Qt::KeyboardModifiers modifiers = c.keypad ? Qt::KeypadModifier : Qt::NoModifier;
      QVERIFY2(VirtualKeyOfQtKey(c.key, modifiers) == c.virtualKey, name);
    }
  }

  // What Qt reports with Shift held, on the pad and for keys without a code.
  void otherQtKeysReadAsTheirKeys() {
    struct Case {
      int key;
      Qt::KeyboardModifiers modifiers;
      int virtualKey;
    } cases[] = {
        {Qt::Key_At, Qt::ShiftModifier, '2'},
        {Qt::Key_ParenRight, Qt::ShiftModifier, '0'},
        {Qt::Key_Asterisk, Qt::ShiftModifier, '8'},
        {Qt::Key_Plus, Qt::ShiftModifier, 0xBB},
        {Qt::Key_Question, Qt::ShiftModifier, 0xBF},
        {Qt::Key_Bar, Qt::ShiftModifier, 0xDC},
        {Qt::Key_QuoteDbl, Qt::ShiftModifier, 0xDE},
        {Qt::Key_Less, Qt::ShiftModifier, 0xBC},
        {Qt::Key_Less, Qt::NoModifier, 0xE2},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0x09},
        {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        {Qt::Key_Home, Qt::KeypadModifier, 0x24},
        {Qt::Key_Down, Qt::KeypadModifier, 0x28},
        {Qt::Key_5, Qt::KeypadModifier | Qt::ShiftModifier, 0x65},
        {0x0105, Qt::NoModifier, 0},  // "ą": a character, not a key
        {Qt::Key_F25, Qt::NoModifier, 0},
        {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    for (const auto& c : cases)
      QVERIFY2(VirtualKeyOfQtKey(c.key, c.modifiers) == c.virtualKey, QByteArray::number(c.key, 16));
  }

  // Every key with a Qt key reads back as itself, and the keys are those X
  // has symbols for.
  void theTableAgreesWithItselfAndWithX() {
    std::set<int> qt, x;
    for (int virtualKey = 0; virtualKey <= 0xFF; ++virtualKey) {
      const QtKey key = QtKeyOfVirtualKey(virtualKey);
      if (key.key != 0) {
        qt.insert(virtualKey);
        QCOMPARE(VirtualKeyOfQtKey(key.key, key.keypad ? Qt::KeypadModifier : Qt::NoModifier), virtualKey);
      }
      if (x11::KeysymOfVirtualKey(virtualKey) != 0) x.insert(virtualKey);
    }
    QVERIFY(qt == x);
    QCOMPARE(QtKeyOfVirtualKey(0x07), QtKey{});
    QCOMPARE(QtKeyOfVirtualKey(0x88), QtKey{});
  }

  void shiftStatesAndModifiers() {
    for (int state = 0; state < 8; ++state) QCOMPARE(ShiftStateOfModifiers(ModifiersOfShiftState(state)), state);
    QCOMPARE(ShiftStateOfModifiers(Qt::ControlModifier | Qt::KeypadModifier | Qt::MetaModifier), 4);
  }

  // Keys typed into an edit, as the options dialogs' hot-key edits read them.
  void keyEventsBecomeHotKeyTexts() {
    KeyRecorder edit;
    struct Case {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* text;
    } cases[] = {
        {Qt::Key_T, Qt::ControlModifier, "Ctrl+T"},
        {Qt::Key_At, Qt::ShiftModifier | Qt::ControlModifier, "Shift+Ctrl+2"},
        {Qt::Key_F11, Qt::AltModifier, "Alt+F11"},
        {Qt::Key_Slash, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+/"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
    };
    for (const auto& c : cases) {
      QTest::keyClick(&edit, c.key, c.modifiers);
      QCOMPARE(QString::fromStdString(TTransUstawienia::HotKeyText(edit.key, edit.shiftState)), QString(c.text));
    }
    QTest::keyClick(&edit, Qt::Key_3, Qt::KeypadModifier);
    QCOMPARE(edit.key, 0x63);
  }

  // The keyboard service simulates nothing and loads no layout.
  void theKeyboardServiceIsPassive() {
    QtKeyboardService keyboard;
    keyboard.SendKey('C', true);
    QVERIFY(!keyboard.IsCapsLockOn());
    QVERIFY(!keyboard.KeyFor('a'));
    QCOMPARE(keyboard.LoadLayout("00000415"), std::uintptr_t{0});
    QVERIFY(!keyboard.IsKeyDown('C'));
  }
};

QTEST_MAIN(DesktopKeysTest)
#include "desktop_keys_test.moc"

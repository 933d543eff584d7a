#pragma once

// What the window tests share: finding controls by name, typing, pasting and
// clicking as a user does, and catching the modal error box.

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "convert/conversion.h"
#include "ui/controls/qt_adapters.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"

namespace bankwright::test {

// A fresh main window, shown and exposed.
// Sets the application up as the program does, the first time.
[[nodiscard]] std::unique_ptr<Form1> ShowMainWindow();

// The shown top-level windows of the class, About windows or boxes.
template <typename Window>
[[nodiscard]] QList<Window*> VisibleWindows() {
  QList<Window*> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* kind = qobject_cast<Window*>(window); kind != nullptr && kind->isVisible()) {
      windows << kind;
    }
  }
  return windows;
}

[[nodiscard]] inline QList<Form2*> OpenAboutWindows() { return VisibleWindows<Form2>(); }

// Clicks "About"; the test stops at once unless that opens one About window.
Form2& OpenAbout(Form1& mainWindow);

// Runs the deletions that closed windows left for the event loop.
void FinishDeletions();

// Runs events until the condition holds or five seconds pass; a QCOMPARE or
// QVERIFY after it reports what was seen. Qt's QTRY_ macros would do, but Qt
// 6.8's narrow a std::chrono count into an int inside the macro, which
// -Wconversion rejects.
void WaitUntil(const std::function<bool()>& condition);

// Deletes every About window and the main window.
void CloseAllWindows(std::unique_ptr<Form1>& mainWindow);

// The child control of that name; the test stops at once if there is none.
template <typename Control = QWidget>
Control& Find(const QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) {
    qFatal("%s has no control %s", qPrintable(window.objectName()), name);
  }
  return *control;
}

// The four fields a user types into; Text5 stays hidden.
inline constexpr std::array kAddressFields{FieldId::Text1, FieldId::Text2, FieldId::Text3, FieldId::Text4};

// The field's object name on the main window.
[[nodiscard]] inline QString ObjectName(FieldId field) { return ToQString(FieldName(field)); }

[[nodiscard]] QString FocusName(const QWidget& window);

// Each character goes to whatever has the focus at that moment, as keys do.
void TypeIntoFocus(const QWidget& window, const QString& text);

// One key event that carries the whole text, as an input method sends it.
void TypeText(QWidget& field, const QString& text);

// Ctrl+V with the text on the clipboard.
void Paste(QWidget& field, const QString& text);

void ClickWithMouse(QWidget& control);

// What the window system sends while a key is held: presses flagged as
// repeats, as Windows flags every one.
void SendKeyRepeats(QWindow& window, Qt::Key key, const QString& text, int count);

// The window as drawn, at the screen's device pixel ratio.
[[nodiscard]] QImage Render(QWidget& window);

// The colour of a logical pixel: the device pixel at its centre.
[[nodiscard]] QColor ColourAt(const QImage& image, QPoint logical);

// How many device pixels inside a logical rectangle pass the test.
[[nodiscard]] int CountPixels(const QImage& image, QRect logical, const std::function<bool(QColor)>& test);

[[nodiscard]] bool IsDark(QColor colour);

// How much more ink a button's caption takes than the same text drawn in
// the regular weight of its font, black on the button's commonest colour:
// the sum of how much darker than that colour each pixel is. Bold gives
// 1.37 to 1.53 on Linux (Liberation Sans) at every scale the tests run, and
// 1.21 and more under wine, whose antialiasing thins dark text at 96 dpi;
// a face that has no bold gives 1.
[[nodiscard]] double InkOverRegular(QAbstractButton& button);
inline constexpr double kBoldInk = 1.15;

struct MessageBoxSeen {
  bool shown = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  qsizetype buttonCount = 0;
  QString focusWhileShown;  // the main window's focus while the box was open
};

// Runs the action; a modal box that it opens is recorded and dismissed with
// its OK button.
MessageBoxSeen DismissMessageBox(const QWidget& window, const std::function<void()>& action);

#ifdef Q_OS_WIN
// Whether Windows gives the window a sizing frame, which offers Size in its
// window menu.
[[nodiscard]] bool HasSizingFrame(const QWidget& window);
#endif

}  // namespace bankwright::test

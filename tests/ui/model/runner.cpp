#include "runner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include "ui/controls/characters.h"
#include "window_test_support.h"

namespace bankwright::model {
namespace {

// How long the windows may take to settle after an action.
constexpr qint64 kSettleMilliseconds = 5000;
// Passes of the event loop after an action before it counts as settled:
// what a window queues for later (activation, a restored focus) is done by
// then.
constexpr int kQuietPasses = 3;

QList<QMessageBox*> VisibleBoxes() { return test::VisibleWindows<QMessageBox>(); }

QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) {
    return QStringLiteral("(none)");
  }
  if (auto* box = qobject_cast<QMessageBox*>(focus->window())) {
    return focus == box->button(QMessageBox::Ok) ? QStringLiteral("Box.OK") : "Box." + focus->objectName();
  }
  if (qobject_cast<const Form2*>(focus->window()) != nullptr) {
    return "About." + focus->objectName();
  }
  return focus->objectName();
}

QWidget* Target(Form1& mainWindow, const QString& name) {
  if (name == QLatin1String("Box.OK")) {
    const QList<QMessageBox*> boxes = VisibleBoxes();
    return boxes.isEmpty() ? nullptr : boxes.front()->button(QMessageBox::Ok);
  }
  if (name.startsWith(QLatin1String("About."))) {
    const QList<Form2*> windows = test::OpenAboutWindows();
    return windows.isEmpty() ? nullptr : windows.front()->findChild<QWidget*>(name.mid(6));
  }
  // The window system keeps a click from a window under a modal box.
  return VisibleBoxes().isEmpty() ? mainWindow.findChild<QWidget*>(name) : nullptr;
}

QWidget* KeyTarget() {
  if (QWidget* focus = QApplication::focusWidget()) {
    return focus;
  }
  return QApplication::activeWindow();
}

// A right click on the field, then the menu's entry chosen as a click on it
// chooses it: the menu closes, then the entry acts. Greyed out, the entry
// does nothing, and Escape closes the menu. (QTest's clicks on the menu
// itself are lost now and then on Qt 6.8.)
void ChooseFromMenu(QWidget& field, const QString& entry, QPoint point) {
  QTest::mousePress(&field, Qt::RightButton, {}, point);
  QTest::mouseRelease(&field, Qt::RightButton, {}, point);
  if (QApplication::activePopupWidget() == nullptr) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, field.mapToGlobal(point));
    QApplication::sendEvent(&field, &request);
  }
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) {
    return;
  }
  QAction* chosen = MenuAction(*menu, entry);
  if (chosen == nullptr || !chosen->isEnabled()) {
    QTest::keyClick(menu, Qt::Key_Escape);
    return;
  }
  menu->close();
  chosen->activate(QAction::Trigger);
}

void Perform(Form1& mainWindow, const Action& action) {
  switch (action.kind) {
    case Action::Kind::Type:
      if (QWidget* target = KeyTarget()) {
        test::TypeText(*target, action.argument);
      }
      return;
    case Action::Kind::Key:
    case Action::Kind::Paste: {
      if (action.kind == Action::Kind::Paste) {
        QGuiApplication::clipboard()->setText(action.argument);
      }
      const KeyStroke& stroke =
          *FindKeyStroke(action.kind == Action::Kind::Paste ? QStringLiteral("Ctrl+V") : action.argument);
      if (QWidget* target = KeyTarget()) {
        QTest::keyClick(target, stroke.key, stroke.modifiers);
      }
      return;
    }
    case Action::Kind::Click:
    case Action::Kind::DoubleClick: {
      // The close button of the box's title bar, which the window manager
      // draws: it asks the box to close.
      if (action.argument == QLatin1String("Box.close")) {
        for (QMessageBox* box : VisibleBoxes()) {
          box->close();
        }
        return;
      }
      QWidget* target = Target(mainWindow, action.argument);
      if (target == nullptr) {
        return;
      }
      const QPoint point =
          FieldIndex(action.argument) >= 0 ? PlaceIn(*target, action.at) : target->rect().center();
      QTest::mousePress(target, Qt::LeftButton, {}, point);
      QTest::mouseRelease(target, Qt::LeftButton, {}, point);
      if (action.kind == Action::Kind::DoubleClick) {
        QTest::mousePress(target, Qt::LeftButton, {}, point);
        QTest::mouseDClick(target, Qt::LeftButton, {}, point);
        QTest::mouseRelease(target, Qt::LeftButton, {}, point);
      }
      return;
    }
    case Action::Kind::MiddleClick:
      if (QWidget* target = Target(mainWindow, action.argument)) {
        const QPoint point = PlaceIn(*target, action.at);
        QTest::mousePress(target, Qt::MiddleButton, {}, point);
        QTest::mouseRelease(target, Qt::MiddleButton, {}, point);
      }
      return;
    case Action::Kind::Drop:
      if (QWidget* target = Target(mainWindow, action.control)) {
        DropText(*target, action.argument, PlaceIn(*target, action.at));
      }
      return;
    case Action::Kind::Menu:
      if (QWidget* target = Target(mainWindow, action.control)) {
        ChooseFromMenu(*target, action.argument, PlaceIn(*target, action.at));
      }
      return;
  }
}

bool HasLoneSurrogate(const QString& text) {
  for (qsizetype index = 0; index < text.size(); ++index) {
    if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
      ++index;
    } else if (text[index].isSurrogate()) {
      return true;
    }
  }
  return false;
}

QString Quoted(const QStringList& texts) { return '"' + texts.join(QLatin1String("\", \"")) + '"'; }

// Everything that differs between the windows and the model, and every rule
// the windows break whatever the model says; empty when none.
QString Disagreement(Form1& mainWindow, const WindowModel& model) {
  QStringList found;
  QStringList texts;
  for (int field = 0; field < 5; ++field) {
    const QString text = mainWindow.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(field + 1))->text();
    texts << text;
    if (HasLoneSurrogate(text)) {
      found << QStringLiteral("Text%1 holds a lone surrogate").arg(field + 1);
    }
    if (CharacterCountOf(text) > WindowModel::Limit(field)) {
      found << QStringLiteral("Text%1 holds \"%2\", more than %3 characters")
                   .arg(field + 1)
                   .arg(text)
                   .arg(WindowModel::Limit(field));
    }
  }
  if (texts != model.Texts()) {
    found << "the fields hold " + Quoted(texts) + ", the model " + Quoted(model.Texts());
  }
  if (const QString focus = FocusName(); focus != model.Focus()) {
    found << "the focus is on " + focus + ", the model has it on " + model.Focus();
  }
  const QList<QMessageBox*> boxes = VisibleBoxes();
  if (boxes.size() > 1) {
    found << QStringLiteral("%1 boxes are open").arg(boxes.size());
  }
  const QString box = boxes.isEmpty() ? QStringLiteral("none")
                                      : boxes.front()->windowTitle() + ": " + boxes.front()->text();
  const QString expectedBox = model.Box() ? model.Box()->title + ": " + model.Box()->text : QStringLiteral("none");
  if (box != expectedBox) {
    found << "the box open is " + box + ", the model's " + expectedBox;
  }
  QString option;
  for (const char* name : {"Option2", "Option3", "Option4"}) {
    if (mainWindow.findChild<QRadioButton*>(name)->isChecked()) {
      option += QLatin1String(name);
    }
  }
  if (option != model.ChosenOption()) {
    found << "the option chosen is " + option + ", the model's " + model.ChosenOption();
  }
  if (mainWindow.findChild<QCheckBox*>("Check1")->isChecked() != model.HeaderChecked()) {
    found << QStringLiteral("the header box is %1").arg(model.HeaderChecked() ? "clear" : "checked");
  }
  const bool aboutOpen = !test::OpenAboutWindows().isEmpty();
  if (aboutOpen != model.AboutOpen() || mainWindow.isEnabled() == model.AboutOpen()) {
    found << QStringLiteral("About is %1 and the main window %2, the model has About %3")
                 .arg(aboutOpen ? "open" : "closed", mainWindow.isEnabled() ? "enabled" : "disabled",
                      model.AboutOpen() ? "open" : "closed");
  }
  return found.join(QLatin1String("; "));
}

}  // namespace

std::optional<Failure> Run(const ActionSource& next) {
  // A click soon after a double click is a triple click, which selects all;
  // how soon would depend on how fast the machine runs the actions. With no
  // time for it, a click is a triple click only when it is one action.
  QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
  // Each run begins with nothing to paste, as a replayed case does.
  QGuiApplication::clipboard()->clear();
  std::unique_ptr<Form1> mainWindow = test::ShowMainWindow();
  WindowModel model(*mainWindow);
  Sequence done;
  std::optional<Failure> failure;
  bool finished = false;
  int performing = 0;  // actions begun and not yet returned, one per open box
  int quietPasses = 0;
  QEventLoop loop;
  QTimer ticker;
  ticker.setInterval(0);
  QElapsedTimer unsettled;
  unsettled.start();
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    // An action has settled once it returned, or waits on the box it opened.
    if (performing > 0 && VisibleBoxes().isEmpty()) {
      if (unsettled.elapsed() > kSettleMilliseconds && !failure) {
        failure = Failure{done, QStringLiteral("the windows did not settle")};
      }
      return;
    }
    unsettled.restart();
    // Offscreen, no window becomes active again when an owned window closes;
    // a window manager makes the main window so, as the desktop test shows.
    if (QApplication::activeWindow() == nullptr && mainWindow->isEnabled()) {
      mainWindow->activateWindow();
      quietPasses = 0;
      return;
    }
    if (++quietPasses < kQuietPasses) {
      return;
    }
    quietPasses = 0;
    if (!finished && !done.empty() && !failure) {
      if (const QString what = Disagreement(*mainWindow, model); !what.isEmpty()) {
        failure = Failure{done, what};
      }
    }
    std::optional<Action> action;
    if (!finished && !failure) {
      action = next(model);
    }
    if (!action) {
      finished = true;
      // Unwinds an open box; the loop ends once its action has returned.
      for (QMessageBox* box : VisibleBoxes()) {
        box->done(QMessageBox::Ok);
      }
      if (performing == 0) {
        loop.quit();
      }
      return;
    }
    done.push_back(*action);
    model.Apply(*action);
    // Outside the ticker's own slot, which Qt does not run again inside the
    // event loop of a box that the action opens.
    ++performing;
    QTimer::singleShot(0, [&, action = *action] {
      Perform(*mainWindow, action);
      --performing;
    });
  });
  ticker.start();
  loop.exec();
  ticker.stop();
  test::CloseAllWindows(mainWindow);
  return failure;
}

std::optional<Failure> Run(const Sequence& actions) {
  std::size_t index = 0;
  return Run([&](const WindowModel&) -> std::optional<Action> {
    if (index == actions.size()) {
      return std::nullopt;
    }
    return actions[index++];
  });
}

Failure Shrink(Failure failure) {
  // Leaves out ever smaller runs of actions while it still fails, then
  // shortens the texts typed and pasted.
  for (std::size_t chunk = std::max<std::size_t>(1, failure.actions.size() / 2); chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start < failure.actions.size();) {
      Sequence shorter = failure.actions;
      shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(start),
                    shorter.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, shorter.size())));
      if (auto found = Run(shorter)) {
        failure = *found;
      } else {
        start += chunk;
      }
    }
    if (chunk == 1) {
      break;
    }
  }
  for (std::size_t index = 0; index < failure.actions.size(); ++index) {
    while (failure.actions[index].argument.size() > 1 &&
           (failure.actions[index].kind == Action::Kind::Paste || failure.actions[index].kind == Action::Kind::Type)) {
      Sequence shorter = failure.actions;
      QString& text = shorter[index].argument;
      text.chop(text.back().isLowSurrogate() && text.size() > 2 ? 2 : 1);
      const auto found = Run(shorter);
      if (!found) {
        break;
      }
      failure = *found;
    }
  }
  return failure;
}

}  // namespace bankwright::model

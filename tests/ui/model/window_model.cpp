#include "window_model.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QMenu>
#include <QTest>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <functional>
#include <variant>

#include "convert/conversion.h"
#include "test_support/recording_view.h"

namespace bankwright::model {
namespace {

const QStringList kOptions{"Option2", "Option3", "Option4"};
// The tab order, the option group one stop at its chosen option.
const QStringList kTabOrder{"Group", "Check1", "Text1", "Text2", "Command1", "Command2",
                            "Text3", "Text4", "Command3", "Command4"};

int CharacterCount(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

QString FieldName(int field) { return QStringLiteral("Text%1").arg(field + 1); }

void SendFocus(QLineEdit& twin, QEvent::Type type, Qt::FocusReason reason) {
  QFocusEvent event(type, reason);
  QCoreApplication::sendEvent(&twin, &event);
}

// The longest run of whole graphemes from the start of the text that has no
// more characters than there is room for.
QString FittingPrefix(const QString& text, int room) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype end = 0;
  for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
    if (CharacterCount(text.left(next)) > room) {
      break;
    }
    end = next;
  }
  return text.left(end);
}

QPoint FieldPoint(QLineEdit& field, int at) {
  // QLineEdit scrolls a text wider than itself as it paints; the field has
  // been painted by now, the hidden twin is painted here.
  static_cast<void>(field.grab());
  return PlaceIn(field, at);
}

}  // namespace

int FieldIndex(const QString& name) {
  for (int field = 0; field < 5; ++field) {
    if (name == FieldName(field)) {
      return field;
    }
  }
  return -1;
}

int WindowModel::Limit(int field) {
  constexpr std::array kLimits{kBankCharacters, kWordCharacters, kBankCharacters, kWordCharacters, 32767};
  return kLimits.at(static_cast<std::size_t>(field));
}

WindowModel::WindowModel(const QWidget& mainWindow) {
  for (int field = 0; field < 5; ++field) {
    const auto* real = mainWindow.findChild<QLineEdit*>(FieldName(field));
    auto* twin = new QLineEdit(&twinWindow_);
    twin->setGeometry(real->geometry());
    twin->setFont(real->font());
    twin->setFrame(real->hasFrame());
    twin->setTextMargins(real->textMargins());
    twin->setAlignment(real->alignment());
    twin->setStyleSheet(real->styleSheet());
    // Focus comes to the twins only as the events the model sends them.
    twin->setFocusPolicy(Qt::NoFocus);
    // A change is what QLineEdit reports as one, as the window's rules see it.
    QObject::connect(twin, &QLineEdit::textChanged, twin, [this] { changed_ = true; });
    twins_.at(static_cast<std::size_t>(field)) = twin;
  }
}

QStringList WindowModel::Texts() const {
  QStringList texts;
  for (const QLineEdit* twin : twins_) {
    texts << twin->text();
  }
  return texts;
}

void WindowModel::Apply(const Action& action) {
  const int focusedField = FieldIndex(focus_);
  switch (action.kind) {
    case Action::Kind::Type:
      if (focusedField >= 0 && !box_ && !aboutOpen_) {
        const QString fitting = Fitting(focusedField, action.argument);
        if (fitting.isEmpty() && !action.argument.isEmpty()) {
          return;  // refused: nothing changes, the undo history neither
        }
        EditField(focusedField, [&](QLineEdit& twin) {
          QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, fitting);
          QApplication::sendEvent(&twin, &press);
          QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, fitting);
          QApplication::sendEvent(&twin, &release);
        });
      }
      return;
    case Action::Kind::Key:
      PressKey(*FindKeyStroke(action.argument));
      return;
    case Action::Kind::Paste:
      QGuiApplication::clipboard()->setText(action.argument);
      PressKey(*FindKeyStroke(QStringLiteral("Ctrl+V")));
      return;
    case Action::Kind::Click:
    case Action::Kind::DoubleClick:
      if (const int field = FieldIndex(action.argument); field >= 0) {
        if (!box_ && !aboutOpen_) {
          ClickField(field, action.at, action.kind == Action::Kind::DoubleClick);
        }
      } else {
        ClickControl(action.argument);
      }
      return;
    case Action::Kind::MiddleClick:
      if (const int field = FieldIndex(action.argument); field >= 0 && !box_ && !aboutOpen_) {
        MiddleClickField(field, action.at);
      }
      return;
    case Action::Kind::Drop:
      if (const int field = FieldIndex(action.control); field >= 0 && !box_ && !aboutOpen_) {
        DropOn(field, action.argument, action.at);
      }
      return;
    case Action::Kind::Menu:
      if (const int field = FieldIndex(action.control); field >= 0 && !box_ && !aboutOpen_) {
        // The right press gives the focus; the click rule is the left button's.
        MoveFocus(action.control, Qt::MouseFocusReason);
        ChooseFromMenu(field, action.argument);
      }
      return;
  }
}

void WindowModel::PressKey(const KeyStroke& stroke) {
  const QString name = QLatin1String(stroke.name);
  const bool activates = name == QLatin1String("Space") || name == QLatin1String("Return");
  if (box_) {
    if (activates || name == QLatin1String("Escape")) {
      CloseBox();
    }
    return;
  }
  if (aboutOpen_) {
    if (activates) {
      ClickControl(QStringLiteral("About.Command1"));
    }
    return;
  }
  if (name == QLatin1String("Tab") || name == QLatin1String("Shift+Tab")) {
    const bool forward = name == QLatin1String("Tab");
    Tab(forward, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return;
  }
  if (const int field = FieldIndex(focus_); field >= 0) {
    if (name == QLatin1String("Ctrl+V") || name == QLatin1String("Shift+Insert")) {
      Paste(field, [&](QLineEdit& twin) { QTest::keyClick(&twin, stroke.key, stroke.modifiers); });
    } else if (stroke.key == Qt::Key_Space && Fitting(field, QStringLiteral(" ")).isEmpty()) {
      return;  // the one key here that types: refused when the field is full
    } else {
      EditField(field, [&](QLineEdit& twin) {
        QTest::keyClick(&twin, stroke.key, stroke.modifiers);
        TakeBackOverLimit(field, name == QLatin1String("Ctrl+Z"));
      });
    }
    return;
  }
  // Buttons take arrows whatever the modifiers.
  const bool previous = stroke.key == Qt::Key_Up || stroke.key == Qt::Key_Left;
  const bool next = stroke.key == Qt::Key_Down || stroke.key == Qt::Key_Right;
  if (kOptions.contains(focus_)) {
    // The group takes plain arrows only.
    if ((previous || next) && stroke.modifiers == Qt::NoModifier) {
      const auto index = (kOptions.indexOf(focus_) + (next ? 1 : kOptions.size() - 1)) % kOptions.size();
      MoveFocus(kOptions[index], Qt::OtherFocusReason);
      ChooseOption(kOptions[index]);
    } else if (name == QLatin1String("Space")) {
      ChooseOption(focus_);
    }
    return;
  }
  // A check box or push button passes arrows on as Tab and Shift+Tab.
  if (previous || next) {
    Tab(next, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  } else if (focus_ == QLatin1String("Check1") && name == QLatin1String("Space")) {
    header_ = !header_;
  } else if (focus_.startsWith(QLatin1String("Command")) && activates) {
    Activate(focus_);
  }
}

void WindowModel::ClickControl(const QString& name) {
  if (box_) {
    if (name == QLatin1String("Box.OK") || name == QLatin1String("Box.close")) {
      CloseBox();
    }
    return;
  }
  if (aboutOpen_) {
    if (name == QLatin1String("About.Command1")) {
      aboutOpen_ = false;
      focus_ = QStringLiteral("Command4");
    }
    return;
  }
  if (kOptions.contains(name)) {
    MoveFocus(name, Qt::MouseFocusReason);
    ChooseOption(name);
  } else if (name == QLatin1String("Check1")) {
    MoveFocus(name, Qt::MouseFocusReason);
    header_ = !header_;
  } else if (name.startsWith(QLatin1String("Command"))) {
    MoveFocus(name, Qt::MouseFocusReason);
    Activate(name);
  }
}

// A press gives the field the focus, a release runs its click rule; a
// double click is a click, then a press, the double click and a release.
void WindowModel::ClickField(int field, int at, bool twice) {
  QLineEdit& twin = *twins_.at(static_cast<std::size_t>(field));
  const QPoint point = FieldPoint(twin, at);
  const auto clickRule = [this, field] {
    const int bank = field & ~1;
    const QString& bankText = twins_.at(static_cast<std::size_t>(bank))->text();
    const QString& wordText = twins_.at(static_cast<std::size_t>(bank + 1))->text();
    if (field == bank && CharacterCount(wordText) != kWordCharacters && CharacterCount(bankText) == kBankCharacters) {
      MoveFocus(FieldName(bank + 1), Qt::OtherFocusReason);
    } else if (field != bank && wordText.isEmpty()) {
      MoveFocus(FieldName(bank), Qt::OtherFocusReason);
    }
  };
  MoveFocus(FieldName(field), Qt::MouseFocusReason);
  QTest::mousePress(&twin, Qt::LeftButton, {}, point);
  QTest::mouseRelease(&twin, Qt::LeftButton, {}, point);
  clickRule();
  if (twice) {
    MoveFocus(FieldName(field), Qt::MouseFocusReason);
    QTest::mousePress(&twin, Qt::LeftButton, {}, point);
    QTest::mouseDClick(&twin, Qt::LeftButton, {}, point);
    QTest::mouseRelease(&twin, Qt::LeftButton, {}, point);
    clickRule();
  }
}

void WindowModel::TakeBackOverLimit(int field, bool undone) {
  QLineEdit& twin = *twins_.at(static_cast<std::size_t>(field));
  if (CharacterCount(twin.text()) > Limit(field)) {
    undone ? twin.redo() : twin.undo();
  }
}

// The middle button moves the caret, and pastes the selection where the
// window system has one; it is no click of the field's rules.
void WindowModel::MiddleClickField(int field, int at) {
  QLineEdit& twin = *twins_.at(static_cast<std::size_t>(field));
  MoveFocus(FieldName(field), Qt::MouseFocusReason);
  const QPoint point = FieldPoint(twin, at);
  QClipboard& clipboard = *QGuiApplication::clipboard();
  const QString whole = clipboard.supportsSelection() ? clipboard.text(QClipboard::Selection) : QString();
  EditField(field, [&](QLineEdit& twin) {
    QTest::mousePress(&twin, Qt::MiddleButton, {}, point);
    if (!whole.isEmpty()) {
      // Pasted at the caret the press put, in place of no selection.
      const QString fitting = Fitting(field, whole, false);
      clipboard.setText(fitting, QClipboard::Selection);
    }
    QTest::mouseRelease(&twin, Qt::MiddleButton, {}, point);
    if (!whole.isEmpty()) {
      clipboard.setText(whole, QClipboard::Selection);
    }
  });
}

void WindowModel::DropOn(int field, const QString& text, int at) {
  QLineEdit& twin = *twins_.at(static_cast<std::size_t>(field));
  const QString fitting = Fitting(field, text, false);
  if (fitting.isEmpty() && !text.isEmpty()) {
    return;  // refused: not even the caret moves
  }
  const QPoint point = FieldPoint(twin, at);
  EditField(field, [&](QLineEdit& twin) { DropText(twin, fitting, point); });
}

// The twin's own menu, its entries greyed out as a plain field's are; a
// paste is cut as the keys' paste is.
void WindowModel::ChooseFromMenu(int field, const QString& entry) {
  QLineEdit& twin = *twins_.at(static_cast<std::size_t>(field));
  SendFocus(twin, QEvent::FocusOut, Qt::PopupFocusReason);
  SendFocus(twin, QEvent::FocusIn, Qt::PopupFocusReason);
  const auto choose = [&](QLineEdit& edited) {
    const std::unique_ptr<QMenu> menu(edited.createStandardContextMenu());
    QAction* chosen = MenuAction(*menu, entry);
    if (chosen != nullptr && chosen->isEnabled()) {
      chosen->trigger();
      TakeBackOverLimit(field, entry == QLatin1String("Undo"));
    }
  };
  if (entry == QLatin1String("Paste")) {
    Paste(field, choose);
  } else {
    EditField(field, choose);
  }
}

QString WindowModel::Fitting(int field, const QString& inserted, bool replacesSelection) const {
  const QLineEdit& twin = *twins_.at(static_cast<std::size_t>(field));
  const int kept = CharacterCount(twin.text()) - (replacesSelection ? CharacterCount(twin.selectedText()) : 0);
  return FittingPrefix(inserted, Limit(field) - kept);
}

// The twin pastes what fits, by key or menu; the clipboard is the user's
// again after.
void WindowModel::Paste(int field, const std::function<void(QLineEdit&)>& paste) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  const QString whole = clipboard.text();
  const QString fitting = Fitting(field, whole);
  if (fitting.isEmpty() && !whole.isEmpty()) {
    return;  // refused; an empty paste still takes the selection away
  }
  clipboard.setText(fitting);
  EditField(field, paste);
  clipboard.setText(whole);
}

void WindowModel::EditField(int field, const std::function<void(QLineEdit&)>& edit) {
  QLineEdit& twin = *twins_.at(static_cast<std::size_t>(field));
  // Qt's redo can leave the caret past the end, and a plain field would pad
  // the gap with blanks: no edit inserts what was not typed or pasted.
  if (twin.cursorPosition() > twin.text().size()) {
    twin.setCursorPosition(static_cast<int>(twin.text().size()));
  }
  changed_ = false;
  edit(twin);
  // Qt's redo of a deleted selection leaves a selection of a length but no
  // start, and a plain field's next insertion removes from inside a
  // character: the selection is gone.
  if (twin.selectionLength() > 0 && twin.selectionStart() < 0) {
    twin.setCursorPosition(twin.cursorPosition());
  }
  AfterChange(field);
}

void WindowModel::AfterChange(int field) {
  const QString& text = twins_.at(static_cast<std::size_t>(field))->text();
  if (changed_ && (field == 0 || field == 2) && CharacterCount(text) == kBankCharacters) {
    MoveFocus(FieldName(field + 1), Qt::OtherFocusReason);
  }
}

void WindowModel::MoveFocus(const QString& to, Qt::FocusReason reason) {
  if (to == focus_) {
    return;
  }
  if (const int field = FieldIndex(focus_); field >= 0) {
    SendFocus(*twins_.at(static_cast<std::size_t>(field)), QEvent::FocusOut, reason);
  }
  focus_ = to;
  if (const int field = FieldIndex(focus_); field >= 0) {
    SendFocus(*twins_.at(static_cast<std::size_t>(field)), QEvent::FocusIn, reason);
  }
}

void WindowModel::Tab(bool forward, Qt::FocusReason reason) {
  const QString stop = kOptions.contains(focus_) ? QStringLiteral("Group") : focus_;
  const auto size = kTabOrder.size();
  const QString next = kTabOrder[(kTabOrder.indexOf(stop) + (forward ? 1 : size - 1)) % size];
  MoveFocus(next == QLatin1String("Group") ? option_ : next, reason);
}

void WindowModel::Activate(const QString& button) {
  if (button == QLatin1String("Command1") || button == QLatin1String("Command2")) {
    Convert(button == QLatin1String("Command1"));
  } else if (button == QLatin1String("Command3")) {
    for (int field = 0; field < 4; ++field) {
      EditField(field, [](QLineEdit& twin) { twin.clear(); });
    }
  } else if (button == QLatin1String("Command4")) {
    aboutOpen_ = true;
    focus_ = QStringLiteral("About.Command1");
  }
}

void WindowModel::Convert(bool romToSnes) {
  constexpr std::array kMaps{MapKind::LoRom00, MapKind::LoRom80, MapKind::HiRom};
  RecordingView view(kMaps.at(static_cast<std::size_t>(kOptions.indexOf(option_))), header_);
  for (int field = 0; field < 5; ++field) {
    view.Fill(kFieldIds.at(static_cast<std::size_t>(field)), twins_.at(static_cast<std::size_t>(field))->text().toStdString());
  }
  (romToSnes ? RomToSnes : SnesToRom)(view);
  for (const ViewEvent& event : view.Events()) {
    if (const auto* written = std::get_if<FieldWritten>(&event)) {
      WriteField(static_cast<int>(written->field), QString::fromStdString(written->text));
    } else if (const auto* shown = std::get_if<MessageBoxShown>(&event)) {
      box_ = ExpectedBox{QString::fromStdString(shown->title), QString::fromStdString(shown->message), {}};
      focusUnderBox_ = focus_;
      focus_ = QStringLiteral("Box.OK");
    } else if (const auto* moved = std::get_if<FocusMoved>(&event)) {
      if (box_) {
        box_->focusAfter = FieldName(static_cast<int>(moved->field));
      } else {
        MoveFocus(FieldName(static_cast<int>(moved->field)), Qt::OtherFocusReason);
      }
    }
  }
}

void WindowModel::WriteField(int field, const QString& text) {
  EditField(field, [&](QLineEdit& twin) { twin.setText(text); });
}

void WindowModel::CloseBox() {
  const QString focusAfter = box_->focusAfter;
  box_.reset();
  focus_ = focusUnderBox_;
  if (!focusAfter.isEmpty()) {
    MoveFocus(focusAfter, Qt::OtherFocusReason);
  }
}

void WindowModel::ChooseOption(const QString& option) { option_ = option; }

}  // namespace bankwright::model

#include "ui/controls/control_factory.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "ui/controls/drawn_line.h"
#include "ui/controls/drawn_outline.h"
#include "ui/controls/font_and_style_workarounds.h"
#include "ui/controls/option_button.h"
#include "ui/controls/push_button.h"
#include "ui/controls/qt_adapters.h"
#include "ui/controls/text_field.h"

namespace bankwright {
namespace {

bool TakesInput(ControlKind kind) {
  switch (kind) {
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::TextField:
    case ControlKind::PushButton:
      return true;
    case ControlKind::Label:
    case ControlKind::Picture:
    case ControlKind::Rectangle:
      return false;
  }
  Q_UNREACHABLE();
}

QLabel& CreateLabel(const ControlRow& row, QWidget& window) {
  auto& label = *new QLabel(&window);
  label.setTextFormat(Qt::PlainText);
  label.setText(ToQString(row.content));
  label.setWordWrap(true);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (row.bordered) {
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setIndent(0);  // a framed label would otherwise indent its text
  }
  label.setAutoFillBackground(row.background.has_value());
  return label;
}

QLabel& CreatePicture(const ControlRow& row, QWidget& window) {
  auto& picture = *new QLabel(&window);
  picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture.setPixmap(QPixmap(ToQString(row.content)));
  return picture;
}

TextField& CreateTextField(const ControlRow& row, QWidget& window) {
  auto& field = *new TextField(&window);
  field.setFrame(row.bordered);
  if (!row.bordered) {
    // QLineEdit keeps 2 pixels clear on either side of its text. These fields
    // are only as wide as their digits, so give that room back.
    field.setTextMargins(-2, 0, -2, 0);
  }
  if (row.maxCharacters) {
    field.LimitCharacters(*row.maxCharacters);
  }
  field.setText(ToQString(row.content));
  return field;
}

QWidget& CreateShape(QWidget& window) {
  auto& shape = *new DrawnOutline(window);
  shape.lower();
  return shape;
}

template <typename Button>
Button& CreateButton(const ControlRow& row, Button& button) {
  button.setText(ToQString(row.content));
  button.setChecked(row.initiallyOn);
  return button;
}

QWidget& CreateWidget(const ControlRow& row, QWidget& window, QButtonGroup& options) {
  switch (row.kind) {
    case ControlKind::OptionButton:
      return CreateButton(row, *new OptionButton(window, options));
    case ControlKind::CheckBox:
      return CreateButton(row, *new CheckBox(&window));
    case ControlKind::PushButton:
      return CreateButton(row, *new PushButton(&window));
    case ControlKind::Label:
      return CreateLabel(row, window);
    case ControlKind::Picture:
      return CreatePicture(row, window);
    case ControlKind::TextField:
      return CreateTextField(row, window);
    case ControlKind::Rectangle:
      return CreateShape(window);
  }
  Q_UNREACHABLE();
}

QWidget& CreateControl(const ControlRow& row, QWidget& window, QButtonGroup& options) {
  QWidget& control = CreateWidget(row, window, options);
  control.setObjectName(ToQString(row.name));
  control.setGeometry(row.box.Pixels());
  if (row.font) {
    control.setFont(ToFont(*row.font));
  }
  if (row.background || row.onDesignedBackground) {
    QPalette palette = control.palette();
    if (row.background) {
      palette.setColor(control.backgroundRole(), ToColor(*row.background));
    }
    palette.setColor(control.foregroundRole(), ToColor(kTextOnOwnBackground));
    palette.setColor(QPalette::Disabled, control.foregroundRole(), ToColor(kDisabledTextOnOwnBackground));
    control.setPalette(palette);
    if (row.kind == ControlKind::PushButton) {
      PaintInItsPalette(control);
    }
  }
  if (!row.visible) {
    // Hidden for good, and disabled too, so that disabling the window passes
    // it by: a screen reader hears nothing of a control it cannot meet.
    control.hide();
    control.setEnabled(false);
  }
  if (!row.accessibleName.empty()) {
    control.setAccessibleName(ToQString(row.accessibleName));
  }
  if (!row.accessibleDescription.empty()) {
    control.setAccessibleDescription(ToQString(row.accessibleDescription));
  }
  return control;
}

}  // namespace

QWidget* CreatedControls::Find(std::string_view name) const {
  for (const auto& [rowName, control] : byName_) {
    if (rowName == name) {
      return control;
    }
  }
  return nullptr;
}

CreatedControls CreateControls(std::span<const ControlRow> rows, QWidget& window) {
  auto& options = *new QButtonGroup(&window);
  std::vector<std::pair<std::string_view, QWidget*>> byName;
  for (const ControlRow& row : rows) {
    if (!TakesInput(row.kind)) {
      byName.emplace_back(row.name, &CreateControl(row, window, options));
    }
  }
  QWidget* previous = nullptr;
  for (const ControlRow& row : rows) {
    if (TakesInput(row.kind)) {
      QWidget* control = &CreateControl(row, window, options);
      byName.emplace_back(row.name, control);
      if (previous != nullptr) {
        QWidget::setTabOrder(previous, control);
      }
      previous = control;
    }
  }
  return {std::move(byName), options};
}

void CreateLines(std::span<const LineRow> rows, QWidget& window) {
  for (const LineRow& row : rows) {
    auto& line = *new DrawnLine(row, window);
    line.setObjectName(ToQString(row.name));
  }
}

}  // namespace bankwright

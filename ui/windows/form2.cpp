#include "ui/windows/form2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "ui/controls/control_factory.h"
#include "ui/controls/qt_adapters.h"
#include "ui/desktop/window_kinds.h"
#include "ui/windows/form2_layout.h"

namespace bankwright {
namespace {

// No border, no title bar, no task-bar entry.
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::FramelessWindowHint;

// Its children take the colours from it.
void PaintYellowOnGreen(QWidget& window) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, ToColor(form2::kDarkGreen));
  palette.setColor(QPalette::WindowText, ToColor(form2::kYellow));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

}  // namespace

Form2::Form2(QWidget& mainWindow) : QWidget(nullptr, kWindowFlags), mainWindow_(&mainWindow) {
  // Not a child of the main window, which would disable it too; it stays
  // above the main window as its transient.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(ToQString(form2::kTitle));
  setAccessibleName(ToQString(form2::kAccessibleName));
  const QRect area = form2::kArea.Pixels();
  setGeometry(area);
  setFixedSize(area.size());
  PaintYellowOnGreen(*this);

  const CreatedControls controls = CreateControls(form2::kControls, *this);
  // Each label paints its own green, as a classic label does.
  for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    label->setAutoFillBackground(true);
  }

  MakeOwnedWindow(*this, mainWindow);
  mainWindow.setEnabled(false);
  auto& exitButton = controls.Get<QPushButton>("Command1");
  exitButton.setFocus(Qt::OtherFocusReason);
  connect(&exitButton, &QPushButton::clicked, this, &QWidget::close);
}

void Form2::closeEvent(QCloseEvent* event) {
  if (mainWindow_) {
    mainWindow_->setEnabled(true);
  }
  QWidget::closeEvent(event);
}

}  // namespace bankwright

#pragma once

#include <QPointer>
#include <QWidget>

namespace bankwright {

// The About window: a borderless dark green panel with the program's name,
// version, description and contact block. It keeps the main window disabled
// from its creation until it closes, and destroys itself then.
class Form2 final : public QWidget {
  Q_OBJECT

 public:
  explicit Form2(QWidget& mainWindow);

 protected:
  // "Exit" or any other way the platform closes it enables the main window.
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<QWidget> mainWindow_;
};

}  // namespace bankwright

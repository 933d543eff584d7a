#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "convert/conversion.h"

class QButtonGroup;
class QCheckBox;

namespace bankwright {

class Form2;
class TextField;

// The main window: the map options, the header check box, the ROM and SNES
// address boxes and the buttons that convert between them. The conversions
// reach its controls through ConversionView.
class Form1 final : public QWidget, public ConversionView {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  std::string FieldText(FieldId field) const override;
  void SetFieldText(FieldId field, const std::string& text) override;
  MapKind ChosenMap() const override;
  bool HeaderChecked() const override;
  void ShowMessageBox(const std::string& message, const std::string& title) override;
  void FocusField(FieldId field) override;

 protected:
  // Refused while the About window has the main window disabled.
  void closeEvent(QCloseEvent* event) override;

 private:
  [[nodiscard]] TextField& Field(FieldId field) const;
  void Clear();
  void OpenAbout();

  std::array<TextField*, kFieldIds.size()> fields_{};  // by FieldId
  QButtonGroup* mapOptions_ = nullptr;  // the MapKind as each option's id
  QCheckBox* check1_ = nullptr;
  QPointer<Form2> about_;
};

}  // namespace bankwright

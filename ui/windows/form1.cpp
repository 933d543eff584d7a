#include "ui/windows/form1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "convert/memory_map.h"
#include "ui/accessibility/address_description.h"
#include "ui/controls/control_factory.h"
#include "ui/controls/qt_adapters.h"
#include "ui/controls/text_field.h"
#include "ui/desktop/warning_sound.h"
#include "ui/desktop/window_kinds.h"
#include "ui/windows/field_navigation.h"
#include "ui/windows/form1_layout.h"
#include "ui/windows/form2.h"

namespace bankwright {
namespace {

// A fixed single border, the system menu and the close box; no minimise or
// maximise button.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Named as PNG, so that Qt need not load every image format plugin to find
// out what the files are.
QIcon ProgramIcon() {
  QIcon icon;
  for (const QString& path : {QStringLiteral(":/icons/bankwright-16.png"),
                              QStringLiteral(":/icons/bankwright-32.png")}) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent, kWindowFlags) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(ToQString(form1::kTitle));
  setWindowIcon(ProgramIcon());
  // The client area's geometry, not the frame's: the window manager puts the
  // frame round it.
  const QRect clientArea = form1::kClientArea.Pixels();
  setGeometry(clientArea);
  setFixedSize(clientArea.size());

  CreateLines(form1::kLines, *this);
  const CreatedControls controls = CreateControls(form1::kControls, *this);

  for (const FieldId field : kFieldIds) {
    fields_.at(static_cast<std::size_t>(field)) = &controls.Get<TextField>(FieldName(field));
  }
  mapOptions_ = &controls.Options();
  // Each option's id in the group is the MapKind of its map.
  for (const form1::MapOption& option : form1::kMapOptions) {
    mapOptions_->setId(&controls.Get<QRadioButton>(option.option), static_cast<int>(option.map));
  }
  check1_ = &controls.Get<QCheckBox>("Check1");

  connect(&controls.Get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { RomToSnes(*this); });
  connect(&controls.Get<QPushButton>("Command2"), &QPushButton::clicked, this, [this] { SnesToRom(*this); });
  connect(&controls.Get<QPushButton>("Command3"), &QPushButton::clicked, this, &Form1::Clear);
  connect(&controls.Get<QPushButton>("Command4"), &QPushButton::clicked, this, &Form1::OpenAbout);
  ConnectFieldNavigation(Field(FieldId::Text1), Field(FieldId::Text2));
  ConnectFieldNavigation(Field(FieldId::Text3), Field(FieldId::Text4));
  DescribeWholeAddress(Field(FieldId::Text1), Field(FieldId::Text2), ToQString(form1::kRomOffsetName));
  DescribeWholeAddress(Field(FieldId::Text3), Field(FieldId::Text4), ToQString(form1::kSnesAddressName));

  controls.Get<QRadioButton>("Option2").setFocus(Qt::OtherFocusReason);
  MakeFixedMainWindow(*this);
}

Form1::~Form1() { delete about_; }

std::string Form1::FieldText(FieldId field) const { return Field(field).text().toStdString(); }

void Form1::SetFieldText(FieldId field, const std::string& text) {
  Field(field).setText(QString::fromStdString(text));
}

MapKind Form1::ChosenMap() const {
  // HiROM's option before the second LoROM's, as the conversions test them;
  // the first LoROM when neither is on.
  const auto on = [this](MapKind map) { return mapOptions_->button(static_cast<int>(map))->isChecked(); };
  if (on(MapKind::HiRom)) {
    return MapKind::HiRom;
  }
  if (on(MapKind::LoRom80)) {
    return MapKind::LoRom80;
  }
  return MapKind::LoRom00;
}

bool Form1::HeaderChecked() const { return check1_->isChecked(); }

void Form1::ShowMessageBox(const std::string& message, const std::string& title) {
  QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(message),
                  QMessageBox::Ok, this);
  MakeOwnedWindow(box, *this);
  PlayWarningSound();
  box.exec();
}

void Form1::FocusField(FieldId field) { Field(field).setFocus(Qt::OtherFocusReason); }

void Form1::closeEvent(QCloseEvent* event) {
  if (!isEnabled()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

TextField& Form1::Field(FieldId field) const { return *fields_.at(static_cast<std::size_t>(field)); }

void Form1::Clear() {
  for (FieldId field : {FieldId::Text1, FieldId::Text2, FieldId::Text3, FieldId::Text4}) {
    Field(field).clear();
  }
}

void Form1::OpenAbout() {
  // Disabling the window takes the focus from it; the control that had it
  // gets it back once the About window is gone.
  const QPointer<QWidget> focus = focusWidget();
  about_ = new Form2(*this);
  connect(about_, &QObject::destroyed, this, [focus] {
    if (focus) {
      focus->setFocus(Qt::OtherFocusReason);
    }
  });
  about_->show();
  about_->activateWindow();
}

}  // namespace bankwright

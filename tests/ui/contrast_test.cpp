// Every text of both windows stands out from what is behind it by at least
// 4.5:1 (WCAG AA), under a light and a dark palette, in two styles: the
// windows fix some backgrounds, and a text on one must not take the theme's
// colour.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <map>

#include "convert/conversion.h"
#include "window_test_support.h"

using bankwright::FieldId;
using bankwright::Form1;
using namespace bankwright::test;

namespace {

QPalette DarkPalette() {
  QPalette palette;
  for (const auto& [role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
           {QPalette::Window, {53, 53, 53}},
           {QPalette::WindowText, Qt::white},
           {QPalette::Base, {35, 35, 35}},
           {QPalette::AlternateBase, {66, 66, 66}},
           {QPalette::Text, Qt::white},
           {QPalette::Button, {53, 53, 53}},
           {QPalette::ButtonText, Qt::white},
           {QPalette::Light, {90, 90, 90}},
           {QPalette::Midlight, {70, 70, 70}},
           {QPalette::Mid, {40, 40, 40}},
           {QPalette::Dark, {25, 25, 25}},
           {QPalette::Shadow, Qt::black},
           {QPalette::Highlight, {42, 130, 218}},
           {QPalette::HighlightedText, Qt::black}}) {
    palette.setColor(role, colour);
  }
  return palette;
}

// WCAG's relative luminance of an sRGB colour.
double Luminance(QColor colour) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(QColor first, QColor second) {
  const double one = Luminance(first);
  const double other = Luminance(second);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// Where a control draws its text, in its window's coordinates.
QRect TextArea(const QWidget& control) {
  QRect area = control.contentsRect();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                        : qobject_cast<const QCheckBox*>(button) ? QStyle::SE_CheckBoxContents
                                                                                  : QStyle::SE_PushButtonContents;
    area = control.style()->subElementRect(contents, &option, button);
  }
  return area.translated(control.mapTo(control.window(), QPoint(0, 0)));
}

// The contrast of the text's strongest pixel against the area's commonest
// colour, which is what is behind the text; fields lying on the area are
// left out, being texts of their own.
double TextContrast(const QImage& image, const QWidget& control) {
  const qreal ratio = image.devicePixelRatio();
  const QRect area = TextArea(control);
  QList<QRect> fields;
  if (qobject_cast<const QLabel*>(&control) != nullptr) {
    for (const QLineEdit* field : control.window()->findChildren<QLineEdit*>()) {
      if (field->isVisible()) {
        fields << field->geometry();
      }
    }
  }
  std::map<QRgb, int> counts;
  QList<QColor> colours;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QPoint point(x, y);
      if (std::any_of(fields.begin(), fields.end(), [point](QRect field) { return field.contains(point); })) {
        continue;
      }
      const QColor colour = image.pixelColor(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio));
      ++counts[colour.rgb()];
      colours << colour;
    }
  }
  const QColor behind = std::max_element(counts.begin(), counts.end(), [](const auto& first, const auto& second) {
                          return first.second < second.second;
                        })->first;
  double strongest = 1;
  for (const QColor colour : colours) {
    strongest = std::max(strongest, Contrast(colour, behind));
  }
  return strongest;
}

QList<const QWidget*> Texts(const QWidget& window) {
  QList<const QWidget*> texts;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    const auto* label = qobject_cast<const QLabel*>(control);
    const bool hasText = (label != nullptr && !label->text().trimmed().isEmpty()) ||
                         qobject_cast<const QAbstractButton*>(control) != nullptr ||
                         qobject_cast<const QLineEdit*>(control) != nullptr;
    if (hasText && control->isVisible()) {
      texts << control;
    }
  }
  return texts;
}

void VerifyContrast(QWidget& window) {
  const QImage image = Render(window);
  for (const QWidget* control : Texts(window)) {
    const double contrast = TextContrast(image, *control);
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(control->objectName()).arg(contrast)));
  }
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void textsStandOutFromWhatIsBehindThem_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    for (const char* style : {"Fusion", "Windows"}) {
      QTest::addRow("%s, light", style) << style << false;
      QTest::addRow("%s, dark", style) << style << true;
    }
  }
  void textsStandOutFromWhatIsBehindThem() {
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QStyle* chosen = QStyleFactory::create(style);
    QVERIFY(chosen != nullptr);
    QApplication::setStyle(chosen);
    QApplication::setPalette(dark ? DarkPalette() : chosen->standardPalette());
    std::unique_ptr<Form1> form = ShowMainWindow();
    form->SetFieldText(FieldId::Text1, "01");
    form->SetFieldText(FieldId::Text2, "0200");
    form->SetFieldText(FieldId::Text3, "02");
    form->SetFieldText(FieldId::Text4, "8000");
    VerifyContrast(*form);
    VerifyContrast(OpenAbout(*form));
    CloseAllWindows(form);
  }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"

/*
 * CaptionOverflow tells whether a control's caption fits the box it is drawn in: an empty string
 * means it does, otherwise the text names the control and both sizes. It picks the box and text
 * flags by control type and leaves the measuring to Overflow. A control of no known type gives a
 * message too, so it cannot pass unmeasured.
 */
#include "caption_fit.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>

#include "ui/controls/option_button.h"

namespace bankwright::test {
namespace {

// The text is laid out inside the box with the same flags, so a wrapped caption that is too long
// shows up as too much height.
QString Overflow(const QWidget& control, const QString& text, QRect box, int flags) {
  const QRect needed = control.fontMetrics().boundingRect(box, flags, text);
  if (needed.width() <= box.width() && needed.height() <= box.height()) {
    return {};
  }
  return QStringLiteral("%1: \"%2\" needs %3 x %4 in a box of %5 x %6")
      .arg(control.objectName(), text)
      .arg(needed.width())
      .arg(needed.height())
      .arg(box.width())
      .arg(box.height());
}

QRect PushButtonContents(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.features = QStyleOptionButton::None;
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

}  // namespace

QString CaptionOverflow(const QWidget& control) {
  // Q_OBJECT does not work in class templates, so this type needs dynamic_cast and not
  // qobject_cast.
  if (const auto* option = dynamic_cast<const WrappedCaption<QRadioButton>*>(&control)) {
    return Overflow(control, option->text(), option->CaptionRect(), option->kCaptionFlags);
  }
  if (const auto* check = dynamic_cast<const CheckBox*>(&control)) {
    return Overflow(control, check->text(), check->CaptionRect(), check->kCaptionFlags);
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    return Overflow(control, button->text(), PushButtonContents(*button), Qt::AlignCenter);
  }
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // A label indents its text when it has a frame and no indent of its own.
    const int indent = label->indent() >= 0 ? label->indent()
                       : label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                                 : 0;
    // The margin comes off all four sides, the indent off the left only.
    const int margin = label->margin();
    return Overflow(control, label->text(),
                    label->contentsRect().adjusted(margin + indent, margin, -margin, -margin), flags);
  }
  return QStringLiteral("%1: no caption to measure").arg(control.objectName());
}

}  // namespace bankwright::test

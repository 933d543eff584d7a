#pragma once

// Qt's option buttons and check boxes keep their caption on one line; these
// captions wrap within the box beside the indicator, which stays centred
// beside them.

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace bankwright {

template <typename Button>
struct IndicatorStyle;

template <>
struct IndicatorStyle<QRadioButton> {
  static constexpr QStyle::PrimitiveElement kIndicator = QStyle::PE_IndicatorRadioButton;
  static constexpr QStyle::SubElement kIndicatorRect = QStyle::SE_RadioButtonIndicator;
  static constexpr QStyle::SubElement kCaptionRect = QStyle::SE_RadioButtonContents;
};

template <>
struct IndicatorStyle<QCheckBox> {
  static constexpr QStyle::PrimitiveElement kIndicator = QStyle::PE_IndicatorCheckBox;
  static constexpr QStyle::SubElement kIndicatorRect = QStyle::SE_CheckBoxIndicator;
  static constexpr QStyle::SubElement kCaptionRect = QStyle::SE_CheckBoxContents;
};

template <typename Button>
class WrappedCaption : public Button {
 public:
  static constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

  explicit WrappedCaption(QWidget* parent) : Button(parent) {}

  // The box the caption wraps in: the whole control but the indicator.
  [[nodiscard]] QRect CaptionRect() const {
    QStyleOptionButton option;
    this->initStyleOption(&option);
    return this->style()->subElementRect(Style::kCaptionRect, &option, this);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const QRect caption = this->style()->subElementRect(Style::kCaptionRect, &option, this);

    QStyleOptionButton indicator = option;
    indicator.rect = this->style()->subElementRect(Style::kIndicatorRect, &option, this);
    painter.drawPrimitive(Style::kIndicator, indicator);
    painter.drawItemText(caption, kCaptionFlags, option.palette, this->isEnabled(), this->text(),
                         QPalette::WindowText);

    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(option);
      focus.rect = painter.fontMetrics().boundingRect(caption, kCaptionFlags, this->text());
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  }

  // A click anywhere in the box counts, on the caption as on the indicator.
  [[nodiscard]] bool hitButton(const QPoint& position) const override {
    return this->rect().contains(position);
  }

 private:
  using Style = IndicatorStyle<Button>;
};

using CheckBox = WrappedCaption<QCheckBox>;

}  // namespace bankwright

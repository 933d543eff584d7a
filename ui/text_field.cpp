#include "ui/text_field.h"

#include <QMouseEvent>
#include <QValidator>

namespace bankwright {
namespace {

qsizetype UnitsOfCharacterAt(QStringView text, qsizetype index) {
  const bool pair = text[index].isHighSurrogate() && index + 1 < text.size() &&
                    text[index + 1].isLowSurrogate();
  return pair ? 2 : 1;
}

qsizetype CountCharacters(QStringView text) {
  qsizetype count = 0;
  for (qsizetype index = 0; index < text.size(); index += UnitsOfCharacterAt(text, index)) {
    ++count;
  }
  return count;
}

// The first `characters` characters of the text, never half a pair.
QStringView FirstCharacters(QStringView text, qsizetype characters) {
  qsizetype index = 0;
  for (; index < text.size() && characters > 0; --characters) {
    index += UnitsOfCharacterAt(text, index);
  }
  return text.first(index);
}

// Every edit of a line edit passes its validator, whatever made it: a key, a
// paste, a drop or an input method. QLineEdit::setMaxLength would count UTF-16
// units and could keep half an emoji.
class CharacterLimit final : public QValidator {
 public:
  CharacterLimit(int maxCharacters, const QString& committedText, QObject* parent)
      : QValidator(parent), maxCharacters_(maxCharacters), committedText_(committedText) {}

  State validate(QString& input, int& cursor) const override {
    if (CountCharacters(input) <= maxCharacters_) {
      return Acceptable;
    }
    // The edit has just put its text before the cursor; what follows the
    // cursor was there before. Keep that, and as much of the insertion as fits.
    const QStringView text(input);
    const QStringView after = text.sliced(cursor);
    const qsizetype room = maxCharacters_ - CountCharacters(after);
    QString kept = room < 0 ? FirstCharacters(text, maxCharacters_).toString()
                            : FirstCharacters(text.first(cursor), room).toString().append(after);
    if (kept == committedText_) {
      return Invalid;  // nothing of it fits: refuse the edit, and no change is reported
    }
    cursor = static_cast<int>(kept.size() - (room < 0 ? 0 : after.size()));
    input = kept;
    return Acceptable;
  }

 private:
  int maxCharacters_;
  const QString& committedText_;
};

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { committedText_ = text; });
}

void TextField::LimitCharacters(int maxCharacters) {
  setValidator(new CharacterLimit(maxCharacters, committedText_, this));
}

qsizetype TextField::CharacterCount() const { return CountCharacters(text()); }

void TextField::mousePressEvent(QMouseEvent* event) {
  pressedInside_ = event->button() == Qt::LeftButton;
  QLineEdit::mousePressEvent(event);
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  const bool clicked = pressedInside_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
  pressedInside_ = false;
  if (clicked) {
    emit Clicked();
  }
}

}  // namespace bankwright

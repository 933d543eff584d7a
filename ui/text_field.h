#pragma once

#include <QLineEdit>

namespace bankwright {

// A single-line field that reports a mouse click (press and release inside
// it) apart from focus changes, and whose length limit counts characters.
class TextField final : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextField(QWidget* parent);

  // Typing, pasting and dropping stop at this many characters. An insertion
  // that does not fit is cut between characters, so a surrogate pair is never
  // split.
  void LimitCharacters(int maxCharacters);

  // Characters are code points: a surrogate pair counts once.
  [[nodiscard]] qsizetype CharacterCount() const;

 signals:
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString committedText_;  // the text before the edit being validated
  bool pressedInside_ = false;
};

}  // namespace bankwright

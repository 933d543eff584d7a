// A window that starts dragging a text as soon as the mouse is pressed on it,
// and prints what the drop target answered: "copied" when the target said it
// took the copy, "refused" otherwise. The desktop test drops onto the
// program's fields from here, as from another program.
//
//   bankwright_drag_source TEXT X Y

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource final : public QWidget {
 public:
  explicit DragSource(QString text) : text_(std::move(text)) {
    setWindowTitle(QStringLiteral("Drag source"));
  }

 protected:
  void mousePressEvent(QMouseEvent* /*event*/) override {
    auto* drag = new QDrag(this);
    auto* mimeData = new QMimeData;
    mimeData->setText(text_);
    drag->setMimeData(mimeData);
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    std::puts(action == Qt::CopyAction ? "copied" : "refused");
    std::fflush(stdout);
  }

 private:
  QString text_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 4) {
    std::fputs("usage: bankwright_drag_source TEXT X Y\n", stderr);
    return 2;
  }
  DragSource source(arguments[1]);
  source.setGeometry(arguments[2].toInt(), arguments[3].toInt(), 120, 60);
  source.show();
  return QApplication::exec();
}

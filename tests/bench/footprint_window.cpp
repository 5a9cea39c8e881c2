// The yardstick of the footprint benchmark: about the smallest Qt Widgets program that does
// what the pet does all day, a window that redraws a picture 20 times a second. It links
// nothing but Qt Widgets and loads nothing from disk.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
public:
    Window() {
        setWindowTitle(QStringLiteral("Footprint reference"));
        setFixedSize(200, 200);
        // A picture the size of a pet's frame, drawn once.
        picture_ = QPixmap(160, 160);
        picture_.fill(Qt::transparent);
        QPainter p(&picture_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0xC4, 0x7D, 0xF2));
        p.drawEllipse(20, 30, 120, 110);
        p.setBrush(Qt::white);
        p.drawEllipse(50, 60, 20, 20);
        p.drawEllipse(90, 60, 20, 20);
        p.end();
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            frame_ = (frame_ + 1) % 8;
            update();
        });
        timer_.start(50);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The picture bobs a few pixels, so every frame really differs from the last.
        const int dy = frame_ < 4 ? frame_ : 8 - frame_;
        p.drawPixmap(20, 16 + dy * 2, picture_);
    }

private:
    QPixmap picture_;
    QTimer timer_;
    int frame_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Window window;
    window.move(0, 0);
    window.show();
    return application.exec();
}

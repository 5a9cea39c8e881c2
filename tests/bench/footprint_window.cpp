// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardsticks of the footprint benchmark: about the smallest Qt Widgets programs that do what
// the pet does all day. They link nothing but Qt Widgets and load nothing from disk.
//
// Plain, the 20 fps window: it redraws a picture 20 times a second and draws nothing else. With
// --menu-and-text it also has a menu bar with a File menu and draws a line of text under the
// picture, as nearly every desktop program's window does; the plain one leaves out fonts and text
// shaping entirely. With --still it is a window that draws nothing once it is shown: what any Qt
// window costs, doing nothing.
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
public:
    Window(bool withMenuAndText, bool still) {
        setWindowTitle(still             ? QStringLiteral("Footprint: still window")
                       : withMenuAndText ? QStringLiteral("Footprint: 20 fps window, menu and text")
                                         : QStringLiteral("Footprint: 20 fps window"));
        if (withMenuAndText) {
            auto* bar = new QMenuBar(this);
            QMenu* file = bar->addMenu(QStringLiteral("&File"));
            file->addAction(QStringLiteral("&New"));
            file->addAction(QStringLiteral("&Quit"), qApp, &QApplication::quit);
            top_ = bar->sizeHint().height();
            bar->setGeometry(0, 0, 200, top_);
            text_ = QStringLiteral("Ember, age 3");
        }
        setFixedSize(200, 200 + top_ + (text_.isEmpty() ? 0 : 24));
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
        if (still) return;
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
        p.drawPixmap(20, top_ + 16 + dy * 2, picture_);
        if (!text_.isEmpty()) p.drawText(QRect(0, top_ + 200, 200, 24), Qt::AlignCenter, text_);
    }

private:
    QPixmap picture_;
    QString text_;
    QTimer timer_;
    int top_ = 0;
    int frame_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool withMenuAndText = application.arguments().contains(QStringLiteral("--menu-and-text"));
    const bool still = application.arguments().contains(QStringLiteral("--still"));
    Window window(withMenuAndText, still);
    // Side by side, none covering another.
    window.move(still ? 440 : withMenuAndText ? 220 : 0, 0);
    window.show();
    return application.exec();
}

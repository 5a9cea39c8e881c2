// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <optional>

namespace nb {

namespace {

// A push button that, once given a colour of its own, is a flat face of that colour inside a thin
// grey border with rounded corners, darker while pressed, with black text in every state. A Qt
// style sheet draws the same, but loading the style-sheet style for a few buttons costs about a
// third of a MiB. The border is drawn in the same steps as that style draws a 1 px rounded border,
// so the pixels are the same.
class FaceButton : public QPushButton {
public:
    FaceButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

    void setFace(const QColor& c) {
        face_ = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!face_) {
            QPushButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = width(), h = height(), r = 3, d = 2 * r - 1;
        QPainterPath face;
        face.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), r - 0.5, r - 0.5);
        p.fillPath(face, isDown() ? face_->darker(115) : *face_);

        // Each side is a straight line between the corners and half of each corner's arc, the
        // sides one after the other (bottom, right, left, top), so the arcs' smoothed pixels
        // overlap as they do in the style sheet's drawing.
        const QColor edge(0x60, 0x60, 0x60);
        const QPen arcPen(edge, 1, Qt::SolidLine, Qt::SquareCap);
        const QRectF tl(0.5, 0.5, d, d), tr(w - 0.5 - d, 0.5, d, d);
        const QRectF br(w - 0.5 - d, h - 0.5 - d, d, d), bl(0.5, h - 0.5 - d, d, d);
        struct Arc {
            QRectF box;
            int start, span;  // degrees
        };
        struct Side {
            QRectF line;
            Arc first, second;
        };
        const Side sides[] = {
            {{r, h - 1, w - 2 * r, 1}, {bl, 270, -45}, {br, 270, 45}},
            {{w - 1, r, 1, h - 2 * r}, {tr, 45, -45}, {br, 315, 45}},
            {{0, r, 1, h - 2 * r}, {tl, 135, 45}, {bl, 180, 45}},
            {{r, 0, w - 2 * r, 1}, {tl, 135, -45}, {tr, 45, 45}},
        };
        for (const Side& side : sides) {
            p.setPen(Qt::NoPen);
            p.setBrush(edge);
            p.drawRect(side.line);
            p.setPen(arcPen);
            p.setBrush(Qt::NoBrush);
            for (const Arc& a : {side.first, side.second}) p.drawArc(a.box, a.start * 16, a.span * 16);
        }

        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::black);
        p.setFont(font());
        const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this);
        p.drawText(rect().adjusted(1, 1, -1, -1),
                   Qt::AlignCenter | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic), text());
    }

private:
    std::optional<QColor> face_;
};

}  // namespace

CommandButton::CommandButton(Form* form, const QString& caption)
    : Control(form), button_(new FaceButton(caption, form->widget())), caption_(caption) {
    button_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (onClick) onClick();
    });
    attach(button_);
}

void CommandButton::setCaption(const QString& c) {
    caption_ = c;
    button_->setText(c);
}

void CommandButton::setFont(const FontSpec& f) {
    button_->setFont(f.toFont());
}

void CommandButton::setBackColor(const QColor& c) {
    static_cast<FaceButton*>(button_)->setFace(c);
}

void CommandButton::setEnabled(bool v) {
    enabled_ = v;
    button_->setEnabled(v);
}

}  // namespace nb

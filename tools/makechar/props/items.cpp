// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The treats and toys by name, and the memory cards that show them.
#include <QHash>
#include <functional>

#include "creature.h"
#include "props.h"
#include "props/kit.h"

using namespace mc;
using namespace mc::prop;

namespace {

using ItemFn = std::function<void(QPainter&, double, const Look&)>;
// Turns item names into pictures and builds the memory cards from them. The table is made on the
// first call and kept, and both knownItem and drawItem read it, so a name added here is known and
// drawable at once. Its lambdas give routines with different parameters one common signature, and
// the one for the ball is the only one that uses the Look. drawMemoryCard frames a picture that it
// gets from drawItem, or, for one special card, from the creature renderer.
const QHash<QString, ItemFn>& items() {
    static const QHash<QString, ItemFn> table = {
        {"strawberry", [](QPainter& p, double lw, const Look&) { strawberry(p, lw); }},
        {"cherries", [](QPainter& p, double lw, const Look&) { cherries(p, lw); }},
        {"apple", [](QPainter& p, double lw, const Look&) { apple(p, lw); }},
        {"greenapple", [](QPainter& p, double lw, const Look&) { apple(p, lw, QColor(0x8c, 0xd0, 0x3a)); }},
        {"berry", [](QPainter& p, double lw, const Look&) { berry(p, lw); }},
        {"blueberry", [](QPainter& p, double lw, const Look&) { blueberry(p, lw); }},
        {"fly", [](QPainter& p, double lw, const Look&) { fly(p, lw); }},
        {"cupcake", [](QPainter& p, double lw, const Look&) { cupcake(p, lw); }},
        {"watermelon", [](QPainter& p, double lw, const Look&) { watermelon(p, lw); }},
        {"grapes", [](QPainter& p, double lw, const Look&) { grapes(p, lw); }},
        {"donut", [](QPainter& p, double lw, const Look&) { donut(p, lw); }},
        {"mushroom", [](QPainter& p, double lw, const Look&) { mushroom(p, lw); }},
        {"ball", [](QPainter& p, double lw, const Look& l) { ball(p, lw, l.ball); }},
        {"leaf", [](QPainter& p, double lw, const Look&) { leafItem(p, lw); }},
        {"star", [](QPainter& p, double lw, const Look&) { starItem(p, lw); }},
        {"acorn", [](QPainter& p, double lw, const Look&) { acorn(p, lw); }},
        {"cheese", [](QPainter& p, double lw, const Look&) { cheese(p, lw); }},
        {"carrot", [](QPainter& p, double lw, const Look&) { carrot(p, lw); }},
        {"cookie", [](QPainter& p, double lw, const Look&) { cookie(p, lw); }},
        {"icecream", [](QPainter& p, double lw, const Look&) { icecream(p, lw); }},
        {"fish", [](QPainter& p, double lw, const Look&) { fish(p, lw); }},
        {"bone", [](QPainter& p, double lw, const Look&) { bone(p, lw); }},
    };
    return table;
}

}  // namespace

bool knownItem(const QString& name) {
    return items().contains(name);
}

// An unknown name gives a null image, returned before any Box is made, so a caller can test the
// result with isNull().
QImage drawItem(const QString& name, const Look& look, int side, int scale) {
    auto it = items().find(name);
    if (it == items().end()) return {};
    Box b(side, scale);
    (*it)(b.p, b.lw, look);
    return b.done();
}

QImage drawMemoryCard(const Look& look, int index, int side, int scale) {
    Box b(side, scale);
    QPainter& p = b.p;
    // Index 4 is the special card: it gets gold colours and doesn't look up an item.
    const bool odd = index == 4;
    const QRectF r(3, 3, 94, 94);
    QPainterPath card;
    card.addRoundedRect(r, 12, 12);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    const QColor back = odd ? QColor(0xff, 0xe2, 0x7a) : look.cardBack;
    g.setColorAt(0, lighter(back, 0.5));
    g.setColorAt(1, back);
    fillOutlined(p, card, g, odd ? QColor(0xb8, 0x7a, 0x10) : look.cardEdge, b.lw * 1.2);
    p.setPen(outlinePen(withAlpha(Qt::white, 0.7), b.lw * 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 8, 8);
    // The picture takes 74 percent of the side, rounded down: a side of 64 gives 47.
    const int inner = int(side * 0.74);
    QImage pic;
    if (odd) {
        // The odd card carries the pet's own portrait, with a few twinkles round it.
        Pose pose;
        pose.eyes = Eyes::Happy;
        pose.mouth = Mouth::Grin;
        pose.armL = pose.armR = 120;
        pose.line = 1.4;
        pic = renderSprite(look, pose, inner, 1.0, scale);
        // The twinkles use the card's 0 to 100 grid, so they have to come before resetTransform.
        // The portrait is painted later and lies over them where they meet.
        for (const QPointF s : {QPointF(18, 20), QPointF(82, 24), QPointF(80, 80)})
            sparkle(p, s, 7, QColor(255, 255, 255, 230));
    } else {
        // If the table lacks the name, pic stays null and the card keeps an empty face.
        pic = drawItem(look.memory.value(index), look, inner, scale);
    }
    // pic is already at its final pixel size, and the card's transform would scale it a second
    // time.
    p.resetTransform();
    // Centres the picture in pixels: with side 64 and scale 2, a picture 94 wide starts at (128 -
    // 94) / 2 = 17.
    p.drawImage(QPointF((side * scale - pic.width()) / 2.0, (side * scale - pic.height()) / 2.0), pic);
    return b.done();
}

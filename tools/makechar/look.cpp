// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace {

// A key with nothing after its '=' fails just like an absent one, so the other readers here can
// rely on non-empty text. The path serves the error message alone.
QString need(const QMap<QString, QString>& m, const QString& key, const QString& path) {
    auto it = m.find(key);
    if (it == m.end() || it->isEmpty())
        throw std::runtime_error(QStringLiteral("%1: missing %2").arg(path, key).toStdString());
    return *it;
}

QColor colour(const QMap<QString, QString>& m, const QString& key, const QString& path) {
    const QString v = need(m, key, path);
    // The '#' is added further down, so a value that already carries one is rejected, as are
    // three-digit and named colours.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!hex.match(v).hasMatch())
        throw std::runtime_error(
            QStringLiteral("%1: %2 must be six hex digits, not '%3'").arg(path, key, v).toStdString());
    return QColor(QLatin1Char('#') + v);
}

QStringList list(const QMap<QString, QString>& m, const QString& key, const QString& path, int count) {
    // Empty pieces are dropped before counting, so "a,,b" counts as two names and fails where
    // three are wanted.
    QStringList l = need(m, key, path).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& s : l) s = s.trimmed();
    if (l.size() != count)
        throw std::runtime_error(
            QStringLiteral("%1: %2 needs %3 names").arg(path, key).arg(count).toStdString());
    return l;
}

}  // namespace

// The whole file goes into a map first, so the keys may come in any order. The first problem found
// throws, and no half-filled Look is returned.
Look loadLook(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("cannot read %1").arg(path).toStdString());
    QMap<QString, QString> m;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        // A '#' starts a comment at the beginning of a line; further along it is part of the
        // value.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const int eq = line.indexOf(QLatin1Char('='));
        // This catches both a line without '=' (-1) and one with no key before it (0).
        if (eq <= 0)
            throw std::runtime_error(QStringLiteral("%1: bad line '%2'").arg(path, line).toStdString());
        // The split is at the first '=', so later ones stay in the value. A repeated key replaces
        // the earlier value.
        m.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }

    Look l;
    // The raw map also keeps keys that are not read below, so an unknown key raises no error.
    l.raw = m;
    l.species = need(m, "Species", path);
    if (l.species != "frog" && l.species != "fox")
        throw std::runtime_error(QStringLiteral("%1: unknown Species %2").arg(path, l.species).toStdString());
    l.body = colour(m, "Body", path);
    l.light = colour(m, "Light", path);
    l.shade = colour(m, "Shade", path);
    l.outline = colour(m, "Outline", path);
    l.belly = colour(m, "Belly", path);
    l.accent = colour(m, "Accent", path);
    l.extra = colour(m, "Extra", path);
    l.eye = colour(m, "Eye", path);
    l.eggBase = colour(m, "EggBase", path);
    l.eggMark = colour(m, "EggMark", path);
    l.eggPattern = need(m, "EggPattern", path);
    l.voice = need(m, "Voice", path);
    bool ok = false;
    l.pitch = need(m, "Pitch", path).toDouble(&ok);
    // Both limits are accepted themselves, and text that is not a number fails through ok.
    if (!ok || l.pitch < 80 || l.pitch > 2000)
        throw std::runtime_error(QStringLiteral("%1: Pitch out of range").arg(path).toStdString());
    l.gobbles = need(m, "Gobbles", path);
    l.bullet = need(m, "Bullet", path);
    l.monsterBullet = need(m, "MonsterBullet", path);
    // makeCharacter indexes pacpet, whack and blocks with fixed loops of 3, 5 and 5, so these
    // counts have to change together with those loops.
    l.pacpet = list(m, "PacPet", path, 3);
    l.whack = list(m, "Whack", path, 5);
    l.memory = list(m, "Memory", path, 4);
    l.blocks = list(m, "Blocks", path, 5);
    l.monster[0] = colour(m, "Monster1", path);
    l.monster[1] = colour(m, "Monster2", path);
    l.monster[2] = colour(m, "Monster3", path);
    l.cardBack = colour(m, "CardBack", path);
    l.cardEdge = colour(m, "CardEdge", path);
    l.ball = colour(m, "Ball", path);
    return l;
}

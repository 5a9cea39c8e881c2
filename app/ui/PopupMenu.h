// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A menu that is never shown as a bar, only popped up.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace nb {

class PopupMenu {
public:
    struct Item {
        QString name;
        QString caption;
        std::function<void()> action;
        bool enabled = true;
    };
    explicit PopupMenu(const QString& caption) : caption_(caption) {}
    void add(const QString& name, const QString& caption, std::function<void()> action) {
        items_.push_back({name, caption, std::move(action)});
    }
    const QString& caption() const { return caption_; }
    const std::vector<Item>& items() const { return items_; }
    // Runs an item's action by its name, as choosing it does.
    void choose(const QString& name);

private:
    QString caption_;
    std::vector<Item> items_;
};

}  // namespace nb

// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DatDialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "CharacterFiles.h"
#include "CharacterRecord.h"
#include "NewName.h"
#include "SavedPetFile.h"
#include "StatusBar.h"
#include "app/PetFrm.h"
#include "app/Program.h"

namespace nb {

namespace {
constexpr int kPreviewRoom = 2715;  // the preview's width that the laid-out chooser fits
constexpr int kNarrowWidth = 5160;
}  // namespace

DatDialog::DatDialog(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(5070, 4815);
    setWindowName(tr("New Pet"));
    setBackColor(Qt::white);

    Cancel.setBounds(4650, 2775, 390, 390);
    Cancel.setBackColor(rgb(0x36BCFC));
    Cancel.setFont({QStringLiteral("Times New Roman"), 14.25});
    Cancel.setToolTip(tr("Close"));
    Cancel.setAccessibleName(tr("Close"));
    Cancel.onClick = [this] { Cancel_Click(); };

    Load.setBounds(2325, 2775, 2265, 390);
    Load.setBackColor(rgb(0xF9F977));
    Load.setFont({QStringLiteral("Times New Roman"), 12, true});
    Load.onClick = [this] { Load_Click(); };

    Dir1.setBounds(0, 0, 2265, 2790);
    Dir1.setAccessibleName(tr("Folders"));
    Dir1.onChange = [this] { Dir1_Change(); };
    Drive1.setBounds(0, 2850, 2265, 315);
    Drive1.setAccessibleName(tr("Drives"));
    Drive1.onChange = [this] { Drive1_Change(); };

    Desc.setBounds(75, 3225, 4890, 1515);
    Desc.setCaption(tr("No pet found in this directory"));
    Desc.setBackColor(Qt::white);
    Desc.setForeColor(Qt::black);
    Desc.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Desc.setWordWrap(true);
    Desc.setFont({QStringLiteral("MS Sans Serif"), 12, true});

    NoPet.setBounds(2325, 2775, 165, 390);
    NoPet.setVisible(false);
    Preview.setBounds(2325, 0, kPreviewRoom, kPreviewRoom);
    Preview.setAccessibleName(tr("Preview"));

    // Keys go to the folder list, where Enter opens a folder.
    Dir1.widget()->setFocus();
}

void DatDialog::Form_Load() {
    Dir1.setPath(services().appDir);
    Drive1.setDrive(services().appDir);
}

bool DatDialog::Form_QueryUnload() {
    // Closed from outside, the chooser is closed as its own X button closes it.
    Cancel_Click();
    return true;
}

void DatDialog::Drive1_Change() {
    // A folder list already on the chosen volume stands in that volume's current folder.
    if (Drive1.volumeOf(Dir1.path()) == Drive1.drive()) return;
    // A volume that cannot be read leaves the folder list where it was, and the drive list
    // goes back to the volume of that folder.
    if (!Dir1.setPath(Drive1.drive())) Drive1.setDrive(Dir1.path());
}

void DatDialog::Dir1_Change() {
    // Here, unlike on a system of drive letters, walking the folders can cross onto another
    // volume; the drive list follows so that it always names the folder's volume.
    Drive1.setDrive(Dir1.path());
    ShowFolder(Dir1.path());
}

void DatDialog::ShowFolder(const QString& folder) {
    Slash = slashFor(folder);
    const std::optional<CharacterRecord> record = readCharacterRecord(folder, Slash);
    if (!record) return NoPetState();
    setRecord(*record);

    Picture preview;
    if (!loadCharacterPicture(folder + Slash + QStringLiteral("preview.") + PetExt,
                              qGuiApp->devicePixelRatio(), &preview))
        return NoPetState();
    Preview.setPicture(fittedPreview(preview));
    setWidth(Preview.width() <= kPreviewRoom ? kNarrowWidth : Preview.width() - kPreviewRoom + kNarrowWidth);

    // A character in a root folder is shown at rest rather than by its preview.
    if (folder.endsWith(u'/')) {
        Picture standard;
        if (!loadCharacterPicture(folder + QStringLiteral("standard.") + PetExt, qGuiApp->devicePixelRatio(),
                                  &standard))
            return NoPetState();
        Preview.setPicture(fittedPreview(standard));
    }
    Desc.setCaption(PetDesc);
}

Picture DatDialog::fittedPreview(const Picture& preview) {
    // The chooser is as wide as its preview and the room beside it, and as tall as laid out: a
    // preview fits when the chooser, widened for it, stays on its screen and the chooser's bottom
    // edge does not cut it. A larger one is scaled down in proportion to the largest that fits.
    QScreen* on = screen();
    if (!on) return preview;
    const QRect area = on->availableGeometry();
    const int wide = std::max(px(kPreviewRoom), area.width() - px(kNarrowWidth - kPreviewRoom));
    const int tall = std::max(px(kPreviewRoom), std::min(px(height()), area.height()));
    const int w = preview.widthPx(), h = preview.heightPx();
    if (w <= wide && h <= tall) return preview;
    // The side that meets its limit takes it exactly; the other follows, rounded.
    const bool byWidth = double(wide) / w <= double(tall) / h;
    const QSize size = byWidth ? QSize(wide, std::clamp(int(std::lround(double(h) * wide / w)), 1, tall))
                               : QSize(std::clamp(int(std::lround(double(w) * tall / h)), 1, wide), tall);
    // Drawn at the screen's pixel ratio, so that a sharp screen shows the finer pixels it has.
    const qreal ratio = on->devicePixelRatio();
    QImage scaled((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    scaled.fill(Qt::transparent);
    scaled.setDevicePixelRatio(ratio);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    preview.draw(painter, QRect(QPoint(0, 0), size));
    painter.end();
    return Picture::fromImage(scaled);
}

void DatDialog::NoPetState() {
    Preview.setPicture(NoPet.picture());
    setWidth(kNarrowWidth);
    Desc.setCaption(tr("No pet found in this directory"));
}

void DatDialog::Load_Click() {
    if (Preview.picture() == NoPet.picture()) {
        services().dialogs.msgBox(tr("There is no pet in this directory."));
        return;
    }
    // A saved pet names its character's folder on one line of its file. Refused now, before
    // anything of the current pet changes, rather than at every Save Pet of the new one.
    const QString folder = Dir1.path() + Slash;
    if (!SavedPetFile::carries(folder)) {
        const bool lineBreak = folder.contains(u'\n') || folder.contains(u'\r');
        services().dialogs.msgBox(tr(lineBreak ? kFolderLineBreakText : kFolderQuoteAndCommaText));
        return;
    }
    StatusBar& bar = app.statusBar();
    bar.Timer1.setEnabled(true);
    static_cast<CharacterFields&>(bar) = *this;
    bar.Slash = Slash;
    bar.Paath = Dir1.path();
    setLoadingSucceeded(true);
    bar.setTopmost();
    bar.showModal();
    // The loading has shown its own message; the user may try another folder or close.
    if (!loadingSucceeded()) return;

    NewName& name = app.newName();
    name.setTopmost();
    name.showModal();
    PetFrm& pet = app.petFrm();
    pet.setAge(0);
    pet.PetsName.setCaption(name.Nam.text());
    // Not the previous pet's levels: the age key can take a new pet past the age at which the
    // needs tick holds its meters in the middle before that tick has come even once.
    pet.MiddleMeters();
    name.Nam.setText(QString());
    bar.Progress.setWidth(0);

    Dir1.setPath(services().appDir);
    Drive1.setDrive(services().appDir);
    Preview.setPicture(NoPet.picture());
    hide();
}

void DatDialog::Cancel_Click() {
    app.petFrm().setNewPetWanted(false);
    hide();
}

}  // namespace nb

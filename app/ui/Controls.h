// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls that windows are made of, one header each; a window's header includes this one.
// Check boxes, scroll bars and the folder lists have headers of their own (CheckBox.h,
// ScrollBar.h, FolderLists.h).
#include "CommandButton.h"
#include "Control.h"
#include "ControlArray.h"
#include "GraphicControl.h"
#include "Image.h"
#include "Label.h"
#include "Line.h"
#include "PopupMenu.h"
#include "Shape.h"
#include "TextBox.h"
#include "Timer.h"

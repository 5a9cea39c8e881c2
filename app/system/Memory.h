// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace nb {

// Hands the heap's free pages back to the system. Blocks freed in the middle of the heap, and
// any smaller than the allocator would give pages of their own, keep their pages otherwise.
void releaseFreedHeap();

}  // namespace nb

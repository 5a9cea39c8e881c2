#pragma once
#include <cstddef>

namespace nb {

// Lets go of the pages of files the program has mapped read-only: the code and constant data of
// the program file and its libraries, and data files such as fonts. The pages stay in the
// kernel's page cache, so code that runs again maps its page back with a minor fault; code that
// ran once (start-up, a dialog that has closed) stops counting against the program and is what
// the kernel reclaims first when memory runs short. A page this process has written (a
// debugger's breakpoint) is kept. Returns how many resident pages were let go; 0 where the
// system does not say which pages are the files' own.
std::size_t unmapReadOnlyFiles();

// Lets go of the main thread's stack below the caller: the frames of deeper calls that have
// long returned, which stay resident for the rest of the run otherwise. Does nothing on another
// thread. Returns how many resident pages were let go.
std::size_t releaseUnusedStack();

// Hands the heap's free pages back to the system. Blocks freed in the middle of the heap, and
// any smaller than the allocator would give pages of their own, keep their pages otherwise.
void releaseFreedHeap();

}  // namespace nb

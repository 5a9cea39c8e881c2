#include "artwork.h"

#include <QResource>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

// The resource file built from every picture (art.rcc), included byte for byte. The kernel maps
// up to 64 KiB of a file around each page a program touches; starting and ending the block on
// 64 KiB boundaries keeps the constants used all day from bringing pictures in with them, and
// the pictures' pages from bringing anything else.
asm(R"(
    .pushsection nestorby_art, "a", @progbits
    .balign 65536
    .globl nestorby_art_begin
    .hidden nestorby_art_begin
    .type nestorby_art_begin, @object
nestorby_art_begin:
    .incbin ")" NESTORBY_ART_RCC R"("
    .balign 65536
    .globl nestorby_art_end
    .hidden nestorby_art_end
nestorby_art_end:
    .popsection
)");

extern "C" const unsigned char nestorby_art_begin[];
// The end of the padding that follows the file.
extern "C" const unsigned char nestorby_art_end[];

namespace nb {

void registerArtwork() {
    static const bool registered = QResource::registerResource(nestorby_art_begin);
    (void)registered;
}

void releaseArtworkPages() {
#if defined(__linux__)
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(nestorby_art_begin) & ~(page - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(nestorby_art_end) + page - 1) & ~(page - 1);
    madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#endif
}

}  // namespace nb

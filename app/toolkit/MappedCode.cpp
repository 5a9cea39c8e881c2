#include "MappedCode.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__linux__)
#include <fcntl.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace nb {

#if defined(__linux__)

namespace {

// An entry of /proc/self/pagemap: bit 63 says the page is resident, bit 62 that it is in swap,
// bit 61 that it is the file's own page (a page written through a private mapping is an
// anonymous copy instead, which may also have gone to swap).
constexpr std::uint64_t kResident = std::uint64_t(1) << 63;
constexpr std::uint64_t kSwapped = std::uint64_t(1) << 62;
constexpr std::uint64_t kFilePage = std::uint64_t(1) << 61;

bool written(std::uint64_t entry) {
    return (entry & kSwapped) || ((entry & kResident) && !(entry & kFilePage));
}

struct Walk {
    int pagemap = -1;
    std::uintptr_t pageSize = 4096;
    std::uintptr_t vdso = 0;
    std::size_t released = 0;
};

// The pagemap entries of the pages from `from` to `to`; none if they cannot be read.
std::vector<std::uint64_t> pagemapEntries(int pagemap, std::uintptr_t pageSize, std::uintptr_t from,
                                          std::uintptr_t to) {
    std::vector<std::uint64_t> entries((to - from) / pageSize);
    const auto bytes = static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t));
    const auto at = static_cast<off_t>(from / pageSize * sizeof(std::uint64_t));
    if (entries.empty() || pread(pagemap, entries.data(), static_cast<size_t>(bytes), at) != bytes) return {};
    return entries;
}

// Calls `each(from, to, perms, name)` for every mapping of /proc/self/maps; `name` is empty for
// anonymous memory. Whole lines however long the path, so that no part of one is read as a
// mapping of its own.
template <typename Each>
void forEachMapping(Each each) {
    FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps) return;
    char* line = nullptr;
    size_t capacity = 0;
    while (getline(&line, &capacity, maps) > 0) {
        unsigned long from = 0, to = 0;
        char perms[5] = {};
        int path = 0;
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &from, &to, perms, &path) < 3 || path == 0)
            continue;
        char* name = line + path;
        name[std::strcspn(name, "\n")] = '\0';
        if (each(std::uintptr_t(from), std::uintptr_t(to), perms, name)) break;
    }
    std::free(line);
    std::fclose(maps);
}

void unmapRange(Walk& walk, std::uintptr_t from, std::uintptr_t to) {
    const std::vector<std::uint64_t> entries = pagemapEntries(walk.pagemap, walk.pageSize, from, to);
    const std::size_t pages = entries.size();
    std::size_t i = 0;
    while (i < pages) {
        if (written(entries[i])) {
            ++i;
            continue;
        }
        std::size_t end = i, resident = 0;
        for (; end < pages && !written(entries[end]); ++end) resident += (entries[end] & kResident) ? 1 : 0;
        if (resident > 0 && madvise(reinterpret_cast<void*>(from + i * walk.pageSize),
                                    (end - i) * walk.pageSize, MADV_DONTNEED) == 0)
            walk.released += resident;
        i = end;
    }
}

// A library whose code the loader patches in place (text relocations) may be in the middle of
// that in another thread, on pages this walk has just read as untouched.
bool patchedInPlace(const dl_phdr_info& info) {
    for (int k = 0; k < info.dlpi_phnum; ++k) {
        if (info.dlpi_phdr[k].p_type != PT_DYNAMIC) continue;
        const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + info.dlpi_phdr[k].p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
    }
    return false;
}

// The loader holds its lock while it walks, so no library is unloaded under our feet.
int unmapObject(dl_phdr_info* info, size_t, void* data) {
    Walk& walk = *static_cast<Walk*>(data);
    if (patchedInPlace(*info)) return 0;
    for (int k = 0; k < info->dlpi_phnum; ++k) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[k];
        // Writable segments hold what the program changed; they are never touched.
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) || segment.p_memsz == 0) continue;
        const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t from = start & ~(walk.pageSize - 1);
        const std::uintptr_t to = (start + segment.p_memsz + walk.pageSize - 1) & ~(walk.pageSize - 1);
        // The kernel's own code in every process (vDSO) is not ours to let go.
        if (walk.vdso >= from && walk.vdso < to) continue;
        unmapRange(walk, from, to);
    }
    return 0;
}

// Other files mapped to be read (fonts, the font configuration's and the file types' caches,
// the locale) are let go the same way. Libraries are left to the walk above: one that another
// thread is loading just now has mappings that the loader is about to replace and write.
void unmapDataFiles(Walk& walk) {
    forEachMapping([&walk](std::uintptr_t from, std::uintptr_t to, const char* perms, const char* name) {
        if (std::strcmp(perms, "r--p") != 0 && std::strcmp(perms, "r--s") != 0) return false;
        if (name[0] != '/' || std::strncmp(name, "/dev/", 5) == 0 || std::strstr(name, " (deleted)") ||
            std::strstr(name, ".so"))
            return false;
        unmapRange(walk, from, to);
        return false;
    });
}

}  // namespace

std::size_t unmapReadOnlyFiles() {
    Walk walk;
    walk.pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (walk.pagemap < 0) return 0;
    walk.pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    walk.vdso = static_cast<std::uintptr_t>(getauxval(AT_SYSINFO_EHDR));
    dl_iterate_phdr(&unmapObject, &walk);
    unmapDataFiles(walk);
    close(walk.pagemap);
    return walk.released;
}

std::size_t releaseUnusedStack() {
    volatile char here = 0;
    const auto sp = reinterpret_cast<std::uintptr_t>(&here);
    std::uintptr_t from = 0, to = 0;
    forEachMapping([&](std::uintptr_t start, std::uintptr_t end, const char*, const char* name) {
        if (std::strcmp(name, "[stack]") != 0) return false;
        from = start;
        to = end;
        return true;
    });
    // Only the main thread runs on the process's own stack.
    if (sp < from || sp >= to) return 0;
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // This call and the few it still makes live within a page or two below it; what lies further
    // down is the dead frames of deeper calls made before. A margin keeps well clear of both.
    const std::uintptr_t end = (sp & ~(pageSize - 1)) - 4 * pageSize;
    if (end <= from) return 0;
    std::size_t released = 0;
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap >= 0) {
        for (std::uint64_t entry : pagemapEntries(pagemap, pageSize, from, end))
            released += (entry & kResident) ? 1 : 0;
        close(pagemap);
    }
    if (madvise(reinterpret_cast<void*>(from), end - from, MADV_DONTNEED) != 0) return 0;
    return released;
}

#else

std::size_t unmapReadOnlyFiles() {
    return 0;
}

std::size_t releaseUnusedStack() {
    return 0;
}

#endif

void releaseFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace nb

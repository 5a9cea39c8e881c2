#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIconEngine>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <cstring>
#include <vector>

#include <private/qfont_p.h>
#include <private/qfontengine_p.h>

#include "app/BuiltinArt.h"
#include "app/artwork/artwork.h"
#include "app/toolkit/Form.h"
#include "app/toolkit/MappedCode.h"
#include "app/toolkit/QtServices.h"
#include "support/FakeServices.h"

using namespace nb;
using namespace nb::test;

namespace {

const std::uintptr_t kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));

// How many of the pages from `from` to `to` are resident in this process; -1 if the system
// does not say.
long residentPages(std::uintptr_t from, std::uintptr_t to) {
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0) return -1;
    std::vector<std::uint64_t> entries((to - from) / kPage);
    const auto bytes = static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t));
    const bool read = pread(pagemap, entries.data(), static_cast<size_t>(bytes),
                            static_cast<off_t>(from / kPage * sizeof(std::uint64_t))) == bytes;
    close(pagemap);
    if (!read) return -1;
    long resident = 0;
    for (std::uint64_t entry : entries) resident += (entry >> 63) & 1;
    return resident;
}

// The largest segment of constant data (read-only, not code) among the shared libraries, up to
// 4 MiB.
struct Segment {
    std::uintptr_t from = 0, to = 0;
};
Segment libraryConstants() {
    Segment found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            auto* segment = static_cast<Segment*>(out);
            if (!info->dlpi_name || !std::strstr(info->dlpi_name, ".so")) return 0;
            for (int k = 0; k < info->dlpi_phnum; ++k) {
                const ElfW(Phdr)& p = info->dlpi_phdr[k];
                if (p.p_type != PT_LOAD || p.p_flags != PF_R) continue;
                const std::uintptr_t start = info->dlpi_addr + p.p_vaddr;
                const std::uintptr_t end = start + p.p_memsz;
                if (end - start > segment->to - segment->from && end - start <= (std::uintptr_t(4) << 20)) {
                    segment->from = start & ~(kPage - 1);
                    segment->to = (end + kPage - 1) & ~(kPage - 1);
                }
            }
            return 0;
        },
        &found);
    return found;
}

// Uses `bytes` of stack below the caller, as a deep call does, and returns what it wrote.
[[gnu::noinline]] long useStack(std::size_t bytes) {
    volatile char frame[16 * 1024];
    for (std::size_t i = 0; i < sizeof frame; i += 256) frame[i] = static_cast<char>(i / 256);
    const long deeper = bytes > sizeof frame ? useStack(bytes - sizeof frame) : 0;
    // Read after the deeper call, so that each call keeps its own frame.
    return deeper + frame[256];
}

}  // namespace

// A library's constant data leaves the process's resident pages and reads back the same.
TEST(MappedCode, LetsGoOfALibrarysConstantsAndTheyReadBackTheSame) {
    const Segment segment = libraryConstants();
    ASSERT_GT(segment.to - segment.from, 16 * kPage);
    const auto* bytes = reinterpret_cast<const unsigned char*>(segment.from);
    const std::vector<unsigned char> before(bytes, bytes + (segment.to - segment.from));
    const long pages = static_cast<long>((segment.to - segment.from) / kPage);
    const long residentBefore = residentPages(segment.from, segment.to);
    if (residentBefore < 0) GTEST_SKIP() << "the system does not show which pages are resident";
    ASSERT_EQ(residentBefore, pages);

    EXPECT_GE(unmapReadOnlyFiles(), static_cast<std::size_t>(pages / 2));
    // What the call and the test's own checks read in again stays well under half.
    EXPECT_LT(residentPages(segment.from, segment.to), pages / 2);
    EXPECT_EQ(std::memcmp(before.data(), bytes, before.size()), 0);
}

// A read-only mapping of a data file goes the same way, except a page this process wrote
// before it made the mapping read-only (as a debugger writes its breakpoints): that page holds
// the only copy of what was written, and is kept.
TEST(MappedCode, KeepsAPageTheProgramWroteInAFileMapping) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = dir.filePath(QStringLiteral("pages.bin")).toLocal8Bit();
    const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::vector<char> content(8 * kPage, 'a');
    ASSERT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    void* mapped = mmap(nullptr, content.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    close(fd);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* pages = static_cast<volatile char*>(mapped);
    long sum = 0;
    for (std::size_t i = 0; i < content.size(); i += kPage) sum += pages[i];
    ASSERT_EQ(sum, 8 * 'a');
    pages[3 * kPage] = 'b';
    ASSERT_EQ(mprotect(mapped, content.size(), PROT_READ), 0);
    const auto from = reinterpret_cast<std::uintptr_t>(mapped);
    if (residentPages(from, from + content.size()) < 0)
        GTEST_SKIP() << "the system does not show which pages are resident";
    ASSERT_EQ(residentPages(from, from + content.size()), 8);

    unmapReadOnlyFiles();

    EXPECT_EQ(residentPages(from, from + 3 * kPage), 0);
    EXPECT_EQ(residentPages(from + 3 * kPage, from + 4 * kPage), 1);
    EXPECT_EQ(pages[3 * kPage], 'b');
    for (std::size_t i = 0; i < content.size(); i += kPage)
        if (i != 3 * kPage) EXPECT_EQ(pages[i], 'a') << "page " << i / kPage;
    munmap(mapped, content.size());
}

// Once a modal window (a dialog, the loading, a game) has closed, what it ran goes; but not while
// the next one is up, as a game is after its title card, where a release would stall a tick.
TEST(MappedCode, ModalWindowsLetGoOfMappedCodeOnceTheLastHasClosed) {
    RealModalWindow window;
    Form& card = window.form;
    Form game(window.services, nullptr);

    const Segment segment = libraryConstants();
    const long pages = static_cast<long>((segment.to - segment.from) / kPage);
    ASSERT_GT(pages, 16);
    long sum = 0;
    QTimer::singleShot(0, [&] {
        for (std::uintptr_t at = segment.from; at < segment.to; at += kPage)
            sum += *reinterpret_cast<const volatile unsigned char*>(at);
        card.hide();
    });
    card.showModal();
    const long afterCard = residentPages(segment.from, segment.to);
    if (afterCard < 0) GTEST_SKIP() << "the system does not show which pages are resident";
    ASSERT_EQ(afterCard, pages) << sum;

    // Half a second past the moment the card's closing asked for a release.
    long duringGame = -1;
    QTimer::singleShot(1500, [&] {
        duringGame = residentPages(segment.from, segment.to);
        game.hide();
    });
    game.showModal();
    EXPECT_EQ(duringGame, pages) << "let go while the game was up";

    QElapsedTimer waited;
    waited.start();
    while (residentPages(segment.from, segment.to) >= pages / 2 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_LT(residentPages(segment.from, segment.to), pages / 2);
}

// A menu open when a release falls due is waited out, and the release comes once it has closed.
TEST(MappedCode, AReleaseWaitsForAnOpenMenu) {
    const Segment segment = libraryConstants();
    const long pages = static_cast<long>((segment.to - segment.from) / kPage);
    ASSERT_GT(pages, 16);
    long sum = 0;
    for (std::uintptr_t at = segment.from; at < segment.to; at += kPage)
        sum += *reinterpret_cast<const volatile unsigned char*>(at);
    if (residentPages(segment.from, segment.to) < 0)
        GTEST_SKIP() << "the system does not show which pages are resident";

    QMenu menu;
    menu.addAction(QStringLiteral("Feed"));
    menu.popup(QPoint(0, 0));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    releaseUnusedMemorySoon();
    // Half a second past the moment the release fell due.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(residentPages(segment.from, segment.to), pages) << "let go while the menu was open " << sum;

    menu.close();
    waited.restart();
    while (residentPages(segment.from, segment.to) >= pages / 2 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_LT(residentPages(segment.from, segment.to), pages / 2);
}

// What the style drew for windows since closed (a file dialog's bevels and icons) goes too.
TEST(MappedCode, AReleaseEmptiesTheCacheOfDrawnPieces) {
    const QString key = QStringLiteral("a closed dialog's bevel");
    QPixmap piece(32, 32);
    piece.fill(Qt::red);
    ASSERT_TRUE(QPixmapCache::insert(key, piece));
    QPixmap found;
    ASSERT_TRUE(QPixmapCache::find(key, &found));
    releaseUnusedMemory();
    EXPECT_FALSE(QPixmapCache::find(key, &found));
}

// The faces, glyphs and shaping tables of fonts that only closed windows used go too; text drawn
// again after the release comes out pixel for pixel as before.
TEST(MappedCode, AReleaseLetsGoOfFontsAndTextDrawsTheSameAfterIt) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(23);
    font.setBold(true);
    font.setItalic(true);
    const auto draw = [&font] {
        QImage image(160, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::darkRed);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Ember, 12"));
        return image;
    };
    const QImage before = draw();
    QFontEngine* engine = QFontPrivate::get(font)->engineForScript(QChar::Script_Common);
    ASSERT_NE(engine, nullptr);
    // Our own hold on the engine shows whether anything else still holds it after the release.
    engine->ref.ref();
    ASSERT_GT(engine->ref.loadRelaxed(), 1);
    releaseUnusedMemory();
    const int holders = engine->ref.loadRelaxed();
    if (!engine->ref.deref()) delete engine;
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(draw(), before);
}

// An icon that counts how many of it are alive, in whatever hands.
class CountedIcon : public QIconEngine {
public:
    static inline int alive = 0;
    CountedIcon() { ++alive; }
    ~CountedIcon() override { --alive; }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->fillRect(rect.adjusted(2, 2, -2, -2), Qt::darkGreen);
    }
    QIconEngine* clone() const override { return new CountedIcon; }
};

// A file dialog's list leaves its last item, icon and all, in the style's hands after the
// dialog is gone; the release takes it from there, and lists draw as before.
TEST(MappedCode, AReleaseLetsGoOfTheLastListItemTheStyleLaidOut) {
    const auto draw = [] {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QIcon(new CountedIcon), QStringLiteral("Pepper")));
        QListView view;
        view.setModel(&model);
        view.resize(160, 60);
        return view.grab().toImage();
    };
    const QImage before = draw();
    ASSERT_EQ(CountedIcon::alive, 1) << "the style kept no copy of the item: nothing to let go of";
    releaseUnusedMemory();
    EXPECT_EQ(CountedIcon::alive, 0);
    EXPECT_EQ(draw(), before);
}

// A built-in picture is read from the program's file once for each size it is shown at; once it
// is drawn, none of the file's pages it was read from stay mapped.
TEST(MappedCode, DrawingBuiltInArtLeavesNoneOfItsFileMapped) {
    registerArtwork();
    const QResource png(QStringLiteral(":/art/Sun.png"));
    ASSERT_TRUE(png.isValid());
    ASSERT_EQ(png.compressionAlgorithm(), QResource::NoCompression);
    const auto start = reinterpret_cast<std::uintptr_t>(png.data());
    const std::uintptr_t from = start & ~(kPage - 1);
    const std::uintptr_t to = (start + static_cast<std::uintptr_t>(png.size()) + kPage - 1) & ~(kPage - 1);
    unsigned sum = 0;
    for (qint64 i = 0; i < png.size(); i += 512) sum += png.data()[i];
    const long read = residentPages(from, to);
    if (read < 0) GTEST_SKIP() << "the system does not show which pages are resident";
    ASSERT_EQ(read, long((to - from) / kPage)) << sum;

    QImage canvas(171, 235, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        artwork(QStringLiteral("Sun")).draw(painter, canvas.rect());
    }
    EXPECT_EQ(residentPages(from, to), 0);
    EXPECT_NE(canvas.pixel(85, 117), 0u) << "the picture did not draw";
}

// The stack that deeper calls once used goes; the caller's own frames stay as they were.
TEST(MappedCode, LetsGoOfTheStackBelowTheCaller) {
    volatile char mine[3 * 4096];
    for (std::size_t i = 0; i < sizeof mine; ++i) mine[i] = static_cast<char>('a' + i % 26);
    const long sum = useStack(256 * 1024);
    const auto here = reinterpret_cast<std::uintptr_t>(&sum);
    const std::uintptr_t from = (here - 224 * 1024) & ~(kPage - 1), to = (here - 64 * 1024) & ~(kPage - 1);
    const long before = residentPages(from, to);
    if (before < 0) GTEST_SKIP() << "the system does not show which pages are resident";
    ASSERT_EQ(before, static_cast<long>((to - from) / kPage)) << sum;

    EXPECT_GE(releaseUnusedStack(), (to - from) / kPage);
    EXPECT_EQ(residentPages(from, to), 0);
    for (std::size_t i = 0; i < sizeof mine; ++i) ASSERT_EQ(mine[i], static_cast<char>('a' + i % 26)) << i;
}

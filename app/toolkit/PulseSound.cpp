#include "PulseSound.h"

#include <dlfcn.h>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <mutex>
#include <thread>

namespace nb {

namespace {
// Sounds are decoded as the server asks for them, at least this much at a time, so that a short
// sound goes to the server in one piece and a long one never sits whole in memory.
constexpr size_t kChunkBytes = 64 * 1024;

// libpulse is loaded with the first sound that has a server to go to: with it come its helper
// library, libsndfile and half a dozen codecs, more than a megabyte that a program without a
// sound server, or one that has made no sound yet, has no use for.
// clang-format off
#define NB_PULSE_FUNCTIONS(X)                                                                     \
    X(pa_channel_map_init_extend) X(pa_context_connect) X(pa_context_disconnect)                  \
    X(pa_context_get_state) X(pa_context_new) X(pa_context_set_state_callback)                    \
    X(pa_context_unref) X(pa_frame_size) X(pa_mainloop_free) X(pa_mainloop_get_api)              \
    X(pa_mainloop_new) X(pa_mainloop_run) X(pa_operation_unref) X(pa_stream_begin_write)          \
    X(pa_stream_cancel_write) X(pa_stream_connect_playback) X(pa_stream_disconnect)               \
    X(pa_stream_drain) X(pa_stream_get_state) X(pa_stream_new) X(pa_stream_set_state_callback)    \
    X(pa_stream_set_write_callback) X(pa_stream_unref) X(pa_stream_write)
// clang-format on

struct PulseLibrary {
#define NB_DECLARE(f) decltype(&::f) f = nullptr;
    NB_PULSE_FUNCTIONS(NB_DECLARE)
#undef NB_DECLARE
};

const PulseLibrary* pulse = nullptr;

// Loads libpulse once; false if it is not there (then the program stays silent).
bool loadPulse() {
    static PulseLibrary library;
    static const bool loaded = [] {
        void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return false;
        bool all = true;
#define NB_LOOK_UP(f) all = all && (library.f = reinterpret_cast<decltype(&::f)>(dlsym(handle, #f)));
        NB_PULSE_FUNCTIONS(NB_LOOK_UP)
#undef NB_LOOK_UP
        return all;
    }();
    if (loaded) pulse = &library;
    return loaded;
}

// Whether a line of a PulseAudio client configuration names a server.
bool namesServer(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    // Client configurations are a few lines; a huge file is no configuration.
    for (int lines = 0; lines < 1000 && !f.atEnd(); ++lines) {
        const QByteArray line = f.readLine(4096).trimmed();
        if (line.startsWith("default-server")) return true;
    }
    return false;
}

// The entries of a folder whose names end in a suffix. QDir's name filters would do the same
// through a compiled regular expression, which brings the whole of PCRE2 and its JIT into memory.
QStringList entriesEndingWith(const QDir& dir, QLatin1StringView suffix, QDir::Filters filters) {
    QStringList found;
    for (const QString& name : dir.entryList(filters | QDir::NoDotAndDotDot))
        if (name.endsWith(suffix)) found << dir.filePath(name);
    return found;
}

}  // namespace

bool soundServerMayBeThere() {
    // Where libpulse itself looks: the environment, the user's runtime folder, the system-wide
    // server's folder, and a server named in a client configuration.
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
    const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QStringList runtimes;
    if (!qEnvironmentVariableIsEmpty("PULSE_RUNTIME_PATH")) {
        runtimes << qEnvironmentVariable("PULSE_RUNTIME_PATH");
    } else if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimes << qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse");
    } else {
        // No runtime folder: libpulse keeps one per machine under its configuration folder.
        for (const QString& home :
             {userConfig + QStringLiteral("/pulse"), QDir::homePath() + QStringLiteral("/.pulse")})
            runtimes << entriesEndingWith(QDir(home), QLatin1StringView("-runtime"),
                                          QDir::Dirs | QDir::System);
    }
    runtimes << QStringLiteral("/run/pulse") << QStringLiteral("/var/run/pulse");
    for (const QString& runtime : runtimes)
        if (QFileInfo::exists(runtime + QStringLiteral("/native"))) return true;
    QStringList configs;
    if (!qEnvironmentVariableIsEmpty("PULSE_CLIENTCONFIG"))
        configs << qEnvironmentVariable("PULSE_CLIENTCONFIG");
    configs << userConfig + QStringLiteral("/pulse/client.conf") << QStringLiteral("/etc/pulse/client.conf");
    configs << entriesEndingWith(QDir(QStringLiteral("/etc/pulse/client.conf.d")),
                                 QLatin1StringView(".conf"), QDir::Files);
    for (const QString& config : configs)
        if (namesServer(config)) return true;
    return false;
}

struct PulseSound::Worker {
    pa_mainloop* loop = nullptr;
    pa_mainloop_api* api = nullptr;
    int wake = -1;
    pa_io_event* wakeEvent = nullptr;
    std::thread thread;

    std::mutex mutex;
    QString request;
    bool requested = false;
    bool quitting = false;

    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    std::unique_ptr<SoundFile> file;  // the sound playing, or waiting for the server

    void start() {
        wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake < 0) return;
        // Loading libpulse and its libraries takes a few milliseconds: the worker does it. A
        // sound asked for meanwhile waits in the event descriptor, which the loop then sees.
        thread = std::thread([this] {
            if (!loadPulse()) return;
            loop = pulse->pa_mainloop_new();
            if (!loop) return;
            api = pulse->pa_mainloop_get_api(loop);
            wakeEvent = api->io_new(api, wake, PA_IO_EVENT_INPUT, &Worker::onWake, this);
            if (!wakeEvent) return;
            int result = 0;
            pulse->pa_mainloop_run(loop, &result);
            closeStream();
            dropContext();
            api->io_free(wakeEvent);
            wakeEvent = nullptr;
        });
    }

    ~Worker() {
        if (thread.joinable()) {
            {
                std::lock_guard lock(mutex);
                quitting = true;
            }
            signal();
            thread.join();
        }
        if (wakeEvent) api->io_free(wakeEvent);
        if (loop) pulse->pa_mainloop_free(loop);
        if (wake >= 0) close(wake);
    }

    void signal() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = write(wake, &one, sizeof one);
    }

    void post(const QString& path) {
        {
            std::lock_guard lock(mutex);
            request = path;
            requested = true;
        }
        signal();
    }

    static void onWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
        auto* w = static_cast<Worker*>(self);
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t n = ::read(fd, &count, sizeof count);
        QString path;
        bool play = false;
        {
            std::lock_guard lock(w->mutex);
            if (w->quitting) {
                w->api->quit(w->api, 0);
                return;
            }
            play = w->requested;
            path = w->request;
            w->requested = false;
        }
        if (play) w->begin(path);
    }

    void begin(const QString& path) {
        // The new sound stops the old one whether or not the new one can play.
        closeStream();
        auto sound = std::make_unique<SoundFile>(path);
        if (!sound->ok()) return;
        file = std::move(sound);
        const pa_context_state_t state = context ? pulse->pa_context_get_state(context) : PA_CONTEXT_FAILED;
        if (state == PA_CONTEXT_READY)
            openStream();
        else if (!PA_CONTEXT_IS_GOOD(state))
            connect();  // a server that went away may be back; the stream opens once connected
    }

    void connect() {
        dropContext();
        context = pulse->pa_context_new(api, "Nestorby");
        if (!context) {
            file.reset();
            return;
        }
        pulse->pa_context_set_state_callback(context, &Worker::onContextState, this);
        // Never start a server of our own: no server means no sound.
        if (pulse->pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            dropContext();
            file.reset();
        }
    }

    void dropContext() {
        if (!context) return;
        pulse->pa_context_set_state_callback(context, nullptr, nullptr);
        if (PA_CONTEXT_IS_GOOD(pulse->pa_context_get_state(context))) pulse->pa_context_disconnect(context);
        pulse->pa_context_unref(context);
        context = nullptr;
    }

    static void onContextState(pa_context* c, void* self) {
        auto* w = static_cast<Worker*>(self);
        const pa_context_state_t state = pulse->pa_context_get_state(c);
        if (state == PA_CONTEXT_READY && w->file && !w->stream) {
            w->openStream();
        } else if (!PA_CONTEXT_IS_GOOD(state)) {
            // The server is gone or refused us: this sound is lost; the next one tries again.
            w->closeStream();
        }
    }

    void openStream() {
        pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<uint32_t>(file->rate()),
                              static_cast<uint8_t>(file->channels())};
        pa_channel_map map;
        pulse->pa_channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);
        stream = pulse->pa_stream_new(context, "Nestorby", &format, &map);
        if (!stream) {
            file.reset();
            return;
        }
        pulse->pa_stream_set_state_callback(stream, &Worker::onStreamState, this);
        pulse->pa_stream_set_write_callback(stream, &Worker::onWrite, this);
        // The server's own buffer sizes, but playback starts with the first sample written rather
        // than when a full buffer (two seconds) is there: a short sound would otherwise wait for
        // its drain, and an output that has already mixed ahead would start it late. Starting on
        // data makes the server mix it in at once.
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(-1);
        attr.prebuf = static_cast<uint32_t>(pulse->pa_frame_size(&format));
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        if (pulse->pa_stream_connect_playback(stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) <
            0)
            closeStream();
    }

    // Closes the stream at once, cutting what it still had to play.
    void closeStream() {
        file.reset();
        if (!stream) return;
        pulse->pa_stream_set_state_callback(stream, nullptr, nullptr);
        pulse->pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pulse->pa_stream_get_state(stream))) pulse->pa_stream_disconnect(stream);
        pulse->pa_stream_unref(stream);
        stream = nullptr;
    }

    static void onStreamState(pa_stream* s, void* self) {
        auto* w = static_cast<Worker*>(self);
        if (s == w->stream && !PA_STREAM_IS_GOOD(pulse->pa_stream_get_state(s))) w->closeStream();
    }

    static void onWrite(pa_stream* s, size_t wanted, void* self) {
        auto* w = static_cast<Worker*>(self);
        if (s != w->stream || !w->file) return;
        const size_t frameBytes = 2 * static_cast<size_t>(w->file->channels());
        const size_t target = std::max(wanted, kChunkBytes);
        size_t written = 0;
        bool ended = false;
        while (written < target) {
            void* data = nullptr;
            size_t bytes = target - written;
            if (pulse->pa_stream_begin_write(s, &data, &bytes) < 0 || bytes < frameBytes) {
                ended = true;
                break;
            }
            const long long frames = static_cast<long long>(bytes / frameBytes);
            const long long got = w->file->read(static_cast<std::int16_t*>(data), frames);
            if (got <= 0) {
                pulse->pa_stream_cancel_write(s);
                ended = true;
                break;
            }
            if (pulse->pa_stream_write(s, data, static_cast<size_t>(got) * frameBytes, nullptr, 0,
                                       PA_SEEK_RELATIVE) < 0) {
                ended = true;
                break;
            }
            written += static_cast<size_t>(got) * frameBytes;
            if (got < frames) {
                ended = true;
                break;
            }
        }
        if (!ended) return;
        // All of it is with the server: let it play out, then close the stream.
        pulse->pa_stream_set_write_callback(s, nullptr, nullptr);
        w->file.reset();
        if (pa_operation* op = pulse->pa_stream_drain(s, &Worker::onDrained, w))
            pulse->pa_operation_unref(op);
        else
            w->closeStream();
    }

    static void onDrained(pa_stream* s, int, void* self) {
        auto* w = static_cast<Worker*>(self);
        if (s == w->stream) w->closeStream();
    }
};

PulseSound::PulseSound(std::chrono::milliseconds lookAgainAfter) : lookAgainAfter_(lookAgainAfter) {}

PulseSound::~PulseSound() = default;

void PulseSound::play(const QString& path) {
    // The worker starts with the first sound that has a server to go to, so a silent program
    // never loads libpulse nor talks to a server.
    if (!worker_) {
        const auto now = std::chrono::steady_clock::now();
        if (now < nextServerLook_) return;
        if (!soundServerMayBeThere()) {
            nextServerLook_ = now + lookAgainAfter_;
            return;
        }
        worker_ = std::make_unique<Worker>();
        worker_->start();
    }
    // A worker that could not start (no descriptors left) leaves the program silent.
    if (worker_->thread.joinable()) worker_->post(path);
}

}  // namespace nb

// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseSound.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace nb {

namespace {
// Sounds are decoded as the server asks for them, at least this much at a time, so that a short
// sound goes to the server in one piece and a long one never sits whole in memory.
constexpr size_t kChunkBytes = 64 * 1024;
}  // namespace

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
    std::chrono::milliseconds lookAgainAfter;
    std::chrono::steady_clock::time_point nextConnect{};

    explicit Worker(std::chrono::milliseconds lookAgain) : lookAgainAfter(lookAgain) {}

    void start() {
        wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake < 0) return;
        // A sound asked for before the loop runs waits in the event descriptor, which the loop
        // then sees.
        thread = std::thread([this] {
            loop = pa_mainloop_new();
            if (!loop) return;
            api = pa_mainloop_get_api(loop);
            wakeEvent = api->io_new(api, wake, PA_IO_EVENT_INPUT, &Worker::onWake, this);
            if (!wakeEvent) return;
            int result = 0;
            pa_mainloop_run(loop, &result);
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
        if (loop) pa_mainloop_free(loop);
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
        const pa_context_state_t state = context ? pa_context_get_state(context) : PA_CONTEXT_FAILED;
        if (state == PA_CONTEXT_READY) {
            openStream();
        } else if (!PA_CONTEXT_IS_GOOD(state)) {
            // A server that went away may be back; the stream opens once connected. Without a
            // server, a game's sounds come faster than it is worth looking for one.
            const auto now = std::chrono::steady_clock::now();
            if (now < nextConnect) {
                file.reset();
                return;
            }
            nextConnect = now + lookAgainAfter;
            connect();
        }
    }

    void connect() {
        dropContext();
        context = pa_context_new(api, "Nestorby");
        if (!context) {
            file.reset();
            return;
        }
        pa_context_set_state_callback(context, &Worker::onContextState, this);
        // Never start a server of our own: no server means no sound.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            dropContext();
            file.reset();
        }
    }

    void dropContext() {
        if (!context) return;
        pa_context_set_state_callback(context, nullptr, nullptr);
        if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    static void onContextState(pa_context* c, void* self) {
        auto* w = static_cast<Worker*>(self);
        const pa_context_state_t state = pa_context_get_state(c);
        if (state == PA_CONTEXT_READY) w->nextConnect = {};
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
        pa_channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);
        stream = pa_stream_new(context, "Nestorby", &format, &map);
        if (!stream) {
            file.reset();
            return;
        }
        pa_stream_set_state_callback(stream, &Worker::onStreamState, this);
        pa_stream_set_write_callback(stream, &Worker::onWrite, this);
        // The server's own buffer sizes, but playback starts with the first sample written rather
        // than when a full buffer (two seconds) is there: a short sound would otherwise wait for
        // its drain, and an output that has already mixed ahead would start it late. Starting on
        // data makes the server mix it in at once.
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(-1);
        attr.prebuf = static_cast<uint32_t>(pa_frame_size(&format));
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        if (pa_stream_connect_playback(stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) <
            0)
            closeStream();
    }

    // Closes the stream at once, cutting what it still had to play.
    void closeStream() {
        file.reset();
        if (!stream) return;
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }

    static void onStreamState(pa_stream* s, void* self) {
        auto* w = static_cast<Worker*>(self);
        if (s == w->stream && !PA_STREAM_IS_GOOD(pa_stream_get_state(s))) w->closeStream();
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
            if (pa_stream_begin_write(s, &data, &bytes) < 0 || bytes < frameBytes) {
                ended = true;
                break;
            }
            const long long frames = static_cast<long long>(bytes / frameBytes);
            const long long got = w->file->read(static_cast<std::int16_t*>(data), frames);
            if (got <= 0) {
                pa_stream_cancel_write(s);
                ended = true;
                break;
            }
            if (pa_stream_write(s, data, static_cast<size_t>(got) * frameBytes, nullptr, 0,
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
        pa_stream_set_write_callback(s, nullptr, nullptr);
        w->file.reset();
        if (pa_operation* op = pa_stream_drain(s, &Worker::onDrained, w))
            pa_operation_unref(op);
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
    // The worker starts with the first sound, so a program that makes none never talks to a
    // server.
    if (!worker_) {
        worker_ = std::make_unique<Worker>(lookAgainAfter_);
        worker_->start();
    }
    // A worker that could not start (no descriptors left) leaves the program silent.
    if (worker_->thread.joinable()) worker_->post(path);
}

}  // namespace nb

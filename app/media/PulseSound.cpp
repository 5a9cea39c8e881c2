// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseSound.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/scache.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <pulse/xmalloc.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "app/system/Memory.h"

namespace nb {

namespace {
// Sounds are decoded as the server asks for them, at least this much at a time, so that a short
// sound goes to the server in one piece and a long one never sits whole in memory.
constexpr size_t kChunkBytes = 64 * 1024;
// A sound up to this size is handed to the server once and played from its sample cache after
// that (about twelve seconds of CD sound); a longer one is played on a stream of its own.
constexpr size_t kMostCachedBytes = 2 * 1024 * 1024;
// A sound is taken to be still playing this long past its own length, so that a newer sound
// surely stops it.
constexpr auto kPlayingMargin = std::chrono::milliseconds(250);
// How long the end of the program waits for the server to forget the sounds it was given.
constexpr pa_usec_t kLeaveWithinUsec = 300 * PA_USEC_PER_MSEC;

using SteadyClock = std::chrono::steady_clock;

// The name a sound file is kept under in the server: the same for the same file, path, size and
// time of change, from one run of the program to the next, so that a program that ended without
// tidying up leaves nothing that piles up.
QString sampleName(const QString& path, const QFileInfo& info) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(path.toUtf8());
    hash.addData(QByteArray::number(info.size()));
    hash.addData(QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
    return QStringLiteral("nestorby-") + QString::fromLatin1(hash.result().toHex().left(16));
}

}  // namespace

struct PulseSound::Worker {
    pa_threaded_mainloop* loop = nullptr;
    pa_mainloop_api* api = nullptr;
    bool running = false;
    // The newest sound asked for, begun on the loop's thread; under the loop's lock.
    pa_defer_event* requestEvent = nullptr;
    QString request;

    pa_context* context = nullptr;
    std::chrono::milliseconds lookAgainAfter;
    SteadyClock::time_point nextConnect{};

    // The sounds the server holds for us, or is being given, by name.
    struct Sample {
        QString path;
        bool uploaded = false;
        pa_stream* upload = nullptr;
        std::unique_ptr<SoundFile> file;  // while it is being given to the server
        size_t bytesLeft = 0;
        SteadyClock::duration length{};
    };
    std::map<QString, Sample> samples;
    // The sound to play once the server is there and holds it; empty when none waits.
    QString wanted;
    // Plays asked of the server and not yet answered, in the order asked: their numbers and
    // sounds. The server answers in that order.
    std::deque<std::pair<quint64, QString>> unanswered;
    // The number of the newest play; a play that is not the newest must not sound.
    quint64 played = 0;
    bool retried = false;  // whether the newest play's sound was given to the server again
    // Once the server has answered the newest play: its stream there, and until when it plays.
    uint32_t playing = PA_INVALID_INDEX;
    SteadyClock::time_point playingUntil{};

    // A sound too long for the cache, played on a stream of its own.
    pa_stream* stream = nullptr;
    std::unique_ptr<SoundFile> file;  // the long sound playing, or waiting for the server

    int leaving = 0;  // samples the server has still to forget before the program ends

    explicit Worker(std::chrono::milliseconds lookAgain) : lookAgainAfter(lookAgain) {}

    void start() {
        loop = pa_threaded_mainloop_new();
        if (!loop) return;
        // Named, so that what it costs can be told apart from the event thread's.
        pa_threaded_mainloop_set_name(loop, "sound");
        api = pa_threaded_mainloop_get_api(loop);
        requestEvent = api->defer_new(api, &Worker::onRequest, this);
        if (!requestEvent) return;
        api->defer_enable(requestEvent, 0);
        running = pa_threaded_mainloop_start(loop) >= 0;
    }

    ~Worker() {
        if (!loop) return;
        if (running) {
            pa_threaded_mainloop_lock(loop);
            leave();
            while (leaving > 0) pa_threaded_mainloop_wait(loop);
            pa_threaded_mainloop_unlock(loop);
            pa_threaded_mainloop_stop(loop);
        }
        closeStream();
        dropContext();
        // Frees the events left with it.
        pa_threaded_mainloop_free(loop);
    }

    void post(const QString& path) {
        pa_threaded_mainloop_lock(loop);
        request = path;
        api->defer_enable(requestEvent, 1);
        pa_threaded_mainloop_unlock(loop);
    }

    static void onRequest(pa_mainloop_api* api, pa_defer_event* e, void* self) {
        auto* w = static_cast<Worker*>(self);
        api->defer_enable(e, 0);
        w->begin(std::exchange(w->request, QString()));
    }

    // The server forgets the sounds it holds for us: at once without a server, and after a short
    // while at most with one that does not answer.
    void leave() {
        api->defer_enable(requestEvent, 0);
        stopPlaying();
        wanted.clear();
        if (context && pa_context_get_state(context) == PA_CONTEXT_READY) {
            for (const auto& [name, sample] : samples) {
                if (!sample.uploaded) continue;
                if (pa_operation* op = pa_context_remove_sample(context, name.toUtf8().constData(),
                                                                &Worker::onForgotten, this)) {
                    pa_operation_unref(op);
                    ++leaving;
                }
            }
        }
        timeval at;
        pa_timeval_add(pa_gettimeofday(&at), kLeaveWithinUsec);
        if (leaving > 0 && !api->time_new(api, &at, &Worker::onLeaveTimeout, this)) leaving = 0;
    }

    static void onForgotten(pa_context*, int, void* self) {
        auto* w = static_cast<Worker*>(self);
        --w->leaving;
        pa_threaded_mainloop_signal(w->loop, 0);
    }

    static void onLeaveTimeout(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
        auto* w = static_cast<Worker*>(self);
        w->leaving = 0;
        pa_threaded_mainloop_signal(w->loop, 0);
    }

    void begin(const QString& path) {
        // The new sound stops the old one whether or not the new one can play.
        stopPlaying();
        wanted.clear();
        retried = false;
        const pa_context_state_t state = context ? pa_context_get_state(context) : PA_CONTEXT_FAILED;
        // A sound the server holds, or is being given, is not read again.
        const QString name = sampleName(path, QFileInfo(path));
        if (state == PA_CONTEXT_READY) {
            const auto known = samples.find(name);
            if (known != samples.end() && (known->second.uploaded || known->second.upload)) {
                wanted = name;
                return proceed();
            }
        }
        auto sound = std::make_unique<SoundFile>(path);
        if (!sound->ok()) return;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            // A server that went away may be back; the sound plays once connected. Without a
            // server, a game's sounds come faster than it is worth looking for one.
            const auto now = SteadyClock::now();
            if (now < nextConnect) return;
            nextConnect = now + lookAgainAfter;
            connect();
            if (!context) return;
        }
        const size_t bytes =
            static_cast<size_t>(sound->frames()) * static_cast<size_t>(sound->channels()) * 2;
        if (bytes > kMostCachedBytes) {
            file = std::move(sound);
        } else {
            Sample& sample = samples[name];
            sample.path = path;
            sample.length = std::chrono::duration_cast<SteadyClock::duration>(
                std::chrono::duration<double>(double(sound->frames()) / sound->rate()));
            if (!sample.uploaded && !sample.upload) {
                sample.bytesLeft = bytes;
                sample.file = std::move(sound);
            }
            wanted = name;
        }
        if (state == PA_CONTEXT_READY) proceed();
    }

    // With the server there: gives it the wanted sound or plays it, or opens the long sound's
    // stream.
    void proceed() {
        if (file && !stream) openStream();
        if (wanted.isEmpty()) return;
        Sample& sample = samples[wanted];
        if (sample.uploaded) return play();
        if (!sample.upload) upload(wanted, sample);
    }

    void connect() {
        dropContext();
        context = pa_context_new(api, "Nestorby");
        if (!context) return;
        pa_context_set_state_callback(context, &Worker::onContextState, this);
        // Never start a server of our own: no server means no sound.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) dropContext();
    }

    void dropContext() {
        // The streams go with the context, and a new server holds none of our sounds.
        for (auto& [name, sample] : samples) dropUpload(sample);
        samples.clear();
        wanted.clear();
        unanswered.clear();
        playing = PA_INVALID_INDEX;
        closeStream();
        if (!context) return;
        pa_context_set_state_callback(context, nullptr, nullptr);
        if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    static void onContextState(pa_context* c, void* self) {
        auto* w = static_cast<Worker*>(self);
        const pa_context_state_t state = pa_context_get_state(c);
        if (state == PA_CONTEXT_READY) {
            w->nextConnect = {};
            w->proceed();
        } else if (!PA_CONTEXT_IS_GOOD(state)) {
            // The server is gone or refused us: this sound is lost, and what the server held
            // with it; the next sound connects again.
            w->dropContext();
        }
    }

    // ---- sounds played from the server's cache ----

    void upload(const QString& name, Sample& sample) {
        if (!sample.file) {
            // Given to the server before, which forgot it: read again.
            sample.file = std::make_unique<SoundFile>(sample.path);
            sample.bytesLeft = sample.file->ok() ? static_cast<size_t>(sample.file->frames()) *
                                                       static_cast<size_t>(sample.file->channels()) * 2
                                                 : 0;
            if (sample.bytesLeft == 0 || sample.bytesLeft > kMostCachedBytes) {
                samples.erase(name);
                wanted.clear();
                return;
            }
        }
        pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<uint32_t>(sample.file->rate()),
                              static_cast<uint8_t>(sample.file->channels())};
        pa_channel_map map;
        pa_channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);
        sample.upload = pa_stream_new(context, name.toUtf8().constData(), &format, &map);
        if (!sample.upload) {
            samples.erase(name);
            wanted.clear();
            return;
        }
        pa_stream_set_state_callback(sample.upload, &Worker::onUploadState, this);
        if (pa_stream_connect_upload(sample.upload, sample.bytesLeft) < 0) {
            dropUpload(sample);
            samples.erase(name);
            wanted.clear();
        }
    }

    void dropUpload(Sample& sample) {
        sample.file.reset();
        if (!sample.upload) return;
        pa_stream_set_state_callback(sample.upload, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(sample.upload))) pa_stream_disconnect(sample.upload);
        pa_stream_unref(sample.upload);
        sample.upload = nullptr;
    }

    static void onUploadState(pa_stream* s, void* self) {
        auto* w = static_cast<Worker*>(self);
        const auto found = std::find_if(w->samples.begin(), w->samples.end(),
                                        [s](const auto& entry) { return entry.second.upload == s; });
        if (found == w->samples.end()) return;
        const QString name = found->first;
        Sample& sample = found->second;
        switch (pa_stream_get_state(s)) {
            case PA_STREAM_READY:
                if (!w->send(sample)) {
                    w->dropUpload(sample);
                    w->samples.erase(name);
                    if (w->wanted == name) w->wanted.clear();
                }
                return;
            case PA_STREAM_TERMINATED:
                // Whole in the server's cache.
                w->dropUpload(sample);
                sample.uploaded = true;
                if (w->wanted == name) w->play();
                // Decoding it left free pages in the heap that nothing takes again: each sound is
                // handed over once in a run.
                releaseFreedHeap();
                return;
            case PA_STREAM_FAILED:
                w->dropUpload(sample);
                w->samples.erase(name);
                if (w->wanted == name) w->wanted.clear();
                return;
            default: return;
        }
    }

    // Decodes the whole sound into the upload a piece at a time, and ends the upload.
    bool send(Sample& sample) {
        const size_t frameBytes = 2 * static_cast<size_t>(sample.file->channels());
        // A sound that reaches the server in one piece is kept there in that piece, which lies in
        // memory this program shares with the server, for as long as the server holds the sound.
        // Sent in two or more, it is copied into the server's own memory, and the shared pages
        // serve the next sound.
        const size_t piece =
            std::min(kChunkBytes, std::max(frameBytes, sample.bytesLeft / 2 / frameBytes * frameBytes));
        while (sample.bytesLeft >= frameBytes) {
            void* data = nullptr;
            size_t bytes = std::min(sample.bytesLeft, piece);
            if (pa_stream_begin_write(sample.upload, &data, &bytes) < 0 || bytes < frameBytes) return false;
            const long long frames = static_cast<long long>(bytes / frameBytes);
            const long long got = sample.file->read(static_cast<std::int16_t*>(data), frames);
            if (got <= 0) {
                pa_stream_cancel_write(sample.upload);
                break;
            }
            const size_t sent = static_cast<size_t>(got) * frameBytes;
            if (pa_stream_write(sample.upload, data, sent, nullptr, 0, PA_SEEK_RELATIVE) < 0) return false;
            sample.bytesLeft -= sent;
            if (got < frames) break;
        }
        // A file that delivered less than it promised is padded with silence.
        static const std::int16_t silence[1024] = {};
        while (sample.bytesLeft > 0) {
            const size_t n = std::min(sample.bytesLeft, sizeof silence);
            if (pa_stream_write(sample.upload, silence, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) return false;
            sample.bytesLeft -= n;
        }
        sample.file.reset();
        return pa_stream_finish_upload(sample.upload) >= 0;
    }

    void play() {
        const QString name = wanted;
        wanted.clear();
        const Sample& sample = samples[name];
        const quint64 number = ++played;
        playing = PA_INVALID_INDEX;
        playingUntil = SteadyClock::now() + sample.length + kPlayingMargin;
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_NAME, "Nestorby");
        pa_operation* op = pa_context_play_sample_with_proplist(
            context, name.toUtf8().constData(), nullptr, PA_VOLUME_INVALID, props, &Worker::onPlaying, this);
        pa_proplist_free(props);
        if (!op) return;
        pa_operation_unref(op);
        unanswered.emplace_back(number, name);
    }

    static void onPlaying(pa_context* c, uint32_t index, void* self) {
        auto* w = static_cast<Worker*>(self);
        if (w->unanswered.empty()) return;
        const auto [number, name] = w->unanswered.front();
        w->unanswered.pop_front();
        if (index == PA_INVALID_INDEX) {
            // Another program of ours that played the same sound may have had the server forget
            // it as it ended: given again, once, if it is still the sound to play.
            if (number == w->played && !w->retried && w->wanted.isEmpty() &&
                pa_context_errno(c) == PA_ERR_NOENTITY) {
                const auto s = w->samples.find(name);
                if (s == w->samples.end()) return;
                w->retried = true;
                s->second.uploaded = false;
                w->wanted = name;
                w->upload(name, s->second);
            }
            return;
        }
        if (number != w->played) {
            // A newer sound came before the server answered: this one must not play on under it.
            if (pa_operation* op = pa_context_kill_sink_input(c, index, nullptr, nullptr))
                pa_operation_unref(op);
            return;
        }
        w->playing = index;
    }

    // Stops the sound playing now, from the cache or on its stream.
    void stopPlaying() {
        closeStream();
        if (playing != PA_INVALID_INDEX && SteadyClock::now() < playingUntil && context &&
            pa_context_get_state(context) == PA_CONTEXT_READY) {
            if (pa_operation* op = pa_context_kill_sink_input(context, playing, nullptr, nullptr))
                pa_operation_unref(op);
        }
        playing = PA_INVALID_INDEX;
        // One whose answer has not come is stopped when it comes.
        ++played;
    }

    // ---- a long sound on a stream of its own ----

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
        // than when a full buffer (two seconds) is there: an output that has already mixed ahead
        // would start it late. Starting on data makes the server mix it in at once.
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(-1);
        attr.prebuf = static_cast<uint32_t>(pa_frame_size(&format));
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        if (pa_stream_connect_playback(stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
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
    if (worker_->running) worker_->post(path);
}

}  // namespace nb

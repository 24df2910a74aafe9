// The engine's audio: the clip cache, the mixer in use and the sources with voices.
#include "platform/engine/audio/Audio.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Engine {

AudioClip::AudioClip(std::string path, std::filesystem::path file, AudioHeader header)
    : path_(std::move(path)), file_(std::move(file)), header_(std::move(header)) {}

const std::string& AudioClipRef::Path() const {
    // The result is a reference, so an empty ref needs a string that outlives the call.
    static const std::string none;
    return clip_ ? clip_->Path() : none;
}

float AudioClipRef::Length() const { return clip_ ? clip_->Length() : 0.0f; }

void FieldCodec<AudioClipRef>::Read(const Json& j, AudioClipRef& out, LoadContext& ctx, const std::string& path) {
    // Null and the empty string both clear the ref, while a value of the wrong type is reported
    // and leaves `out` as it was.
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) {
        ctx.Error(path, "expected the resource path of an audio clip");
        return;
    }
    const std::string& resourcePath = j.get_ref<const std::string&>();
    Engine* engine = ctx.GetEngine() ? ctx.GetEngine() : Engine::TryInstance();
    if (resourcePath.empty()) {
        out = {};
    } else if (engine) {
        out = Audio::Of(*engine).Clip(resourcePath, ctx.File(), path);
    } else {
        // The path is kept in a clip without a file, and the header's error says why there is no
        // sound.
        AudioHeader header;
        header.error = "there is no engine to find it in";
        out = AudioClipRef(std::make_shared<const AudioClip>(resourcePath, std::filesystem::path{}, header));
    }
}

Audio::Audio(Engine& engine, std::unique_ptr<Mixer> mixer) : engine_(&engine), mixer_(std::move(mixer)) {}

Audio::~Audio() = default;

Audio* Audio::Find(const Engine& engine) { return engine.Service<Audio>(); }

Audio& Audio::Of(Engine& engine) {
    if (Audio* audio = Find(engine)) return *audio;
    // A service, not a frame system: adding one is safe even while the frame walks its systems.
    auto audio = std::make_shared<Audio>(engine, std::make_unique<NullMixer>(engine.Time()));
    // Taken before the move below, which empties the pointer.
    Audio& ref = *audio;
    engine.ProvideService<Audio>(std::move(audio));
    return ref;
}

Audio& Audio::Install(Engine& engine, std::unique_ptr<Mixer> mixer) {
    if (!mixer) mixer = std::make_unique<NullMixer>(engine.Time());
    Audio& audio = Of(engine);
    // Voice ids mean something only to the mixer that issued them. Sources must stop and forget
    // theirs while the old mixer is still in place, or they would later send stale ids to the new
    // one.
    for (auto& source : audio.sources_)
        if (AudioSource* s = source.Get()) s->Stop();
    audio.sources_.clear();
    audio.mixer_ = std::move(mixer);
    // Added only once, so a second Install does not make the audio update twice a frame.
    if (!engine.GetSystem<AudioSystem>()) engine.AddSystem<AudioSystem>(FramePhase::Late);
    return audio;
}

AudioClipRef Audio::Clip(std::string_view resourcePath, std::string_view file, std::string_view fieldPath) {
    if (resourcePath.empty()) return {};
    std::string key(resourcePath);
    // Failed lookups are cached as well: a missing clip is reported once, and a file added later
    // goes unnoticed while the entry exists.
    if (auto it = clips_.find(key); it != clips_.end()) return AudioClipRef(it->second);

    Resources& resources = engine_->GetResources();
    std::filesystem::path found;
    AudioHeader header;
    if (!resources.Resolve(key)) {
        header.error = "is not a resource path";
    } else {
        // The path is tried as written first. For "sfx/hit" the order is "sfx/hit", "sfx/hit.ogg",
        // "sfx/hit.wav"; the first regular file wins, and a directory of that name is passed over.
        for (const char* extension : {"", ".ogg", ".wav"}) {
            auto candidate = resources.Resolve(key + extension);
            std::error_code ec;
            if (candidate && std::filesystem::is_regular_file(*candidate, ec)) {
                found = *candidate;
                break;
            }
        }
        if (found.empty()) header.error = "was not found (as it is, .ogg or .wav)";
    }
    if (!found.empty()) {
        header = ReadAudioHeader(found);
        if (!header.Ok()) header.error = "cannot be read: " + header.error;
    }
    if (!header.Ok())
        Log::ContentError(file.empty() ? std::string_view(key) : file, fieldPath,
                          "audio clip \"" + key + "\" " + header.error + "; it plays as silence");

    auto clip = std::make_shared<const AudioClip>(key, found, std::move(header));
    clips_.emplace(key, clip);
    return AudioClipRef(std::move(clip));
}

void Audio::Track(AudioSource& source) {
    // A source is listed once however many voices it starts, so Update settles it once.
    for (auto& s : sources_)
        if (s.Get() == &source) return;
    sources_.emplace_back(source);
}

void Audio::Update() {
    mixer_->Update();
    // The predicate does real work: Settle drops the source's finished voices. A source with none
    // left leaves the list and is tracked again when it next starts a voice. The mixer is updated
    // first so that Settle sees its current state.
    std::erase_if(sources_, [](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.Get();
        return !source || !source->Settle();
    });
}

void AudioSystem::Tick(Engine& engine) {
    if (Audio* audio = Audio::Find(engine)) audio->Update();
}

void RegisterAudioTypes(TypeRegistry& types) {
    // The check lets this be called again on the same registry without registering the type twice.
    if (!types.Find(typeid(AudioSource))) types.Register<AudioSource>("AudioSource");
}

}  // namespace Brindlo::Engine

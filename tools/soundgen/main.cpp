// Kestrun sound generator: synthesises every sound of the game. Music is
// written as Ogg Vorbis, effects as 16-bit mono WAV; fixed seeds and a fixed
// stream serial, so a rebuild writes the same bytes.
//
//   soundgen <output folder>                    write every sound
//   soundgen --report <folder> <picture folder> measure the sounds in <folder>
//                                               and draw each one as a PNG
//   soundgen --list                             the catalogue, as the content docs list it
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "Report.h"
#include "Writers.h"

namespace {

int WriteAll(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Songs are independent and long: each on its own thread; the bytes do not depend on the order.
    std::vector<std::future<std::string>> songs;
    for (const Sound::Song& song : Sound::Songs())
        songs.push_back(std::async(std::launch::async, [&dir, &song]() -> std::string {
            auto file = dir / (song.name + ".ogg");
            std::string why;
            try {
                if (Sound::WriteOgg(file, Sound::Render(song), Sound::MusicQuality, &why)) return "";
            } catch (const Sound::ScoreError& e) {
                why = e.what();
            }
            return file.string() + ": " + why;
        }));
    int failures = 0;
    for (auto& song : songs)
        if (std::string why = song.get(); !why.empty()) {
            std::fprintf(stderr, "soundgen: %s\n", why.c_str());
            ++failures;
        }
    for (const Sound::Effect& effect : Sound::Effects()) {
        auto file = dir / (effect.name + ".wav");
        if (!Sound::WriteWav(file, effect.make())) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

int List() {
    for (const Sound::Song& song : Sound::Songs())
        std::printf("- `%s` (%.0f s): %s\n", song.name.c_str(), Sound::Seconds(song), song.about.c_str());
    for (const Sound::Effect& effect : Sound::Effects())
        std::printf("- `%s` (%.1f s): %s\n", effect.name.c_str(),
                    static_cast<double>(effect.make().size()) / Sound::Rate, effect.about.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) return List();
    if (argc == 4 && std::strcmp(argv[1], "--report") == 0) return Sound::Report(argv[2], argv[3]);
    if (argc == 2 && argv[1][0] != '-') return WriteAll(argv[1]);
    std::fprintf(stderr,
                 "usage: soundgen <output folder>\n"
                 "       soundgen --report <sound folder> <picture folder>\n"
                 "       soundgen --list\n");
    return 2;
}

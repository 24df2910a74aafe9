// Renders a folder of SVG pictures (the kit catalogue artgen writes) into one
// PNG sheet with each picture's name under it, to judge every piece at a glance.
//
//   kestrun_kitsheet <folder of .svg> <out.png> [tile px] [columns] [font.ttf]
//
// The pictures go through SDL_image, the same SVG rasteriser the game uses.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Exit codes: 2 for missing arguments, 1 for an empty folder, a failed start, a picture that would
// not load or a sheet that would not save, and 0 otherwise. A font that cannot be opened only
// costs the labels and does not change the code.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kestrun_kitsheet <folder> <out.png> [tile] [columns] [font.ttf]\n");
        return 2;
    }
    // atoi gives 0 for text that is not a number, so the lower bounds also catch typing errors;
    // columns must be at least 1 because the layout below divides by it.
    const int tile = argc > 3 ? std::max(32, std::atoi(argv[3])) : 160;
    const int columns = argc > 4 ? std::max(1, std::atoi(argv[4])) : 8;
    const std::string fontFile = argc > 5 ? argv[5] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(argv[1]))
        if (e.path().extension() == ".svg") files.push_back(e.path());
    // A directory is listed in no promised order; sorting by path lets the numbers at the front of
    // the file names set the order on the sheet.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "kestrun_kitsheet: no .svg in %s\n", argv[1]);
        return 1;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), 13);
    const int label = 18, pad = 6;
    // Rounds up so a part-filled last row still gets space: 17 pictures in 8 columns give (17 + 7)
    // / 8 = 3 rows.
    const int rows = static_cast<int>((files.size() + columns - 1) / columns);
    const int cellW = tile + pad * 2, cellH = tile + label + pad * 2;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * cellW, rows * cellH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0xE9, 0xE4, 0xEE, 255));
    int bad = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int x = static_cast<int>(i % columns) * cellW + pad, y = static_cast<int>(i / columns) * cellH + pad;
        SDL_Rect back{x, y, tile, tile};
        SDL_FillRect(sheet, &back, SDL_MapRGBA(sheet->format, 255, 255, 255, 255));
        SDL_Surface* picture = IMG_Load(files[i].c_str());
        if (!picture) {
            std::fprintf(stderr, "kestrun_kitsheet: %s: %s\n", files[i].c_str(), IMG_GetError());
            ++bad;
            // The white square stays blank and unlabelled, but the picture keeps its place in the
            // grid, so the ones after it do not shift.
            continue;
        }
        // The smaller ratio fits the whole picture without stretching it: 200x100 in a 160 tile
        // scales by 0.8 to 160x80 and sits 40 pixels down.
        const double s = std::min(static_cast<double>(tile) / picture->w, static_cast<double>(tile) / picture->h);
        SDL_Rect to{x + (tile - static_cast<int>(picture->w * s)) / 2, y + (tile - static_cast<int>(picture->h * s)) / 2,
                    static_cast<int>(picture->w * s), static_cast<int>(picture->h * s)};
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(picture, nullptr, sheet, &to);
        SDL_FreeSurface(picture);
        if (font) {
            std::string name = files[i].stem().string();
            if (name.size() > 4 && name[3] == '-') name = name.substr(4);  // the catalogue's order prefix
            SDL_Surface* text = TTF_RenderUTF8_Blended(font, name.c_str(), SDL_Color{0x3B, 0x2F, 0x4A, 255});
            if (text) {
                // A name wider than the tile starts at the tile's left edge instead of left of it.
                SDL_Rect at{x + std::max(0, (tile - text->w) / 2), y + tile + 2, text->w, text->h};
                SDL_BlitSurface(text, nullptr, sheet, &at);
                SDL_FreeSurface(text);
            }
        }
    }
    const int saved = IMG_SavePNG(sheet, argv[2]);
    SDL_FreeSurface(sheet);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    std::printf("kestrun_kitsheet: %zu pictures, %d unreadable -> %s\n", files.size(), bad, argv[2]);
    return saved == 0 && bad == 0 ? 0 : 1;
}

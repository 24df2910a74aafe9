/*
 * Keeps tag texts in one place as compile-time constants, so code and scenes agree on the
 * spelling.
 */
#pragma once

namespace Brindlo::Kestrun {

// Names of scene tags, and the resource path prefix of level templates.
struct ObjTag {
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* ScrollRectTag = "ScrollRectTag";
    static constexpr const char* _TagUICamera = "_TagUICamera";
    static constexpr const char* _TagCanvas = "_TagCanvas";
    static constexpr const char* ScrollButtonTag = "ScrollButtonTag";
    // ObjLayer has a Guard with the same text, but the two are separate constants: changing one
    // leaves the other as it is.
    static constexpr const char* Guard = "Guard";
    static constexpr const char* LevelPath = "LevelNormal/Level";
};

}  // namespace Brindlo::Kestrun

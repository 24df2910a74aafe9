/*
 * Holds the layer names as compile-time strings, so a misspelt constant fails to build where a
 * misspelt literal would go unnoticed. Each text has to match the layer name used in the scene
 * exactly.
 */
#pragma once

namespace Brindlo::Kestrun {

// Names of the scene's layers.
struct ObjLayer {
    static constexpr const char* PostProcessing = "PostProcessing";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Character = "Character";
    static constexpr const char* Editor = "Editor";
    static constexpr const char* EndGame = "EndGame";
    static constexpr const char* Prop = "Prop";
    static constexpr const char* Item = "Item";
    static constexpr const char* Decorate = "Decorate";
    static constexpr const char* Guard = "Guard";
    static constexpr const char* Boss = "Boss";
    static constexpr const char* BlowerEditor = "BlowerEditor";
};

}  // namespace Brindlo::Kestrun

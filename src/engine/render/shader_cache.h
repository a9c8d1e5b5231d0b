#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/render/image.h"

namespace morvask {

/// The slots of a vertex's fields in every program.
enum VertexAttribute : unsigned { kPositionAttribute, kUvAttribute, kColorAttribute, kKindAttribute };

/// The variants of the one shader that draws everything, each built when it is first needed.
class ShaderCache {
public:
    ShaderCache() = default;
    ShaderCache(const ShaderCache&) = delete;
    ShaderCache& operator=(const ShaderCache&) = delete;
    ~ShaderCache();

    /// Makes current the program that reads the first `samplers` texture units. With a threshold it leaves out the
    /// pixels of at most that alpha. Throws when the program does not build.
    void use(int samplers, std::optional<double> alphaThreshold, PixelSize surface);

private:
    struct Program {
        unsigned id = 0;
        int surfaceUniform = -1;
        int thresholdUniform = -1;
        PixelSize surface;
        std::optional<float> threshold;
    };

    static Program build(int samplers, bool testsAlpha);

    std::map<std::pair<int, bool>, Program> programs_;
    /// The program in use.
    unsigned current_ = 0;
};

}  // namespace morvask

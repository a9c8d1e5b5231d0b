#pragma once

#include "base/singleton.h"

namespace morvask {

/// Owns the model singletons. They are made when the first connection is ready and live for the rest of the run;
/// every login fills them anew.
class DataRequires : public Singleton<DataRequires> {
public:
    /// Reads the rule tables, makes the models in order and registers their pushes. Does nothing a second time.
    void load();

    bool isLoaded() const { return !models_.isEmpty(); }

private:
    void makeModels();

    SingletonStack models_;
};

}  // namespace morvask

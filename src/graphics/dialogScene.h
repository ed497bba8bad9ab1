#pragma once
// The overlay scene a dialog is: it builds its view from the parameters it was shown with, once
// the overlay has shown. Parameters of another type, or none, are the fatal
// "<name> needs its parameters.".

#include <any>
#include <string>

#include "base/fatal.h"
#include "engine/scenes.h"

namespace vt {

template <class Params>
class DialogScene : public Scene {
 public:
  explicit DialogScene(const char* name) : name_(name) {}

  void show(SceneEvent& event) final {
    if (event.phase != ScenePhase::Did) return;
    const auto* params = std::any_cast<Params>(&event.params);
    if (params == nullptr) fatal(std::string(name_) + " needs its parameters.");
    build(event.view, *params);
  }

 protected:
  virtual void build(Group& view, const Params& params) = 0;

 private:
  const char* name_;
};

}  // namespace vt

// The busy screen both frame benchmarks measure: 300 display objects (groups of tiles, pictures,
// sprites and shapes), a third of them moving and turning under transitions that repeat forever.
#pragma once

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/sprite.h"

namespace bench {

inline constexpr int kBusyObjects = 300;

// Moves an object 20 units right and a full turn over a second, then again from the start.
inline void keepMoving(vt::Engine& engine, vt::DisplayObject& object) {
  vt::Ref<vt::DisplayObject> ref = object.ref();
  engine.transitions().to(
      object, {.x = object.x + 20, .rotation = 360},
      {.time = 1000, .easing = vt::Easing::InOutSine, .onComplete = [&engine, ref] {
         if (vt::DisplayObject* o = ref.get()) {
           o->x -= 20;
           o->rotation = 0;
           keepMoving(engine, *o);
         }
       }});
}

// Fills the view with rows of one group and nine children each, drawing tiles from `tile`.
inline void addBusyObjects(vt::Engine& engine, vt::Group& view, const vt::PictureRegion& tile) {
  int made = 0;
  while (made < kBusyObjects) {
    vt::Group& row = view.add<vt::Group>();
    row.y = (made / 10) * 12.0;
    ++made;
    for (int i = 0; i < 9 && made < kBusyObjects; ++i, ++made) {
      vt::DisplayObject* object = nullptr;
      switch (made % 4) {
        case 0:
          object = &row.add<vt::Image>(tile, 34, 34);
          break;
        case 1: {
          auto& rect = row.add<vt::Rect>(34, 34, 8);
          rect.fill = {0.44, 0.78, 0.22, 1};
          rect.stroke = {0, 0, 0, 1};
          rect.strokeWidth = 1;
          object = &rect;
          break;
        }
        case 2: {
          auto& circle = row.add<vt::Circle>(10);
          circle.fill = {1, 0.16, 0.16, 0.8};
          object = &circle;
          break;
        }
        default: {
          vt::SpriteSequence seq{{tile, tile, tile}, 300, 0, vt::LoopDirection::Bounce};
          auto& sprite = row.add<vt::Sprite>(seq, engine.timers());
          sprite.play();
          object = &sprite;
        }
      }
      object->x = i * 35.0;
      if (made % 3 == 0) keepMoving(engine, *object);
    }
  }
}

}  // namespace bench

/*
 * Builds a boxed picture with a line of text from stored values. reRender takes the group of its
 * previous call off the display, makes a new box and lets the subclass's fill add the content. The
 * caller owns the returned group, while the panel keeps a Ref to it for the next round. The
 * profile panel also remembers the picture file it loaded, so that it can forget it before the
 * next load.
 */
#include "menus/socialPanels.h"

#include "engine/image.h"
#include "engine/image_sheet.h"
#include "engine/shapes.h"
#include "foundation/constants.h"
#include "graphics/makeClickFunc.h"
#include "menus/peekRule.h"

namespace vt {

namespace {
constexpr double kPictureSize = 50;
}

std::unique_ptr<Group> SocialPanel::reRender() {
  if (Group* old = group_.get()) old->removeSelf();
  auto group = std::make_unique<Group>();
  group->name = "panel";
  const double centreX = ui_.services.layout.LOCAL_WIDTH / 2;
  Rect& box = menuBox(*group, width_, height_);
  box.x = centreX;
  box.y = centreY_;
  box.name = "panel box";
  // With centreY_ 200 and height_ 100, the picture goes to 190 and the line to 230.
  fill(*group, centreY_ - 0.1 * height_, centreY_ + 0.3 * height_);
  group_ = group->refAs<Group>();
  return group;
}

SubFbProfile::~SubFbProfile() {
  if (!loadedPicture_.empty()) ui_.services.engine.pictures().forget(loadedPicture_);
}

void SubFbProfile::fill(Group& group, double pictureY, double textY) {
  SettingsStore& fbdata = ui_.services.fbdata();
  const bool loggedIn = fbdata.sRead("LOGGED_IN").toText() == "Y";
  const double centreX = ui_.services.layout.LOCAL_WIDTH / 2;

  // The downloaded picture is read afresh each time: a new log-in may have replaced the file.
  if (!loadedPicture_.empty()) {
    ui_.services.engine.pictures().forget(loadedPicture_);
    loadedPicture_.clear();
  }
  std::optional<Picture> picture;
  // A failure at any step, from log-in to load, leaves `picture` empty and so brings the question
  // tile. The line of text depends on the log-in alone, so a name can stand under that tile.
  if (loggedIn && fbdata.sRead("PICTURE").toText() == "Y" &&
      ui_.services.files.fileExists(constants::FB_PIC_FILE, Base::documents)) {
    if (const auto path = ui_.services.files.pathFor(constants::FB_PIC_FILE, Base::documents)) {
      picture = ui_.services.engine.pictures().load(path->string());
      // Set only after a load that succeeded, so a non-empty path means there is a picture to
      // forget.
      if (picture) loadedPicture_ = path->string();
    }
  }
  if (picture) {
    Image& image = group.add<Image>(wholePicture(*picture), kPictureSize, kPictureSize);
    image.x = centreX;
    image.y = pictureY;
    image.name = "profile picture";
  } else {
    Image& tile = ui_.gsi.getImage("Y_question", kPictureSize, kPictureSize, group);
    tile.x = centreX;
    tile.y = pictureY;
    tile.name = "question tile";
  }

  auto text = loggedIn
                  ? ui_.text.mediumText(fbdata.sRead("NAME").toText(), centreX, textY)
                  : ui_.text.smallMenuText("LOG IN TO FACEBOOK FOR FREE STUFF", centreX, textY);
  text->name = "profile text";
  group.insert(std::move(text));
}

void SubRecEyes::fill(Group& group, double pictureY, double textY) {
  const double centreX = ui_.services.layout.LOCAL_WIDTH / 2;
  Image& eye = ui_.gsi.getImage("Y_eye", kPictureSize, kPictureSize, group);
  eye.x = centreX;
  eye.y = pictureY;
  eye.name = "eye tile";
  auto count = ui_.text.mediumText(
      std::to_string(peeksHeld(ui_.services.settings().sRead("EYES_COUNT"))), centreX, textY);
  count->name = "peeks text";
  group.insert(std::move(count));
}

}  // namespace vt

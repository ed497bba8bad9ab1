#pragma once
// The panels of the social-network and peeks screens: a rounded box with a 50 x 50 picture and a
// line under it, built from the stored values at every reRender. The profile panel
// (`_subFbProfile`) shows the downloaded profile picture and the player's name, or the question
// tile and an invitation to log in; the peek panel (`_subRecEyes`) shows the eye tile and the
// peeks held.

#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/ref.h"
#include "graphics/widgetContext.h"

namespace vt {

class SocialPanel {
 public:
  SocialPanel(const WidgetContext& ui, double centreY, double width, double height)
      : ui_(ui), centreY_(centreY), width_(width), height_(height) {}
  virtual ~SocialPanel() = default;
  SocialPanel(const SocialPanel&) = delete;
  SocialPanel& operator=(const SocialPanel&) = delete;

  // The group last built, or nothing once it has been removed.
  Group* getGroup() const { return group_.get(); }
  // Removes the group last built and builds a new one from the stored values; the caller
  // inserts it.
  std::unique_ptr<Group> reRender();

 protected:
  // The picture and the line of this panel, centred across at these heights.
  virtual void fill(Group& group, double pictureY, double textY) = 0;
  const WidgetContext& ui_;

 private:
  double centreY_;
  double width_;
  double height_;
  Ref<Group> group_;
};

class SubFbProfile : public SocialPanel {
 public:
  using SocialPanel::SocialPanel;
  ~SubFbProfile() override;

 protected:
  void fill(Group& group, double pictureY, double textY) override;

 private:
  std::string loadedPicture_;  // the picture file this panel has loaded, to read it afresh
};

class SubRecEyes : public SocialPanel {
 public:
  using SocialPanel::SocialPanel;

 protected:
  void fill(Group& group, double pictureY, double textY) override;
};

}  // namespace vt

/*
 * Copies a share post's five fields into a string map under the same names.
 */
#include "plugins/socialNetwork.h"

namespace vt {

SocialParams shareParams(const SharePost& post) {
  return {{"app_id", post.app_id},
          {"name", post.name},
          {"caption", post.caption},
          {"picture", post.picture},
          {"link", post.link}};
}

}  // namespace vt

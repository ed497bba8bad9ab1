// The instruction browser on a small fixture tree: which entries a folder shows, scene names
// and reuse, the page layout with its directives and scroll height, and the way back by exit
// icon and back key.

#include "menus/instructionBrowser.h"

#include <gtest/gtest.h>

#include "engine/bitmap_text.h"
#include "engine/image.h"
#include "foundation/backKey.h"
#include "graphics/graphicsWorld.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

// Drives an InstructionBrowser over a temporary folder tree with taps, keys and stepped time, and
// checks the scenes it builds. The fixture writes the tree, registers a bare menu scene to go back
// to and passes key events on to the handler held in w.globals. Tests open the top scene, advance
// the engine past the fades, then find entries, header parts and the page by walking the view of
// the current scene. A second fixture repeats the setup on a screen three times as large, and the
// last test walks the shipped instructions folder by folder.
struct Menu : Scene {};

// Mixes CRLF and LF endings on purpose. Its five lines make three children in the scroll view: the
// empty line is dropped and BLANKGAPLINE adds space but no object.
const char* const kPage =
    "Start on a red square.\r\n"
    "IMAGE=Inst_1_7_mt, 4, 3\n"
    "BLANKGAPLINE\n"
    "\n"
    "SYSTEMOPEN=https://vontaro.example/help, Our site.\n";

class BrowserTest : public ::testing::Test {
 protected:
  explicit BrowserTest(int width = 320, int height = 426) : w(width, height) {
    // Of these four entries the last two must not show: a picture, and a name with nothing after
    // its first two characters.
    tree.write("data/INSTRUCTIONS/index.txt", "DIR##01Rules\nDIR##02Scoring\nlogo.png\nab\n");
    tree.write("data/INSTRUCTIONS/01Rules/index.txt", "01intro.txt\nDIR##02More\n");
    tree.write("data/INSTRUCTIONS/01Rules/01intro.txt", kPage);
    tree.write("data/INSTRUCTIONS/01Rules/02More/index.txt", "");
    tree.write("data/INSTRUCTIONS/02Scoring/index.txt", "DIR##01Bonus\n");
    tree.write("data/INSTRUCTIONS/02Scoring/01Bonus/index.txt", "01tall.txt\n");
    std::string tall;
    for (int i = 0; i < 40; ++i) tall += "Line " + std::to_string(i) + "\n";
    tree.write("data/INSTRUCTIONS/02Scoring/01Bonus/01tall.txt", tall);

    // Carries engine key events to the handler set in w.globals; without it the back key tests
    // would press a key that nothing hears.
    w.engine.input().addKeyListener([this](const KeyEvent& e) {
      return dispatchKey(w.globals, {e.keyName, e.phase == KeyPhase::Up ? "up" : "down"});
    });
    w.engine.scenes().add("menu", [] { return std::make_unique<Menu>(); });
    w.engine.scenes().go("menu");
    // Stands in for the menu's own handler: it takes the key and does nothing.
    setBackKey(w.globals, [](const KeyInput&) { return true; });
  }

  // Opens the top scene and lets its fade finish.
  void openTop() {
    browser.openInstructions("menu");
    w.engine.advance(150);
  }
  // Gives an empty string when no scene is current. view() dereferences what it looks up under
  // this name, so it needs a scene to be showing.
  std::string current() const { return w.engine.scenes().current().value_or(""); }
  Group& view() { return *w.engine.scenes().view(current()); }
  // The menu entries of the scene shown: their texts, in order.
  std::vector<const BitmapText*> entries() {
    std::vector<const BitmapText*> found;
    Group& v = view();
    // Starts at 1 because child 0 is the header, itself a Group, which would otherwise be taken
    // for an entry.
    for (std::size_t i = 1; i < v.numChildren(); ++i) {
      // The page's ScrollView also passes the cast to Group, so it has to be ruled out by a second
      // cast.
      if (auto* item = dynamic_cast<Group*>(&v.child(i));
          item && !dynamic_cast<ScrollView*>(item)) {
        found.push_back(&dynamic_cast<const BitmapText&>(item->child(0)));
      }
    }
    return found;
  }
  // Null for a folder that shows entries instead of a page; callers that dereference the result
  // must have opened a page folder.
  ScrollView* page() {
    Group& v = view();
    for (std::size_t i = 0; i < v.numChildren(); ++i) {
      if (auto* s = dynamic_cast<ScrollView*>(&v.child(i))) return s;
    }
    return nullptr;
  }
  // Entry texts are anchored at their left edge, so 5 units to the right of x lies on the text.
  // at() throws when there is no such entry.
  void tapEntry(std::size_t i) {
    const BitmapText& text = *entries().at(i);
    w.world.tap(text.x + 5, text.y);
  }
  Group& header() { return dynamic_cast<Group&>(view().child(0)); }
  DisplayObject& headerPart(const std::string& name) {
    Group& h = header();
    for (std::size_t i = 0; i < h.numChildren(); ++i) {
      if (h.child(i).name == name) return h.child(i);
    }
    // Throwing names the missing part in the test's failure, where a null result would crash.
    throw std::runtime_error("no " + name);
  }

  // The order of these members matters, since they are initialised from top to bottom: files needs
  // tree and w, services needs files, ui needs services, and browser needs ui. They are destroyed
  // in reverse, so the browser goes before everything it was built on.
  test::GraphicsWorld w;
  test::TempFolder tree;
  Files files{tree.path(), w.documents.path(), w.log};
  // The pages come from the tree, the sheets and fonts from the shipped content.
  Services services = w.servicesWith(files);
  WidgetContext ui{services, w.gsi, w.text};
  InstructionBrowser browser{ui};
  const double margin = w.layout.LOCAL_INSTRUCTION_EXIT_SPACE_X;
  const double band = w.layout.LOCAL_INSTRUCTION_HEADER;
};

TEST_F(BrowserTest, TopSceneListsItsSubFoldersAndSkipsPicturesAndShortNames) {
  openTop();
  EXPECT_EQ(current(), "INFO");
  EXPECT_EQ(browser.SCENE_TABLE, std::set<std::string>{"INFO"});
  const auto shown = entries();
  ASSERT_EQ(shown.size(), 2u);
  // The title is the entry name without its two-digit prefix, in capitals: "01Rules" becomes "#
  // RULES".
  EXPECT_EQ(shown[0]->text(), "# RULES");
  EXPECT_EQ(shown[1]->text(), "# SCORING");
  EXPECT_DOUBLE_EQ(shown[0]->x, 2 * margin);
  EXPECT_DOUBLE_EQ(shown[0]->anchorX, 0);
  EXPECT_NEAR(shown[0]->y, 1.5 * band, 1e-9);
  // Entries stand five margins apart, the first one and a half header bands from the top.
  EXPECT_NEAR(shown[1]->y, 1.5 * band + 5 * margin, 1e-9);
  EXPECT_EQ(page(), nullptr);

  EXPECT_EQ(dynamic_cast<BitmapText&>(headerPart("title")).text(), "INSTRUCTIONS");
  const auto& exit = dynamic_cast<Image&>(headerPart("exit"));
  // With anchorX 1 this x is the icon's right edge, one margin in from the right side of the
  // screen.
  EXPECT_NEAR(exit.x, 320 - margin, 1e-9);
  EXPECT_DOUBLE_EQ(exit.anchorX, 1);
  EXPECT_NEAR(exit.y, band / 2, 1e-9);
  EXPECT_NEAR(exit.width, w.layout.LOCAL_EXIT_W, 1e-9);
}

// A scene's name is its parent's name, an underscore and the entry's title without the digits, so
// 02Scoring and then 01Bonus give INFO_Scoring_Bonus.
TEST_F(BrowserTest, EntriesOpenScenesNamedAfterTheirPathAndReuseThem) {
  openTop();
  tapEntry(0);
  EXPECT_EQ(w.clicks(), 1);
  // 99 ms after the tap the old scene must still be current; at 249 ms the new one is.
  w.engine.advance(99);
  EXPECT_EQ(current(), "INFO");
  w.engine.advance(150);
  EXPECT_EQ(current(), "INFO_Rules");
  EXPECT_EQ(dynamic_cast<BitmapText&>(headerPart("title")).text(), "RULES");
  // Kept to compare addresses after the second visit: the same pointer shows that the scene was
  // reused and not rebuilt.
  Scene* first = w.engine.scenes().scene("INFO_Rules");

  // A folder whose first entry is a page shows only the page.
  EXPECT_TRUE(entries().empty());
  ASSERT_NE(page(), nullptr);

  w.world.backKey();
  // Covers the 200 ms wait after the key's release and the fade that follows it.
  w.engine.advance(400);
  EXPECT_EQ(current(), "INFO");
  tapEntry(0);
  w.engine.advance(300);
  EXPECT_EQ(current(), "INFO_Rules");
  EXPECT_EQ(w.engine.scenes().scene("INFO_Rules"), first);

  w.world.backKey();
  w.engine.advance(400);
  tapEntry(1);
  w.engine.advance(300);
  tapEntry(0);
  w.engine.advance(300);
  EXPECT_EQ(current(), "INFO_Scoring_Bonus");
  EXPECT_EQ(browser.SCENE_TABLE,
            (std::set<std::string>{"INFO", "INFO_Rules", "INFO_Scoring", "INFO_Scoring_Bonus"}));
  // A scene the engine destroys leaves the table and is made afresh next time.
  w.engine.scenes().remove("INFO_Rules");
  EXPECT_FALSE(browser.SCENE_TABLE.contains("INFO_Rules"));
}

TEST_F(BrowserTest, PageLinesFollowEachOtherDownTheScrollView) {
  openTop();
  tapEntry(0);
  w.engine.advance(300);
  ScrollView& view = *page();
  EXPECT_DOUBLE_EQ(view.y, band);
  EXPECT_DOUBLE_EQ(view.x, 0);
  Group& content = view.content();
  ASSERT_EQ(content.numChildren(), 3u);
  // This gap follows each item on the page, so every expected y below builds on the item before
  // it.
  const double gap = 0.3 * band;

  const auto& text = dynamic_cast<const BitmapText&>(content.child(0));
  EXPECT_EQ(text.text(), "START ON A RED SQUARE.");
  EXPECT_DOUBLE_EQ(text.x, 2 * margin);
  EXPECT_NEAR(text.y, band / 2, 1e-9);
  // Leaves two margins free on either side.
  EXPECT_DOUBLE_EQ(text.options().wrapWidth, 320 - 4 * margin);

  const auto& picture = dynamic_cast<const Image&>(content.child(1));
  // The directive's "4, 3" counts layout blocks, not pixels.
  EXPECT_NEAR(picture.width, 4 * w.layout.LOCAL_INST_BLOCK_W, 1e-9);
  EXPECT_NEAR(picture.height, 3 * w.layout.LOCAL_INST_BLOCK_H, 1e-9);
  EXPECT_DOUBLE_EQ(picture.x, 160);
  EXPECT_DOUBLE_EQ(picture.anchorY, 0);
  EXPECT_NEAR(picture.y, text.y + text.height() + gap, 1e-9);

  // The gap line, then the link button.
  auto& link = dynamic_cast<Group&>(content.child(2));
  const auto& label = dynamic_cast<const BitmapText&>(link.child(0));
  EXPECT_EQ(label.text(), "# OUR SITE");
  // Two gaps: one that follows the picture and one from BLANKGAPLINE.
  EXPECT_NEAR(label.y, picture.y + picture.height + 2 * gap, 1e-9);
  // The page fits: the scroll height stays the screen's.
  EXPECT_DOUBLE_EQ(view.contentHeight(), 426);

  // The label's y is relative to the page content, so the view's own y is added to reach the
  // screen position. Nothing has been scrolled yet.
  w.world.tap(label.x + 5, view.y + label.y);
  w.engine.advance(100);
  EXPECT_EQ(w.world.host.system.openedUrls(),
            std::vector<std::string>{"https://vontaro.example/help"});
}

TEST_F(BrowserTest, BackKeyGoesUpAFolder200msAfterItsReleaseAndFromTheTopToTheMenu) {
  openTop();
  tapEntry(0);
  w.engine.advance(300);
  // Holding the key for 300 ms must change nothing, as the wait is counted from the release. Then
  // 199 ms is too early and 200 ms starts the fade.
  w.engine.input().key(kBackKey, KeyPhase::Down);
  w.engine.advance(300);
  EXPECT_EQ(current(), "INFO_Rules");
  w.engine.input().key(kBackKey, KeyPhase::Up);
  w.engine.advance(199);
  EXPECT_EQ(current(), "INFO_Rules");
  w.engine.advance(1);
  EXPECT_TRUE(w.engine.scenes().changing()) << "going up fades";
  w.engine.advance(100);
  EXPECT_EQ(current(), "INFO");

  w.world.backKey();
  w.engine.advance(200);
  EXPECT_EQ(current(), "menu");
  EXPECT_FALSE(w.engine.scenes().changing()) << "the menu fades its own sub-screen in";
}

TEST_F(BrowserTest, ExitIconGoesUpAtOnceWithAClick) {
  openTop();
  tapEntry(0);
  w.engine.advance(300);
  const int clicks = w.clicks();
  const auto& exit = dynamic_cast<Image&>(headerPart("exit"));
  // The icon is anchored at its right edge, so its middle is half a width to the left.
  w.world.tap(exit.x - exit.width / 2, exit.y);
  EXPECT_EQ(w.clicks(), clicks + 1);
  EXPECT_TRUE(w.engine.scenes().changing());
  w.engine.advance(100);
  EXPECT_EQ(current(), "INFO");
  const auto& topExit = dynamic_cast<Image&>(headerPart("exit"));
  w.world.tap(topExit.x - topExit.width / 2, topExit.y);
  // No time is advanced here: leaving the top scene for the menu takes effect within the tap.
  EXPECT_EQ(current(), "menu");
}

TEST_F(BrowserTest, ATallPageScrollsByItsExcessPlusHalfABand) {
  openTop();
  tapEntry(1);
  w.engine.advance(300);
  tapEntry(0);
  w.engine.advance(300);
  ScrollView& view = *page();
  const Group& content = view.content();
  const auto& last = dynamic_cast<const BitmapText&>(content.child(content.numChildren() - 1));
  // Counts from where the first line starts, half a band down, to one gap past the end of the last
  // line. Adding half a band again, as the expected scroll height does, reaches that same gap
  // measured from the top of the content.
  const double pageHeight = last.y + last.height() + 0.3 * band - band / 2;
  ASSERT_GT(pageHeight, 426);
  EXPECT_NEAR(view.contentHeight(), 426 + (pageHeight - 426) + band / 2, 1e-9);
  // Scrolled to the end, the last line lies inside the screen.
  view.scrollToY(1e9, 0);
  w.engine.advance(10);
  EXPECT_LE(view.y + last.y + last.height() - view.scrollY(), 426);
}

TEST_F(BrowserTest, APageJustUnderOneScreenStillScrollsItsLastLineIntoView) {
  // A page whose height, counted as the scroll height counts it, is just under one screen, while
  // its last line ends below the screen's bottom edge.
  auto build = [&](int lines, int gaps) {
    std::string page;
    for (int i = 0; i < lines; ++i) page += "Line " + std::to_string(i) + "\n";
    for (int i = 0; i < gaps; ++i) page += "BLANKGAPLINE\n";
    // Builds the view straight from text, without a scene, which is why the test puts it on the
    // stage itself.
    return browser.scrollView(page + "The last line.\n", "near.txt");
  };
  auto lastLineEnd = [](ScrollView& view) {
    const Group& content = view.content();
    const auto& last = dynamic_cast<const BitmapText&>(content.child(content.numChildren() - 1));
    return last.y + last.height();
  };
  std::unique_ptr<ScrollView> view;
  // Tries line and gap counts until one page lands in a narrow window: since pageHeight is end
  // minus 0.2 of a band, the last line must end above 426 but no more than 0.2 of a band beyond
  // it. The search stops at the first match.
  for (int lines = 10; lines < 25 && !view; ++lines) {
    for (int gaps = 0; gaps < 10 && !view; ++gaps) {
      std::unique_ptr<ScrollView> candidate = build(lines, gaps);
      const double end = lastLineEnd(*candidate);
      const double pageHeight = end + 0.3 * band - band / 2;
      if (end > 426 && pageHeight <= 426) view = std::move(candidate);
    }
  }
  ASSERT_TRUE(view) << "no page of that height";
  // The stage takes the view over and leaves the pointer empty, so the test goes on with the
  // returned reference.
  auto& shown = dynamic_cast<ScrollView&>(w.engine.stage().insert(std::move(view)));
  shown.scrollToY(1e9, 0);
  w.engine.advance(10);
  EXPECT_LE(shown.y + lastLineEnd(shown) - shown.scrollY(), 426 + 1e-9)
      << "scroll height " << shown.contentHeight();
}

class DenseBrowserTest : public BrowserTest {
 protected:
  // Three times 320 x 426, which gives a content scale of 3. Layout is in content units, so the
  // expected sizes stay those of the small screen.
  DenseBrowserTest() : BrowserTest(960, 1278) {}
};

TEST_F(DenseBrowserTest, PageViewIsSizedInContentUnitsOnADenseScreen) {
  ASSERT_DOUBLE_EQ(w.engine.contentScale(), 3);
  openTop();
  tapEntry(0);
  w.engine.advance(300);
  ScrollView& view = *page();
  EXPECT_DOUBLE_EQ(view.viewWidth(), 320);
  EXPECT_NEAR(view.viewHeight(), 426 - band, 1e-9);
  EXPECT_DOUBLE_EQ(view.contentHeight(), 426);
}

TEST_F(BrowserTest, ABrokenDirectiveStopsWhenThePageIsShown) {
  // Replaces the page the fixture wrote. The top scene still opens, and the tap passes too; the
  // error comes while time advances to the new scene.
  tree.write("data/INSTRUCTIONS/01Rules/01intro.txt", "IMAGE=Inst_1_7_mt\n");
  openTop();
  tapEntry(0);
  VT_EXPECT_FATAL(w.engine.advance(300), "Missing params in (IMAGE=Inst_1_7_mt)");
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// Every folder of the shipped instructions opens as a browser scene: its entries, its page,
// its directives and its pictures all build.
TEST(ShippedInstructions, EveryFolderOpensAsABrowserScene) {
  test::GraphicsWorld w;
  w.engine.scenes().add("menu", [] { return std::make_unique<Menu>(); });
  w.engine.scenes().go("menu");
  InstructionBrowser browser(w.ui);
  struct Folder {
    std::string scene;
    BrowserParams params;
  };
  // A stack of folders still to open, which makes the walk depth first.
  std::vector<Folder> toOpen = {{kInstructionsTop, {kInstructionsDir, "Instructions", "menu"}}};
  int pages = 0;
  while (!toOpen.empty()) {
    const Folder folder = toOpen.back();
    toOpen.pop_back();
    SCOPED_TRACE(folder.params.dir);
    ASSERT_NO_THROW({
      browser.goTo(folder.scene, folder.params);
      w.engine.advance(150);
    });
    ASSERT_EQ(w.engine.scenes().current(), folder.scene);
    for (const std::string& entry : w.files.readDir(folder.params.dir)) {
      // Drops the two digits, as the browser does for its scene names.
      const std::string title = entry.substr(2);
      if (title.ends_with(".txt")) {
        ++pages;
        // A folder with a page shows just that page, so its remaining entries are not followed.
        break;
      }
      toOpen.push_back(
          {folder.scene + "_" + title, {folder.params.dir + "/" + entry, title, "menu"}});
    }
  }
  // Without this check a walk that met no page at all would pass.
  EXPECT_GT(pages, 0);
}

}  // namespace
}  // namespace vt

#pragma once
// The board facade: the one object through which the game scene drives the play screen. It owns
// the score band, the board view, the rack and the action bar (drawn in that order, so a tile
// dragged from the rack passes over the board), binds one game record to them, and shows what
// the record holds: a move the rules committed to it, a score, the completed state. It changes
// the record in nothing; the record belongs to the caller.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.h"
#include "foundation/files.h"
#include "foundation/keyListener.h"
#include "graphics/widgetContext.h"
#include "model/dataGame.h"
#include "model/playLogic.h"

namespace vt {

class GameScoreBoard;
class GameGrid;
class GameRack;
class GameActionBoard;

// One board cell as the word animations see it.
struct DisplayTile {
  int ttype = 0;
  Ref<DisplayObject> cell;     // the cell's group in the board view
  Ref<DisplayObject> picture;  // its square or tile picture; empty for a void square
  double absCenterX = 0;       // content position of the cell's centre
  double absCenterY = 0;
};

class GameDisplay {
 public:
  using Action = std::function<void()>;

  // Makes the facade's group in `parent` with its four widgets; the actions are the game
  // scene's play, exit and recall handlers.
  GameDisplay(const WidgetContext& ui, Group& parent, Action play, Action exit, Action recall);
  ~GameDisplay();
  GameDisplay(const GameDisplay&) = delete;
  GameDisplay& operator=(const GameDisplay&) = delete;

  // Binds a record and its saved-game file name; binding twice is the fatal "Game Display
  // already bound to dataGame object". Installs the game's back key (the exit action).
  void bind(DataGame& record, std::string fileName);
  // Ends the binding: the record and its file are forgotten and the back key goes back to the
  // listener installed before bind; the board,
  // rack and title stay as they are until clearView, so a screen fading out still shows them.
  void unbind();
  // Empties the rack and stops the ticker, for a screen that has gone.
  void clearView();
  bool bound() const { return record_ != nullptr; }

  // The bound record's board ("Not bound to dataGrid" without one).
  DataGrid& getGrid();
  // The rack tiles lying on the board, in slot order.
  std::vector<PlacedTile> getPlacedTiles() const;
  // Shows a move the rules committed to the bound record: the rack refilled from the shortened
  // queue (its first eight letters in queue order), the board redrawn, the moves counted on the
  // band, shuffle shown. The shown score is left to the word animations.
  void showMove();
  DisplayTile getDisplayTile(int row, int col) const;
  void returnPlacedTiles();
  // The board view flashes its empty special squares (a fresh board).
  void flashSpecials();
  // Queues a text on the band's ticker ("missing params" without one).
  void flashMsg(std::string_view text);

  // The score the band shows.
  int getScoreDisplayOnly() const;
  void setScoreDisplayOnly(int n);
  // Shows the completed state: the rack fixed, "DONE" (the exit action) for the main button, and
  // neither recall nor shuffle shown.
  void setComplete();
  void changeButton(const std::string& label, Action action);
  // Writes the bound record to its saved-game file in the documents folder.
  void writeToFile(const Files& files) const;

  Group& getGroup() const { return *group_; }
  GameScoreBoard& scoreBoard() const { return *scoreBoard_; }
  GameGrid& gameGrid() const { return *gameGrid_; }
  GameRack& rack() const { return *rack_; }
  GameActionBoard& actionBoard() const { return *actionBoard_; }
  DataGame* record() const { return record_; }
  const std::string& dataFile() const { return dataFile_; }

 private:
  const WidgetContext& ui_;
  Action play_;
  Action exit_;
  Group* group_ = nullptr;
  GameScoreBoard* scoreBoard_ = nullptr;
  std::unique_ptr<GameGrid> gameGrid_;
  std::unique_ptr<GameRack> rack_;
  std::unique_ptr<GameActionBoard> actionBoard_;
  DataGame* record_ = nullptr;
  std::string dataFile_;
  std::optional<KeyListener> keyBeforeBind_;
};

}  // namespace vt
